#!/bin/sh
# Runs a test program on a virtual X display managed by openbox, so that
# windows get real frames and the window manager places them. Exits 77 (the
# test counts as skipped) when Xvfb or openbox is not installed.
set -eu
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed" >&2
        exit 77
    fi
done

work="$(mktemp -d)"
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
read -r number <"$work/display"
export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb
# openbox keeps its state under XDG_CONFIG_HOME and XDG_CACHE_HOME: keep them out of the test's home.
XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" \
    openbox --startup "touch $work/managing" >"$work/openbox.log" 2>&1 &
wm=$!
# Windows opened before openbox manages the screen would get no frame.
tries=0
while [ ! -e "$work/managing" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$wm" 2>/dev/null; then
        echo "openbox did not start:" >&2
        cat "$work/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
done
status=0
"$@" || status=$?
exit "$status"
