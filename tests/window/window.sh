# Helpers for the tests that drive the real window with real mouse events. Run under xvfb-run,
# with the paths of the game, of the samples' program and of the playtest tool as arguments.
set -euo pipefail
game=$1
samples=$2
playtest=$3
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  tail -n 30 "$work/log"
  exit 1
}

logged() { grep -q -- "$1" "$work/log"; }

# await TEXT SECONDS [COMMAND...] repeats the command until the game has logged the text.
await() {
  local end=$((SECONDS + $2))
  until logged "$1"; do
    ((SECONDS < end)) || fail "the game never logged '$1'"
    kill -0 "$pid" || fail "the game ended early"
    "${@:3}"
    sleep 0.2
  done
}

# The window is half the stage's size. With --samples, the samples' program is started.
start() {
  local program=$game
  [[ ${1:-} != --samples ]] || { program=$samples && shift; }
  (cd / && ALSOFT_DRIVERS=null exec "$program" --size 960x540 --data-dir "$work/data" --verbose "$@") \
    >"$work/log" 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "Tobrik and Friends")
}

# Points are in canvas units from the stage's centre.
point() { xdotool mousemove --window "$window" $((480 + $1 / 2)) $((270 - $2 / 2)); }
tap() { point "$1" "$2" && xdotool click 1; }
drag() {
  point "$1" "$2" && xdotool mousedown 1
  for step in 1 2 3 4 5; do
    sleep 0.05
    point $(($1 + ($3 - $1) * step / 5)) $(($2 + ($4 - $2) * step / 5))
  done
  xdotool mouseup 1
}

stop() {
  kill "-$1" "$pid"
  wait "$pid" || fail "the game did not end cleanly on $1"
  pid=
  ! grep ' error ' "$work/log" || fail "errors were logged"
}

# play_in_window OPTIONS... has the playtest tool's bots play from launch in a real window, their
# finger being the X pointer, and keeps the report that it prints last in $report.
play_in_window() {
  (cd / && ALSOFT_DRIVERS=null exec "$playtest" --size 960x540 --data-dir "$work/data" \
    play --window "$@") >"$work/log" 2>&1 || fail "playtest play --window $* did not go well"
  report=$(tail -n 1 "$work/log")
}

# expect FIELD VALUE checks a field of the last report.
expect() { [[ $report == *"\"$1\":$2"[,}]* ]] || fail "wanted $1 to be $2 in $report"; }
