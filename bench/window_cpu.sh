#!/usr/bin/env bash
# The window's share of a core over 500 frames (the splash's animated frames, then the idle menu), the
# program and the virtual display together, median of three runs.
set -euo pipefail
program=${1:-build/bin/cradlewee}
times=$(mktemp)
shares=()
for run in 1 2 3; do
    /usr/bin/time -o "$times" -f "%e %U %S" xvfb-run -a "$program" --frames 500 >/dev/null 2>&1
    shares+=("$(awk '{ printf "%.1f", 100 * ($2 + $3) / $1 }' "$times")")
done
rm -f "$times"
median=$(printf '%s\n' "${shares[@]}" | sort -n | sed -n 2p)
echo "window, 500 frames under a virtual display: ${median}% of a core (runs: ${shares[*]})"
