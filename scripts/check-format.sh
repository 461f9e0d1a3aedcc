#!/usr/bin/env bash
# Fails when a line changed since the formatting rules arrived (.clang-format)
# is not laid out as clang-format lays it out. Lines nobody touched keep
# their layout, so a reformat never buries real changes.
#
#   scripts/check-format.sh           checks the committed changes and the working tree
#   scripts/check-format.sh --fix     formats those lines in place
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

clang_format="$(command -v clang-format-14 || command -v clang-format)"
base="$(git log --diff-filter=A --format=%H -- .clang-format | tail -n 1)"
if [ -z "$base" ]; then
    echo "check-format: .clang-format is not committed yet; nothing to check."
    exit 0
fi
paths=(src tests examples bench fuzz)
if [ "${1:-}" = "--fix" ]; then
    git clang-format --binary "$clang_format" --force "$base" -- "${paths[@]}" || true
    exit 0
fi
output="$(git clang-format --binary "$clang_format" --diff "$base" -- "${paths[@]}" 2>&1 || true)"
case "$output" in
    ""|*"no modified files to format"*|*"clang-format did not modify any files"*)
        echo "Formatting is clean."
        ;;
    *)
        echo "These changed lines are not formatted (scripts/check-format.sh --fix formats them):" >&2
        echo "$output" >&2
        exit 1
        ;;
esac
