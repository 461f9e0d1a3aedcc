# Sourced by the scripts in this folder: makes sure the Debian packages a
# script needs are installed. As root it installs what is missing; otherwise
# it prints the apt-get line to run and stops.

# apt-get, waiting while another installation (unattended upgrades, a second
# script) holds the package manager's locks instead of failing: up to
# ORNEL_APT_LOCK_WAIT seconds (default 900), asking again every
# ORNEL_APT_RETRY_SECONDS (default 10). Any other failure fails at once.
ornel_apt_get() {
    local limit="${ORNEL_APT_LOCK_WAIT:-900}" pause="${ORNEL_APT_RETRY_SECONDS:-10}"
    local waited=0 status output
    while true; do
        status=0
        output="$(apt-get -o DPkg::Lock::Timeout=60 "$@" 2>&1)" || status=$?
        if [ -n "$output" ]; then
            printf '%s\n' "$output"
        fi
        if [ "$status" -eq 0 ]; then
            return 0
        fi
        if ! printf '%s\n' "$output" | grep -qE 'Could not get lock|Unable to lock|Unable to acquire the dpkg frontend lock' \
            || [ "$waited" -ge "$limit" ]; then
            return "$status"
        fi
        echo "Another package installation holds the package manager's lock; waiting for it..." >&2
        sleep "$pause"
        waited=$((waited + pause))
    done
}

ornel_require_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        ornel_apt_get update -qq || return
        ornel_apt_get install -y -qq --no-install-recommends "${missing[@]}" || return
    else
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# What building the library and its tests needs. The window placement test
# runs on a virtual X display (xvfb) under a real window manager (openbox);
# Qt's own translations are loaded for the user's languages.
ORNEL_BUILD_PACKAGES=(
    cmake g++ make ccache pkg-config
    qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev
    gettext fonts-dejavu-core libbenchmark-dev clang-format doxygen
    xvfb openbox qt6-translations-l10n
)

# What building and running the fuzz harnesses (scripts/fuzz.sh) needs.
ORNEL_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
