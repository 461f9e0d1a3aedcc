#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz/, preset "fuzz": clang with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs them.
#
#   scripts/fuzz.sh                       every harness for 30 seconds (what CI runs)
#   scripts/fuzz.sh --seconds N           every harness for N seconds
#   scripts/fuzz.sh --long HARNESS [N]    one harness for N seconds (default 3600),
#                                         keeping what it finds in build/fuzz/corpus/HARNESS
#
# Harnesses: rcdocument migration config shortcuts catalog. A run starts from
# the seed corpus in fuzz/corpus/<harness> and never writes into it; a crash
# leaves its input in build/fuzz/artifacts/ and fails the run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
. scripts/packages.sh
ornel_require_packages "${ORNEL_BUILD_PACKAGES[@]}" "${ORNEL_FUZZ_PACKAGES[@]}"

harnesses=(rcdocument migration config shortcuts catalog)
seconds=30
long=""
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --long) long="$2"; seconds="${3:-3600}"; shift $(( $# >= 3 ? 3 : 2 )) ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
artifacts="build/fuzz/artifacts"
mkdir -p "$artifacts"

run() {
    local harness="$1" corpus="$2"
    mkdir -p "$corpus"
    echo "== fuzz_$harness for ${seconds}s"
    "build/fuzz/fuzz/fuzz_$harness" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$harness-" "$corpus" "fuzz/corpus/$harness"
}

if [ -n "$long" ]; then
    run "$long" "build/fuzz/corpus/$long"
    exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for harness in "${harnesses[@]}"; do
    run "$harness" "$work/$harness"
done
echo "All harnesses ran clean."
