#!/bin/sh
# Makes the Windows zip and checks it as a teacher gets it: one folder with veldor.exe
# (stripped, needing only the DLLs of Windows itself), the converted texts, and the texts
# for people (the read-me ČTIMNE.txt, the table of quantities TABULKA.txt, the licence) in
# the form Windows editors read: UTF-8 with a byte order mark, CR LF.
# Usage: windows_zip_test.sh CPACK SOURCE_DIR BUILD_DIR PACKAGE_NAME OBJDUMP
set -eu
cpack=$1
source=$2
build=$3
name=$4
objdump=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && "$cpack" -G ZIP -B "$work/out" >/dev/null) || fail "cpack -G ZIP"
zip=$work/out/$name.zip
[ -f "$zip" ] || fail "no $name.zip"
unzip -q "$zip" -d "$work/unpacked" || fail "unzip"

folder=$work/unpacked/$name
listed=$(cd "$folder" && ls | LC_ALL=C sort | tr '\n' ' ')
expected=$(printf '%s\n' END EULA FYZIKA LICENSE TABULKA TABULKA.txt veldor.exe ČTIMNE.txt | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "$expected" ] || fail "the zip holds: $listed"
[ "$(ls "$work/unpacked")" = "$name" ] || fail "the zip has more than its one folder"

for text in TABULKA FYZIKA EULA END; do
  cmp -s "$build/$text" "$folder/$text" || fail "$text is not the converted text"
done

# windows_text FILE SOURCE: the file is the UTF-8 source with a byte order mark before it
# and CR LF after every line.
windows_text() {
  [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$1 has no byte order mark"
  lines=$(wc -l < "$1")
  [ "$(grep -c "$(printf '\r')\$" "$1")" = "$lines" ] || fail "$1 has a line without CR LF"
  tail -c +4 "$1" | tr -d '\r' | cmp -s - "$2" || fail "$1 is not its source $2"
}
windows_text "$folder/ČTIMNE.txt" "$source/docs/ČTIMNE.txt"
windows_text "$folder/TABULKA.txt" "$source/data/TABULKA.txt"
windows_text "$folder/LICENSE" "$source/LICENSE"
# What a teacher must know before the first run: whom to ask, that decimals take a point,
# that the program's four texts are not for an editor and where the table to print is.
readme=$folder/ČTIMNE.txt
for fact in "veldor@example.org" "2.5, ne 2,5" "ne texty pro Poznámkový" "v souboru TABULKA.txt" "veldor /?"; do
  grep -qF "$fact" "$readme" || fail "ČTIMNE.txt does not say $fact"
done

exe=$folder/veldor.exe
"$objdump" --syms "$exe" | grep -q "no symbols" || fail "veldor.exe is not stripped"
# The DLLs every Windows has; a compiler's run-time DLL (libstdc++, libgcc, winpthread) is
# not among them.
for dll in $("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
  case $(echo "$dll" | tr 'A-Z' 'a-z') in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll) ;;
    *) fail "veldor.exe needs $dll" ;;
  esac
done
echo "ok: $name.zip"
