#!/bin/sh
# Installs the browser tests' npm packages, exactly as tests/web/package-lock.json
# pins them, into a folder of the cache named by the lock file's hash. No
# package's install script runs, so nothing downloads a browser. Prints the
# node_modules folder on its last line.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${RAFILON_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rafilon-web}
key=$(cat "$root/tests/web/package.json" "$root/tests/web/package-lock.json" | sha256sum | cut -c1-16)
folder=$cache/node-$key
if [ ! -f "$folder/.complete" ]; then
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$folder/"
    (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >&2)
    touch "$folder/.complete"
fi
echo "$folder/node_modules"
