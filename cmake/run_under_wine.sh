#!/bin/sh
# run_under_wine.sh WINE PROGRAM [ARGUMENT...]: runs a Windows program under wine in a wine
# prefix made for this run alone (no settings of an earlier run, nothing left behind), and
# ends with the program's exit code.
set -u
wine=$1
shift
prefix=$(mktemp -d "${TMPDIR:-/tmp}/veldor-wine-XXXXXX") || exit 1
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null; rm -rf "$prefix"' EXIT
# No Mono or Gecko installer is offered to the new prefix; wine's own messages stay off.
WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" "$@"
