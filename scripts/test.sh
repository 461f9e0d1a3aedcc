#!/usr/bin/env bash
# Builds Ornel and runs the whole test suite twice: once in a build that
# treats warnings as errors, once under AddressSanitizer and
# UndefinedBehaviorSanitizer with leak checking. Any failure or sanitizer
# report fails the run. Between the two, an ordinary release build of the
# library must export no internal symbol, and the API reference must build
# with every public member documented.
#
#   scripts/test.sh            both builds
#   scripts/test.sh --no-asan  the -Werror build only
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
. scripts/packages.sh
ornel_require_packages "${ORNEL_BUILD_PACKAGES[@]}"

run_asan=1
for arg in "$@"; do
    case "$arg" in
        --no-asan) run_asan=0 ;;
        *) echo "unknown option: $arg" >&2; exit 2 ;;
    esac
done

# Changed lines follow the code's formatting rules, and dependencies go one way.
scripts/check-format.sh
scripts/check-layering.sh

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Both builds go through ccache (its cache lives outside the checkout), so a
# fresh clone on a machine that has built before recompiles only what changed.

build_and_test() {
    local preset="$1"
    find "build/$preset/tests" -path '*.home/*' -type f -delete 2>/dev/null || true
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
    # Every test runs with a home of its own and must leave it as it found it.
    local leftovers
    leftovers="$(find "build/$preset/tests" -path '*.home/*' -type f 2>/dev/null || true)"
    if [ -n "$leftovers" ]; then
        echo "Tests left files behind:" >&2
        echo "$leftovers" >&2
        exit 1
    fi
}

build_and_test dev

# The API reference: every public member of the installed headers has its
# comment in the sources.
cmake --build --preset dev --target docs

# The library as users build it exports its public API alone.
cmake --preset release
cmake --build --preset release -j "$jobs" --target Ornel
scripts/check-exports.sh build/release/src/libOrnel.so

if [ "$run_asan" -eq 1 ]; then
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1"
    export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    build_and_test asan
fi

echo "All tests passed."
