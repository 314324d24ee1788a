#!/usr/bin/env bash
# Installs the Debian packages Varnel needs to build, run and test. Idempotent: it only calls
# apt-get when a package is missing.
set -euo pipefail

# clang-format: the source_format test. libclang-rt-dev and llvm (llvm-symbolizer): the
# libFuzzer runtime of scripts/fuzz.sh and readable stack traces from the sanitizers.
# fonts-wqy-zenhei: Chinese, Japanese and Korean text in the PDF and print tests.
# qt6-translations-l10n: Qt's own texts (standard buttons, file dialogs) in German and French.
PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config clang clang-format libclang-rt-dev llvm
    qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-image-formats-plugins
    libzip-dev zlib1g-dev libfontconfig-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    wbritish libmythes-dev mythes-en-us
    libhunspell-dev hunspell-de-de hunspell-fr hunspell-en-gb hunspell-en-us mythes-de mythes-fr wordnet-base
    dict-freedict-eng-fra dict-freedict-eng-deu dict-freedict-eng-spa dict-freedict-eng-ita
    zip unzip xvfb xauth fonts-dejavu-core fonts-wqy-zenhei adwaita-icon-theme
    unrtf
    desktop-file-utils appstream shared-mime-info qt6-l10n-tools qt6-translations-l10n dpkg-dev file
    poppler-utils lintian groff-base
    pandoc epubcheck python3-docx python3-odf qpdf
    fonts-freefont-ttf fonts-symbola fonts-sil-abyssinica fonts-ddc-uchen
    fonts-liberation2
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
