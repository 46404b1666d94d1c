#!/bin/sh
# mantis-kit-demo-test.sh PROGRAM CHECKER PROBE PNG DATA_DIR
# The mantis display kit's gallery in a window, at a fixed frame step: something is drawn, no
# sprite is missing, and skeleton attachments show: the first interface mantis's body and the
# world mantis's body in the green of the first species.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: mantis kit gallery screenshot skipped"
  exit 77
fi
rm -rf "$4" "$5"
mkdir -p "$5"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$1" --scene MantisKitDemo --frames 120 --fixed-dt --seed 7 \
  --data-dir "$5" --screenshot "$4" > "$5/run.log" 2>&1 || { cat "$5/run.log"; exit 1; }
if grep -q "sprite missing" "$5/run.log"; then
  grep "sprite missing" "$5/run.log"
  exit 1
fi
"$2" "$4" || exit 1
"$3" "$4" 150 275 5DBB4A 24 || exit 1   # the first skeletal mantis's abdomen
"$3" "$4" 940 1504 5DBB4A 24 || exit 1  # the world mantis's abdomen
"$3" "$4" 1000 1330 000000 8 || exit 1  # above the world mantis: the camera's clear colour
exit 0
