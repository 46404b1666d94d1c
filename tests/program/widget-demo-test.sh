#!/bin/sh
# widget-demo-test.sh PROGRAM CHECKER PNG DATA_DIR
# The widget gallery in a window: its screenshot shows something and no sprite of it is missing.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: widget gallery screenshot skipped"
  exit 77
fi
rm -rf "$3" "$4"
mkdir -p "$4"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$1" --scene WidgetDemo --frames 120 --data-dir "$4" --screenshot "$3" \
  > "$4/run.log" 2>&1 || { cat "$4/run.log"; exit 1; }
if grep -q "sprite missing" "$4/run.log"; then
  grep "sprite missing" "$4/run.log"
  exit 1
fi
exec "$2" "$3"
