# VCL_SANITIZE: builds everything with AddressSanitizer (with LeakSanitizer)
# and UndefinedBehaviorSanitizer, and has ctest run every test, however it
# was added, with the run-time options of tests/sanitizer.env.
#
#   cmake -S . -B build-asan -G Ninja -DVCL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Sanitize
#
# Every undefined behaviour stops the program (no recovery), as an address
# error does.
# project() leaves an empty cache entry for the flags of a build type of our own.
if(NOT CMAKE_CXX_FLAGS_SANITIZE)
  # -Og builds in two thirds of the time of -O1 once the sanitizers instrument
  # the code, and runs the suite as fast; -g1 gives the reports line numbers.
  set(CMAKE_CXX_FLAGS_SANITIZE "-Og -g1" CACHE STRING "Flags of the Sanitize build type" FORCE)
endif()

set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
add_compile_options(${sanitizers} -fno-omit-frame-pointer)
add_link_options(${sanitizers})

# ctest includes this script before it runs anything, so the options reach
# every test of the tree through ctest's own environment.
file(STRINGS ${CMAKE_SOURCE_DIR}/tests/sanitizer.env options REGEX "^[A-Z_]+=")
set(script "# Generated from tests/sanitizer.env by cmake/Sanitizers.cmake.\n")
foreach(option IN LISTS options)
  string(REPLACE "@SOURCE_DIR@" "${CMAKE_SOURCE_DIR}" option "${option}")
  string(REGEX MATCH "^[A-Z_]+" variable "${option}")
  string(LENGTH "${variable}=" skip)
  string(SUBSTRING "${option}" ${skip} -1 value)
  string(APPEND script "set(ENV{${variable}} \"${value}\")\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake CONTENT "${script}")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/sanitizer.env)
