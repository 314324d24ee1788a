#!/usr/bin/env bash
# Builds the Debian package varnel_<version>_<arch>.deb in the build folder (CPack; the library
# dependencies come from dpkg-shlibdeps) and shows its control data and contents.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR="${VARNEL_BUILD_DIR:-build}"
(cd "$BUILD_DIR" && cpack -G DEB)
deb=$(ls -t "$BUILD_DIR"/varnel_*.deb | head -n 1)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
echo "Built $deb"
