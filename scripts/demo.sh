#!/usr/bin/env bash
# Builds the demo text editor and starts it.
#
#   scripts/demo.sh              build and run it (under Xvfb with a
#                                screenshot when there is no display)
#   scripts/demo.sh --screenshot [file.png]
#                                always run headless and save the picture
#   scripts/demo.sh --about [file.png]
#                                as --screenshot, with the about dialog
#                                instead of a menu
#   scripts/demo.sh --check      as --screenshot, then fail unless the
#                                picture was written and is not blank
#
# Extra arguments after "--" go to the editor (files to open).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
. scripts/packages.sh

mode=run
shot=""
editor_args=()
shot_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --screenshot) mode=screenshot
            if [ $# -gt 1 ] && [ "${2#-}" = "$2" ]; then shot="$2"; shift; fi ;;
        --about) mode=screenshot; shot_args=(--dialog about)
            if [ $# -gt 1 ] && [ "${2#-}" = "$2" ]; then shot="$2"; shift; fi ;;
        --check) mode=check ;;
        --) shift; editor_args=("$@"); break ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
    shift
done

if [ "$mode" = run ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    mode=screenshot
fi

packages=("${ORNEL_BUILD_PACKAGES[@]}")
if [ "$mode" != run ]; then
    packages+=(xvfb xauth qt6-qpa-plugins)
fi
ornel_require_packages "${packages[@]}"

# The developer build is shared with scripts/test.sh, so after a test run
# only the demo itself is left to build.
export CCACHE_DIR="${CCACHE_DIR:-$root/build/ccache}"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target ornel-textedit ornel-imagecheck
bin="$root/build/dev/examples/textedit"
# The catalogs (the library's and the demo's) are built into the build
# tree's share/locale, which is found like an installed one.
export XDG_DATA_DIRS="$root/build/dev/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"

if [ "$mode" = run ]; then
    exec "$bin/ornel-textedit" "${editor_args[@]}"
fi

shot="${shot:-$root/build/ornel-textedit-screenshot.png}"
case "$shot" in /*) ;; *) shot="$PWD/$shot" ;; esac
rm -f "$shot"

# A fresh configuration each time, so the picture shows the defaults.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x800x24" \
    "$bin/ornel-textedit" --screenshot "$shot" "${shot_args[@]}" "${editor_args[@]}" >/dev/null

if [ "$mode" = check ]; then
    "$bin/ornel-imagecheck" "$shot"
fi
echo "Screenshot: $shot"
