# Sourced by the scripts in this folder: makes sure the Debian packages a
# script needs are installed. As root it installs what is missing; otherwise
# it prints the apt-get line to run and stops.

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
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
