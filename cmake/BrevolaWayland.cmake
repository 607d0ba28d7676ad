# Client code for Wayland protocols, made by wayland-scanner at build time.
find_package(PkgConfig REQUIRED)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
pkg_get_variable(BREVOLA_WAYLAND_SCANNER wayland-scanner wayland_scanner)
pkg_get_variable(BREVOLA_WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
if(NOT BREVOLA_WAYLAND_SCANNER)
    message(FATAL_ERROR "wayland-scanner not found (Debian package libwayland-dev)")
endif()

# brevola_wayland_protocol(<target> <protocol.xml>): generates <name>-client-protocol.h and
# <name>-protocol.c into the build folder, compiles the code into <target> and puts the
# header on its include path.
function(brevola_wayland_protocol target xml)
    get_filename_component(name ${xml} NAME_WE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
    set(header ${out}/${name}-client-protocol.h)
    set(code ${out}/${name}-protocol.c)
    add_custom_command(
        OUTPUT ${header} ${code}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
        COMMAND ${BREVOLA_WAYLAND_SCANNER} --strict client-header ${xml} ${header}
        COMMAND ${BREVOLA_WAYLAND_SCANNER} --strict private-code ${xml} ${code}
        DEPENDS ${xml}
        COMMENT "wayland-scanner ${name}"
        VERBATIM)
    target_sources(${target} PRIVATE ${header} ${code})
    target_include_directories(${target} PUBLIC ${out})
endfunction()
