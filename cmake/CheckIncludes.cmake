# Include check of the levels (run as a test):
#   cmake -DROOT=<source tree> -DTABLE=<build>/levels.txt -P CheckIncludes.cmake
# Every .h and .cpp file under a declared folder may include project headers
# ("folder/File.h") only from its own folder and the folders its row of the
# table names. Prints every include that goes against the table and fails.

cmake_policy(VERSION 3.25)

if(NOT ROOT OR NOT TABLE)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -DTABLE=<levels.txt> -P CheckIncludes.cmake")
endif()

file(STRINGS "${TABLE}" rows REGEX "^[^#]")
set(folders "")
foreach(row IN LISTS rows)
  string(STRIP "${row}" row)
  string(REPLACE " " ";" fields "${row}")
  list(POP_FRONT fields folder level)
  list(APPEND folders "${folder}")
  set("uses_of_${folder}" "${fields}")
endforeach()

# Longest declared folder that holds the path.
function(folder_of path out)
  set(best "")
  set(best_length 0)
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    if(path MATCHES "^${folder}/" AND length GREATER best_length)
      set(best "${folder}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(errors "")
set(checked 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    folder_of("${source}" owner)
    if(NOT owner STREQUAL folder)
      continue() # a declared folder inside this one: checked under its own row
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
      folder_of("${header}" header_folder)
      if(header_folder AND NOT header_folder STREQUAL folder AND NOT header_folder IN_LIST "uses_of_${folder}")
        list(APPEND errors "${source} includes ${header}: ${folder} may not use ${header_folder}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(errors)
  list(LENGTH errors count)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "Levels: ${count} include(s) go against the table:\n  ${text}")
endif()
message(STATUS "Levels: ${checked} files checked, every include keeps to the table")
