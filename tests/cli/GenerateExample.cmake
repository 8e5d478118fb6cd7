# The worked example written by the real program, compared byte for byte with the reference: in Russian
# chosen by --lang and by the locale, and in English, as the file's format does not change with the
# language of the messages (the example's name is given, not made up in the language).
foreach(run "C;--lang;ru" "ru_RU.UTF-8" "C;--lang;en")
  list(POP_FRONT run locale)
  file(REMOVE "${OUT}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=${locale} LC_ALL=${locale} LANGUAGE= "${CLI}" ${run}
                          generate Elliptic -s FrequencyEdit=299.8 -s ERadiusAEdit=2 -s ERadiusBEdit=1
                          -s ECurrencyEdit=3 -s AutoCaptionBox=0 -s CaptionEdit=Эллипс -o "${OUT}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zentrel-cli (locale ${locale}, ${run}) exited with ${status}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}" "${EXPECTED}" RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "the model written in locale ${locale} with '${run}' differs from ${EXPECTED}")
  endif()
endforeach()
