#!/usr/bin/env bash
# maison.sh PROGRAM [ARGS...]: runs PROGRAM with a home folder of its own
# (settings, caches, the sound server's cookie, Qt's test settings), removed
# afterwards, so that a test neither reads nor leaves the runner's files.
set -u
maison="$(mktemp -d)"
pid=""
fin() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$maison"; }
trap fin EXIT
trap 'exit 143' TERM INT
export HOME="$maison" XDG_CONFIG_HOME="$maison/.config" XDG_CACHE_HOME="$maison/.cache" \
       XDG_DATA_HOME="$maison/.local/share" XDG_STATE_HOME="$maison/.local/state"
"$@" &
pid=$!
wait "$pid"
code=$?
pid=""
exit "$code"
