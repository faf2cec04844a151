#!/usr/bin/env bash
# Started where there is no display, the program says so in French on one
# line and exits with a failure code, instead of aborting with Qt's advice.
#   test_sans_ecran.sh PROGRAM
set -u
prog="$1"
attendu="radioactivite : aucun écran trouvé ; ce programme s'affiche dans une fenêtre et a besoin d'un bureau graphique."
echecs=0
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
cas "Wayland socket missing" WAYLAND_DISPLAY=nulle-part QT_QPA_PLATFORM=wayland
[ "$echecs" -eq 0 ]
