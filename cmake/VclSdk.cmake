# vcl_install_sdk(<library> FLOORS <floor>...): what `cmake --install` puts
# in place for a package author besides the IDE itself:
#
#   lib/libvcl50.so                    the library, exported as VCL50::vcl50
#   include/vcl50/*.h                  the floors' public headers, one folder
#   lib/cmake/VCL50/VCL50Config.cmake  find_package(VCL50 CONFIG), which gives
#                                      VCL50::vcl50 and vcl_add_package()
#
# The public headers are those of the include directories each floor passes
# on (INTERFACE_INCLUDE_DIRECTORIES): the folders of rtl, classes and
# toolsapi and vcl's four wings, never vcl's private qt/ bridges nor the
# host, which no floor passes on. A floor's internal headers, which no public
# header includes and a package needs not (its VCL_INTERNAL_HEADERS: the
# package loader's parts, the description parser), are not installed. The installed library carries what the
# floors pass on to their users (compile options and definitions) itself,
# as the floors are object libraries of this tree that are not installed.
#
# Every installed file names places relative to its own folder, so the
# prefix may be moved.
include(CMakePackageConfigHelpers)

set(VCL_INSTALL_INCLUDEDIR include/vcl50)
set(VCL_INSTALL_CMAKEDIR ${VCL_INSTALL_LIBDIR}/cmake/VCL50)

function(vcl_install_sdk library)
  cmake_parse_arguments(PARSE_ARGV 1 sdk "" "" "FLOORS")
  set(headers "")
  foreach(floor IN LISTS sdk_FLOORS)
    get_target_property(dirs ${floor} INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(internal ${floor} VCL_INTERNAL_HEADERS)
    foreach(dir IN LISTS dirs)
      file(GLOB found CONFIGURE_DEPENDS ${dir}/*.h)
      foreach(header IN LISTS found)
        get_filename_component(name ${header} NAME)
        if(NOT internal OR NOT name IN_LIST internal)
          list(APPEND headers ${header})
        endif()
      endforeach()
    endforeach()
    foreach(property INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(values ${floor} ${property})
      if(NOT values)
        continue()
      endif()
      foreach(value IN LISTS values)
        set_property(TARGET ${library} APPEND PROPERTY ${property} "$<INSTALL_INTERFACE:${value}>")
      endforeach()
    endforeach()
  endforeach()
  # One folder: the headers include each other by their bare names, and no
  # two floors have a header of the same name.
  set(names "")
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    if(name IN_LIST names)
      message(FATAL_ERROR "vcl_install_sdk: two public headers are named ${name}")
    endif()
    list(APPEND names ${name})
  endforeach()
  install(FILES ${headers} DESTINATION ${VCL_INSTALL_INCLUDEDIR})
  # The same list for the ABI check (tests/abi), one header a line.
  list(JOIN headers "\n" header_lines)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/sdk/public-headers.txt CONTENT "${header_lines}\n")
  set(VCL_SDK_PUBLIC_HEADERS ${CMAKE_BINARY_DIR}/sdk/public-headers.txt CACHE INTERNAL "The SDK's public headers, listed")
  target_include_directories(${library} INTERFACE $<INSTALL_INTERFACE:${VCL_INSTALL_INCLUDEDIR}>)

  install(TARGETS ${library} EXPORT VCL50Targets LIBRARY DESTINATION ${VCL_INSTALL_LIBDIR})
  install(EXPORT VCL50Targets NAMESPACE VCL50:: DESTINATION ${VCL_INSTALL_CMAKEDIR})

  set(config_dir ${CMAKE_BINARY_DIR}/sdk)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VCL50Config.cmake.in ${config_dir}/VCL50Config.cmake @ONLY)
  write_basic_package_version_file(${config_dir}/VCL50ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES
      ${config_dir}/VCL50Config.cmake
      ${config_dir}/VCL50ConfigVersion.cmake
      ${PROJECT_SOURCE_DIR}/cmake/VclPackage.cmake
    DESTINATION ${VCL_INSTALL_CMAKEDIR})
endfunction()
