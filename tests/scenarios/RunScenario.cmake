# Runs one scenario headless on a fresh data folder (a scenario's restart reuses it):
#   cmake -DGAME=glimmora -DSCRIPT=FILE -DOUT=DIR -DDATA=DIR [-DEXPECT_ERROR=REGEX] -P RunScenario.cmake
# With EXPECT_ERROR the run must fail, printing an error that matches REGEX.
file(REMOVE_RECURSE "${DATA}" "${OUT}")
file(MAKE_DIRECTORY "${DATA}")
set(command "${GAME}" --headless --system-language English --network on --data-dir "${DATA}" --out "${OUT}" --script "${SCRIPT}")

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
