#!/usr/bin/env bash
source "$(dirname "$0")/window.sh"

catch_star() { drag 0 -300 500 -300 && tap -460 350 && sleep 1; }

start --samples
await "Caught star 1" 60 catch_star
stop INT

said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data" 2>&1) && fail "ran with no display"
[[ $said == "There is no display to open a window on." ]] || fail "with no display it said: $said"

cp "$game" "$work/alone"
said=$("$work/alone" 2>&1) && fail "ran with no assets"
[[ $said == "The game's assets were not found"* ]] || fail "with no assets it said: $said"
