# cmake -DINPUT=... -DOUTPUT=... -P text_for_windows.cmake: writes a UTF-8 text with LF line
# ends as Windows editors (Notepad) expect it: a byte order mark, then CR LF line ends.
file(READ ${INPUT} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE ${OUTPUT} "${byte_order_mark}${text}")
