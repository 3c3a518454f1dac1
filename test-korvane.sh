#!/usr/bin/env bash
# Builds Korvane with AddressSanitizer and UndefinedBehaviorSanitizer (installing what a fresh Debian
# machine lacks), checks the code format and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup-debian.sh" test

# The format check: every C++ file as .clang-format lays it out.
mapfile -t sources < <(cd "$here" && git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools bench -name '*.cpp' -o -name '*.h')
(cd "$here" && clang-format --dry-run --Werror "${sources[@]}")

build="$here/build/test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_TESTS=ON -DKORVANE_BENCH=ON \
    -DKORVANE_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
# The unit tests once more, all in one process and in a random order: a test that leaves something behind
# for the next one, or needs another to have run first, fails here while ctest's one process per test hides
# it. The seed is printed, so a failing order can be run again.
"$build/tests/korvane_tests" --gtest_shuffle

# The Release configuration with its tests, as a user or packager builds it, also without a warning (GCC's
# optimiser warns of things the Debug build never sees).
release="$here/build/test-release"
cmake -S "$here" -B "$release" -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=ON -DKORVANE_WERROR=ON >/dev/null
cmake --build "$release" --parallel "$(nproc)"
# Its unit tests run on the optimised code in German, a language that writes a decimal comma and says the
# system's errors in its own words: the program's figures, documents and job files do not depend on the
# machine's language, and neither may a test. The locale is made in the build folder from Debian's locale
# sources, so the machine's own list of locales stays as it is.
locales="$release/locales"
if [ ! -f "$locales/de_DE.UTF-8/LC_CTYPE" ]; then
    mkdir -p "$locales"
    localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >/dev/null 2>&1 || true
fi
if [ -f "$locales/de_DE.UTF-8/LC_CTYPE" ]; then
    LOCPATH="$locales" LC_ALL=de_DE.UTF-8 "$release/tests/korvane_tests" --gtest_brief=1
else
    echo "No German locale could be made here: the optimised unit tests run in the machine's language."
    "$release/tests/korvane_tests" --gtest_brief=1
fi
