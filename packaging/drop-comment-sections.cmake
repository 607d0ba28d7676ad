# Run by CPack on the files it is about to pack: removes the .comment section (the
# compiler's version, from its start-up objects too) from every ELF file, as Debian's
# own packaging does.
find_program(OBJCOPY objcopy REQUIRED)
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND ${OBJCOPY} --remove-section=.comment "${file}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
