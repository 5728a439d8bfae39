#!/bin/sh
# Makes the Windows zip and checks it as a teacher gets it: one folder with veldor.exe
# (stripped, needing only the DLLs of Windows itself), the converted texts, the licence and
# ČTIMNE.txt in the form Windows editors read (UTF-8 with a byte order mark, CR LF).
# Usage: windows_zip_test.sh CPACK BUILD_DIR PACKAGE_NAME OBJDUMP
set -eu
cpack=$1
build=$2
name=$3
objdump=$4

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
expected=$(printf '%s\n' END EULA FYZIKA LICENSE TABULKA veldor.exe ČTIMNE.txt | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "$expected" ] || fail "the zip holds: $listed"
[ "$(ls "$work/unpacked")" = "$name" ] || fail "the zip has more than its one folder"

for text in TABULKA FYZIKA EULA END; do
  cmp -s "$build/$text" "$folder/$text" || fail "$text is not the converted text"
done

readme=$folder/ČTIMNE.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "ČTIMNE.txt has no byte order mark"
lines=$(wc -l < "$readme")
[ "$(grep -c "$(printf '\r')\$" "$readme")" = "$lines" ] || fail "ČTIMNE.txt has a line without CR LF"
grep -q "veldor@example.org" "$readme" || fail "ČTIMNE.txt has no contact"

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
