#!/usr/bin/env bash
# scripts/packages.sh waits while another installation holds the package
# manager's lock, and fails at once on any other error. apt-get, dpkg-query
# and id are stand-ins here: nothing is installed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'STAND_IN'
#!/usr/bin/env bash
echo "$*" >>"$FAKE_APT_LOG"
calls=$(wc -l <"$FAKE_APT_LOG")
if [ "$calls" -le "${FAKE_APT_LOCKED_CALLS:-0}" ]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    exit 100
fi
if [ -n "${FAKE_APT_ERROR:-}" ]; then
    echo "E: Unable to locate package $FAKE_APT_ERROR" >&2
    exit 100
fi
STAND_IN
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" ORNEL_APT_RETRY_SECONDS=0 FAKE_APT_LOG="$work/calls"

failures=0
check() {
    if ! eval "$2"; then
        echo "FAIL: $1 ($2)" >&2
        failures=$((failures + 1))
    fi
}

# Locked for the first two calls: the script waits, then installs.
: >"$FAKE_APT_LOG"
status=0
(FAKE_APT_LOCKED_CALLS=2; export FAKE_APT_LOCKED_CALLS; . "$root/scripts/packages.sh"; ornel_require_packages somepackage) \
    >"$work/out" 2>&1 || status=$?
check "waits for the lock and installs" '[ "$status" -eq 0 ]'
check "asked again after the lock was freed" '[ "$(grep -c " update" "$FAKE_APT_LOG")" -eq 3 ]'
check "installed after updating" 'grep -q " install .*somepackage" "$FAKE_APT_LOG"'
check "said why it waited" 'grep -q "waiting" "$work/out"'

# Any other error: no waiting.
: >"$FAKE_APT_LOG"
status=0
(FAKE_APT_ERROR=somepackage; export FAKE_APT_ERROR; . "$root/scripts/packages.sh"; ornel_require_packages somepackage) \
    >"$work/out" 2>&1 || status=$?
check "another error fails" '[ "$status" -ne 0 ]'
check "another error is not retried" '[ "$(wc -l <"$FAKE_APT_LOG")" -eq 1 ]'

# A lock that is never freed ends the wait.
: >"$FAKE_APT_LOG"
status=0
(FAKE_APT_LOCKED_CALLS=1000 ORNEL_APT_LOCK_WAIT=0; export FAKE_APT_LOCKED_CALLS ORNEL_APT_LOCK_WAIT
 . "$root/scripts/packages.sh"; ornel_require_packages somepackage) >"$work/out" 2>&1 || status=$?
check "a lock held for good fails in the end" '[ "$status" -ne 0 ]'

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "package lock: all checks passed"
