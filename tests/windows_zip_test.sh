#!/bin/sh
# Makes the Windows zip and checks it as a teacher gets it: one folder with veldor.exe
# (stripped, needing only the DLLs of Windows itself, with its icon, version information
# and manifest), the converted texts, and the texts for people (the read-me ČTIMNE.txt with
# the version, the table of quantities TABULKA.txt as it is meant, the licence LICENSE.txt)
# in the form Windows editors read: UTF-8 with a byte order mark, CR LF.
# Usage: windows_zip_test.sh CPACK SOURCE_DIR BUILD_DIR PACKAGE_NAME OBJDUMP WINDRES
set -eu
cpack=$1
source=$2
build=$3
name=$4
objdump=$5
windres=$6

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
expected=$(printf '%s\n' END EULA FYZIKA LICENSE.txt TABULKA TABULKA.txt veldor.exe ČTIMNE.txt | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "$expected" ] || fail "the zip holds: $listed"
[ "$(ls "$work/unpacked")" = "$name" ] || fail "the zip has more than its one folder"

for text in TABULKA FYZIKA EULA END; do
  cmp -s "$build/$text" "$folder/$text" || fail "$text is not the converted text"
done

version=$(echo "$name" | sed 's/^veldor-//; s/-windows.*//')
# windows_text FILE SOURCE [SED]: the file is the UTF-8 source (changed by the sed script)
# with a byte order mark before it and CR LF after every line.
windows_text() {
  [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$1 has no byte order mark"
  lines=$(wc -l < "$1")
  [ "$(grep -c "$(printf '\r')\$" "$1")" = "$lines" ] || fail "$1 has a line without CR LF"
  sed "${3:-}" "$2" > "$work/meant"
  tail -c +4 "$1" | tr -d '\r' | cmp -s - "$work/meant" || fail "$1 is not its source $2"
}
windows_text "$folder/ČTIMNE.txt" "$source/docs/ČTIMNE.txt" "s/@PROJECT_VERSION@/$version/g"
# The table as it is meant: β for the angles, m³ for cubic units, where the program's code
# page has only its stand-ins ß and m3, which its own TABULKA keeps.
windows_text "$folder/TABULKA.txt" "$source/data/TABULKA.txt" "s/α, ß/α, β/g; s/m3/m³/g"
! grep -q "ß\|m3" "$folder/TABULKA.txt" || fail "TABULKA.txt keeps a stand-in"
grep -q "úhel  *α, β  *stupeň" "$folder/TABULKA.txt" || fail "TABULKA.txt has no angle β"
grep -q "objem  *V  *metr krychlový  *m³" "$folder/TABULKA.txt" || fail "TABULKA.txt has no m³"
windows_text "$folder/LICENSE.txt" "$source/LICENSE"
# What a teacher must know before the first run: the version and the Windows it runs on,
# whom to ask, that decimals take a point, that the program's four texts are not for an
# editor and where the table to print is, the licence's file, and the forms of the same
# program for the class's other devices.
readme=$folder/ČTIMNE.txt
for fact in "Verze $version pro Windows" "Windows 7, 8, 8.1, 10" "veldor@example.org" "2.5, ne 2,5" \
            "ne texty pro Poznámkový" "v souboru TABULKA.txt" "veldor /?" "soubor LICENSE.txt" \
            "webová stránka" "veldor.html"; do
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

# The resources as windres reads them back from the program: its icon in the sizes Windows
# shows, the version information of the Details tab (windres writes a character outside
# ASCII as an escape: \375 ý, \251 ©, \x2013 –, \x0161 š, \355 í, \x016f ů) and the
# manifest.
"$windres" -J coff -i "$exe" -O rc > "$work/resources.rc" 2>&1 || fail "windres cannot read veldor.exe"
has() {
  grep -qF -- "$1" "$work/resources.rc" || fail "veldor.exe lacks $1"
}
has '1 14 /* RT_GROUP_ICON */'
# (width, height, colours, 0), planes, bits: every size in full colour with alpha (32 bits,
# no palette), 16 to 128 pixels (in octal) and 256 (written as 0).
for size in '\020' '\024' '\030' '\040' '\050' '\060' '\100' '\140' '\200' '\000'; do
  has "\"$size$size\\000\\000\", 1, 32,"
done
# Every resource in Czech (LANG_CZECH 5, SUBLANG_DEFAULT 1): windres names the language
# once, where it changes.
[ "$(grep -c '^LANGUAGE' "$work/resources.rc")" = 1 ] || fail "veldor.exe has resources in more than one language"
has 'LANGUAGE 5, 1'
has ' FILEVERSION 1, 0, 0, 0'
has ' FILETYPE 0x1'
has 'VALUE "CompanyName", L"T\375m VELDOR"'
has 'VALUE "ProductName", "VELDOR"'
has 'VALUE "FileDescription", L"VELDOR \x2013 \x0161koln\355 pom\x016fcka z matematiky a fyziky"'
has "VALUE \"FileVersion\", \"$version\""
has 'VALUE "OriginalFilename", "veldor.exe"'
has 'VALUE "LegalCopyright", L"Copyright \251 2026 T\375m VELDOR. MIT License."'
has 'VALUE "Translation", 0x405, 1200'
has '1 24 /* RT_MANIFEST */'
has '<longPathAware xmlns=""http://schemas.microsoft.com/SMI/2016/WindowsSettings"">true</longPathAware>'
has '<dpiAwareness xmlns=""http://schemas.microsoft.com/SMI/2016/WindowsSettings"">PerMonitorV2, PerMonitor</dpiAwareness>'
has '<dpiAware xmlns=""http://schemas.microsoft.com/SMI/2005/WindowsSettings"">true/pm</dpiAware>'
for windows in 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a 1f676c76-80e1-4239-95bb-83d0f6d0da78 \
               4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 35138b9a-5d96-4fbd-8e2d-a2440225f93a; do
  has "<supportedOS Id=\"\"{$windows}\"\"/>"
done
has '<requestedExecutionLevel level=""asInvoker"" uiAccess=""false""/>'
echo "ok: $name.zip"
