# Runs one scenario headless on a fresh data folder (a scenario's restart reuses it):
#   cmake -DGAME=glimmora -DSCRIPT=FILE -DOUT=DIR -DDATA=DIR [-DEXPECT_ERROR=REGEX] -P RunScenario.cmake
# With EXPECT_ERROR the run must fail, printing an error that matches REGEX. A "# size: WxH" line
# in the script runs it on a screen of that size (the game's --size); a "# remote-config: FILE"
# line takes the remote switches from FILE beside the script (the game's --remote-config).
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

file(STRINGS "${SCRIPT}" remote REGEX "^# remote-config:" LIMIT_COUNT 1)
if(remote)
  if(NOT remote MATCHES "^# remote-config: ([A-Za-z0-9_.-]+)$")
    message(FATAL_ERROR "${SCRIPT}: \"${remote}\" is not a remote-config line: write \"# remote-config: FILE\"")
  endif()
  get_filename_component(folder "${SCRIPT}" DIRECTORY)
  list(APPEND command --remote-config "${folder}/${CMAKE_MATCH_1}")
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
