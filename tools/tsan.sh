#!/bin/sh
# Builds the test program under ThreadSanitizer in ./build-tsan and runs the
# suites whose code runs on more than one thread: the audio players, the engine
# streams and the audio check, over SDL's silent dummy output. Any report fails
# the run; there are no suppressions.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-tsan"
sanitizer=-fsanitize=thread
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS="$sanitizer" \
    -DCMAKE_CXX_FLAGS="$sanitizer" -DCMAKE_EXE_LINKER_FLAGS="$sanitizer" >/dev/null
cmake --build "$build" -j"$jobs" --target rafilon_tests
TSAN_OPTIONS="halt_on_error=1 exitcode=66" "$build/bin/rafilon_tests" \
    --gtest_filter='Players/*:SimulatedPlayer.*:Streams.*:CheckAudio.*' --gtest_brief=1
