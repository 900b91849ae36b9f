# Refuses an include against the direction of the code folders. Run as a script:
#   cmake -DROOT=<repository> -DFOLDER=<folder under ROOT, e.g. game/avatar>
#         -DALLOWED=<comma list of the other game folders FOLDER may include, e.g. game/core>
#         [-DSTAMP=<file written when every include is allowed>] -P CheckIncludes.cmake
# Every `#include "game/<folder>/..."` of a .h or .cpp under FOLDER must name FOLDER itself or an
# ALLOWED folder, and no file includes app/. The first line against this fails the run naming file, line and
# the folder it may not include.
cmake_minimum_required(VERSION 3.25)

foreach(var ROOT FOLDER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckIncludes.cmake needs -D${var}=...")
  endif()
endforeach()
string(REPLACE "," ";" allowed "${ALLOWED}")
list(FILTER allowed EXCLUDE REGEX "^${FOLDER}$")

file(GLOB_RECURSE files "${ROOT}/${FOLDER}/*.h" "${ROOT}/${FOLDER}/*.cpp")
list(SORT files)
set(refused "")
foreach(file IN LISTS files)
  file(RELATIVE_PATH shown "${ROOT}" "${file}")
  # One list entry per line, empty lines kept: the characters a list treats specially go first.
  file(READ "${file}" text)
  string(REGEX REPLACE "[][;\\]" "_" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"((game/[^/\"]+|app)/[^\"]*)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_2}")
    if(target STREQUAL "app" OR NOT (target STREQUAL FOLDER OR target IN_LIST allowed))
      if(allowed)
        string(REPLACE ";" ", " may "${allowed}")
      else()
        set(may "no other game folder")
      endif()
      string(APPEND refused "${shown}:${number}: error: includes \"${CMAKE_MATCH_1}\", but ${FOLDER} may not "
        "include ${target}/ (besides itself it may include ${may})\n")
    endif()
  endforeach()
endforeach()

if(refused)
  # Printed as is (an error message would be re-wrapped), one "file:line: error:" line each.
  message(NOTICE "${refused}A folder includes only itself and the folders below it: see DEPS in its CMakeLists.txt.")
  message(FATAL_ERROR "Backwards include in ${FOLDER}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
