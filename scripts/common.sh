# Shared by scripts/run, scripts/test and scripts/package: the Debian
# packages the project needs, and one configure-and-build step.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libpulse-dev fonts-freefont-ttf
                qt6-translations-l10n libcups2-dev qt6-tools-dev qt6-l10n-tools libboost-math-dev)
TEST_PACKAGES=(libgtest-dev xvfb xauth pulseaudio pulseaudio-utils poppler-utils
               desktop-file-utils appstream dpkg-dev file x11-utils locales-all
               openbox cups-daemon cups-client lintian man-db
               at-spi2-core python3-pyatspi dbus-daemon python3-numpy python3-scipy)

# Installs whichever of the given packages are missing, showing apt's
# progress. As root it runs apt-get; otherwise it prints the command to run
# and stops (a Debian machine set up with a root password has no sudo).
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them as root (or with sudo):" >&2
        echo "  apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${#missing[@]} packages and what they need: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # A fresh machine's package lists may be missing or stale: refresh them
    # once if the first attempt cannot find everything.
    apt-get install -y -o Dpkg::Progress-Fancy=0 "${missing[@]}" \
        || { apt-get update && apt-get install -y -o Dpkg::Progress-Fancy=0 "${missing[@]}"; }
}

# build_tree DIR [cmake options...]: configure once, then build incrementally.
build_tree() {
    local dir="$1"; shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}
