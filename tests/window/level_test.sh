#!/usr/bin/env bash
# From launch through a short level and back to the level select, with the interstitial after it.
source "$(dirname "$0")/window.sh"

play_in_window --level 8
expect won true
expect errors 0
expect interstitials 1
