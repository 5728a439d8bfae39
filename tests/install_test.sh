#!/bin/sh
# Installs the build into a temporary prefix and checks what an installed copy needs: the
# program in bin/, the converted texts and the font driver in share/veldor/, the manual page,
# and the answers to --help and --version of the installed program started elsewhere.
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

manual=$prefix/share/man/man1/veldor.1.gz
[ -f "$manual" ] || fail "no manual page $manual"
gzip -dc "$manual" | grep -q "^\.TH VELDOR 1 .*veldor $version" || fail "manual page header"
! gzip -dc "$manual" | grep -q "@PROJECT_VERSION@" || fail "manual page without its version"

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
