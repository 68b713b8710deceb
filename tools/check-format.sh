#!/bin/sh
# Fails, naming the files, when a tracked C++ file differs from the checked-in style.
set -eu
cd "$(dirname "$0")/.."
unformatted=$(git ls-files '*.cpp' '*.h' | xargs -P "$(nproc)" -n 16 sh -c '
    for file; do
        clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || echo "$file"
    done' sh)
if [ -n "$unformatted" ]; then
    echo "Not in the checked-in style (run clang-format -i):" $unformatted
    exit 1
fi
