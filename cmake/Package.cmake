# `make package` (or `cpack -G DEB`) in the build folder: a Debian package of what
# `cmake --install` puts in place, below /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "Quillet")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop editor for writing HTML pages by hand")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillet is a desktop editor for writing HTML pages by hand. One frame window holds any
number of document windows, each a plain-text file that is read and written byte for byte.
It offers an HTML popup of tag pairs and tag dialogs, a New HTML Document dialog, a word-list
spell checker and booklet printing to a PCL printer.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quillet)
# The program is GPL-3.0-or-later; the glyph font built into it keeps Liberation's OFL-1.1. Both
# texts are installed in share/doc/quillet.
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillet developers <quillet@localhost>" CACHE STRING
    "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLET_HOMEPAGE})
# The libraries come from dpkg-shlibdeps; Qt's platform plugins are loaded at run time, so no
# library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
include(CPack)
