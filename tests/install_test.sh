#!/bin/sh
# Installs the build into a temporary prefix and checks what an installed copy needs: the
# program in bin/, the converted texts and the font driver in share/veldor/, the manual
# pages, the changelog, the menu entry and its icons, and the answers to --help and
# --version of the installed program started elsewhere.
# Usage: install_test.sh CMAKE BUILD_DIR VERSION
set -eu
cmake=$1
build=$2
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
elsewhere=$work/elsewhere
mkdir "$elsewhere"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

program=$prefix/bin/veldor
share=$prefix/share/veldor
[ -x "$program" ] || fail "no executable $program"
for text in TABULKA FYZIKA EULA END; do
  [ -f "$share/$text" ] || fail "no $share/$text"
  cmp -s "$build/$text" "$share/$text" || fail "$share/$text is not the converted text"
  grep -q "$(printf '\r')\$" "$share/$text" || fail "$share/$text has no CR LF line ends"
done
[ -x "$share/vgacs.com" ] || fail "$share/vgacs.com is missing or not executable"

# The manual pages, English and Czech, each with the version and in its own language.
while read -r manual section; do
  page=$prefix/share/man/$manual
  [ -f "$page" ] || fail "no manual page $page"
  gzip -dc "$page" | grep -q "^\.TH VELDOR 1 .*veldor $version" || fail "$manual: header"
  gzip -dc "$page" | grep -q "^\.SH $section\$" || fail "$manual: no section $section"
  ! gzip -dc "$page" | grep -q "@PROJECT_VERSION@" || fail "$manual: without its version"
done <<EOF
man1/veldor.1.gz NAME
cs/man1/veldor.1.gz JMÉNO
EOF
[ "$(gzip -dc "$prefix/share/doc/veldor/changelog.gz" | head -n 1 | cut -d' ' -f1-2)" = "veldor ($version)" ] ||
  fail "the changelog's latest entry is not $version"

# The menu entry starts the installed program in a terminal, with the icon, which is there
# in each size of the theme as its folder names it, and scalable.
entry=$prefix/share/applications/veldor.desktop
for line in "Exec=veldor" "Icon=veldor" "Terminal=true" "Categories=Education;Math;" \
            "Name=VELDOR" "GenericName=School aid for mathematics and physics" \
            "GenericName[cs]=Školní pomůcka z matematiky a fyziky"; do
  grep -qxF "$line" "$entry" || fail "the menu entry lacks $line"
done
icons=$prefix/share/icons/hicolor
for size in 16 32 48 64 128 256; do
  icon=$icons/${size}x$size/apps/veldor.png
  [ -f "$icon" ] || fail "no icon $icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  [ "$(od -An --endian=big -tu4 -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] || fail "$icon is not $size pixels"
done
grep -q "<svg" "$icons/scalable/apps/veldor.svg" || fail "no scalable icon"

# --help and --version answer from any directory, with no terminal, without drawing; in
# English outside a Czech locale.
esc=$(printf '\033')
for option in --help --version; do
  out=$(cd "$elsewhere" && LC_ALL=C.UTF-8 "$program" "$option" </dev/null 2>"$work/err") ||
    fail "$option ended with $?"
  [ ! -s "$work/err" ] || fail "$option wrote to stderr: $(cat "$work/err")"
  case $out in
    *"$esc"*) fail "$option sent terminal control" ;;
  esac
  printf '%s\n' "$out" >"$work/out.$option"
done
grep -q "^Usage: veldor \[--help | --version\]$" "$work/out.--help" || fail "--help text"
[ "$(head -n 1 "$work/out.--version")" = "veldor $version" ] || fail "--version text"
# In a Czech locale the help is Czech; without its letters where the locale is not
# installed.
LC_ALL='' LC_MESSAGES='' LANG=cs_CZ.UTF-8 "$program" --help </dev/null >"$work/out.czech" ||
  fail "--help in Czech ended with $?"
grep -Eq "^Pou(z|ž)it(i|í): veldor \[--help \| --version\]$" "$work/out.czech" || fail "Czech --help text"

# Any other argument is ignored: without a terminal the program refuses to start, with one
# line on stderr and nothing drawn.
set +e
out=$(cd "$elsewhere" && "$program" --unknown </dev/null 2>"$work/err")
code=$?
set -e
[ "$code" -eq 1 ] || fail "without a terminal the exit code is $code, not 1"
[ -z "$out" ] || fail "without a terminal something was drawn"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "without a terminal: $(cat "$work/err")"

echo "installed layout and options OK"
