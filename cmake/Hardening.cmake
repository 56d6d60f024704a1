# Debian's hardening flags (dpkg-buildflags, every hardening feature on) for the optimised
# builds, so the program that is tested is the program that is packaged: stack
# protector, fortified C library calls, format-string checks, read-only relocations
# bound at start-up. The optimisation and debug levels stay those of the build type; the
# path map dpkg-buildflags gives (for the folder it runs in) is left out: the paths are
# mapped by cmake/Reproducible.cmake. Without dpkg-buildflags (not a Debian system) nothing
# changes.

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    return()
endif()

function(orvanta_dpkg_buildflags variable out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${variable}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        set(flags "")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-O|^-g|^-ffile-prefix-map=|^-fdebug-prefix-map=")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

orvanta_dpkg_buildflags(CPPFLAGS hardening_cpp)
orvanta_dpkg_buildflags(CXXFLAGS hardening_cxx)
orvanta_dpkg_buildflags(LDFLAGS hardening_ld)
add_compile_options(${hardening_cpp} ${hardening_cxx})
add_link_options(${hardening_ld})
message(STATUS "Hardening flags (dpkg-buildflags): ${hardening_cpp} ${hardening_cxx} ${hardening_ld}")
