# Where installed files go: GNUInstallDirs, with two defaults of our own set before it runs.
# The library goes to the multiarch directory wherever the system has one, whatever the
# prefix (GNUInstallDirs picks it for /usr only, and a package is made from any build);
# the documentation goes under share/doc/r01, the package's name. A packager overrides
# either on the command line as usual. Both stay relative: the build tree mirrors them.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT R01_LIBDIR_CHOSEN)
  # A build directory configured before this rule holds GNUInstallDirs' own "lib": replaced once.
  if(NOT DEFINED CMAKE_INSTALL_LIBDIR
     OR (CMAKE_INSTALL_LIBDIR STREQUAL "lib" AND DEFINED _GNUInstallDirs_LAST_CMAKE_INSTALL_PREFIX))
    set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH "Object code libraries (lib)" FORCE)
  endif()
  set(R01_LIBDIR_CHOSEN ON CACHE INTERNAL "CMAKE_INSTALL_LIBDIR has been given its default")
endif()
if(NOT DEFINED CMAKE_INSTALL_DOCDIR OR CMAKE_INSTALL_DOCDIR STREQUAL "")
  set(CMAKE_INSTALL_DOCDIR "share/doc/r01" CACHE PATH "Documentation root (share/doc/r01)" FORCE)
endif()
include(GNUInstallDirs)
