# SPDX-License-Identifier: MIT
# The Debian package of the desktop app (cpack -G DEB in a build folder; scripts/package does it
# all): abacor and abacor-cli with the icon, desktop entry and metadata, installed under /usr.
# Its dependencies are read from the binaries (dpkg-shlibdeps); the fonts are built in.
set(CPACK_PACKAGE_NAME abacor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Abacor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scientific calculator with an exact number display")
# Debian shows the description as it stands: lines under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Abacor is a scientific calculator: formulas are built from tokens on an
on-screen keypad or with keyboard shortcuts, numbers are read and printed
exactly, and every result goes into a history. This package holds the desktop
app (abacor) and the terminal calculator (abacor-cli).")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};abacor;app;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Abacor maintainers <maintainers@abacor.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
