# How a GoogleTest program is registered with CTest. Starting a process costs more than most tests,
# so a program is one entry that runs its tests in a few processes (RunShards.sh: two shards per
# core, all at once), not one entry per test.
#
#   zentrel_test_entries(TARGET program NAME entry [SLOW] [SLOW_FILTERS filter...]
#                        [ENVIRONMENT var=value...] [LABELS label...])
#
# - The entry NAME runs every test of the program but the SLOW_FILTERS.
# - Each SLOW_FILTERS filter (a --gtest_filter pattern such as "Families/FormatFixedExact.*") gets
#   an entry "NAME.slow.<filter without .*>" of its own. A filter that matches nothing leaves the
#   tests in the main entry, so a renamed test is never dropped.
# - SLOW makes the entry NAME itself slow (a second run of a program under another locale).
#
# Slow entries carry the label "slow" and are disabled unless ZENTREL_SLOW_TESTS is 1 when ctest
# runs: `ZENTREL_SLOW_TESTS=1 ctest -L slow` runs them, a plain `ctest` lists them as not run.
function(zentrel_test_entries)
  cmake_parse_arguments(PARSE_ARGV 0 arg "SLOW" "TARGET;NAME" "SLOW_FILTERS;ENVIRONMENT;LABELS")
  set(runner "${CMAKE_SOURCE_DIR}/tests/RunShards.sh")
  set(program "$<TARGET_FILE:${arg_TARGET}>")
  set(script "")
  set(slow_entries "")

  set(filter "*")
  if(arg_SLOW_FILTERS)
    list(JOIN arg_SLOW_FILTERS ":" slow_filter)
    set(filter "*-${slow_filter}")
  endif()
  set(labels ${arg_LABELS})
  if(arg_SLOW)
    list(APPEND labels slow)
    string(APPEND slow_entries " \"${arg_NAME}\"")
  endif()
  string(APPEND script "add_test(\"${arg_NAME}\" bash \"${runner}\" \"${program}\" \"--gtest_filter=${filter}\")\n"
                       "set_tests_properties(\"${arg_NAME}\" PROPERTIES LABELS \"${labels}\" ENVIRONMENT "
                       "\"${arg_ENVIRONMENT}\")\n")

  set(labels ${arg_LABELS} slow)
  foreach(slow IN LISTS arg_SLOW_FILTERS)
    string(REGEX REPLACE "\\.\\*$" "" suite "${slow}")
    set(entry "${arg_NAME}.slow.${suite}")
    string(APPEND script "add_test(\"${entry}\" bash \"${runner}\" \"${program}\" \"--gtest_filter=${slow}\")\n"
                         "set_tests_properties(\"${entry}\" PROPERTIES LABELS \"${labels}\" ENVIRONMENT "
                         "\"${arg_ENVIRONMENT}\")\n")
    string(APPEND slow_entries " \"${entry}\"")
  endforeach()

  if(slow_entries)
    string(APPEND script "if(NOT \"\$ENV{ZENTREL_SLOW_TESTS}\" STREQUAL \"1\")\n"
                         "  set_tests_properties(${slow_entries} PROPERTIES DISABLED TRUE)\n"
                         "endif()\n")
  endif()

  # ctest reads this file at every run, so the switch above comes from the environment of the run.
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}_entries.cmake")
  file(GENERATE OUTPUT "${file}" CONTENT "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()

# A test of its own (as add_test would make it) that is slow like the slow entries above: labelled
# "slow" and run only when ZENTREL_SLOW_TESTS is 1 (as CI does).
#   zentrel_slow_test(NAME name [WILL_FAIL] COMMAND program argument...)
function(zentrel_slow_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "WILL_FAIL" "NAME" "COMMAND")
  set(command "")
  foreach(part IN LISTS arg_COMMAND)
    string(APPEND command " \"${part}\"")
  endforeach()
  set(properties "LABELS slow")
  if(arg_WILL_FAIL)
    string(APPEND properties " WILL_FAIL TRUE")
  endif()
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}_slow.cmake")
  string(CONCAT script "add_test(\"${arg_NAME}\"${command})\n"
                "set_tests_properties(\"${arg_NAME}\" PROPERTIES ${properties})\n"
                "if(NOT \"\$ENV{ZENTREL_SLOW_TESTS}\" STREQUAL \"1\")\n"
                "  set_tests_properties(\"${arg_NAME}\" PROPERTIES DISABLED TRUE)\nendif()\n")
  file(GENERATE OUTPUT "${file}" CONTENT "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()
