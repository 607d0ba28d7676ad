# The Debian package, made by `cpack -G DEB` (scripts/package). Its dependencies come from
# the shared libraries the program and its library link (dpkg-shlibdeps); only what Qt
# loads at run time as a plug-in is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevola)
set(CPACK_PACKAGE_VENDOR "Brevola")
set(CPACK_PACKAGE_CONTACT "Brevola <${BREVOLA_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flashes your own short affirmations on screen")
set(CPACK_PACKAGE_DESCRIPTION
    "Brevola shows your own short affirmations for a fraction of a second, at random
moments during your active hours, in click-through windows above all others.
Spaced repetition decides which affirmation returns. Flashing pauses on demand
(from the tray, the launcher or the command line), while the displays sleep and
while the screen is shared.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BREVOLA_WEBSITE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/app)
# The database driver is a Qt plug-in; sound needs GStreamer's decoders.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
