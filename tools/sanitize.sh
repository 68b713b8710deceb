#!/bin/sh
# Builds the tests and the two programs they run under AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-sanitize and runs every test there once.
# Any finding, a leak included, fails the run: there are no suppressions.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build" -j"$jobs" --target rafilon_tests rafilon rafilon-text
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/bin/rafilon_tests" --gtest_brief=1
