# `cpack -G DEB` in the build tree: one Debian package, ide5, of what
# `cmake --install` installs (the IDE, libvcl50.so.1, the IDE's packages,
# the SDK, the documentation, manual page and desktop entry), under /usr,
# stripped.
#
# Its run-time dependencies are computed by dpkg-shlibdeps from what the
# binaries need (with the versions their symbols require: libc6 of the
# GLIBC the binaries name, the Qt modules, the C++ library); libvcl50.so.1,
# which the package holds itself, is described by the shlibs file CPack
# writes for it, and dpkg triggers ldconfig when it is installed. The
# SDK's tools are recommended, not required: the IDE runs without them.
set(CPACK_PACKAGE_NAME ide5)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The QTV IDE developers")
set(CPACK_PACKAGE_CONTACT "The QTV IDE developers <ide5@qtv-ide.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "component IDE with a live object browser, and its package SDK")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "ide5 loads design packages (*.bpl) and offers their wizards as menu\n"
  "commands; the object browser package IDEQuillex5.bpl (QTV IDE Quillex\n"
  "Expert) shows the IDE's live objects and their published properties.\n"
  "The package holds libvcl50.so.1, its headers and a CMake package\n"
  "(find_package(VCL50)) for writing packages of one's own.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cmake (>= 3.25), g++, qt6-base-dev")
# ldconfig runs by dpkg's trigger, which the package activates; the
# postinst and postrm CPack writes to call it go (VclDebianTriggers.cmake).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/triggers)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/VclDebianTriggers.cmake)

set(CPACK_GENERATOR DEB)
include(CPack)
