#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop
# needs; builds the Debian package and checks its metadata and lintian's
# verdict; starts the installed and the packaged program under a private
# Xvfb and waits for the window's title. Usage: test_install.sh BUILD_DIR RADIO_ID
set -euo pipefail
build="$1"; id="$2"
tmp="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
# A home and a temporary folder of its own (lintian leaves its mldbm-elf-* file in TMPDIR).
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_CACHE_HOME="$tmp/home/.cache" TMPDIR="$tmp"
mkdir -p "$XDG_CONFIG_HOME"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
want=(usr/bin/radioactivite "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"
      usr/share/man/man1/radioactivite.1.gz usr/share/man/en/man1/radioactivite.1.gz usr/share/doc/radioactivite/copyright
      usr/share/doc/radioactivite/changelog.gz)
for s in 16 22 24 32 48 64 128 256; do want+=("usr/share/icons/hicolor/${s}x${s}/apps/$id.png"); done
for f in "${want[@]}"; do [ -f "$tmp/$f" ] || fail "not installed: $f"; done
file "$tmp/usr/share/icons/hicolor/256x256/apps/$id.png" | grep -q '256 x 256' || fail "icon size"
grep -qx 'Name=Radioactivité' "$tmp/usr/share/applications/$id.desktop" || fail "desktop name"
grep -qx 'Comment=Simulateur de comptage radioactif' "$tmp/usr/share/applications/$id.desktop" || fail "comment"
grep -qx 'Categories=Education;Physics;' "$tmp/usr/share/applications/$id.desktop" || fail "categories"
metainfo="$tmp/usr/share/metainfo/$id.metainfo.xml"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo licence"
grep -q 'release version="1.5.0.0" date="2026-12-20"' "$metainfo" || fail "metainfo version and date"
# A screenshot only at the public address the build was given, never a made-up one.
capture="$(sed -n 's/^RADIO_ADRESSE_CAPTURE:STRING=//p' "$build/CMakeCache.txt")"
if [ -n "$capture" ]; then
    grep -qF "<image>$capture</image>" "$metainfo" || fail "metainfo screenshot is not $capture"
else
    ! grep -q '<screenshot' "$metainfo" || fail "metainfo has a screenshot without an address"
fi
# The manual page is read without a complaint from the formatter.
man_warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$tmp/usr/share/man/man1/radioactivite.1.gz" 2>&1 >"$tmp/man.txt")"
[ -z "$man_warnings" ] || fail "man page: $man_warnings"
grep -q 'CLS écarts' "$tmp/man.txt" || fail "man page does not describe the window's commands"
# The English one, which man reads for an English locale.
man_warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$tmp/usr/share/man/en/man1/radioactivite.1.gz" 2>&1 >"$tmp/man-en.txt")"
[ -z "$man_warnings" ] || fail "English man page: $man_warnings"
grep -q 'CLS deviations' "$tmp/man-en.txt" || fail "English man page does not describe the window's commands"

desktop-file-validate "$tmp/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$tmp/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# The package, from the same build.
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >/dev/null) || fail "cpack"
deb="$(ls "$tmp"/pkg/radioactivite_1.5.0.0_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
# libqt6gui6 holds the X11 platform plugin.
for d in libqt6gui6 libqt6widgets6 libqt6printsupport6 libpulse0 libcups2 fonts-freefont-ttf qt6-translations-l10n; do
    grep -q "$d" <<<"$depends" || fail "package does not depend on $d: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "pipewire-pulse | pulseaudio" ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
maintainer="$(sed -n 's/^RADIO_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "Maintainer is not the build's RADIO_MAINTAINER: $(dpkg-deb -f "$deb" Maintainer)"
# Debian's own checks: errors fail, warnings and notes are shown.
command -v lintian >/dev/null || fail "lintian is missing (package lintian)"
lintian_out="$(lintian --display-info --fail-on error "$deb" 2>"$tmp/lintian.err")" \
    || { echo "$lintian_out" >&2; cat "$tmp/lintian.err" >&2; fail "lintian found errors"; }
[ -z "$lintian_out" ] || echo "lintian: $lintian_out"
dpkg-deb -c "$deb" | grep "./usr/bin/radioactivite" >/dev/null || fail "package lacks the program"
dpkg-deb -x "$deb" "$tmp/deb"

# Both programs start and show their window, on a display of their own.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$tmp/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for program in "$tmp/usr/bin/radioactivite" "$tmp/deb/usr/bin/radioactivite"; do
    XDG_RUNTIME_DIR="$tmp" "$program" >"$tmp/program.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    found=""
    for _ in $(seq 300); do # 30 s: a sanitizer build on a loaded machine starts slowly
        if xwininfo -root -tree 2>/dev/null | grep -q '"Compteur Geiger-Muller"'; then found=1; break; fi
        sleep 0.1
    done
    [ -n "$found" ] || { cat "$tmp/program.log" >&2; fail "$program showed no window titled Compteur Geiger-Muller"; }
    kill "$pid"; wait "$pid" 2>/dev/null || true
    for _ in $(seq 50); do xwininfo -root -tree | grep -q '"Compteur Geiger-Muller"' || break; sleep 0.1; done
done
echo "installed files, desktop entry, metainfo and package: ok"
