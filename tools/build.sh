#!/bin/sh
# Installs what the project needs, then configures and builds it in ./build.
# Arguments go to the configure step (the test command passes -DRAFILON_WERROR=ON).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-packages.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
