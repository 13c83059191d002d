# The Debian package (`cpack -G DEB` in the build folder): what `cmake --install` puts in place,
# under /usr. The shared libraries the program links (Qt, QCoro, libsecret…) become dependencies
# through dpkg-shlibdeps; the transfer programs it starts, and the Qt plugins that draw its SVG
# icons and open its history's SQLite database (loaded at run time, so not seen by
# dpkg-shlibdeps), are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellidor)
set(CPACK_PACKAGE_VENDOR "Pellidor")
set(CPACK_PACKAGE_CONTACT "Pellidor developers" CACHE STRING "Maintainer field of the package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screenshot uploader for the system tray")
set(CPACK_PACKAGE_DESCRIPTION
    "Pellidor watches the Desktop folder for new screenshots, uploads each one to your own\n\
server over FTP, FTPS or SFTP and puts its public URL on the clipboard. A global\n\
shortcut uploads a copied file, text or image instead.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "curl, openssh-client, expect, libqt6svg6, libqt6sql6-sqlite")
# In a Wayland session the URL reaches Wayland applications through wl-copy; the Qt plugin that
# gives Qt programs the GTK theme (and a dark menu its colours) on GTK desktops; Qt's own texts
# (standard buttons, the folder dialog) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wl-clipboard, qt6-gtk-platformtheme, qt6-translations-l10n")
include(CPack)
