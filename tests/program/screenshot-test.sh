#!/bin/sh
# screenshot-test.sh PROGRAM CHECKER PNG DATA_DIR
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: screenshot test skipped"
  exit 77
fi
rm -rf "$3" "$4"
mkdir -p "$4"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$1" --frames 600 --data-dir "$4" --screenshot "$3" || exit 1
exec "$2" "$3"
