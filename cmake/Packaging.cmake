# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vortan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vortan developers")
set(CPACK_PACKAGE_CONTACT "Vortan developers <vortan@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description, in lines of the width Debian's tools show.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A desktop calculator of change gears for small metal-cutting lathes."
    "Give the lathe's lead screw pitch, the pitch to cut and the change gears"
    "you own: it finds the four-gear trains that cut that pitch within one per"
    "cent and can be mounted, closest first, and prints them."
    "In English, French, German and Hungarian.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/vortan/")
# The libraries the binary links, worked out by dpkg-shlibdeps, and what the
# program loads at run time: the Liberation fonts that stand in for MS Sans
# Serif. Qt's own translations of its message boxes' buttons are recommended:
# without them the buttons are in English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
