# Compiles and links with the flags Debian builds its own packages with, as dpkg-buildflags
# gives them with all hardening on: fortified C library calls, stack protector, read-only
# relocations and bind-now. The scripts turn it on, so the package that scripts/test checks
# and the one scripts/package makes are built alike; without it the compiler's defaults hold.
option(BREVOLA_DEBIAN_BUILD_FLAGS "Build with Debian's hardening flags from dpkg-buildflags" OFF)
if(NOT BREVOLA_DEBIAN_BUILD_FLAGS)
    return()
endif()
if(BREVOLA_SANITIZE)
    message(FATAL_ERROR "BREVOLA_DEBIAN_BUILD_FLAGS and BREVOLA_SANITIZE do not go together: "
                        "fortified calls hide errors from the sanitizers")
endif()

find_program(BREVOLA_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
# The C preprocessor's flags (fortify) go with the compiler's: CMake has no place of its own
# for them.
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${BREVOLA_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(BREVOLA_DEBIAN_${kind} UNIX_COMMAND "${flags}")
endforeach()
add_compile_options(${BREVOLA_DEBIAN_CPPFLAGS} ${BREVOLA_DEBIAN_CXXFLAGS})
add_link_options(${BREVOLA_DEBIAN_LDFLAGS})
list(JOIN BREVOLA_DEBIAN_CPPFLAGS " " cppflags)
list(JOIN BREVOLA_DEBIAN_CXXFLAGS " " cxxflags)
list(JOIN BREVOLA_DEBIAN_LDFLAGS " " ldflags)
message(STATUS "Debian build flags: ${cppflags} ${cxxflags} ${ldflags}")
