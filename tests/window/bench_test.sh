#!/usr/bin/env bash
# Times a sample's frames in a real window: whole frames only, for the window's graphics are not
# measured apart.
source "$(dirname "$0")/window.sh"

report=$(cd / && ALSOFT_DRIVERS=null "$playtest" --size 960x540 bench --window --sample sprites | tail -n 1)
expect errors 0
[[ $report == *'"frame_ms_p50":'* && $report == *'"peak_rss_mb":'* ]] || fail "no frame times in $report"
[[ $report != *update_ms* && $report != *draw_calls* ]] || fail "figures a window cannot give in $report"
