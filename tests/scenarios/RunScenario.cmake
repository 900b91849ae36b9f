# Runs one scenario headless on a fresh data folder (a scenario's restart reuses it):
#   cmake -DGAME=glimmora -DSCRIPT=FILE -DOUT=DIR -DDATA=DIR [-DEXPECT_ERROR=REGEX] -P RunScenario.cmake
# With EXPECT_ERROR the run must fail, printing an error that matches REGEX. A "# size: WxH" line
# in the script runs it on a screen of that size (the game's --size); a "# tutorial: on" line
# runs it with the tutorial switched on.
file(REMOVE_RECURSE "${DATA}" "${OUT}")
file(MAKE_DIRECTORY "${DATA}")
set(command "${GAME}" --headless --system-language English --network on --data-dir "${DATA}" --out "${OUT}" --script "${SCRIPT}")

file(STRINGS "${SCRIPT}" size REGEX "^# size:" LIMIT_COUNT 1)
if(size)
  if(NOT size MATCHES "^# size: ([0-9]+x[0-9]+)$")
    message(FATAL_ERROR "${SCRIPT}: \"${size}\" is not a size line: write \"# size: WxH\", such as \"# size: 768x1024\"")
  endif()
  list(APPEND command --size "${CMAKE_MATCH_1}")
endif()

# A "# tutorial: on" line runs it with the tutorial switched on (it is off in every other run).
file(STRINGS "${SCRIPT}" tutorial REGEX "^# tutorial:" LIMIT_COUNT 1)
if(tutorial)
  if(NOT tutorial STREQUAL "# tutorial: on")
    message(FATAL_ERROR "${SCRIPT}: \"${tutorial}\" is not a tutorial line: write \"# tutorial: on\"")
  endif()
  list(APPEND command --tutorial-on)
endif()

if(NOT DEFINED EXPECT_ERROR)
  execute_process(COMMAND ${command} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${result})")
  endif()
  return()
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE result ERROR_VARIABLE errors)
message("${errors}")
if(result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} passed but must fail with: ${EXPECT_ERROR}")
endif()
if(NOT errors MATCHES "${EXPECT_ERROR}")
  message(FATAL_ERROR "scenario ${SCRIPT} failed, but not with: ${EXPECT_ERROR}")
endif()
