file(REMOVE "${OUT}")
execute_process(COMMAND "${CLI}" generate Elliptic -s FrequencyEdit=299.8 -s ERadiusAEdit=2 -s ERadiusBEdit=1
                        -s ECurrencyEdit=3 -s AutoCaptionBox=0 -s CaptionEdit=Эллипс -o "${OUT}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zentrel-cli exited with ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}" "${EXPECTED}" RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "the written model differs from ${EXPECTED}")
endif()
