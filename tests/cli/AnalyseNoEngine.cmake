# The real program with a PATH that lacks nec2c: exit status 2, the package named, nothing printed.
execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=/nonexistent "${CLI}" analyse Elliptic --json
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "expected exit status 2, got ${status}: ${errors}")
endif()
if(NOT errors MATCHES "nec2c" OR NOT errors MATCHES "apt-get install nec2c")
  message(FATAL_ERROR "the message does not name the package: ${errors}")
endif()
if(NOT output STREQUAL "")
  message(FATAL_ERROR "figures were printed: ${output}")
endif()
