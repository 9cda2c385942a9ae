# `cpack -G DEB` in the build tree: one Debian package, ide5, of what
# `cmake --install` installs (the IDE, libvcl50.so, the IDE's packages and
# the SDK), under /usr.
#
# Its run-time dependencies are named here rather than found by
# dpkg-shlibdeps: the packages link libvcl50.so, which this package holds
# itself and no shlibs file names, and the Qt modules and the C++ library
# are the same for every file. Qt as found at configure time is the lowest
# version asked for; libstdc++ of the compiler's major version, as its
# symbol versions require. The SDK's tools are recommended, not required:
# the IDE runs without them.
set(CPACK_PACKAGE_NAME ide5)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "QTV")
set(CPACK_PACKAGE_CONTACT "QTV IDE Quillex developers <ide5@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Component IDE with the QTV IDE Quillex Expert object browser, and its package SDK")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "ide5 loads design packages (*.bpl) and offers their wizards as menu commands; the object browser package "
  "IDEQuillex5.bpl shows the IDE's live objects and their published properties. The package holds libvcl50.so, "
  "its headers and a CMake package (find_package(VCL50)) for writing packages of one's own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

string(REGEX MATCH "^[0-9]+" cxx_major "${CMAKE_CXX_COMPILER_VERSION}")
set(depends "libc6" "libstdc++6 (>= ${cxx_major})")
foreach(module core gui widgets test)
  list(APPEND depends "libqt6${module}6 (>= ${Qt6_VERSION})")
endforeach()
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cmake (>= 3.25), g++, qt6-base-dev")

set(CPACK_GENERATOR DEB)
include(CPack)
