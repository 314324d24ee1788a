#!/usr/bin/env bash
# Start-up of varnel against a bare QMainWindow program built with the same flags
# (build/bench/bench_startup_minimal_window), measured the same way: each program runs with
# --self-test, which closes its window as soon as it has been painted once, and the wall time from
# start to exit is taken. Prints the median of RUNS runs of each and their ratio; the goal is at most
# 1.5. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise, in a private home.
#
# Measured on the shared 2-core machine with farm-bench, the two programs run in turn (paired):
#   before: 3.29 times the bare window (wall); 589 million instructions against 46.5 million
#   (callgrind, the spelling lists' worker thread included);
#   after: 2.9 times in processor time (0.230 s against 0.080 s), 2.7 times in wall time at load
#   3 (spread 1.8 to 5.3; this script: 295 ms against 86 ms, 3.4); 243 million instructions
#   against 46.7 million. Still short of 1.5: the menus, tool bars and printer built before the
#   window shows (95 million instructions), the splash picture (54 million) and the first paint
#   of the drawn tool bar pictures remain.
#   Then the printer made at its first use: this script on a quiet machine (load 1), 178 ms
#   against 60 ms (2.97) before, 149 ms against 58 ms (2.57) after.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${VARNEL_BUILD_DIR:-build}"
RUNS="${RUNS:-15}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
HOME_DIR="$(mktemp -d)"
trap 'rm -rf "$HOME_DIR"' EXIT
export HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/.config" XDG_DATA_HOME="$HOME_DIR/.local/share" \
    XDG_CACHE_HOME="$HOME_DIR/.cache"

# Median wall time in milliseconds of RUNS runs of the command.
median_ms() {
    local times=()
    for _ in $(seq "$RUNS"); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(((end - start) / 1000000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

"$BUILD_DIR/bin/varnel" --self-test >/dev/null 2>&1 # warm the caches once
varnel=$(median_ms "$BUILD_DIR/bin/varnel" --self-test)
bare=$(median_ms "$BUILD_DIR/bench/bench_startup_minimal_window" --self-test)
echo "varnel start-up: ${varnel} ms, bare QMainWindow: ${bare} ms (median of $RUNS)"
awk -v v="$varnel" -v b="$bare" 'BEGIN { printf "ratio=%.2f goal=1.5\n", v / b }'
