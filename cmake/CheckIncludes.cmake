# Include check of the levels (run as a test):
#   cmake -DROOT=<source tree> -DTABLE=<build>/levels.txt -P CheckIncludes.cmake
# Every .h and .cpp file under a declared folder may include project headers
# ("folder/File.h") only from its own folder and the folders its row of the
# table names. Prints every include that goes against the table and fails.

cmake_policy(VERSION 3.25)

if(NOT ROOT OR NOT TABLE)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -DTABLE=<levels.txt> -P CheckIncludes.cmake")
endif()

# The table as vorna_level() declared it when the build was generated.
include(${CMAKE_CURRENT_LIST_DIR}/Levels.cmake)
file(STRINGS "${TABLE}" rows REGEX "^[^#]")
set(folders "")
foreach(row IN LISTS rows)
  string(STRIP "${row}" row)
  string(REPLACE " " ";" fields "${row}")
  list(POP_FRONT fields folder level)
  vorna_level(${level} ${folder} USES ${fields})
  list(APPEND folders "${folder}")
endforeach()

set(errors "")
set(checked 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    _vorna_folder_of("${source}" owner)
    if(NOT owner STREQUAL folder)
      continue() # a declared folder inside this one: checked under its own row
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
      _vorna_folder_of("${header}" header_folder)
      get_property(uses GLOBAL PROPERTY "VORNA_USES_OF_${folder}")
      if(header_folder AND NOT header_folder STREQUAL folder AND NOT header_folder IN_LIST uses)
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
