#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, into build-fuzz/) and runs them.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]     default: 600 seconds each, every harness
# Each harness starts from its kept inputs in tests/fixtures/fuzz/<harness>/ and grows a working
# corpus in build-fuzz/corpus/<harness>/. An input that makes a harness fail is written to
# build-fuzz/findings/<harness>/; once the fault is fixed, copy it to the fixtures as crash-* so
# the ordinary tests replay it. Harnesses run one after the other at the lowest priority.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-600}"
shift || true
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
for harness in "${HARNESSES[@]}"; do
    corpus="$BUILD_DIR/corpus/$harness"
    findings="$BUILD_DIR/findings/$harness"
    mkdir -p "$corpus" "$findings"
    echo "== $harness: $SECONDS_EACH s"
    status=0
    QT_QPA_PLATFORM=offscreen nice -n 19 "$BUILD_DIR/fuzz/$harness" "$corpus" \
        "tests/fixtures/fuzz/$harness" -max_total_time="$SECONDS_EACH" -timeout=20 \
        -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$harness found a fault: see $findings/" >&2
        exit "$status"
    fi
done
