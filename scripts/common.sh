# Shared by scripts/run, scripts/test and scripts/package: the Debian
# packages the project needs, and one configure-and-build step.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libpulse-dev fonts-freefont-ttf
                qt6-translations-l10n)
TEST_PACKAGES=(libgtest-dev xvfb xauth pulseaudio pulseaudio-utils poppler-utils
               desktop-file-utils appstream dpkg-dev file x11-utils)

# Installs whichever of the given packages are missing. As root it runs
# apt-get; otherwise it prints the command to run and stops.
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -q "${missing[@]}" >/dev/null 2>&1 \
        || { apt-get update -q >/dev/null && apt-get install -y -q "${missing[@]}"; }
}

# build_tree DIR [cmake options...]: configure once, then build incrementally.
build_tree() {
    local dir="$1"; shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}
