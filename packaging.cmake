# The Debian package: `cpack -G DEB` in a build tree (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME radioactivite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Simulateur de comptage radioactif")
set(CPACK_PACKAGE_DESCRIPTION
    "Radioactivité simule le comptage de désintégrations radioactives avec un compteur Geiger-Muller, pour la classe de physique : comptages à la main ou en continu, clic sonore, histogramme, moyenne, écarts et activité en becquerels, impression.")
set(CPACK_PACKAGE_CONTACT "Radioactivité <radioactivite@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Shared libraries are found by dpkg-shlibdeps; these are loaded at run time:
# the X11/Wayland platform plugins, the font the window is drawn with, and
# the French text of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-freefont-ttf, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${RADIO_ADRESSE_WEB}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
include(CPack)
