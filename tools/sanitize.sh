#!/bin/sh
# Builds the tests under a sanitizer and runs them. There are no suppressions:
# any finding, a leak included, fails the run.
#   tools/sanitize.sh         AddressSanitizer and UndefinedBehaviorSanitizer, every
#                             test once, in ./build-sanitize
#   tools/sanitize.sh thread  ThreadSanitizer, the suites whose code runs on more than
#                             one thread (the audio players and the audio check, over SDL's silent dummy output;
#                             the verse timers), in
#                             ./build-tsan
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-address}" in
    address)
        build="$root/build-sanitize"
        flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
        targets="rafilon_tests rafilon rafilon-text"  # the tests run the two programs
        suites='*'
        ;;
    thread)
        build="$root/build-tsan"
        flags=-fsanitize=thread
        targets=rafilon_tests
        suites='Players/*:SimulatedPlayer.*:CheckAudio.*:BackgroundVerseTimer.*:TrackTimers.*'
        ;;
    *)
        echo "usage: tools/sanitize.sh [address|thread]" >&2
        exit 2
        ;;
esac
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j"$jobs" --target $targets
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
    TSAN_OPTIONS="halt_on_error=1 exitcode=66" \
    "$build/bin/rafilon_tests" --gtest_filter="$suites" --gtest_brief=1
