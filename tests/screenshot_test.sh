#!/bin/sh
# The picture tool: an SVG of the whole screen with the program's texts escaped for XML, and
# a refusal when the keys end the program before they run out.
# Usage: screenshot_test.sh VELDOR_SCREENSHOT
set -eu
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$tool" "$work/menu.svg" "{Down}" || fail "the main menu picture"
head -n 1 "$work/menu.svg" | grep -q '<svg .*width="800" height="500"' || fail "not 80 x 25 cells"
grep -q '>&lt;ESC&gt;<' "$work/menu.svg" || fail "the key line is not escaped"
grep -q '>HLAVNÍ<' "$work/menu.svg" || fail "no Czech letters through the code page"
! grep -q '<ESC>' "$work/menu.svg" || fail "a raw < in the text"
[ "$(grep -c '</svg>' "$work/menu.svg")" -eq 1 ] || fail "the picture is not closed"

if "$tool" "$work/ended.svg" "{Esc}{Enter}" 2>/dev/null; then fail "a script that ends the program"; fi
[ ! -e "$work/ended.svg" ] || fail "a picture of an ended program"
echo "screenshot tool OK"
