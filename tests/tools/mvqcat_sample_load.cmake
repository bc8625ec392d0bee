# Runs mvqcat end to end: a sample folder loads with the numbers the sample
# promises, unscrambling and scrambling give the data file back byte for
# byte, the same seed gives the same file with every compiler, and a folder without code tables
# fails with the program's own message.
# Called with -DMVQCAT=<tool> -DWORK=<scratch folder>.

function(run_checked)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}): ${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

run_checked("${MVQCAT}" sample --out "${WORK}/a" --items 500 --seed 7)
run_checked("${MVQCAT}" load "${WORK}/a" --count)
# 500 items, three of them without a price, two non-numeric and two invalid
# catalogue codes.
if(NOT run_output STREQUAL "items 500\nlog-lines 7\n")
  message(FATAL_ERROR "unexpected counts: ${run_output}")
endif()
file(READ "${WORK}/a/MVQCATLOG.TXT" log_text)
string(REGEX MATCHALL "\n" log_lines "${log_text}")
list(LENGTH log_lines log_count)
if(NOT log_count EQUAL 7)
  message(FATAL_ERROR "load log has ${log_count} lines")
endif()
foreach(name MVQCODE.TXT MVQCATH.TXT "MVE Blue logo.jpg")
  if(NOT EXISTS "${WORK}/a/${name}")
    message(FATAL_ERROR "sample lacks ${name}")
  endif()
endforeach()
# One text per category, as the publisher's table has it: the detail shows
# the entry whole.
file(READ "${WORK}/a/MVQCODE.TXT" code_text)
string(REGEX MATCH "\\[CATEGORIES\\][^[]*" categories "${code_text}")
if(NOT categories MATCHES "9 Gift idea" OR categories MATCHES ";")
  message(FATAL_ERROR "the sample's categories are not one text per code: ${categories}")
endif()
file(GLOB pictures "${WORK}/a/pictures/*.jpg")
list(LENGTH pictures picture_count)
if(picture_count LESS 100 OR picture_count GREATER 200)
  message(FATAL_ERROR "expected about 150 pictures, found ${picture_count}")
endif()

run_checked("${MVQCAT}" load "${WORK}/a")
string(REGEX MATCHALL "\n" item_lines "${run_output}")
list(LENGTH item_lines item_count)
if(NOT item_count EQUAL 500)
  message(FATAL_ERROR "load printed ${item_count} lines")
endif()
string(REGEX MATCH "^1\t[1-6]0\t[^\t]*\t[^\n]*\n" first_line "${run_output}")
string(REGEX MATCHALL "\t" tabs "${first_line}")
list(LENGTH tabs tab_count)
if(NOT tab_count EQUAL 19)
  message(FATAL_ERROR "first item line has ${tab_count} tabs: ${first_line}")
endif()

execute_process(COMMAND "${MVQCAT}" unscramble "${WORK}/a/MVQCATD.TXT"
                COMMAND "${MVQCAT}" scramble
                OUTPUT_FILE "${WORK}/again.TXT" RESULTS_VARIABLE results)
if(NOT results STREQUAL "0;0")
  message(FATAL_ERROR "unscramble | scramble failed: ${results}")
endif()
run_checked("${CMAKE_COMMAND}" -E compare_files "${WORK}/a/MVQCATD.TXT" "${WORK}/again.TXT")

run_checked("${MVQCAT}" sample --out "${WORK}/b" --items 500 --seed 7)
run_checked("${CMAKE_COMMAND}" -E compare_files "${WORK}/a/MVQCATD.TXT" "${WORK}/b/MVQCATD.TXT")
# And the same file with every compiler: this digest was taken from a g++ and
# a clang build alike. A change to the generator made on purpose takes the
# new digest here.
file(SHA256 "${WORK}/a/MVQCATD.TXT" digest)
if(NOT digest STREQUAL "1a381b332d79b79ffcad1a987731f386f0d09bf830ef95e2ba1552e737f29ea9")
  message(FATAL_ERROR "seed 7 no longer gives the sample's data file: ${digest}")
endif()

file(MAKE_DIRECTORY "${WORK}/empty")
execute_process(COMMAND "${MVQCAT}" load "${WORK}/empty" RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 1 OR NOT err MATCHES "^Open input error on file MVQCODE.TXT. The file should be in directory: .*empty\n$")
  message(FATAL_ERROR "missing code table: ${result} ${err}")
endif()
file(COPY "${WORK}/a/MVQCODE.TXT" DESTINATION "${WORK}/empty")
execute_process(COMMAND "${MVQCAT}" load "${WORK}/empty" RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 1 OR NOT err MATCHES "^Open input error on file MVQCATD.TXT")
  message(FATAL_ERROR "missing data file: ${result} ${err}")
endif()

file(REMOVE_RECURSE "${WORK}")
