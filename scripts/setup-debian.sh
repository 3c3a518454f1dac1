#!/usr/bin/env bash
# Installs the Debian packages Korvane needs for one purpose, when any is missing. Safe to run again.
#
#   scripts/setup-debian.sh run    what building and running the program need
#   scripts/setup-debian.sh test   that, and the test, fuzzing, benchmark and format tools
set -euo pipefail

purpose="${1:-}"

# Building the program, and running it: the compiler and build tools, the libraries it links, and the
# faces its windows stand in for the designs' desktop fonts with.
run_packages=(
    build-essential cmake pkg-config
    qt6-base-dev libsqlite3-dev libhpdf-dev libzip-dev libfontconfig-dev
    fonts-liberation fonts-dejavu-core
)
# Checking it: the unit-test and benchmark libraries, the format checker, a clang with libFuzzer for the
# fuzz target, the PDF tools the document tests read their output with, a virtual X screen to time the
# program on as a rep sees it, and the locale sources and the system's messages in other languages, for a
# run of the unit tests in German.
test_packages=(
    libgtest-dev googletest libbenchmark-dev
    clang-format
    clang-14 libclang-rt-14-dev
    poppler-utils
    xvfb xauth
    locales libc-l10n
)

case "$purpose" in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
