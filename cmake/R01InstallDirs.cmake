# Where installed files go: GNUInstallDirs, with two defaults of our own set before it runs.
# The library goes to the multiarch directory wherever the system has one, whatever the
# prefix (GNUInstallDirs picks it for /usr only, and a package is made from any build);
# the documentation goes under share/doc/r01, the package's name. A packager overrides
# either on the command line as usual. Both stay relative: the build tree mirrors them.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT DEFINED CMAKE_INSTALL_LIBDIR)
  set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH "Object code libraries (lib)")
endif()
set(CMAKE_INSTALL_DOCDIR "share/doc/r01" CACHE PATH "Documentation root (share/doc/r01)")
include(GNUInstallDirs)
