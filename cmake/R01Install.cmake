# What `cmake --install` puts beside the program and the library (their own rules sit with
# their targets): the CMake package and the pkg-config file for host authors, the man page,
# the documentation, and the copyright file and changelog a Debian package carries.
# Components: Runtime (program, library, man page, documentation) and Development (header,
# the unversioned library link, CMake package, pkg-config file).
include(CMakePackageConfigHelpers)

set(R01_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/R01)
install(EXPORT R01Targets NAMESPACE R01:: FILE R01Targets.cmake
        DESTINATION ${R01_CMAKE_DIR} COMPONENT Development)
configure_package_config_file(cmake/R01Config.cmake.in ${PROJECT_BINARY_DIR}/R01Config.cmake
                              INSTALL_DESTINATION ${R01_CMAKE_DIR})
# The major version is the ABI's (see the top CMakeLists): any 0.x serves a host built on 0.1.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/R01ConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/R01Config.cmake ${PROJECT_BINARY_DIR}/R01ConfigVersion.cmake
        DESTINATION ${R01_CMAKE_DIR} COMPONENT Development)

# The .pc file finds the prefix from its own place (${pcfiledir}), so a staged or moved
# install needs no rewriting.
file(RELATIVE_PATH R01_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" R01_PC_TO_PREFIX "${R01_PC_TO_PREFIX}")
configure_file(cmake/r01.pc.in ${PROJECT_BINARY_DIR}/r01.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/r01.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)

# The package's changelog speaks for this version: refuse to build one that does not.
file(STRINGS packaging/changelog R01_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT R01_CHANGELOG_TOP MATCHES "^r01 \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${R01_CHANGELOG_TOP}', not version ${PROJECT_VERSION}")
endif()

# Debian installs manual pages and changelogs compressed, without a time stamp (gzip -9n).
set(R01_GZIPPED)
foreach(pair "docs/r01.1=r01.1.gz" "packaging/changelog=changelog.gz")
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${target}
                     COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/${source} > ${PROJECT_BINARY_DIR}/${target}
                     DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
  list(APPEND R01_GZIPPED ${PROJECT_BINARY_DIR}/${target})
endforeach()
add_custom_target(r01_gzipped_docs ALL DEPENDS ${R01_GZIPPED})

install(FILES ${PROJECT_BINARY_DIR}/r01.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
install(FILES README.md LICENSE packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Runtime)
# Beside the README under the names its links use.
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs COMPONENT Runtime
        FILES_MATCHING PATTERN "*.png")
