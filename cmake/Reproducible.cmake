# Built files that do not tell where they were built: the source tree and the build folder
# are written as "." and "build" wherever the compiler records a path (__FILE__ in
# assertions and Boost's exceptions, debug information). So the same sources built in two
# folders give the same bytes. Included by the desktop build, the Windows build and the
# browser module's build, which all compile the core.
#
# GCC and clang take the last matching map first: the build folder, which may lie inside
# the source tree, is mapped after the tree.
get_filename_component(orvanta_source_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${orvanta_source_root}=.>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>")

