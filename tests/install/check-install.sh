#!/usr/bin/env bash
# Checks of an installation made with `cmake --install` into a temporary prefix.
# usage: check-install.sh STEP BUILD_DIR PREFIX VERSION
#   install    install into PREFIX (removed first) and check the layout
#   desktop    desktop-file-validate on the launcher entry
#   metainfo   appstreamcli validate --no-net on the metainfo file
#   mime       the MIME package compiles and knows *.bnl and *.vrl
#   run        the installed programs run and find their data, with no build tree beside them
#   man        the manual pages render without warnings and name every command of varnel-tool
#   deb        the Debian package (cpack into a temporary folder) passes lintian: no error, no warning
# Exit code 77 marks a step skipped because a checking tool is missing.
set -euo pipefail
STEP=$1 BUILD=$2 PREFIX=$3 VERSION=$4
APP_ID=org.halcyra.Varnel
fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed (scripts/setup.sh)"; exit 77; }; }
private_home() {
    local home
    home=$(mktemp -d)
    mkdir -p "$home/tmp"
    # A temporary folder of its own too: workspaces other programs left in the shared one
    # would make the program offer to recover them and wait for an answer.
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_CACHE_HOME=$home/.cache QT_QPA_PLATFORM=offscreen TMPDIR=$home/tmp
}

case $STEP in
install)
    rm -rf "$PREFIX"
    cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
    expected=(
        bin/varnel bin/varnel-tool bin/dictcompile
        lib/varnel/plugins/libwweb32.so
        share/varnel/english.dict share/varnel/english.hash share/varnel/english.table
        share/varnel/varnel.ini share/varnel/Templates/Plan.rtf share/varnel/Names/Boys.txt
        share/varnel/Dict/French.dat share/varnel/Help/index.html share/varnel/Help/main-window.png
        share/applications/$APP_ID.desktop share/mime/packages/$APP_ID.xml
        share/metainfo/$APP_ID.metainfo.xml share/icons/hicolor/scalable/apps/$APP_ID.svg
        share/man/man1/varnel.1.gz share/man/man1/varnel-tool.1.gz share/man/man1/dictcompile.1.gz
        share/doc/varnel/copyright share/doc/varnel/changelog.gz
        share/varnel/translations/varnel_de.qm share/varnel/translations/varnel_fr.qm
    )
    for size in 16 22 24 32 48 64 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/$APP_ID.png")
    done
    for f in "${expected[@]}"; do
        [ -s "$PREFIX/$f" ] || fail "$f is not installed"
    done
    for f in bin/varnel bin/varnel-tool bin/dictcompile; do
        [ -x "$PREFIX/$f" ] || fail "$f is not executable"
    done
    # The data lies only in the share folder: nothing of it, and no user file, beside the programs.
    unexpected=$(cd "$PREFIX/bin" && ls | grep -v -x -e varnel -e varnel-tool -e dictcompile || true)
    [ -z "$unexpected" ] || fail "unexpected files in bin: $unexpected"
    [ -z "$(find "$PREFIX" -name '*.cust')" ] || fail "a custom words file is installed"
    # Each PNG icon has the size of its folder.
    if command -v file >/dev/null; then
        for size in 16 48 256; do
            file "$PREFIX/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png" |
                grep -q "$size x $size" || fail "the ${size}x${size} icon has another size"
        done
    fi
    ;;
desktop)
    need desktop-file-validate
    desktop-file-validate "$PREFIX/share/applications/$APP_ID.desktop"
    grep -q '^MimeType=.*application/x-varnel;' "$PREFIX/share/applications/$APP_ID.desktop" ||
        fail "the launcher does not offer to open Varnel documents"
    # The texts people read are there in each shipped language.
    for key in GenericName Comment Keywords; do
        for lang in de fr; do
            grep -q "^$key\[$lang\]=" "$PREFIX/share/applications/$APP_ID.desktop" ||
                fail "the launcher has no $key[$lang]"
        done
    done
    ;;
metainfo)
    need appstreamcli
    appstreamcli validate --no-net "$PREFIX/share/metainfo/$APP_ID.metainfo.xml"
    grep -q "release version=\"$VERSION\"" "$PREFIX/share/metainfo/$APP_ID.metainfo.xml" ||
        fail "the metainfo does not name version $VERSION"
    # Every summary, paragraph, list and caption is there in each shipped language.
    for lang in de fr; do
        for tag in summary p ul caption; do
            all=$(grep -c "<$tag[ >]" "$PREFIX/share/metainfo/$APP_ID.metainfo.xml" || true)
            english=$(grep -c "<$tag>" "$PREFIX/share/metainfo/$APP_ID.metainfo.xml" || true)
            translated=$(grep -c "<$tag xml:lang=\"$lang\">" \
                "$PREFIX/share/metainfo/$APP_ID.metainfo.xml" || true)
            [ "$english" -eq "$translated" ] ||
                fail "the metainfo has $english <$tag> in English but $translated in $lang ($all in all)"
        done
    done
    ;;
mime)
    need update-mime-database
    db=$(mktemp -d)
    trap 'rm -rf "$db"' EXIT
    mkdir -p "$db/packages"
    cp "$PREFIX/share/mime/packages/$APP_ID.xml" "$db/packages/"
    update-mime-database "$db" 2>&1 | tee "$db/log"
    ! grep -qi "error\|warning" "$db/log" || fail "update-mime-database complained"
    grep -q '\*\.bnl' "$db/globs2" && grep -q 'application/x-varnel:\*\.bnl' "$db/globs2" ||
        fail "*.bnl is not application/x-varnel"
    grep -q 'application/x-varnel-legacy:\*\.vrl' "$db/globs2" ||
        fail "*.vrl is not application/x-varnel-legacy"
    ;;
run)
    private_home
    stamp=$(mktemp)
    trap 'rm -rf "$HOME" "$stamp"' EXIT
    "$PREFIX/bin/varnel-tool" --version | grep -qx "varnel-tool $VERSION" ||
        fail "installed varnel-tool --version"
    paths=$("$PREFIX/bin/varnel-tool" paths) || fail "installed data incomplete: $paths"
    echo "$paths"
    real=$(cd "$PREFIX" && pwd -P)
    echo "$paths" | grep -q "^program directory  $real/share/varnel/\$" ||
        fail "the installed tool does not read the installed share folder"
    "$PREFIX/bin/varnel" --version | grep -qx "Varnel $VERSION" || fail "installed varnel --version"
    "$PREFIX/bin/varnel" --help | grep -q -- "--version" || fail "installed varnel --help"
    # The installed German translation is loaded for LANG=de_DE.
    LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 "$PREFIX/bin/varnel" --help |
        grep -q "Varnel, ein Notizbuch" || fail "LANG=de_DE does not load the German translation"
    timeout 60 "$PREFIX/bin/varnel" --self-test || fail "installed varnel --self-test"
    # dictcompile answers --help and --version without any display.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PREFIX/bin/dictcompile" --version) ||
        fail "dictcompile --version without a display"
    [ "$out" = "dictcompile $VERSION" ] || fail "dictcompile --version printed '$out'"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PREFIX/bin/dictcompile" --help |
        grep -q -- "--version" || fail "dictcompile --help without a display"
    # It wrote nothing into the installation.
    written=$(find "$PREFIX" -newer "$stamp")
    [ -z "$written" ] || fail "the program wrote into its installation: $written"
    ;;
man)
    need groff
    for page in varnel varnel-tool dictcompile; do
        gz="$PREFIX/share/man/man1/$page.1.gz"
        warnings=$(zcat "$gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
        [ -z "$warnings" ] || fail "$page.1: $warnings"
        zcat "$gz" | grep -q "$VERSION" || fail "$page.1 does not name version $VERSION"
    done
    # Every command varnel-tool --help lists has its entry in the manual page, and no other.
    listed=$("$PREFIX/bin/varnel-tool" --help | sed -n 's/^  \([a-z][a-z0-9-]*\) .*/\1/p' | sort)
    described=$(zcat "$PREFIX/share/man/man1/varnel-tool.1.gz" |
        sed -n 's/^\\fB\([a-z0-9\\-]*\)\\fR.*/\1/p' | sed 's/\\-/-/g' | sort)
    [ -n "$listed" ] || fail "varnel-tool --help lists no command"
    [ "$listed" = "$described" ] || fail "varnel-tool.1 describes [$described], --help lists [$listed]"
    ;;
deb)
    need lintian
    need cpack
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    (cd "$BUILD" && cpack -G DEB -B "$out" >/dev/null) || fail "cpack -G DEB"
    deb=$(ls "$out"/varnel_*.deb)
    lintian --tag-display-limit 0 --fail-on error,warning "$deb" 2>&1 | grep -v "root privileges" |
        tee "$out/lintian.txt" || true
    ! grep -q '^[EW]: ' "$out/lintian.txt" || fail "lintian reports errors or warnings"
    ;;
*)
    fail "unknown step $STEP"
    ;;
esac
