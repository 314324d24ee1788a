#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds the core's test programs, varnel-tool and the
# window with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-asan and runs them too,
# so a memory fault or undefined behaviour fails the run instead of passing by luck. Arguments go
# to both CTest runs (e.g. -R Rtf); VARNEL_SANITIZER_STAGE=0 leaves the sanitizer stage out.
# Exits with the first failing stage's status; each stage ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR="${VARNEL_BUILD_DIR:-build}"
SANITIZE_DIR="${VARNEL_SANITIZE_BUILD_DIR:-build-asan}"
status=0
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)" "$@") || status=$?
if [ "${VARNEL_SANITIZER_STAGE:-1}" != 0 ]; then
    echo "== The core's tests with AddressSanitizer and UndefinedBehaviorSanitizer ($SANITIZE_DIR)"
    VARNEL_BUILD_DIR="$SANITIZE_DIR" scripts/build.sh -DVARNEL_SANITIZE=ON -DVARNEL_BUILD_BENCH=OFF
    # GCC 12's leak checker misreads some threads' dynamic TLS blocks when it stops the world at
    # exit and crashes now and then ("Tracer caught signal 11"); without its __tls_get_addr
    # interceptor it does not.
    sanitized=0
    (cd "$SANITIZE_DIR" && export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
        UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" &&
        ctest --output-on-failure -j "$(nproc)" "$@") || sanitized=$?
    [ "$status" -ne 0 ] || status=$sanitized
fi
exit "$status"
