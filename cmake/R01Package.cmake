# The Debian package, made by `cpack -G DEB` in any configured build directory (scripts/package
# makes a Release build for it). One package, r01, holding every install component.
set(R01_PACKAGE_MAINTAINER "the R01 authors <r01@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME r01)
set(CPACK_PACKAGE_VENDOR "the R01 authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${R01_PACKAGE_MAINTAINER})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${R01_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "daily livestock pen report module for a meat-packing ERP")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "R01 shows the daily list of a production line's slaughter lots (pens,
arrival, cattle raiser, farm, head counts by destination class, transit
permits and pre-slaughter non-conformities) with subtotals, totals and
legends on A4 landscape pages, in Brazilian Portuguese.

The package holds the module libr01 that the ERP loads, its C header, a
CMake package and a pkg-config file for host authors, and the r01 program,
which plays the ERP, writes a stand-in demo database and prints the report
as PDF.")
# Linked libraries come from dpkg-shlibdeps; what is loaded at run time without being
# linked is named: Qt's SQLite driver and platform plugins, Qt's own translations (the
# screens speak Brazilian Portuguese) and the fonts the report measures and embeds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The loader's cache learns of the library through dpkg's ldconfig trigger.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
