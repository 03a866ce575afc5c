#!/usr/bin/env bash
# From launch to a level with the mouse: the video, the ride (skipped), the title, the level select
# and its first tile.
source "$(dirname "$0")/window.sh"

chose_level_one() { grep -aq '"_chosenLevel": 1,' "$work/data/progress.oru" 2>/dev/null; }

start
await "Title menu" 60 tap 835 420
await "Level select" 10 tap 0 -230
end=$((SECONDS + 10))
until chose_level_one; do
  ((SECONDS < end)) || fail "the first tile chose no level"
  tap -650 -50
  sleep 0.5
done
sleep 2
kill -0 "$pid" || fail "the game ended after the choice"
stop INT
