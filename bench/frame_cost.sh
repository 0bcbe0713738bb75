#!/bin/sh
# The frame's cost in instructions (the same on any machine), headless: callgrind counts two runs
# of different lengths and the difference is divided by the frames between them, so the start
# and the load cancel out. Two villages: the idle one (a fresh data folder, nothing done) and a
# lived-in one (campfire at 3, huts, hospital and water tank at 2, six villagers, written by
# build/tools/lived_in_village). Then a headless start to 6 s of game time: its instructions and
# its wall time.
#
#   bench/frame_cost.sh [BUILD]          BUILD defaults to build; needs valgrind and hyperfine
#
# SHORT and LONG (seconds of game time, default 20 and 80) set the two runs' lengths.
set -eu

build=${1:-build}
game=$build/app/snowhold
maker=$build/tools/lived_in_village
short=${SHORT:-20}
long=${LONG:-80}
work=$(mktemp -d "${TMPDIR:-/tmp}/snowhold-frame-cost.XXXXXX")
trap 'rm -rf "$work"' EXIT

for tool in valgrind hyperfine; do
    command -v $tool >/dev/null || { echo "frame_cost.sh: needs $tool (apt-get install $tool)" >&2; exit 2; }
done
[ -x "$game" ] && [ -x "$maker" ] || { echo "frame_cost.sh: build $game and $maker first" >&2; exit 2; }

"$maker" "$work/lived-in" >/dev/null 2>&1 || { echo "frame_cost.sh: lived_in_village failed" >&2; exit 1; }

# Instructions of one headless run of `seconds` on a copy of the data folder `template` (none: fresh).
count() {
    template=$1 seconds=$2
    rm -rf "$work/run"
    if [ -n "$template" ]; then cp -r "$template" "$work/run"; else mkdir "$work/run"; fi
    valgrind --tool=callgrind --callgrind-out-file="$work/out" \
        "$game" --headless --seed 1 --data-dir "$work/run" --seconds "$seconds" >/dev/null 2>&1
    sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$work/out"
}

per_frame() {
    name=$1 template=$2
    a=$(count "$template" "$short")
    b=$(count "$template" "$long")
    awk -v n="$name" -v a="$a" -v b="$b" -v s="$short" -v l="$long" 'BEGIN {
        printf "%-18s %8.0f instructions a frame  (%.0f in %d s, %.0f in %d s)\n", n, (b - a) / ((l - s) * 60), a, s, b, l }'
}

per_frame "idle village" ""
per_frame "lived-in village" "$work/lived-in"

# The start's instructions too: its wall time below depends on the machine and what else runs.
awk -v n="$(count "" 6)" 'BEGIN { printf "%-18s %8.0f instructions in all\n", "start to 6 s", n }'
hyperfine -N --warmup 3 --runs 30 --prepare "rm -rf $work/wall" \
    "$game --headless --data-dir $work/wall --seconds 6" 2>&1 | sed -n '/Time (mean/,/Range/p'
