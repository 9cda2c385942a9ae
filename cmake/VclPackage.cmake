# vcl_add_package: declares a package module, an ELF shared object named
# <NAME>.bpl that carries its manifest (see platform/toolsapi/PackageFormat.h).
#
#   vcl_add_package(NAME IDEQuillex5
#     DESCRIPTION "QTV IDE Quillex Expert"
#     FLAGS 0x48000003
#     REQUIRES VCL50
#     UNITS Sysinit Windows:0x0C ... PList IDEQuillexExpert IDEQuillex5
#     OPTIONS 30000000
#     SOURCES IDEQuillex5.cpp IDEQuillexExpert.cpp ...
#     LIBRARIES ...)
#
#   NAME              the target and the module's base name
#   DESCRIPTION       the description text (UTF-8 here, UTF-16LE in the module)
#   FLAGS             the package flags, a 32-bit number (0x... or decimal)
#   REQUIRES          the packages it requires
#   UNITS             the contained units in order, each <Name> or
#                     <Name>:<unit flags> (flags 0x00 when not given); the
#                     manifest records each name with an initial capital and
#                     the rest lower case
#   OPTIONS           the PACKAGEOPTIONS bytes as hexadecimal digits
#   SOURCES           the module's sources
#   LIBRARIES         libraries it links besides vcl50
#   OUTPUT_DIRECTORY  where the module goes; by default VCL_PACKAGE_OUTPUT_DIR,
#                     the IDE's package folder, which ide5 loads at start-up
#                     and `cmake --install` installs into
#                     VCL_PACKAGE_INSTALL_DIR. A module built elsewhere (a
#                     test's) is neither loaded by default nor installed.
#
# The same file serves a package author's own project through the installed
# SDK (find_package(VCL50), cmake/VCL50Config.cmake.in), which sets
# VCL_PACKAGE_SDK. There a module is built in the project's own binary
# folder and `cmake --install` puts it into VCL_PACKAGE_INSTALL_DIR, by
# default the author's own package folder, which ide5 also loads at
# start-up (platform/host/DefaultPackages.h).
#
# Every module's SONAME is its file name: the dynamic loader, a debugger and
# readelf know it by the name the IDE shows, and a module linked against
# another finds that one, once loaded, by the name it was linked with.
#
# The module is compiled with hidden visibility (PACKAGE in SysInit.h marks
# its exports) and linked with -Bsymbolic, so that its references to its own
# symbols bind to them and nothing the executable or another module defines
# can interpose.
if(VCL_PACKAGE_SDK)
  # The author's project: VCL50Config.cmake has set VCL_PACKAGE_LIBRARY
  # (VCL50::vcl50), VCL_PACKAGE_INSTALL_DIR and VCL_SDK_VERSION.
else()
  set(VCL_SDK_VERSION ${PROJECT_VERSION})
  # The installed layout, relative to the prefix; the build tree mirrors it
  # (bin/, lib/, lib/ide5/packages/), so ide5 finds its library and its
  # packages at the same relative places in both.
  set(VCL_PACKAGE_LIBRARY vcl50)
  set(VCL_INSTALL_BINDIR bin)
  set(VCL_INSTALL_LIBDIR lib)
  set(VCL_PACKAGE_INSTALL_DIR lib/ide5/packages)
  if(NOT DEFINED VCL_PACKAGE_OUTPUT_DIR)
    set(VCL_PACKAGE_OUTPUT_DIR ${CMAKE_BINARY_DIR}/${VCL_PACKAGE_INSTALL_DIR})
  endif()
endif()

# Every module records the SDK it is built against (the SDKVERSION resource
# of its manifest), and ide5 refuses, before any of its code runs, a module
# of an SDK it cannot load (platform/toolsapi/SdkVersion.h).
if(NOT VCL_SDK_VERSION MATCHES "^([0-9]+)\\.([0-9]+)")
  message(FATAL_ERROR "VclPackage.cmake: VCL_SDK_VERSION '${VCL_SDK_VERSION}' is not MAJOR.MINOR")
endif()
set(VCL_SDK_VERSION_MAJOR ${CMAKE_MATCH_1})
set(VCL_SDK_VERSION_MINOR ${CMAKE_MATCH_2})

function(vcl_add_package)
  # An author's project that names no build type is built as the IDE's own
  # packages are, optimized with debugging information, not unoptimized.
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(VCL_PACKAGE_SDK AND NOT multi_config AND NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "The build type: RelWithDebInfo unless given" FORCE)
    message(STATUS "vcl_add_package: no CMAKE_BUILD_TYPE given, building RelWithDebInfo")
  endif()
  cmake_parse_arguments(PARSE_ARGV 0 pkg ""
    "NAME;DESCRIPTION;FLAGS;OPTIONS;OUTPUT_DIRECTORY" "UNITS;REQUIRES;SOURCES;LIBRARIES")
  if(pkg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vcl_add_package: unknown arguments ${pkg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT pkg_NAME)
    message(FATAL_ERROR "vcl_add_package: NAME is required")
  endif()
  if("${pkg_FLAGS}" STREQUAL "")
    message(FATAL_ERROR "vcl_add_package(${pkg_NAME}): FLAGS is required")
  endif()
  set(identifier "^[A-Za-z_][A-Za-z0-9_]*$")

  math(EXPR flags "${pkg_FLAGS}")
  if(flags LESS 0 OR flags GREATER 4294967295)
    message(FATAL_ERROR "vcl_add_package(${pkg_NAME}): FLAGS ${pkg_FLAGS} is not a 32-bit number")
  endif()
  math(EXPR flags "${flags}" OUTPUT_FORMAT HEXADECIMAL)

  set(requires "")
  foreach(package IN LISTS pkg_REQUIRES)
    if(NOT package MATCHES "${identifier}")
      message(FATAL_ERROR "vcl_add_package(${pkg_NAME}): required package '${package}' is not an identifier")
    endif()
    list(APPEND requires "\"${package}\"")
  endforeach()
  list(LENGTH requires requires_count)
  list(JOIN requires ", " requires)

  set(units "")
  foreach(entry IN LISTS pkg_UNITS)
    if(entry MATCHES "^([^:]+):(.+)$")
      set(unit "${CMAKE_MATCH_1}")
      set(unit_flags "${CMAKE_MATCH_2}")
    else()
      set(unit "${entry}")
      set(unit_flags 0)
    endif()
    if(NOT unit MATCHES "${identifier}")
      message(FATAL_ERROR "vcl_add_package(${pkg_NAME}): unit '${unit}' is not an identifier")
    endif()
    math(EXPR unit_flags "${unit_flags}")
    if(unit_flags LESS 0 OR unit_flags GREATER 255)
      message(FATAL_ERROR "vcl_add_package(${pkg_NAME}): the flags of unit '${unit}' are not one byte")
    endif()
    math(EXPR unit_flags "${unit_flags}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${unit}" 0 1 first)
    string(SUBSTRING "${unit}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(TOLOWER "${rest}" rest)
    list(APPEND units "{\"${first}${rest}\", ${unit_flags}}")
  endforeach()
  list(LENGTH units units_count)
  list(JOIN units ",\n    " units)

  string(REPLACE " " "" option_digits "${pkg_OPTIONS}")
  if(NOT option_digits MATCHES "^([0-9A-Fa-f][0-9A-Fa-f])*$")
    message(FATAL_ERROR "vcl_add_package(${pkg_NAME}): OPTIONS must be pairs of hexadecimal digits")
  endif()
  string(REGEX REPLACE "([0-9A-Fa-f][0-9A-Fa-f])" "0x\\1;" options "${option_digits}")
  string(REGEX REPLACE ";$" "" options "${options}")
  list(LENGTH options options_count)
  list(JOIN options ", " options)

  set(description "${pkg_DESCRIPTION}")
  string(REPLACE "\\" "\\\\" description "${description}")
  string(REPLACE "\"" "\\\"" description "${description}")
  string(REPLACE "\n" "\\n" description "${description}")

  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${pkg_NAME}Manifest.cpp)
  file(CONFIGURE OUTPUT ${manifest} @ONLY CONTENT [[
// Generated by vcl_add_package: the manifest of package @pkg_NAME@.
#include "PackageResources.h"

namespace {
constexpr std::u16string_view Description = u"@description@";
constexpr std::array<std::string_view, @requires_count@> Requires{{@requires@}};
constexpr std::array<TManifestUnit, @units_count@> Contains{{
    @units@}};
constexpr std::array<std::uint8_t, @options_count@> Options{{@options@}};
constexpr TManifestFields Fields{Description, @flags@u, Requires, Contains, Options,
                                 {@VCL_SDK_VERSION_MAJOR@u, @VCL_SDK_VERSION_MINOR@u}};
} // namespace

VCL_PACKAGE_MANIFEST(Fields)
]])

  add_library(${pkg_NAME} MODULE ${pkg_SOURCES} ${manifest})
  set_target_properties(${pkg_NAME} PROPERTIES
    PREFIX ""
    SUFFIX ".bpl"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    AUTOMOC ON
    AUTORCC ON)
  if(pkg_OUTPUT_DIRECTORY)
    set_target_properties(${pkg_NAME} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${pkg_OUTPUT_DIRECTORY})
  elseif(VCL_PACKAGE_SDK)
    # An author's package needs no run path: ide5 opens it with libvcl50.so
    # loaded already, and the loader takes that one for the module's needed
    # libvcl50.so by its SONAME, wherever the module lies.
    set_target_properties(${pkg_NAME} PROPERTIES SKIP_BUILD_RPATH ON INSTALL_RPATH "")
    install(TARGETS ${pkg_NAME} LIBRARY DESTINATION ${VCL_PACKAGE_INSTALL_DIR})
  else()
    # One of the IDE's own packages. It finds libvcl50.so from its own
    # folder, wherever the prefix is; the build tree has the same layout, so
    # it is built with that run path and installed as it is built.
    file(RELATIVE_PATH to_lib /${VCL_PACKAGE_INSTALL_DIR} /${VCL_INSTALL_LIBDIR})
    set_target_properties(${pkg_NAME} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${VCL_PACKAGE_OUTPUT_DIR}
      INSTALL_RPATH "$ORIGIN/${to_lib}"
      BUILD_WITH_INSTALL_RPATH ON)
    install(TARGETS ${pkg_NAME} LIBRARY DESTINATION ${VCL_PACKAGE_INSTALL_DIR})
    set_property(GLOBAL APPEND PROPERTY VCL_IDE_PACKAGES ${pkg_NAME})
  endif()
  target_link_libraries(${pkg_NAME} PRIVATE ${VCL_PACKAGE_LIBRARY} ${pkg_LIBRARIES})
  target_link_options(${pkg_NAME} PRIVATE -Wl,-Bsymbolic "LINKER:-soname,$<TARGET_FILE_NAME:${pkg_NAME}>")
  if(NOT VCL_SANITIZE)
    # Every symbol must resolve against what the module links; the sanitizers'
    # run time lives in the executable, so they cannot have this check.
    target_link_options(${pkg_NAME} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
