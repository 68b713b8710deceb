#!/bin/sh
# Builds the browser app and serves it on 127.0.0.1 until stopped (Ctrl-C).
#   tools/run-web.sh [--port PORT] [--lan]
# --lan serves on every network interface instead, for a phone on the same
# network.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
port=8080
host=127.0.0.1
while [ $# -gt 0 ]; do
    case $1 in
        --port) port=$2; shift 2 ;;
        --lan) host=0.0.0.0; shift ;;
        *) echo "usage: tools/run-web.sh [--port PORT] [--lan]" >&2; exit 2 ;;
    esac
done
"$root/tools/build-web.sh"
echo
echo "Open http://127.0.0.1:$port/ in a browser on this machine."
if [ "$host" = 127.0.0.1 ]; then
    echo "From a phone: connect it by USB, run 'adb reverse tcp:$port tcp:$port' and open"
    echo "http://127.0.0.1:$port/ on the phone (installable and offline, as on a real site);"
    echo "or run tools/run-web.sh --lan and open this machine's address on the same network."
else
    for address in $(hostname -I 2>/dev/null); do
        echo "From a phone on the same network: http://$address:$port/ (the app runs; offline use,"
        echo "installing and the wake lock need https or 127.0.0.1)."
    done
fi
echo
exec node "$root/tools/web/serve.js" "$root/build-web/site" --host "$host" --port "$port"
