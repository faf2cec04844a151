#!/usr/bin/env bash
# Under a real window manager, on a private Xvfb: the window's frame opens
# centred on a large screen, and on a screen smaller than the window its
# title bar and top-left corner stay on the screen.
#   test_centrage.sh PROGRAM
set -u
prog="$1"
tmp="$(mktemp -d)"
pids=()
fin() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; rm -rf "$tmp"; }
trap fin EXIT
# A home of its own: openbox's log and cache, and the program's kept settings.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_CACHE_HOME="$tmp/home/.cache" XDG_DATA_HOME="$tmp/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME"
echecs=0

# frame LEFT TOP RIGHT BOTTOM of the program's window, from the client's
# position and the window manager's frame extents.
cadre() {
    local id x y w h l r t b
    id="$(xwininfo -root -tree 2>/dev/null | grep '"Compteur Geiger-Muller"' | head -1 | awk '{print $1}')"
    [ -n "$id" ] || return 1
    x="$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')"
    y="$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')"
    w="$(xwininfo -id "$id" | awk '/Width:/ {print $2}')"
    h="$(xwininfo -id "$id" | awk '/Height:/ {print $2}')"
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    [ -n "${b:-}" ] || return 1
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

ecran() { # WIDTH HEIGHT: starts Xvfb and the window manager, then the program
    local w="$1" h="$2"
    exec 3>"$tmp/display"
    Xvfb -displayfd 3 -screen 0 "${w}x${h}x24" -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$tmp/display")"
    : >"$tmp/display"
    # The window manager runs its start-up command once it manages the
    # screen: a window mapped before that would stay unframed.
    rm -f "$tmp/wm"
    openbox --startup "touch $tmp/wm" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do [ -e "$tmp/wm" ] && break; sleep 0.1; done
    QT_QPA_PLATFORM=xcb "$prog" >"$tmp/log" 2>&1 &
    pids+=($!)
}

arrete() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    pids=()
}

# Waits (a minute at most: a sanitizer build on a busy machine starts
# slowly) until the frame has stayed in one place for a few polls.
cadre_stable() {
    local avant="" maintenant k
    for k in $(seq 300); do
        maintenant="$(cadre)" || { sleep 0.2; continue; }
        [ "$maintenant" = "$avant" ] && [ "$k" -gt 5 ] && { echo "$maintenant"; return 0; }
        avant="$maintenant"
        sleep 0.5
    done
    return 1
}

# On a W x H screen, the program's frame (l t r b) must meet CONDITION.
verifie() { # W H NAME CONDITION
    local w="$1" h="$2" c l t r b
    ecran "$w" "$h"
    if c="$(cadre_stable)"; then
        read -r l t r b <<<"$c"
        if eval "$4"; then echo "ok   ${w}x$h $3 ($c)"; else echo "FAIL ${w}x$h $3 ($c)"; echecs=$((echecs + 1)); fi
    else
        echo "FAIL ${w}x$h: no window"; cat "$tmp/log"; echecs=$((echecs + 1))
    fi
    arrete
}

# Centred: the margins on either side differ by at most one pixel.
verifie 1280 1024 "centred" '[ $(( (l - (w - r)) ** 2 <= 1 && (t - (h - b)) ** 2 <= 1 )) -eq 1 ]'
verifie 640 480 "title bar on screen" '[ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$l" -lt 10 ] && [ "$t" -lt 10 ]'
[ "$echecs" -eq 0 ]
