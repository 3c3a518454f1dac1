#!/usr/bin/env bash
# Builds Korvane (installing what a fresh Debian machine lacks) and starts it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup-debian.sh" run
cmake -S "$here" -B "$here/build/release" -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF >/dev/null
cmake --build "$here/build/release" --parallel "$(nproc)"
exec "$here/build/release/app/korvane" "$@"
