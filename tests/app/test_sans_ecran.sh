#!/usr/bin/env bash
# Started where there is no display, the program says so on one line in
# the desktop's language and exits with a failure code, instead of aborting
# with Qt's advice; a platform that does not exist is named as such.
#   test_sans_ecran.sh PROGRAM
set -u
prog="$1"
# Its own HOME: the language kept in the settings must not be the runner's.
HOME="$(mktemp -d)"
export HOME
trap 'rm -rf "$HOME"' EXIT
sans_ecran="radioactivite : aucun écran trouvé ; ce programme s'affiche dans une fenêtre et a besoin d'un bureau graphique."
echecs=0
attendu="$sans_ecran"
cas() { # name, then the environment to run under
    local nom="$1"; shift
    local err code
    err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$prog" 2>&1 >/dev/null)"
    code=$?
    if [ "$code" -ne 1 ] || [ "$err" != "$attendu" ]; then
        echo "FAIL $nom: exit $code, stderr:"; printf '%s\n' "$err"
        echecs=$((echecs + 1))
    else
        echo "ok   $nom"
    fi
}
cas "no DISPLAY at all"
cas "DISPLAY of no server" DISPLAY=:4711 QT_QPA_PLATFORM=xcb
# Without Qt's Wayland plugin (Debian's qt6-wayland), Wayland is a platform
# that does not exist here.
if ls /usr/lib/*/qt6/plugins/platforms/libqwayland* >/dev/null 2>&1; then
    cas "Wayland socket missing" WAYLAND_DISPLAY=nulle-part QT_QPA_PLATFORM=wayland
else
    err="$(env -u DISPLAY WAYLAND_DISPLAY=nulle-part QT_QPA_PLATFORM=wayland "$prog" 2>&1 >/dev/null)"
    case "$err" in
        *"la plateforme graphique « wayland » demandée par QT_QPA_PLATFORM n'existe pas"*) echo "ok   Wayland not installed" ;;
        *) echo "FAIL Wayland not installed: $err"; echecs=$((echecs + 1)) ;;
    esac
fi
attendu="radioactivite: no display found; this program shows a window and needs a graphical desktop."
cas "no DISPLAY, an English desktop" LC_ALL= LC_MESSAGES= LANGUAGE= LANG=en_GB.UTF-8
cas "no DISPLAY, an American desktop" LC_ALL=en_US.UTF-8
# A platform that does not exist: named, with those that do.
plateformes="$(env -u DISPLAY QT_QPA_PLATFORM=inexistante "$prog" 2>&1 >/dev/null)"
case "$plateformes" in
    *"la plateforme graphique « inexistante » demandée par QT_QPA_PLATFORM n'existe pas ; les plateformes installées sont : "*offscreen*xcb*.|*"les plateformes installées sont : "*xcb*offscreen*.) echo "ok   missing platform, French" ;;
    *) echo "FAIL missing platform, French: $plateformes"; echecs=$((echecs + 1)) ;;
esac
plateformes="$(env -u DISPLAY LC_ALL= LANGUAGE= LANG=en_GB.UTF-8 QT_QPA_PLATFORM=inexistante "$prog" 2>&1 >/dev/null)"
case "$plateformes" in
    *"the graphical platform “inexistante” asked for by QT_QPA_PLATFORM does not exist; the platforms installed are: "*offscreen*) echo "ok   missing platform, English" ;;
    *) echo "FAIL missing platform, English: $plateformes"; echecs=$((echecs + 1)) ;;
esac
[ "$echecs" -eq 0 ]
