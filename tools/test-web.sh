#!/bin/sh
# Builds the browser app and tests it: the platform-independent unit tests
# once under node against the WebAssembly build, then the browser suite
# (tests/web/) in headless chromium against a server on 127.0.0.1.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# The suite compares the browser's picture with the desktop app's: the host
# build's, so that the desktop build in ./build is left alone.
RAFILON_WEB_TARGETS=rafilon_tests RAFILON_HOST_TARGETS=rafilon "$root/tools/build-web.sh" \
    -DRAFILON_WERROR=ON
command -v npm >/dev/null 2>&1 || "$root/tools/install-packages.sh" "$root/tools/web/test-packages.txt"

echo "Unit tests under node:"
(cd "$root/build-web/wasm/bin" && node --no-experimental-fetch rafilon_tests.js)
echo "Browser tests:"
modules=$("$root/tools/web/node-modules.sh")
NODE_PATH=$modules RAFILON_NATIVE="$root/build-web/host/bin/rafilon" node --test "$root/tests/web/"
