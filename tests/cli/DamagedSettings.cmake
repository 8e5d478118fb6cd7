# The real program with a settings file whose value Qt cannot decode (an unknown stored type): the
# value is reported in the program's words, Qt's own warning stays off the terminal, and no model is
# written.
set(file "${WORK}/damaged.ini")
set(out "${WORK}/damaged.maa")
file(REMOVE "${out}")
file(WRITE "${file}" "[General]\nFrequencyEdit=\"@Variant(\\\\0\\\\0\\\\0\\\\x7f\\\\0\\\\0\\\\0\\\\x5ZZZZZ)\"\n")
execute_process(COMMAND "${CLI}" --lang ru generate Rhombic --settings "${file}" -o "${out}" RESULT_VARIABLE status
                ERROR_VARIABLE errors)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "a damaged value gave status ${status}: ${errors}")
endif()
if(NOT errors MATCHES "FrequencyEdit" OR NOT errors MATCHES "повреждено")
  message(FATAL_ERROR "the damaged value was not named: ${errors}")
endif()
if(errors MATCHES "QVariant")
  message(FATAL_ERROR "Qt's own warning reached the user: ${errors}")
endif()
if(EXISTS "${out}")
  message(FATAL_ERROR "a model was written from a damaged settings file")
endif()
