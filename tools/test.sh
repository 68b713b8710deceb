#!/bin/sh
# Builds the project and runs every test.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh" -DRAFILON_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
"$root/tools/fuzz.sh"
