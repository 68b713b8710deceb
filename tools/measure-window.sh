#!/bin/sh
# Measures the desktop window on every screen under a virtual display with the
# software renderer: frames a second and processor use (all threads), as the
# window's --stats prints them once a second, and when the list was first shown.
# Usage: tools/measure-window.sh [WxH] [seconds a screen]   (default 405x720, 6)
# Needs a build (tools/build.sh); installs xvfb and xdotool when missing.
set -eu
cd "$(dirname "$0")/.."
size=${1:-405x720}
seconds=${2:-6}
width=${size%x*}
height=${size#*x}
app=build/bin/rafilon
[ -x "$app" ] || { echo "no $app: run tools/build.sh first" >&2; exit 1; }

packages=$(mktemp)
printf 'xvfb\nxdotool\n' >"$packages"
tools/install-packages.sh "$packages"
rm -f "$packages"

work=$(mktemp -d)
display=:$((140 + $$ % 100))
Xvfb "$display" -screen 0 "$((width + 100))x$((height + 100))x24" -nolisten tcp \
    >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app_pid $xvfb 2>/dev/null; rm -rf "$work"' EXIT INT TERM
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
"$app" --data-dir "$work/data" --window "$size" --stats \
    2>"$work/stats" &
app_pid=$!
until grep -q "main screen shown" "$work/stats" 2>/dev/null; do sleep 0.2; done
window=$(xdotool search --sync --pid "$app_pid" | head -n 1)

# A tap at canvas point (X, Y): the canvas is 720 x 1280 units, fitted to the window.
tap() {
    xdotool mousemove --window "$window" \
        "$(awk -v x="$1" -v w="$width" -v h="$height" \
            'BEGIN { s = (w / 720 < h / 1280) ? w / 720 : h / 1280; printf "%d", (w - 720 * s) / 2 + x * s }')" \
        "$(awk -v y="$2" -v w="$width" -v h="$height" \
            'BEGIN { s = (w / 720 < h / 1280) ? w / 720 : h / 1280; printf "%d", (h - 1280 * s) / 2 + y * s }')" \
        click 1
}
# The stats lines printed while SCREEN is shown, after two seconds to settle.
measure() {
    sleep 2
    from=$(wc -l <"$work/stats")
    sleep "$seconds"
    tail -n +"$((from + 1))" "$work/stats" | grep " fps" |
        awk -v screen="$1" '{ fps += $2; ms += $4; core += substr($9, 2); n++ }
            END { if (n) printf "%-20s %5.1f fps  %5.2f ms a frame  %4.2f core\n",
                  screen, fps / n, ms / n, core / n }'
}

echo "window $size, software renderer, $seconds s a screen"
grep "main screen shown" "$work/stats" | sed 's/^stats: /list: /'
measure list
tap 190 316   # the first surah
measure reading
tap 80 80     # the menu
measure reading_menu_open
tap 200 362   # back to the list
sleep 1
tap 150 1180  # the settings
measure setting
tap 60 60     # back
sleep 1
tap 380 1180  # about
measure about
tap 60 60
sleep 1
tap 600 1180  # the reader chooser
measure select_reader
