#!/usr/bin/env bash
# Makes a release, from a fresh clone with nothing built: in one folder (release/ unless
# named), each with the version of project() in its name,
#   veldor_<version>_<architecture>.deb   the Debian package
#   veldor-<version>-windows-x86_64.zip   the Windows program
#   veldor-<version>-site.zip             the web site, one folder to copy to a web server
#   veldor-<version>.html                 the page in one file (a USB stick, an attachment)
# and SHA256SUMS over them. Installs the Debian packages it needs when they are missing.
# Usage: bash tools/release.sh [--terminal-build DIR] [--windows-build DIR] [--web-build DIR]
#        [OUTDIR]
# The builds are its own, under build-release/, unless a build of the README's is named
# (CI names its own): a named build keeps its settings and is only brought up to date.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"

terminal_build=build-release/terminal
windows_build=build-release/windows
web_build=build-release/web
declare -A named=()
while [ $# -gt 0 ]; do
  case $1 in
    --terminal-build) terminal_build=$2; named[terminal]=1; shift 2 ;;
    --windows-build) windows_build=$2; named[windows]=1; shift 2 ;;
    --web-build) web_build=$2; named[web]=1; shift 2 ;;
    -*) echo "release.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -le 1 ] || { echo "usage: release.sh [--terminal-build DIR] [--windows-build DIR] [--web-build DIR] [OUTDIR]" >&2; exit 2; }
out=${1:-release}

source .ci/packages
install_missing "${build_packages[@]}" "${windows_build_packages[@]}" "${web_packages[@]}"
npm ci --prefix web --no-audit --no-fund

# As many jobs as cores, unless CMAKE_BUILD_PARALLEL_LEVEL says how many.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# build HOST DIR CMAKE_ARGS...: configures a build of the release's own, with the build
# type of the README's (the terminal's default, optimised as Debian builds, -O2, its
# symbols stripped in the package; Release for Windows and the page) and without the tests
# and benchmarks, unless it was named; then brings it up to date.
build() {
  local host=$1 dir=$2
  shift 2
  if [ -z "${named[$host]:-}" ]; then
    "$@" -S . -B "$dir" -DVELDOR_TESTS=OFF -DVELDOR_BENCH=OFF
  fi
  cmake --build "$dir" -j"$jobs"
}
build terminal "$terminal_build" cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo
build windows "$windows_build" cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
build web "$web_build" emcmake cmake -DCMAKE_BUILD_TYPE=Release

# The version, as project() declared it to each build: the three must agree.
version_of() {
  sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$1/CMakeCache.txt"
}
version=$(version_of "$terminal_build")
for dir in "$windows_build" "$web_build"; do
  [ "$(version_of "$dir")" = "$version" ] || {
    echo "release.sh: $dir is of version $(version_of "$dir"), $terminal_build of $version" >&2
    exit 1
  }
done

# A release made before in the folder is replaced whole.
mkdir -p "$out"
out=$(cd "$out" && pwd)
if [ -f "$out/SHA256SUMS" ]; then
  (cd "$out" && sed 's/^[0-9a-f]*  //' SHA256SUMS | while IFS= read -r file; do rm -f -- "$file"; done)
  rm -f "$out/SHA256SUMS"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The packages as CPack names them (cmake/terminal_package.cmake, windows_package.cmake).
(cd "$terminal_build" && cpack -G DEB -B "$work/deb" >/dev/null)
(cd "$windows_build" && cpack -G ZIP -B "$work/zip" >/dev/null)
files=()
for made in "$work"/deb/*.deb "$work"/zip/*.zip; do
  mv "$made" "$out/"
  files+=("$(basename "$made")")
done

# The site as the web build made it, every file of its folder, in one folder of the zip.
site=veldor-$version-site
mkdir "$work/$site"
cp -R "$web_build/site/." "$work/$site/"
(cd "$work" && cmake -E tar cf "$out/$site.zip" --format=zip "$site")
cp "$web_build/veldor.html" "$out/veldor-$version.html"
files+=("$site.zip" "veldor-$version.html")

(cd "$out" && sha256sum -- "${files[@]}" > SHA256SUMS)
echo "VELDOR $version in $out:"
(cd "$out" && ls -l -- "${files[@]}" SHA256SUMS)
