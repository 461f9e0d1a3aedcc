#!/usr/bin/env bash
# Fails when a library built without ORNEL_DEVELOPER exports an internal
# symbol: a class or function of HalvoPrivate, of the merge engine (Ornel::),
# of the shortcut-scheme lookups, or a private object. Only the symbol's own
# name counts: a public protected constructor may take a private object.
#
#   scripts/check-exports.sh build/release/src/libOrnel.so
set -euo pipefail

library="${1:?usage: $0 path/to/libOrnel.so}"
# The two language functions belong to the public API despite their namespace.
public_internal='^HalvoPrivate::(initializeLanguages|setApplicationSpecificLanguage)$'
internal='HalvoPrivate::|(^|[^A-Za-z_])Ornel::|VelShortcutSchemes::|(Vel|Ornel)[A-Za-z]*Private([^A-Za-z]|$)'
leaks="$(nm -DC --defined-only "$library" | cut -c 20- | sed 's/(.*//' | grep -E "$internal" | grep -Ev "$public_internal" | sort -u || true)"
if [ -n "$leaks" ]; then
    echo "$library exports internal symbols:" >&2
    echo "$leaks" >&2
    exit 1
fi
echo "$library exports no internal symbols."
