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
# The program and its library are stripped while packing, and their debugging information
# goes into brevola-dbgsym (a .ddeb beside the .deb), found by build id as Debian's are.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_STRIP_FILES OFF)
# Debian's own packages carry no compiler version note (.comment); the debugging
# information is split off after this.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/drop-comment-sections.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/finish-dbgsym.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BREVOLA_WEBSITE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/app)
# The database driver is a Qt plug-in and Flite is opened when first spoken with, so
# neither shows among the linked libraries; sound needs GStreamer's decoders, and the
# system voice a speech engine for Qt's text-to-speech.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libflite1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-good, qt6-speech-flite-plugin | qt6-speech-speechd-plugin")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
