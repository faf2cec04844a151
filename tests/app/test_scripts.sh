#!/usr/bin/env bash
# The install step's word to a user who is not root: the command to run as
# root or with sudo (a Debian machine set up with a root password has no
# sudo), and a stop before anything is built.
#   test_scripts.sh SOURCE_DIR
set -u
src="$1"
if ! command -v setpriv >/dev/null; then echo "setpriv missing"; exit 1; fi
# A copy that the unprivileged user can read wherever the clone lies.
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/scripts"; cp "$src/scripts/common.sh" "$tmp/scripts/"; chmod -R a+rX "$tmp"
sortie="$(cd / && setpriv --reuid=65534 --regid=65534 --clear-groups \
    bash -c 'source "$1/scripts/common.sh"; ensure_packages paquet-absent-radioactivite' _ "$tmp" 2>&1)"
code=$?
printf '%s\n' "$sortie"
[ "$code" -ne 0 ] || { echo "FAIL: went on without the package"; exit 1; }
grep -qx 'Paquets manquants. Installez-les en tant que root :' <<<"$sortie" || { echo "FAIL: message"; exit 1; }
grep -qx "  su -c 'apt-get install -y --no-install-recommends paquet-absent-radioactivite'" <<<"$sortie" \
    || { echo "FAIL: the su form"; exit 1; }
grep -qx '  sudo apt-get install -y --no-install-recommends paquet-absent-radioactivite' <<<"$sortie" \
    || { echo "FAIL: the sudo form"; exit 1; }
echo ok
