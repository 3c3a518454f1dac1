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
# optimiser warns of things the Debug build never sees), and its unit tests run on the optimised code.
release="$here/build/test-release"
cmake -S "$here" -B "$release" -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=ON -DKORVANE_WERROR=ON >/dev/null
cmake --build "$release" --parallel "$(nproc)"
"$release/tests/korvane_tests" --gtest_brief=1
