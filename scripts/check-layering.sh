#!/usr/bin/env bash
# Checks the direction of the library's dependencies (docs/architecture.md):
#   - core's private headers are included only in core, except the one seam,
#     ornelupcalls_p.h, which the folders defining its functions include;
#   - platform and global include no header of the folders above them (one
#     exception: the standard actions add themselves to an action collection).
# Tests are free to include what they test.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root/src"

# "file: header" for every #include "header" of the given files.
includes() {
    grep -H -o '^#include "[^"]*"' "$@" 2>/dev/null | sed 's/#include "\(.*\)"/\1/' || true
}

failures=()

core_private=" $(cd core && ls ./*_p.h | sed 's|^\./||' | grep -v '^ornelupcalls_p\.h$' | tr '\n' ' ') "
while IFS=: read -r file header; do
    [ -n "$file" ] || continue
    if [[ "$core_private" == *" $header "* ]]; then
        failures+=("$file includes core's private header $header")
    fi
done < <(includes $(find . -path ./core -prune -o \( -name '*.cpp' -o -name '*.h' \) -print))

# Every subsystem the library is built from, platform aside.
subsystems="$(sed -n 's/^set(ORNEL_SUBSYSTEMS \(.*\))$/\1/p' CMakeLists.txt)"
upper=" "
for folder in $subsystems; do
    [ "$folder" != platform ] || continue
    upper+="$(cd "$folder" && ls ./*.h | sed 's|^\./||' | tr '\n' ' ')"
done
while IFS=: read -r file header; do
    [ -n "$file" ] || continue
    if [[ "$upper" == *" $header "* ]]; then
        case "$file:$header" in
            ./platform/standard/velstandardaction.cpp:velactioncollection.h) continue ;;
        esac
        failures+=("$file (beneath core) includes $header from a folder above it")
    fi
done < <(includes $(find ./platform ./global \( -name '*.cpp' -o -name '*.h' \) -print))

if [ "${#failures[@]}" -gt 0 ]; then
    echo "Dependencies that go the wrong way (docs/architecture.md):" >&2
    printf '  %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "Layering is clean."
