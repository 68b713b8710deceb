#!/bin/sh
# Builds the project and runs every test: the suite, then the suite once more
# under AddressSanitizer and UndefinedBehaviorSanitizer, the players' suites under
# ThreadSanitizer, a one-minute fuzz run, then the browser build's tests.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh" -DRAFILON_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
"$root/tools/sanitize.sh"
"$root/tools/sanitize.sh" thread
"$root/tools/fuzz.sh"
"$root/tools/test-web.sh"
