#!/usr/bin/env bash
# What the scripts say before anything is built.
#   test_scripts.sh SOURCE_DIR        to a user who is not root: the command
#       to run as root or with sudo (a Debian machine set up with a root
#       password has no sudo), and a stop naming the script to run again
#   test_scripts.sh SOURCE_DIR root   as root: the stop in a clone that
#       belongs to a user, and a build folder left by another user; exit 77
#       (skipped) for anyone else, who cannot make such a clone
set -u
src="$1"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT; chmod a+rx "$tmp"
# A script of the project's, in a copy that any user can read wherever the
# clone lies.
copie() { # FOLDER: scripts/common.sh and a scripts/run that calls "$@" after sourcing it
    mkdir -p "$1/scripts"; cp "$src/scripts/common.sh" "$1/scripts/"
    printf '%s\n' '#!/usr/bin/env bash' 'source "$(dirname "$0")/common.sh"' '"$@"' >"$1/scripts/run"
    chmod -R a+rX "$1"
}

if [ "${2:-}" = root ]; then
    [ "$(id -u)" -eq 0 ] || { echo "skipped: needs root"; exit 77; }
    copie "$tmp/clone"; chown -R 65534:65534 "$tmp/clone"
    owner="$(stat -c %U "$tmp/clone")"
    sortie="$(bash "$tmp/clone/scripts/run" stop_if_root_in_users_clone 2>&1)"
    code=$?
    printf '%s\n' "$sortie"
    [ "$code" -eq 1 ] || { echo "FAIL: the stop for root in $owner's clone exits $code, nothing was built"; exit 1; }
    grep -qx "Relancez maintenant scripts/run en tant que $owner (pas en root), depuis sa session :" <<<"$sortie" \
        || { echo "FAIL: the stop's message"; exit 1; }
    # A build folder left by another user: said in French, before CMake fails on it.
    copie "$tmp/moi"; mkdir -p "$tmp/moi/build"; touch "$tmp/moi/build/CMakeCache.txt"; chown 65534 "$tmp/moi/build/CMakeCache.txt"
    sortie="$(bash "$tmp/moi/scripts/run" build_tree "$tmp/moi/build" 2>&1)"
    code=$?
    printf '%s\n' "$sortie"
    [ "$code" -eq 1 ] || { echo "FAIL: build_tree on another user's folder exits $code"; exit 1; }
    grep -q "^Le dossier $tmp/moi/build a été construit par un autre utilisateur ($owner)" <<<"$sortie" \
        || { echo "FAIL: the other user's folder is not said"; exit 1; }
    grep -q "CMake" <<<"$sortie" && { echo "FAIL: CMake ran"; exit 1; }
    echo ok
    exit 0
fi

# As root, the check runs as nobody; as an ordinary user, as that user.
sans_root=()
if [ "$(id -u)" -eq 0 ]; then
    if ! command -v setpriv >/dev/null; then echo "setpriv missing"; exit 1; fi
    sans_root=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
copie "$tmp/clone"
sortie="$(cd / && "${sans_root[@]}" bash "$tmp/clone/scripts/run" ensure_packages paquet-absent-radioactivite 2>&1)"
code=$?
printf '%s\n' "$sortie"
[ "$code" -ne 0 ] || { echo "FAIL: went on without the package"; exit 1; }
grep -qx 'Paquets manquants. Installez-les en tant que root :' <<<"$sortie" || { echo "FAIL: message"; exit 1; }
grep -qx "  su -c 'apt-get install -y --no-install-recommends paquet-absent-radioactivite'" <<<"$sortie" \
    || { echo "FAIL: the su form"; exit 1; }
grep -qx '  sudo apt-get install -y --no-install-recommends paquet-absent-radioactivite' <<<"$sortie" \
    || { echo "FAIL: the sudo form"; exit 1; }
grep -qx 'puis relancez scripts/run.' <<<"$sortie" || { echo "FAIL: the script to run again"; exit 1; }
echo ok
