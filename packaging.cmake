# The Debian package: `cpack -G DEB` in a build tree (scripts/package). Its
# copyright, changelog and manual page are installed by resources/, where
# the maintainer (RADIO_MAINTAINER) is set.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME radioactivite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Simulateur de comptage radioactif")
# Lines of at most 80 columns, as the package's control file wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Radioactivité simule le comptage de désintégrations radioactives avec un
compteur Geiger-Muller, pour la classe de physique : comptages à la main ou
en continu, clic sonore à chaque désintégration, histogramme des comptages.
Le bouton « Calcul » donne la moyenne, l'écart moyen, l'écart type et
l'activité en becquerels ; l'histogramme s'imprime avec un titre.")
set(CPACK_PACKAGE_CONTACT "${RADIO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Shared libraries are found by dpkg-shlibdeps; libqt6gui6 brings the X11
# platform plugin (xcb). These are loaded at run time: the font the window
# is drawn with and the French text of Qt's own dialogs. qt6-qpa-plugins
# holds only the VNC plugin; Wayland's is in qt6-wayland, without which a
# Wayland desktop runs the program through XWayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libpulse0 and libcups2 are loaded when first needed (the click, a print
# queue's check), so shlibdeps does not see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-freefont-ttf, qt6-translations-l10n, libpulse0, libcups2")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${RADIO_ADRESSE_WEB}")
# apt installs the first choice when neither is there: Debian 12's own
# server (PipeWire) rather than a second one beside it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio")
include(CPack)
