# Debian package of the installed files: `cpack -G DEB` in the build directory writes
# orvanta_<version>_<arch>.deb there. The shared-library dependencies are found by
# dpkg-shlibdeps (package dpkg-dev); the font the program asks for is declared by hand,
# since it is loaded by name at run time and no library links it.

# Packaging and installing take the build as it is (`make package` and `make install`
# build first): cpack then never starts a build of its own, which would compete with a
# build running beside it and, in the packaging test, rebuild every test program.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME "orvanta")
set(CPACK_PACKAGE_VENDOR "Zespół Orvanta")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphs of linear and quadratic functions for school mathematics")
# Lines of at most 80 characters, as Debian's extended description wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Orvanta draws the graph of a linear function y = ax + b and of a quadratic"
    "function y = ax^2 + bx + c, each in a fixed-size image with a labelled"
    "coordinate frame. Sliders set the integer coefficients and the size of the"
    "graph, from -1..1 up to -20..20 on both axes; every movement of a slider"
    "rewrites the formula and redraws the graph at once."
    "."
    "The program is meant for school mathematics lessons. Its interface is in"
    "Polish. It runs on X11 and on Wayland desktops.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "orvanta")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# `cpack -B <dir>` writes elsewhere (the packaging test does, into a scratch directory).
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
# The package's folders are rwxr-xr-x whatever the builder's umask: the staged folders are
# made under it (under 077 they were private, and the package's users could not reach the
# player module or the documentation), so they are set once staged. With
# SOURCE_DATE_EPOCH set (make release), cpack dates every member with it. So the package
# is the same bytes wherever, whenever and by whomever built.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFolderModes.cmake)

set(CPACK_DEBIAN_PACKAGE_NAME "orvanta")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zespół Orvanta <orvanta@orvanta.github.io>")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")

set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvanta.github.io/")

# What Debian asks of every package besides the program: the copyright file (machine-
# readable) and the changelog, compressed, in the package's documentation directory.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvanta)
orvanta_install_gzipped(packaging/debian/changelog ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvanta)

include(CPack)
