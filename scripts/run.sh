#!/usr/bin/env bash
# Sets up, builds and starts the notebook. Optional argument: a document (.bnl) to open.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR="${VARNEL_BUILD_DIR:-build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting under Xvfb (screen :99)." >&2
    exec xvfb-run -n 99 -s "-screen 0 1280x900x24" "$BUILD_DIR/bin/varnel" "$@"
fi
exec "$BUILD_DIR/bin/varnel" "$@"
