#!/bin/sh
# Builds the app and runs it: in a window when a display is available,
# otherwise a headless tour that pictures every screen.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$root/build/bin/rafilon" "$@"
fi
mkdir -p "$root/out"  # the tour makes its own folder only
exec "$root/build/bin/rafilon" --tour "$root/out/tour" "$@"
