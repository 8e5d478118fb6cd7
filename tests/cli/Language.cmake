# The real program speaks the language of --lang, wherever the option stands, and otherwise that of
# the locale; a language it does not know is refused with the usage.
function(run_cli)
  cmake_parse_arguments(RUN "" "LOCALE;STATUS;ERR;OUT" "ARGS" ${ARGN})
  execute_process(COMMAND env LANG=${RUN_LOCALE} LC_ALL=${RUN_LOCALE} LANGUAGE= "${CLI}"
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
# The value joined to the option, as the window takes it too.
run_cli(LOCALE ru_RU.UTF-8 ARGS --lang=en pages extra STATUS 2 ERR "^The command pages takes no arguments\n$")
run_cli(LOCALE C ARGS pages extra --lang=ru STATUS 2 ERR "^Команда pages не принимает аргументов\n$")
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

# ---- What an English reader is shown holds no Russian letter; a Russian reader's texts stay as they are ----

# A Cyrillic letter in UTF-8: a lead byte D0..D3 and one continuation byte.
string(ASCII 208 lead_first)
string(ASCII 211 lead_last)
string(ASCII 128 next_first)
string(ASCII 191 next_last)
set(cyrillic "[${lead_first}-${lead_last}][${next_first}-${next_last}]")

# Runs the program and puts its standard output into the variable OUT_VAR; any failure ends the test.
function(cli_output out_var)
  cmake_parse_arguments(RUN "" "LOCALE" "ARGS" ${ARGN})
  execute_process(COMMAND env LANG=${RUN_LOCALE} LC_ALL=${RUN_LOCALE} LANGUAGE= "${CLI}"
                          ${RUN_ARGS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE ";" " " shown "zentrel-cli ${RUN_ARGS} (locale ${RUN_LOCALE})")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${shown}: exit status ${status}: ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

function(expect_no_cyrillic shown text)
  string(REGEX MATCH "[^\n]*${cyrillic}[^\n]*" line "${text}")
  if(NOT line STREQUAL "")
    message(FATAL_ERROR "${shown}: Russian text in the English output: ${line}")
  endif()
endfunction()

# Each row: the locale, then the option; English by the option, also against a Russian locale, and by
# a locale that is neither.
foreach(row "C --lang en" "ru_RU.UTF-8 --lang en" "de_DE.UTF-8")
  string(REPLACE " " ";" option "${row}")
  list(POP_FRONT option locale)
  cli_output(pages LOCALE ${locale} ARGS ${option} pages)
  expect_no_cyrillic("pages (locale ${locale})" "${pages}")
  if(NOT "\n${pages}" MATCHES "\nRhombic\tRhombic antenna\n")
    message(FATAL_ERROR "pages (locale ${locale}): no English caption of Rhombic:\n${pages}")
  endif()
  string(REGEX MATCHALL "\n[A-Za-z]+\t" names "\n${pages}")
  list(LENGTH names count)
  if(count LESS 9)
    message(FATAL_ERROR "pages (locale ${locale}): too few pages:\n${pages}")
  endif()
  foreach(name IN LISTS names)
    string(STRIP "${name}" name)
    cli_output(params LOCALE ${locale} ARGS ${option} params ${name})
    expect_no_cyrillic("params ${name} (locale ${locale})" "${params}")
    if(NOT params MATCHES "\nFrequencyEdit\tfloat\t")
      message(FATAL_ERROR "params ${name} (locale ${locale}): no frequency field:\n${params}")
    endif()
  endforeach()
endforeach()

# The Russian captions of today, by the option against an English locale and by the Russian locale.
foreach(row "C --lang ru" "ru_RU.UTF-8")
  string(REPLACE " " ";" option "${row}")
  list(POP_FRONT option locale)
  cli_output(pages LOCALE ${locale} ARGS ${option} pages)
  foreach(line "Rhombic\tРомбическая антенна" "Elliptic\tЭллиптическая антенна" "CGD\tАнтенна СГД")
    string(FIND "${pages}" "${line}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "pages (locale ${locale}): the line '${line}' is missing:\n${pages}")
    endif()
  endforeach()
  cli_output(params LOCALE ${locale} ARGS ${option} params Rhombic)
  string(FIND "${params}" "\tПоловина &тупого угла ромба (градусы):\tPhi\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "params Rhombic (locale ${locale}): no Russian caption:\n${params}")
  endif()
endforeach()

# The name line of a model: plain ASCII in English, today's Russian name (Windows-1251) in Russian.
foreach(row "en|^[ -~]+$" "ru|[^ -~]")
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 language)
  list(GET fields 1 pattern)
  set(file "${WORK}/language-name-${language}.maa")
  file(REMOVE "${file}")
  cli_output(ignored LOCALE C ARGS --lang ${language} generate Rhombic -o "${file}")
  file(READ "${file}" content LIMIT 200)
  string(REGEX MATCH "^[^\r\n]*" name "${content}")
  if(name STREQUAL "" OR NOT name MATCHES "${pattern}")
    message(FATAL_ERROR "generate Rhombic --lang ${language}: the name line '${name}' does not match '${pattern}'")
  endif()
endforeach()
