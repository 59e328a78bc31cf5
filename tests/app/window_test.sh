#!/usr/bin/env bash
# Runs cradlewee in a window on a virtual X server for 50 frames and checks the last presented frame.
# usage: window_test.sh XVFB_RUN CRADLEWEE PNG_CHECK OUT.png LIBRARY-ARGS...
set -euo pipefail
xvfb=$1 cradlewee=$2 check=$3 out=$4
shift 4
rm -f "$out"
mkdir -p "$(dirname "$out")"
# No reset when the program's look for a display leaves: a resetting server refuses the window.
"$xvfb" -a -s "-screen 0 1024x768x24 -noreset" "$cradlewee" "$@" --frames 50 --window-shot "$out"
"$check" "$out"
