#!/bin/sh
# loading-screenshot-test.sh PROGRAM PROBE DATA_DIR
# The loading screen in a window: early on its bar shows, once loaded its enter button, each where
# the loading screen's template puts it.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: screenshot test skipped"
  exit 77
fi
rm -rf "$3"
mkdir -p "$3/early" "$3/late"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
"$1" --frames 4 --data-dir "$3/early" --screenshot "$3/early.png" || exit 1
"$1" --frames 200 --data-dir "$3/late" --screenshot "$3/late.png" || exit 1
"$2" "$3/early.png" 540 300 BFE6F2 12 || exit 1   # sky of the background
"$2" "$3/early.png" 800 1520 2B3A2A 12 || exit 1  # the empty part of the bar
"$2" "$3/late.png" 360 1540 F58A2A 16 || exit 1   # the enter button where the bar was
"$2" "$3/late.png" 800 1520 2B3A2A 12 && exit 1   # the bar is gone
exit 0
