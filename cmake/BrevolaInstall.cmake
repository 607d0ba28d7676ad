# Where `cmake --install` puts Brevola: the program in bin/, its library in a private
# folder that the program finds through a relative run path, and what the desktop
# needs to list, launch and activate it, all named after the application id.
include(GNUInstallDirs)

set(BREVOLA_APP_ID com.brevola.Brevola)
# Under the architecture's folder where there is one (lib/x86_64-linux-gnu/brevola): a
# private library directly below lib/ would make the package run ldconfig for nothing.
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(BREVOLA_PRIVATE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/brevola)
else()
    set(BREVOLA_PRIVATE_LIBDIR lib/brevola)
endif()
set(BREVOLA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/brevola)
set(BREVOLA_LINUX_ASSETS ${CMAKE_SOURCE_DIR}/assets/linux)

set_target_properties(brevola PROPERTIES INSTALL_RPATH "$ORIGIN/../${BREVOLA_PRIVATE_LIBDIR}")
install(TARGETS brevola RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The modules go beside the library, which opens them from its own folder. A library is
# loaded, not run: no execute bit.
install(TARGETS brevola_app brevola_network brevola_sound brevola_speech brevola_secrets
    LIBRARY DESTINATION ${BREVOLA_PRIVATE_LIBDIR}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(FILES ${BREVOLA_LINUX_ASSETS}/${BREVOLA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${BREVOLA_LINUX_ASSETS}/${BREVOLA_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/${BREVOLA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${BREVOLA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# D-Bus starts the program for a launcher when it is not running. The service file names
# the program by its full path, which is known only when installing (a package installs
# under another prefix than the build was configured with).
install(CODE "
    set(BREVOLA_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/brevola\")
    set(service \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services/${BREVOLA_APP_ID}.service\")
    message(STATUS \"Installing: \${service}\")
    configure_file(\"${BREVOLA_LINUX_ASSETS}/${BREVOLA_APP_ID}.service.in\" \"\${service}\" @ONLY)
")

# Manual page, Debian changelog and the upstream changelog, compressed as Debian wants them
# (no name or time stamp in the gzip header, so builds are reproducible).
set(BREVOLA_DEB_VERSION ${PROJECT_VERSION}-1)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog.Debian @ONLY)
set(BREVOLA_COMPRESSED_DOCS)
foreach(pair "docs/brevola.1|brevola.1.gz" "${CMAKE_BINARY_DIR}/changelog.Debian|changelog.Debian.gz"
             "CHANGELOG.md|changelog.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${target}
        COMMAND sh -c "gzip -9nc '${source}' > '${CMAKE_BINARY_DIR}/${target}'"
        DEPENDS ${source} VERBATIM)
    list(APPEND BREVOLA_COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/${target})
endforeach()
add_custom_target(brevola_compressed_docs ALL DEPENDS ${BREVOLA_COMPRESSED_DOCS})
install(FILES ${CMAKE_BINARY_DIR}/brevola.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/changelog.Debian.gz ${CMAKE_BINARY_DIR}/changelog.gz
    ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${BREVOLA_DOCDIR})
