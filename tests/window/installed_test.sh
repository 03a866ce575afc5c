#!/usr/bin/env bash
# What `cmake --install` gives runs from any folder, with its icon, desktop entry and credits.
source "$(dirname "$0")/window.sh"

build=$(dirname "$game")
until [[ -e $build/CMakeCache.txt ]]; do
  [[ $build != / ]] || fail "no build folder holds $game"
  build=$(dirname "$build")
done
cmake --install "$build" --prefix "$work/prefix" >"$work/log" || fail "cmake --install failed"
for file in bin/tobrik share/applications/tobrik.desktop share/icons/hicolor/scalable/apps/tobrik.svg \
  share/doc/tobrik/CREDITS.md share/tobrik/baked/font.ttf; do
  [[ -f $work/prefix/$file ]] || fail "$file was not installed"
done
! find "$work/prefix/share/tobrik" -name '*.svg' | grep -q . || fail "the SVG sources were installed"

# The entry starts the game by its full path, so it works where the prefix is not on PATH.
game=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$work/prefix/share/applications/tobrik.desktop")
[[ $game == "$work/prefix/bin/tobrik" ]] || fail "the desktop entry starts '$game'"
start
sleep 3
stop TERM
