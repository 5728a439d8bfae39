#!/usr/bin/env bash
# Checks a release as tools/release.sh leaves it, the way a teacher gets it: each file there
# and named with the version, the sums right; the Debian package clean for lintian,
# installed by dpkg into a root of its own and its program started from there, finding its
# texts; the Windows zip holding what its read-me says, its program of the same version;
# the site unpacked from its zip, served and opened in chromium, and the one-file page
# opened from disk.
# Usage: tests/release_test.sh RELEASE_DIR VERSION
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
release=$(cd "$1" && pwd)
version=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d)
session=veldor-release-$$
cleanup() {
  pane kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# pane COMMAND...: tmux on a server of the check's own.
pane() {
  tmux -L "$session" "$@"
}

deb=veldor_${version}_$(dpkg --print-architecture).deb
windows=veldor-$version-windows-x86_64
site=veldor-$version-site
page=veldor-$version.html

# The files, each named with the version, and nothing else; the sums of all of them.
listed=$(cd "$release" && ls | LC_ALL=C sort | tr '\n' ' ')
expected=$(printf '%s\n' "$deb" "$windows.zip" "$site.zip" "$page" SHA256SUMS | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "$expected" ] || fail "the release holds: $listed; expected: $expected"
summed=$(sed 's/^[0-9a-f]\{64\}  //' "$release/SHA256SUMS" | LC_ALL=C sort | tr '\n' ' ')
[ "$summed" = "${expected/SHA256SUMS /}" ] || fail "SHA256SUMS lists: $summed"
(cd "$release" && sha256sum --check --strict --quiet SHA256SUMS) || fail "a sum does not match"
echo "ok: the release's files and their sums"

# The package: its version, dependencies with versions, and what lintian says.
[ "$(dpkg-deb --field "$release/$deb" Version)" = "$version" ] || fail "the package's version"
depends=$(dpkg-deb --field "$release/$deb" Depends)
for library in libc6 libncursesw6 libtinfo6; do
  [[ $depends =~ $library\ \(\>=\ [^\)]+\) ]] || fail "the package depends on $library without a version: $depends"
done
lintian --pedantic -I --tag-display-limit 0 "$release/$deb" >"$work/lintian" 2>&1 || true
cat "$work/lintian"
! grep -qE '^[EW]: ' "$work/lintian" || fail "lintian reports errors or warnings"
! grep -q 'hardening' "$work/lintian" || fail "lintian reports a hardening tag"
echo "ok: lintian"

# Installed by dpkg into a root of its own, whose database is this system's (the other
# packages' lists of files, which dpkg misses there, aside), so that the dependencies are
# judged as on the teacher's machine: the program, its texts, the menu entry and icons,
# both manual pages; then the program started from an empty folder.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$work/elsewhere"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
touch "$root/var/lib/dpkg/available"
dpkg --root="$root" --log=/dev/null --install "$release/$deb" >"$work/dpkg" 2>&1 ||
  fail "dpkg --install: $(grep -v 'files list file for package .* missing' "$work/dpkg")"
[ "$(dpkg-query --root="$root" --show --showformat='${Status}' veldor 2>/dev/null)" = "install ok installed" ] ||
  fail "dpkg does not have the package installed"
for file in bin/veldor share/veldor/TABULKA share/veldor/FYZIKA share/veldor/EULA share/veldor/END \
            share/veldor/vgacs.com share/applications/veldor.desktop share/man/man1/veldor.1.gz \
            share/man/cs/man1/veldor.1.gz share/icons/hicolor/scalable/apps/veldor.svg \
            share/icons/hicolor/48x48/apps/veldor.png share/doc/veldor/copyright share/doc/veldor/changelog.gz; do
  [ -f "$root/usr/$file" ] || fail "the package does not install /usr/$file"
done
program=$root/usr/bin/veldor
[ "$(cd "$work/elsewhere" && "$program" --version | head -n 1)" = "veldor $version" ] || fail "--version"

# The installed program in a terminal of 80 x 25: the main menu (no word of a missing font
# driver), the about box with the version, the licence from its installed EULA, and the
# farewell from its END; it ends with 0.
pane new-session -d -s "$session" -x 80 -y 25 -c "$work/elsewhere" \
  "env -i TERM=xterm-256color LANG=C.UTF-8 PATH=/usr/bin:/bin '$program'; echo \$? > '$work/exit'; sleep 60"
# shows TEXT: waits up to 20 s for the pane to show the text.
shows() {
  for _ in $(seq 200); do
    pane capture-pane -p -t "$session" | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  pane capture-pane -p -t "$session" >&2
  fail "the installed program does not show \"$1\""
}
shows " MATEMATIKA "
! pane capture-pane -p -t "$session" | grep -qiF vgacs.com || fail "the installed program misses its font driver"
pane send-keys -t "$session" Down Down Enter Enter
shows " verze $version "
pane send-keys -t "$session" x Down Enter
shows "LICENČNÍ PODMÍNKY PROGRAMU VELDOR"
pane send-keys -t "$session" Enter Escape
shows "Děkujeme, že jste použili"
pane send-keys -t "$session" x
for _ in $(seq 100); do [ -s "$work/exit" ] && break; sleep 0.1; done
[ "$(cat "$work/exit" 2>/dev/null)" = 0 ] || fail "the installed program ended with $(cat "$work/exit" 2>/dev/null)"
echo "ok: the package installs, and its program starts and finds its texts"

# The Windows zip: one folder; each file in it named by its read-me ČTIMNE.txt, each file
# the read-me names with an extension there, and the program's texts (those the package
# installs beside the font driver) beside veldor.exe.
unzip -q "$release/$windows.zip" -d "$work/windows"
[ "$(ls "$work/windows")" = "$windows" ] || fail "the Windows zip has more than its one folder"
folder=$work/windows/$windows
readme=$folder/ČTIMNE.txt
[ -f "$readme" ] || fail "the Windows zip has no ČTIMNE.txt"
tr -d '\r' <"$readme" >"$work/readme"
for file in $(cd "$folder" && ls); do
  [ "$file" = ČTIMNE.txt ] || LC_ALL=C.UTF-8 grep -qwF -- "$file" "$work/readme" ||
    fail "ČTIMNE.txt does not name $file"
done
for file in $(LC_ALL=C.UTF-8 grep -oE '[[:alnum:]_]+\.(txt|exe)' "$work/readme" | sort -u); do
  [ -f "$folder/$file" ] || fail "ČTIMNE.txt names $file, which the zip lacks"
done
for text in $(ls "$root/usr/share/veldor"); do
  [ "$text" = vgacs.com ] || [ -f "$folder/$text" ] || fail "the Windows zip lacks the program's $text"
done
# The version Windows shows in the program's Properties (its version information, in
# UTF-16).
strings -e l "$folder/veldor.exe" | grep -qxF "$version" || fail "veldor.exe's version information is not $version"
echo "ok: the Windows zip holds what ČTIMNE.txt says, veldor.exe is of version $version"

# The site: one folder to copy, served and opened, and the one-file page.
unzip -q "$release/$site.zip" -d "$work/site"
[ "$(ls "$work/site")" = "$site" ] || fail "the site's zip has more than its one folder"
[ -f "$work/site/$site/index.html" ] || fail "the site's zip has no index.html"
node "$source_dir/web/tests/support/release_pages.mjs" "$work/site/$site" "$release/$page" "$version" ||
  fail "the site or the one-file page"
echo "release $version OK"
