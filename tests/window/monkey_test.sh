#!/usr/bin/env bash
# The monkey's finger through the window system, back arrow and all: the bot still wins.
source "$(dirname "$0")/window.sh"

play_in_window --level 8 --monkey 30
expect won true
expect errors 0
