# Run by cpack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS,
# cmake/VclDebian.cmake): CPack gives a package with a library in /usr/lib
# a postinst and a postrm that each call ldconfig; dpkg's ldconfig trigger,
# which the package activates (its control file triggers), does that once
# for all packages, as Debian wants. The package is made again without them.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb -R ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  foreach(script postinst postrm)
    file(READ ${tree}/DEBIAN/${script} text)
    string(REGEX REPLACE "[ \t\n]" "" compact "${text}")
    if(NOT compact MATCHES "^#!/bin/shset-eif\\[\"\\$1\"=\"(configure|remove)\"\\];thenldconfigfi$")
      message(FATAL_ERROR "${script} of ${deb} does more than call ldconfig:\n${text}")
    endif()
    file(REMOVE ${tree}/DEBIAN/${script})
  endforeach()
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b ${tree} ${deb} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
