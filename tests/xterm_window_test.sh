#!/usr/bin/env bash
# The program in a real xterm under Xvfb: a window smaller than 80 x 25 that allows the
# resize request grows while the program runs and has its old size back after every way
# out (Esc, Ctrl-C, SIGTERM); one that refuses it (Debian's xterm by default) keeps its
# size; one large enough keeps it too. Exit status 77 (skipped) where xterm, Xvfb or
# xdotool is missing.
# Usage: xterm_window_test.sh PROGRAM
set -u
program=$1
for tool in Xvfb xterm xdotool stty; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
xterm_pid=
cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# wait_for COMMAND...: until the command succeeds (true) or 30 s have passed (false). The
# limit only bounds a run that has gone wrong.
wait_for() {
  local _
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A display of its own, on a local socket only.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for test -s "$work/display" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# The program alone in a folder with a font driver of the test's, which the program starts
# once it has asked for its size: the driver notes the program's process and terminal. No
# farewell text lies anywhere near, so Esc ends the program at once.
mkdir "$work/bin" "$work/run"
cp "$program" "$work/bin/veldor"
cat >"$work/bin/vgacs.com" <<EOF
#!/bin/sh
echo "\$PPID \$(tty)" >"$work/started"
EOF
chmod +x "$work/bin/vgacs.com"

allowed=(-xrm 'XTerm*allowWindowOps: true')
# Every window operation refused but the resize (8): xterm's default list without it.
only_resize=(-xrm 'XTerm*disallowedWindowOps: 1,2,3,4,5,6,7,9,11,13,14,18,19,20,21,GetSelection,SetSelection,SetWinLines,SetXprop')
refused=()

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run WHAT GEOMETRY WAY-OUT SIZE-WHILE-IT-RUNS SIZE-AFTER EXIT-STATUS XTERM-OPTION...:
# starts the program in an xterm of the geometry, checks its size once the program has
# started (rows and columns, as stty prints them), ends it the way given (a key for
# xdotool, or TERM; after "resize " the user first makes the window 90 x 30) and checks the
# exit status and the size after the end.
run() {
  local what=$1 geometry=$2 way=$3 while_running=$4 after=$5 status=$6
  shift 6
  rm -f "$work/started" "$work/ended"
  (cd "$work/run" && exec xterm -geometry "$geometry" "$@" \
    -e sh -c "'$work/bin/veldor'; echo \$? >'$work/ended'; exec sleep 600") 2>/dev/null &
  xterm_pid=$!
  if ! wait_for test -s "$work/started"; then
    fail "$what: the program did not start"
    kill "$xterm_pid" 2>/dev/null
    xterm_pid=
    return
  fi
  local program_pid tty
  read -r program_pid tty <"$work/started"
  size_is() { [ "$(stty -F "$tty" size 2>/dev/null)" = "$1" ]; }
  wait_for size_is "$while_running" || fail "$what: $(stty -F "$tty" size) while it runs, not $while_running"

  local window
  window=$(xdotool search --pid "$xterm_pid" | head -n 1)
  xdotool windowfocus --sync "$window"
  # A key typed while the program has handed the terminal to its driver waits for it;
  # it is typed again should it have gone astray.
  if [[ $way == "resize "* ]]; then
    way=${way#resize }
    xdotool windowsize --usehints "$window" 90 30
    wait_for size_is "30 90" || fail "$what: the window could not be made 90 x 30"
  fi
  local attempt
  for attempt in 1 2 3; do
    case $way in
      TERM) kill -TERM "$program_pid" ;;
      *) xdotool key "$way" ;;
    esac
    wait_for test -s "$work/ended" && break
  done
  if [ ! -s "$work/ended" ]; then
    fail "$what: the program did not end by $way"
  else
    [ "$(cat "$work/ended")" = "$status" ] || fail "$what: exit status $(cat "$work/ended"), not $status"
    wait_for size_is "$after" || fail "$what: $(stty -F "$tty" size) after the end, not $after"
  fi
  kill "$xterm_pid" 2>/dev/null
  wait "$xterm_pid" 2>/dev/null
  xterm_pid=
  echo "done: $what"
}

#   what                                     geometry way           while    after    status
run "80x24 allowed, Esc"                     80x24 Escape          "25 80"  "24 80"  0   "${allowed[@]}"
run "80x24 allowed, Ctrl-C"                  80x24 ctrl+c          "25 80"  "24 80"  255 "${allowed[@]}"
run "80x24 allowed, SIGTERM"                 80x24 TERM            "25 80"  "24 80"  143 "${allowed[@]}"
run "80x24 with the resize alone allowed"    80x24 Escape          "25 80"  "24 80"  0   "${only_resize[@]}"
run "100x20 allowed: the width stays"        100x20 Escape         "25 100" "20 100" 0   "${allowed[@]}"
run "100x30 allowed: large enough, kept"     100x30 Escape         "30 100" "30 100" 0   "${allowed[@]}"
run "80x24 allowed, the user's size kept"    80x24 "resize Escape" "25 80"  "30 90"  0   "${allowed[@]}"
run "80x24 refused: kept, too small"         80x24 ctrl+c          "24 80"  "24 80"  255 "${refused[@]}"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
