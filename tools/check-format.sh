#!/bin/sh
# Fails, naming the files, when a tracked C++ file differs from the checked-in style.
set -eu
cd "$(dirname "$0")/.."
unformatted=""
for file in $(git ls-files '*.cpp' '*.h'); do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted="$unformatted $file"
done
if [ -n "$unformatted" ]; then
    echo "Not in the checked-in style (run clang-format -i):$unformatted"
    exit 1
fi
