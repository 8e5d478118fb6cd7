# The real program with --progress and standard error captured (not a terminal): no bar is drawn.
file(REMOVE "${OUT}")
execute_process(COMMAND "${CLI}" generate CGD -s CGDDipoleCountEdit=300 -s CGDStageCountEdit=100 --progress
                        -o "${OUT}"
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zentrel-cli exited with ${status}: ${errors}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "standard error is not a terminal, yet it got: ${errors}")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "no model was written")
endif()
file(REMOVE "${OUT}")
