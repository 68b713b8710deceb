#!/bin/sh
# Builds the browser app into build-web/site/: installs what it needs, makes
# (once) the sysroot of WebAssembly libraries, builds the generators and the
# runtime files in a native host build of its own, build-web/host/ (the
# desktop build in ./build is left alone), then the app with emscripten in
# build-web/wasm/.
# Arguments go to both configure steps (the tests pass -DRAFILON_WERROR=ON);
# RAFILON_WEB_TARGETS names more targets of the wasm build, RAFILON_HOST_TARGETS
# more of the host build (the tests use both).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-web
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
"$root/tools/install-packages.sh"
"$root/tools/install-packages.sh" "$root/tools/web/packages.txt"
export NODE_PATH=/usr/share/nodejs
# sysroot.sh prints only the sysroot's path on standard output.
sysroot=$(RAFILON_WEB_JOBS=$jobs "$root/tools/web/sysroot.sh")

host=$out/host
cmake -S "$root" -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
# shellcheck disable=SC2086
cmake --build "$host" -j"$jobs" --target make_surah_texts make_web_icons list_drawn_code_points \
    rafilon_art rafilon_placeholder_audio rafilon_placeholder_mp3 ${RAFILON_HOST_TARGETS:-}

emcmake cmake -S "$root" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release -DRAFILON_SYSROOT="$sysroot" \
    -DRAFILON_HOST_BUILD="$host" -DRAFILON_SITE_DIR="$out/site" "$@" >/dev/null
cmake --build "$out/wasm" -j"$jobs"
for target in ${RAFILON_WEB_TARGETS:-}; do
    cmake --build "$out/wasm" -j"$jobs" --target "$target"
done
echo "The browser app is in $out/site/"
