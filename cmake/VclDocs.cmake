# What `cmake --install` puts in place for users besides the programs:
#
#   share/doc/ide5/copyright, changelog.gz   the licence (Expat, LICENSE) and
#                                            the changes, as Debian keeps them
#   share/doc/ide5/README.md                 the README, the reference of
#                                            scripted sessions among it
#   share/doc/ide5/examples/HelloPackage     the sample package
#   share/man/man1/ide5.1.gz                 the manual page
#   share/applications/ide5.desktop          the desktop entry and its icon,
#   share/icons/hicolor/scalable/apps/ide5.svg
#
# The manual page and the changelog name the project's version; both are
# compressed as Debian wants them (gzip -9n: no name, no time stamp).
set(VCL_INSTALL_DOCDIR share/doc/ide5)
set(docs ${CMAKE_BINARY_DIR}/docs)
find_program(VCL_GZIP gzip REQUIRED)
foreach(page ide5.1 changelog)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${page}.in ${docs}/${page} @ONLY)
  execute_process(COMMAND ${VCL_GZIP} -9nf ${docs}/${page} RESULT_VARIABLE zipped)
  if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${docs}/${page}")
  endif()
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${docs}/changelog.gz ${CMAKE_SOURCE_DIR}/README.md
  DESTINATION ${VCL_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/HelloPackage DESTINATION ${VCL_INSTALL_DOCDIR}/examples
  PATTERN build EXCLUDE)
install(FILES ${docs}/ide5.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/ide5.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/ide5.svg DESTINATION share/icons/hicolor/scalable/apps)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/packaging/ide5.1.in ${CMAKE_SOURCE_DIR}/packaging/changelog.in)
