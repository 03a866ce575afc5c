#!/usr/bin/env bash
# The skis of level 1 and the net of level 2, each unlocked by watching the rewarded advert.
source "$(dirname "$0")/window.sh"

for level in 1 2; do
  play_in_window --level "$level" --advert-unlock
  expect advert_unlocked true
  expect won true
  expect errors 0
done
