#!/usr/bin/env bash
# Start-up of varnel against a bare QMainWindow program built with the same flags
# (build/bench/bench_startup_minimal_window), measured the same way: each program runs with
# --self-test, reports on standard output when each of its windows has first been painted and
# closes once its main window has been. Three figures, each the median of RUNS runs, from the
# moment the program is started:
#   first window  - the first window painted (varnel's splash) against the bare window;
#   main window   - varnel's main window painted against the bare window;
#   whole run     - start to exit (the window built, painted, closed and torn down).
# The goal is at most 1.5 times the bare window. Runs on the offscreen platform unless
# QT_QPA_PLATFORM says otherwise, in a private home (the first, uncounted run of varnel fills its
# cache, as the first start after installing does).
#
# Measured on the shared 2-core machine (a virtual machine whose speed drifts by a fifth from
# minute to minute, so only the ratios of one run compare), medians of 61 runs at load 1-2:
#   splash drawn at start; fonts, image plug-ins and tool bar pictures on the window's thread:
#   first window 1.41, main window 2.85, whole run 2.21;
#   those moved off the window's thread: first window 1.13, main window 2.56, whole run 1.99;
#   and the heap grown once on large pages (page faults 3,000 -> 2,000, processor time -10%):
#   first window 1.12, main window 2.40, whole run 1.91 (old and new in turn: main window 2.58
#   -> 2.35). On X11 (QT_QPA_PLATFORM=xcb, Xvfb): first window 1.20, main window 2.45, whole
#   run 1.68.
#   In instructions (callgrind), the window's thread runs 115 million before its first paint
#   against about 215 million at first; two helper threads run 68 and 29 million beside it.
#   The main window stays short of 1.5: the bare window draws no text, while varnel's first
#   frame loads some ten fonts on its own thread (Qt keeps fonts per thread), builds some 250
#   widgets, and links more libraries (print support, libzip with its compressors and crypto).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${VARNEL_BUILD_DIR:-build}"
RUNS="${RUNS:-15}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
HOME_DIR="$(mktemp -d)"
trap 'rm -rf "$HOME_DIR"' EXIT
export HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/.config" XDG_DATA_HOME="$HOME_DIR/.local/share" \
    XDG_CACHE_HOME="$HOME_DIR/.cache"

# One run: prints "NAME MS" for each window painted and "exit MS", counted from the start.
one_run() {
    local start end output
    start=$(date +%s%N)
    output=$("$@" 2>/dev/null)
    end=$(date +%s%N)
    awk -v s="$start" '$1 == "painted" { printf "%s %.1f\n", $2, ($3 - s) / 1e6 }' <<<"$output"
    awk -v s="$start" -v e="$end" 'BEGIN { printf "exit %.1f\n", (e - s) / 1e6 }'
}

# The median of each figure over RUNS runs, as "NAME MS" lines.
medians() {
    for _ in $(seq "$RUNS"); do one_run "$@"; done |
        sort -k1,1 -k2,2n |
        awk '{ n[$1]++; v[$1 SUBSEP n[$1]] = $2 }
             END { for (k in n) print k, v[k SUBSEP int((n[k] + 1) / 2)] }'
}

"$BUILD_DIR/bin/varnel" --self-test >/dev/null 2>&1 # warm the caches once
varnel=$(medians "$BUILD_DIR/bin/varnel" --self-test)
bare=$(medians "$BUILD_DIR/bench/bench_startup_minimal_window" --self-test)
figure() { awk -v k="$2" '$1 == k { print $2 }' <<<"$1"; }
report() {
    awk -v what="$1" -v v="$2" -v b="$3" \
        'BEGIN { printf "%-13s varnel %6.1f ms, bare QMainWindow %6.1f ms: ratio=%.2f goal=1.5\n", what, v, b, v / b }'
}
echo "median of $RUNS runs, load $(cut -d' ' -f1 /proc/loadavg)"
report "first window" "$(figure "$varnel" splash)" "$(figure "$bare" main)"
report "main window" "$(figure "$varnel" main)" "$(figure "$bare" main)"
report "whole run" "$(figure "$varnel" exit)" "$(figure "$bare" exit)"
