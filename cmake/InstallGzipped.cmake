# orvanta_install_gzipped(<file> <destination>): installs <file> (relative to the current
# source directory) as <name>.gz, compressed as Debian wants it: the best compression
# and no name or time stamp in the gzip header, so equal sources give equal packages.
# Compressed at configure time; editing the file configures again.

find_program(GZIP_PROGRAM gzip REQUIRED)

function(orvanta_install_gzipped file destination)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    get_filename_component(name ${file} NAME)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name}.gz)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/gzipped)
    execute_process(COMMAND ${GZIP_PROGRAM} -9 -n -c ${source}
                    OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    install(FILES ${output} DESTINATION ${destination})
endfunction()
