# Run by tests/floors: checks one floor's include directories (INCLUDES)
# against the headers it must see (OWN) and those it must not (UP).
cmake_minimum_required(VERSION 3.25)

set(flags -std=c++20 -fsyntax-only)
# The compiler's own folder comes from imported targets; given by -I it
# would come before the C++ library's wrappers of the C headers.
list(REMOVE_DUPLICATES INCLUDES)
list(REMOVE_ITEM INCLUDES /usr/include /usr/local/include)
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})

# Compiles a source of the one line `#include <spelled>`; sets result and
# output in the caller.
function(compile_include name spelled)
  set(source ${WORK_DIR}/${name}.cpp)
  file(WRITE ${source} "#include ${spelled}\n")
  execute_process(COMMAND ${COMPILER} ${flags} ${source}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(result ${rc} PARENT_SCOPE)
  set(output "${out}" PARENT_SCOPE)
endfunction()

set(failures 0)

foreach(header IN LISTS OWN)
  compile_include(own "\"${header}\"")
  if(NOT result EQUAL 0)
    message(SEND_ERROR "The floor does not compile an include of its own \"${header}\":\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

foreach(up IN LISTS UP)
  if(up MATCHES "^<(.*)>$")
    set(header ${CMAKE_MATCH_1})
    set(spelled "${up}")
  else()
    if(NOT EXISTS ${up})
      message(SEND_ERROR "${up} does not exist: the probe would prove nothing")
      math(EXPR failures "${failures} + 1")
      continue()
    endif()
    get_filename_component(header ${up} NAME)
    set(spelled "\"${header}\"")
  endif()
  compile_include(up ${spelled})
  string(REPLACE "." "\\." pattern "${header}")
  # g++: "Forms.h: No such file or directory"; clang: "'Forms.h' file not found".
  if(result EQUAL 0)
    message(SEND_ERROR "The floor compiles an include of ${spelled}, a header above it")
    math(EXPR failures "${failures} + 1")
  elseif(NOT output MATCHES "(${pattern}: No such file|'${pattern}' file not found)")
    message(SEND_ERROR "An include of ${spelled} failed, but not for want of the header:\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) of the floor's includes failed")
endif()
