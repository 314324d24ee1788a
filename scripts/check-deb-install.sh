#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 and starts the programs there: the proof that
# the package names every library it needs. Not part of the ordinary test run: it needs the
# network (the Debian archive) and several minutes. Run as root.
#
#   scripts/check-deb-install.sh [path/to/varnel_*.deb]
#
# The fresh system is made once with debootstrap in $VARNEL_DEB12 (default /tmp/deb12) and kept
# as a clean copy; every run installs into a new copy of it, so an earlier run leaves nothing
# behind. Exit status 0 when the package installed and both programs ran.
set -euo pipefail
cd "$(dirname "$0")/.."

BASE="${VARNEL_DEB12:-/tmp/deb12}"
MIRROR="${VARNEL_DEB_MIRROR:-http://deb.debian.org/debian}"
deb="${1:-$(ls -t build/varnel_*.deb 2>/dev/null | head -n 1)}"
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    echo "No package: build one with scripts/package.sh or name it." >&2
    exit 2
fi
[ "$(id -u)" -eq 0 ] || { echo "Run as root (debootstrap and chroot)." >&2; exit 2; }

if [ ! -x "$BASE/usr/bin/apt-get" ]; then
    command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
    debootstrap bookworm "$BASE" "$MIRROR"
fi

ROOT="$BASE-check"
cleanup() {
    for m in proc sys dev; do umount -l "$ROOT/$m" 2>/dev/null || true; done
    rm -rf "$ROOT"
}
trap cleanup EXIT
cleanup
cp -a "$BASE" "$ROOT"
mount -t proc proc "$ROOT/proc"
mount -t sysfs sys "$ROOT/sys"
mount --bind /dev "$ROOT/dev"
cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
cp "$deb" "$ROOT/tmp/"
name=$(basename "$deb")

in_root() { chroot "$ROOT" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 "$@"; }

echo "== apt install ./$name"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./tmp/$name" xvfb xauth
echo "== varnel-tool --version"
in_root varnel-tool --version
echo "== varnel-tool paths"
in_root varnel-tool paths | tee "$ROOT/tmp/paths.txt"
echo "== varnel --version"
in_root varnel --version
echo "== varnel under Xvfb"
in_root xvfb-run -a -s "-screen 0 1920x1080x24" varnel --self-test
echo "== the data the program found"
for item in english.dict Templates; do
    if ! grep -q "/usr/share/varnel/$item" "$ROOT/tmp/paths.txt" ||
        [ ! -e "$ROOT/usr/share/varnel/$item" ]; then
        echo "missing: /usr/share/varnel/$item" >&2
        exit 1
    fi
done
echo "The package installs and runs on a fresh Debian 12."
