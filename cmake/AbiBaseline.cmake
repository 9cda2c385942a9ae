# The ABI of libvcl50.so against the baseline kept in tests/abi, with
# libabigail (Debian's abigail-tools). Run by the test abi.libvcl50 and the
# target abi-baseline:
#
#   cmake -DMODE=check|update -DABIDW=... -DABIDIFF=... -DLIBRARY=<libvcl50.so.N.M>
#         -DHEADERS=<file listing the public headers> -DBASELINE=<libvcl50.abi.tar.xz>
#         -DSUPPRESSIONS=<libvcl50.suppr> -DWORK=<scratch folder> -P AbiBaseline.cmake
#
# The representation is written by abidw from the library's debugging
# information, limited to the types of the installed headers, without
# source locations or paths (so that it changes only with the ABI); the
# baseline is that representation, compressed.
#
#   check   fails, with abidiff's report, when the library's ABI differs
#           from the baseline's in what the suppressions leave
#   update  writes the library's representation as the new baseline
foreach(variable MODE ABIDW ABIDIFF LIBRARY HEADERS BASELINE SUPPRESSIONS WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "AbiBaseline.cmake: ${variable} is not given")
  endif()
endforeach()

file(STRINGS ${HEADERS} headers)
set(header_args "")
foreach(header IN LISTS headers)
  list(APPEND header_args --header-file ${header})
endforeach()
file(MAKE_DIRECTORY ${WORK})
set(current ${WORK}/libvcl50.abi)
execute_process(
  COMMAND ${ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs --drop-private-types
          ${header_args} --out-file ${current} ${LIBRARY}
  RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "abidw could not read ${LIBRARY} (status ${written})")
endif()

if(MODE STREQUAL "update")
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cJf ${BASELINE} libvcl50.abi WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE packed)
  if(NOT packed EQUAL 0)
    message(FATAL_ERROR "cannot write ${BASELINE}")
  endif()
  message(STATUS "ABI baseline written: ${BASELINE}")
  return()
endif()

set(kept ${WORK}/baseline)
file(REMOVE_RECURSE ${kept})
file(MAKE_DIRECTORY ${kept})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xJf ${BASELINE} WORKING_DIRECTORY ${kept} RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  message(FATAL_ERROR "cannot read the ABI baseline ${BASELINE}")
endif()
execute_process(
  COMMAND ${ABIDIFF} --suppressions ${SUPPRESSIONS} --no-added-syms ${kept}/libvcl50.abi ${current}
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message("${report}")
  message(FATAL_ERROR
    "The ABI of ${LIBRARY} differs from its baseline (abidiff status ${status}). If the change is meant, "
    "raise the project's version (its minor version for an addition, its major version, the SONAME's, for any "
    "other change) and write the baseline anew: cmake --build <build> --target abi-baseline (README, The ABI baseline)")
endif()
