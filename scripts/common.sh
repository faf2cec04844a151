# Shared by scripts/run, scripts/test and scripts/package: the Debian
# packages the project needs, and one configure-and-build step. What a
# teacher reads is in French, as the program is.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What the program needs to build and run (scripts/run); qt6-l10n-tools
# gives lrelease alone, where qt6-tools-dev would bring Qt's designer and
# help tools.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libpulse-dev fonts-freefont-ttf
                qt6-translations-l10n libcups2-dev qt6-l10n-tools libboost-math-dev)
# What the tests need beside it (scripts/test).
TEST_PACKAGES=(libgtest-dev xvfb xauth pulseaudio pulseaudio-utils poppler-utils
               desktop-file-utils appstream dpkg-dev file x11-utils locales-all
               openbox cups-daemon cups-client lintian man-db
               at-spi2-core python3-pyatspi dbus-daemon python3-numpy python3-scipy)

# Installs whichever of the given packages are missing, showing apt's
# progress, without the packages they merely recommend (none is needed,
# and on a minimal system they would bring daemons). As root it runs
# apt-get; otherwise it prints the command to run and stops (a Debian
# machine set up with a root password has no sudo: both forms are given).
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Paquets manquants. Installez-les en tant que root :" >&2
        echo "  su -c 'apt-get install -y --no-install-recommends ${missing[*]}'" >&2
        echo "ou, si vous utilisez sudo :" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        echo "puis relancez scripts/$(basename "$0")." >&2
        exit 1
    fi
    echo "Installation de ${#missing[@]} paquets et de ce dont ils dépendent : ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # A fresh machine's package lists may be missing or stale: refresh them
    # once if the first attempt cannot find everything.
    apt-get install -y --no-install-recommends -o Dpkg::Progress-Fancy=0 "${missing[@]}" \
        || { apt-get update && apt-get install -y --no-install-recommends -o Dpkg::Progress-Fancy=0 "${missing[@]}"; }
}

# As root in a clone that belongs to someone else (a teacher after `su`):
# the packages are installed, but building here would leave root's files
# in the teacher's folder. Says what to do next and stops.
stop_if_root_in_users_clone() {
    [ "$(id -u)" -eq 0 ] || return 0
    local owner
    owner="$(stat -c %U "$ROOT")"
    [ "$owner" != root ] || return 0
    # Nothing was built: a failure, so that a caller does not go on.
    echo "Les paquets nécessaires sont installés, mais rien n'a été construit : ce dossier appartient à $owner." >&2
    echo "Relancez maintenant scripts/$(basename "$0") en tant que $owner (pas en root), depuis sa session :" >&2
    echo "  $ROOT/scripts/$(basename "$0")" >&2
    exit 1
}

# build_tree DIR [cmake options...]: configure (again when options are
# given, so that one tree serves both scripts), then build incrementally.
# Further targets to build may follow "--".
build_tree() {
    local dir="$1"; shift
    local opts=() targets=()
    # A tree built by another user (root, by a script run as root before
    # this guard): CMake could only fail on it, in English.
    local autre
    if [ -d "$dir" ] && autre="$(find "$dir" ! -user "$(id -u)" -print -quit 2>/dev/null)" && [ -n "$autre" ]; then
        echo "Le dossier $dir a été construit par un autre utilisateur ($(stat -c %U "$autre")) : il ne peut pas être mis à jour." >&2
        echo "Supprimez-le en tant que root, puis relancez scripts/$(basename "$0") :" >&2
        echo "  su -c 'rm -rf $dir'    (ou : sudo rm -rf $dir)" >&2
        exit 1
    fi
    while [ $# -gt 0 ]; do
        if [ "$1" = "--" ]; then shift; targets=("$@"); break; fi
        opts+=("$1"); shift
    done
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "${opts[@]}"
    elif [ ${#opts[@]} -gt 0 ]; then
        cmake "$dir" "${opts[@]}" >/dev/null
    fi
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]}"
    else
        cmake --build "$dir" --parallel "$(nproc)"
    fi
}
