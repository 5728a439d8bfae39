# cmake -DINPUT=... -DOUTPUT=... -DVERSION=... -DTABLE=ON|OFF -P text_for_windows.cmake:
# writes a UTF-8 text with LF line ends as Windows editors (Notepad) expect it: a byte order
# mark, then CR LF line ends; @PROJECT_VERSION@ in it becomes the version.
# The table of quantities (TABLE) is written as it is meant: the program's code page has no
# β and no ³, so its own TABULKA writes the angles "α, ß" (the page's ß is the PC's β) and
# cubic units as "m3"; the printable copy writes β and m³.
file(READ ${INPUT} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" text "${text}")
if(TABLE)
  string(REPLACE "α, ß" "α, β" text "${text}")
  string(REPLACE "m3" "m³" text "${text}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE ${OUTPUT} "${byte_order_mark}${text}")
