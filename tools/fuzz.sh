#!/bin/sh
# Builds the fuzz targets with clang under ASan and UBSan and runs them for
# about a minute, half each: the text engine's, seeded with pieces of the surah
# texts, and the ini files', seeded with settings files. Fails on any crash or
# broken invariant.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=$((${RAFILON_FUZZ_SECONDS:-60} / 2))

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DRAFILON_FUZZ=ON -DRAFILON_WERROR=ON >/dev/null
cmake --build "$build" -j4 --target rafilon-fuzz-text rafilon-fuzz-ini

# Seeds: pieces of the surah texts about a line long, each after a budget byte
# that picks one of the reading screen's budgets (25, 20, 15). The target reads
# the budget byte and at most 160 bytes of text.
seeds="$build/fuzz-seeds"
corpus="$build/fuzz-corpus"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
fold -s -b -w 60 "$root/assets/text/surahs-67-77.txt" | awk -v dir="$seeds" '{
    f = sprintf("%s/piece-%04d", dir, NR)
    printf "%c%s", 24 - 5 * (NR % 3), $0 > f
    close(f)
}'

# Allocation stacks are not recorded, for speed; run a crash input again without
# ASAN_OPTIONS to see them.
ASAN_OPTIONS=malloc_context_size=0 "$build/bin/rafilon-fuzz-text" -max_total_time="$seconds" \
    -max_len=161 -print_final_stats=1 "$corpus" "$seeds"

# The first byte picks the setting written; the rest is the file.
ini_seeds="$build/fuzz-ini-seeds"
ini_corpus="$build/fuzz-ini-corpus"
mkdir -p "$ini_seeds" "$ini_corpus"
printf '\000[SCREEN]\nv = 1\n\n\n[go_reader]\nv = 1\n\n\n[repeat_var]\nv = 0\n\n\n' >"$ini_seeds/data"
printf '[naqsh]\nv = 1\n\n\n[candle]\nv = 1\n\n\n[_size_of_text]\nv = 1\n' >>"$ini_seeds/data"
printf '\005\357\273\277; r\351glages\r\n[naqsh]\r\nv=0.3\r\n[candle\r\nv = 1\r\n' >"$ini_seeds/damaged"
printf '\006[reader]\nv = 4\n' >"$ini_seeds/reader"
# A settings file holds about 120 bytes. Allocation stacks are not recorded, for
# speed; run a crash input again without ASAN_OPTIONS to see them.
ASAN_OPTIONS=malloc_context_size=0 "$build/bin/rafilon-fuzz-ini" -max_total_time="$seconds" \
    -max_len=256 -print_final_stats=1 "$ini_corpus" "$ini_seeds"
