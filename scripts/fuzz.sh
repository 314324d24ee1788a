#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, with AddressSanitizer and UndefinedBehaviorSanitizer,
# into build-fuzz/) and runs them.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]     default: 600 seconds each, every harness
#   VARNEL_FUZZ_JOBS=4 scripts/fuzz.sh         runs up to 4 harnesses at once (default: 1)
#   VARNEL_FUZZ_TIMEOUT=60 scripts/fuzz.sh     seconds one input may take (default: 20)
# Each harness starts from its kept inputs in tests/fixtures/fuzz/<harness>/ and grows a working
# corpus in build-fuzz/corpus/<harness>/; its output goes to build-fuzz/logs/<harness>.log. An
# input that makes a harness fail is written to build-fuzz/findings/<harness>/; once the fault is
# fixed, copy it to the fixtures as crash-* so the ordinary tests replay it. Harnesses run at the
# lowest priority; the script fails when any harness found a fault, after all have run.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-600}"
shift || true
JOBS="${VARNEL_FUZZ_JOBS:-1}"
TIMEOUT="${VARNEL_FUZZ_TIMEOUT:-20}"
BUILD_DIR="${VARNEL_FUZZ_BUILD_DIR:-build-fuzz}"
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVARNEL_FUZZ=ON "${LAUNCHER[@]}" >/dev/null
HARNESSES=("$@")
if [ ${#HARNESSES[@]} -eq 0 ]; then
    for source in fuzz/fuzz_*.cpp; do HARNESSES+=("$(basename "$source" .cpp)"); done
fi
nice -n 19 cmake --build "$BUILD_DIR" --target "${HARNESSES[@]}"
mkdir -p "$BUILD_DIR/logs"

# A timeout that does not come back when the input runs again alone, at normal priority, came
# from the machine's load (the harnesses run at the lowest one): the harness goes on for the rest
# of its time. Any other fault ends it.
run_harness() {
    local harness=$1
    local corpus="$BUILD_DIR/corpus/$harness" findings="$BUILD_DIR/findings/$harness"
    local log="$BUILD_DIR/logs/$harness.log"
    mkdir -p "$corpus" "$findings"
    : >"$log"
    local status=0 runs=0 started=$SECONDS left=$SECONDS_EACH
    while [ "$left" -gt 0 ]; do
        status=0
        QT_QPA_PLATFORM=offscreen nice -n 19 "$BUILD_DIR/fuzz/$harness" "$corpus" \
            "tests/fixtures/fuzz/$harness" -max_total_time="$left" -timeout="$TIMEOUT" \
            -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
            >>"$log" 2>&1 || status=$?
        # A harness that dies before its statistics counts no runs.
        local executed
        executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        runs=$((runs + ${executed:-0}))
        sed -i 's/^stat::number_of_executed_units:/stat::counted_executed_units:/' "$log"
        [ "$status" -ne 0 ] || break
        local timeout
        timeout=$(ls -t "$findings"/timeout-* 2>/dev/null | head -1)
        if [ -z "$timeout" ] || ! QT_QPA_PLATFORM=offscreen "$BUILD_DIR/fuzz/$harness" -runs=1 \
            -timeout="$TIMEOUT" "$timeout" >>"$log" 2>&1; then
            break
        fi
        echo "== $harness: $(basename "$timeout") ran alone in time: the load's, not a fault" >>"$log"
        mv "$timeout" "$findings/load-$(basename "$timeout")"
        status=0
        left=$((SECONDS_EACH - (SECONDS - started)))
    done
    if [ "$status" -ne 0 ]; then
        echo "== $harness: found a fault after $runs runs (exit $status): see $findings/ and $log"
    else
        echo "== $harness: $runs runs in $SECONDS_EACH s, no fault"
    fi
    return "$status"
}

echo "== ${#HARNESSES[@]} harnesses, $SECONDS_EACH s each, $JOBS at once"
failed=0
running=0
for harness in "${HARNESSES[@]}"; do
    if [ "$running" -ge "$JOBS" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    run_harness "$harness" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"
