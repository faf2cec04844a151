#!/usr/bin/env bash
# The window as a screen reader reads it, over AT-SPI: on a private Xvfb, a
# private D-Bus session bus and a private accessibility bus, every control is
# found with its role and name, and "Comptage" pressed through the action
# interface changes the chart's summary (accessibilite.py does the reading).
#   test_accessibilite.sh PROGRAM
set -u
prog="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Debian's interpreter: pyatspi is a Debian package, not on another python3
# that may come first on PATH.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

manque=()
command -v Xvfb >/dev/null || manque+=(xvfb)
command -v dbus-daemon >/dev/null || manque+=(dbus-daemon)
[ -x "$launcher" ] && [ -x /usr/libexec/at-spi2-registryd ] || manque+=(at-spi2-core)
"$python" -c 'import pyatspi' 2>/dev/null || manque+=(python3-pyatspi)
if [ ${#manque[@]} -gt 0 ]; then
    echo "FAIL missing ${manque[*]}: scripts/test installs them (as root: apt-get install -y ${manque[*]})"
    exit 1
fi

tmp="$(mktemp -d)"
pids=()

# Every process below this one's children, deepest last: the accessibility
# bus and its registry are started by the launcher, not by this script.
descendants() {
    local p f reste ppid
    for f in /proc/[0-9]*/stat; do
        read -r reste 2>/dev/null <"$f" || continue
        reste="${reste##*) }"
        read -r _ ppid _ <<<"$reste"
        if [ "$ppid" = "$1" ]; then
            p="${f#/proc/}"; p="${p%/stat}"
            echo "$p"
            descendants "$p"
        fi
    done
}

fin() {
    local p k i tous=()
    # Newest first: the program before the buses it talks to.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        p="${pids[i]}"
        tous+=("$p")
        for k in $(descendants "$p"); do tous+=("$k"); done
    done
    for p in "${tous[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
    # Grandchildren are not ours to wait for: give them a moment, then force.
    for p in "${tous[@]}"; do
        for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$p" 2>/dev/null
    done
    rm -rf "$tmp"
}
trap fin EXIT

# attend SECONDS COMMAND...: polls COMMAND every tenth of a second.
attend() {
    local n=$(($1 * 10)); shift
    for _ in $(seq "$n"); do "$@" && return 0; sleep 0.1; done
    return 1
}

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
attend 60 test -s "$tmp/display" || { echo "FAIL Xvfb did not start"; cat "$tmp/xvfb.log"; exit 1; }
DISPLAY=":$(cat "$tmp/display")"
export DISPLAY

# A session bus with no service directories: nothing is started on demand,
# only what this script starts runs.
cat >"$tmp/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-daemon --config-file="$tmp/session.conf" --nofork --nopidfile --print-address=4 \
    4>"$tmp/bus" >"$tmp/dbus.log" 2>&1 &
pids+=($!)
attend 60 test -s "$tmp/bus" || { echo "FAIL the D-Bus session bus did not start"; cat "$tmp/dbus.log"; exit 1; }
DBUS_SESSION_BUS_ADDRESS="$(head -1 "$tmp/bus")"
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

# Private settings and runtime directory: the program keeps its zoom there,
# and GSettings reads no desktop's configuration (nor starts a service for it).
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_CACHE_HOME="$tmp/home/.cache"
export XDG_DATA_HOME="$tmp/home/.local/share" XDG_RUNTIME_DIR="$tmp/run" GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# The French window is what is read: a runner's LANGUAGE must not translate it.
unset LANGUAGE

# The accessibility bus, on as for a user who turned the screen reader on;
# its registry starts on the first call to it.
"$launcher" --launch-immediately --a11y=1 --screen-reader=1 >"$tmp/atspi.log" 2>&1 &
pids+=($!)
"$python" "$here/accessibilite.py" --bus || { cat "$tmp/atspi.log"; exit 1; }

LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$prog" >"$tmp/log" 2>&1 &
pids+=($!)
prog_pid=$!

if "$python" "$here/accessibilite.py" "$prog_pid"; then
    exit 0
fi
echo "--- program's output"; cat "$tmp/log"
echo "--- at-spi-bus-launcher's output"; cat "$tmp/atspi.log"
exit 1
