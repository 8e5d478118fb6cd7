# The real program speaks the language of --lang, wherever the option stands, and otherwise that of
# the locale; a language it does not know is refused with the usage.
function(run_cli)
  cmake_parse_arguments(RUN "" "LOCALE;STATUS;ERR;OUT" "ARGS" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=${RUN_LOCALE} LC_ALL=${RUN_LOCALE} LANGUAGE= "${CLI}"
                          ${RUN_ARGS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE ";" " " shown "zentrel-cli ${RUN_ARGS} (locale ${RUN_LOCALE})")
  if(NOT status EQUAL RUN_STATUS)
    message(FATAL_ERROR "${shown}: exit status ${status}, expected ${RUN_STATUS}: ${err}")
  endif()
  if(DEFINED RUN_ERR AND NOT err MATCHES "${RUN_ERR}")
    message(FATAL_ERROR "${shown}: standard error does not match '${RUN_ERR}':\n${err}")
  endif()
  if(DEFINED RUN_OUT AND NOT out MATCHES "${RUN_OUT}")
    message(FATAL_ERROR "${shown}: standard output does not match '${RUN_OUT}':\n${out}")
  endif()
endfunction()

# Refusals of each part of the program, chosen by the option before or after the command or by the locale.
run_cli(LOCALE C ARGS --lang en pages extra STATUS 2 ERR "^The command pages takes no arguments\n$")
run_cli(LOCALE ru_RU.UTF-8 ARGS pages extra --lang en STATUS 2 ERR "^The command pages takes no arguments\n$")
run_cli(LOCALE C ARGS --lang ru pages extra STATUS 2 ERR "^Команда pages не принимает аргументов\n$")
run_cli(LOCALE C ARGS pages extra STATUS 2 ERR "^The command pages takes no arguments\n$")
run_cli(LOCALE de_DE.UTF-8 ARGS pages extra STATUS 2 ERR "^The command pages takes no arguments\n$")
run_cli(LOCALE ru_RU.UTF-8 ARGS pages extra STATUS 2 ERR "^Команда pages не принимает аргументов\n$")
run_cli(LOCALE C ARGS --lang en generate Elliptic -s ERadiusAEdit=abc STATUS 2
        ERR "^Invalid value of the parameter ERadiusAEdit: \"abc\" \\(a number is expected\\)\n$")
run_cli(LOCALE C ARGS --lang en analyse Elliptic --band 5:1:3 STATUS 2
        ERR "^A band must start above zero and not end below its start: 5:1:3\n$")
run_cli(LOCALE C ARGS --lang ru analyse Elliptic --band 5:1:3 STATUS 2
        ERR "^Диапазон должен начинаться выше нуля и не кончаться ниже начала: 5:1:3\n$")
run_cli(LOCALE C ARGS --lang en sweep Elliptic --vary ERadiusAEdit -o x.maa STATUS 2
        ERR "^Expected NAME=FROM:TO:POINTS: ERadiusAEdit\n$")
file(WRITE "${WORK}/language.ini" "[General]\nFrequencyEdit=abc\n")
run_cli(LOCALE C ARGS --lang en generate Rhombic --settings "${WORK}/language.ini" -o "${WORK}/language.maa" STATUS 2
        ERR "^The value FrequencyEdit was not read: wrong type of value \\(expected: an 8-byte floating-point number\\)\nNo model was made: the settings file holds invalid values\n$")
run_cli(LOCALE C ARGS --lang en sweep Elliptic -o x.maa STATUS 2 ERR "^No --vary is given\nUsage:\n  zentrel-cli sweep")

# The usage in each language, naming the option.
run_cli(LOCALE C ARGS --lang en --help STATUS 0 OUT "^Usage:\n  zentrel-cli pages\n.*\n[^\n]*--lang ru\\|en[^\n]*\n$")
run_cli(LOCALE C ARGS --help --lang ru STATUS 0 OUT "^Использование:\n  zentrel-cli pages\n.*\n[^\n]*--lang ru\\|en[^\n]*\n$")

# A language it does not know, or none after the option.
run_cli(LOCALE C ARGS --lang fr pages STATUS 2 ERR "^Unknown language: fr \\(ru or en\\)\nUsage:\n")
run_cli(LOCALE ru_RU.UTF-8 ARGS --lang fr pages STATUS 2 ERR "^Неизвестный язык: fr \\(ru или en\\)\nИспользование:\n")
run_cli(LOCALE C ARGS pages --lang STATUS 2 ERR "^--lang needs a language: ru or en\nUsage:\n")
