#!/bin/sh
# Builds the text engine's fuzz target with clang under ASan and UBSan and runs it
# for about a minute, seeded with the surah texts. Fails on any crash or broken
# invariant.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${RAFILON_FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DRAFILON_FUZZ=ON -DRAFILON_WERROR=ON >/dev/null
cmake --build "$build" -j4 --target rafilon-fuzz-text

seeds="$build/fuzz-seeds"
corpus="$build/fuzz-corpus"
mkdir -p "$seeds" "$corpus"
n=0
while IFS= read -r surah; do
    n=$((n + 1))
    printf '%s' "$surah" >"$seeds/surah-$n"
done <"$root/assets/text/surahs-67-77.txt"

"$build/bin/rafilon-fuzz-text" -max_total_time="$seconds" -max_len=2048 -print_final_stats=1 \
    "$corpus" "$seeds"
