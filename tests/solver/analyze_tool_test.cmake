# Runs the built tavi-analyze on good and bad input and checks what it
# prints and its exit status. Called with -DANALYZE=<tool> -DWORK_DIR=<dir>
# -DVERSION=<the project version>.

set(blue "0000000000000000000000000")
set(corner "1000000000000000000000000")
set(cross "0000000100011100010000000")
set(blue_answer "- | 0,1,3,4,10,11,13,14,20,21,23,24 | 0,2,4,5,7,9,15,17,19,20,22,24 | 1,2,3,5,7,9,10,11,13,14,15,17,19,21,22,23")
set(cross_answer "12 | 0,1,3,4,10,11,12,13,14,20,21,23,24 | 0,2,4,5,7,9,12,15,17,19,20,22,24 | 1,2,3,5,7,9,10,11,12,13,14,15,17,19,21,22,23")

set(failures 0)

# check(<name> <stdin text or NONE> <expected stdout> <stderr regex or EMPTY> <status> [args...])
function(check name input expected_out expected_err expected_status)
  if(input STREQUAL "NONE")
    set(input_file /dev/null)
  else()
    set(input_file "${WORK_DIR}/analyze_${name}.txt")
    file(WRITE "${input_file}" "${input}")
  endif()
  execute_process(COMMAND "${ANALYZE}" ${ARGN}
                  INPUT_FILE "${input_file}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  set(ok TRUE)
  if(NOT out STREQUAL expected_out)
    message("${name}: stdout was\n${out}\nexpected\n${expected_out}")
    set(ok FALSE)
  endif()
  if(expected_err STREQUAL "EMPTY")
    if(NOT err STREQUAL "")
      message("${name}: unexpected stderr: ${err}")
      set(ok FALSE)
    endif()
  elseif(NOT err MATCHES "${expected_err}")
    message("${name}: stderr '${err}' does not match '${expected_err}'")
    set(ok FALSE)
  endif()
  if(NOT status STREQUAL "${expected_status}")
    message("${name}: exit status ${status}, expected ${expected_status}")
    set(ok FALSE)
  endif()
  if(NOT ok)
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

check(arguments NONE "${blue_answer}\nnone\n${cross_answer}\n" EMPTY 0 ${blue} ${corner} ${cross})
check(stdin "${cross}\n${blue}\n" "${cross_answer}\n${blue_answer}\n" EMPTY 0)
check(stdin_crlf_and_blank_end "${corner}\r\n${blue}\r\n\r\n\n" "none\n${blue_answer}\n" EMPTY 0)
check(stdin_no_final_newline "${cross}" "${cross_answer}\n" EMPTY 0)
check(empty_stdin "" "" EMPTY 0)

check(bad_arguments NONE "${blue_answer}\n${cross_answer}\n"
      "argument 2: expected 25 characters.*got 2\n.*argument 3: character 7 is not '0' or '1'\n$" 2
      ${blue} 01 000000x000000000000000000 ${cross})
check(bad_lines "${blue}\n${blue}1\n\n${cross}\n"
      "${blue_answer}\n${cross_answer}\n"
      "line 2: expected 25 characters.*got 26\n.*line 3: expected 25 characters.*got 0\n$" 2)
check(bad_character "0000000000002000000000000\n" "" "line 1: character 13 is not '0' or '1'" 2)

execute_process(COMMAND "${ANALYZE}" ${blue} --help OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT out MATCHES "^usage: tavi-analyze \\[PATTERN\\.\\.\\.\\]\n.*--version" OR NOT err STREQUAL "" OR NOT status EQUAL 0)
  message("help: exit status ${status}, stderr '${err}', stdout\n${out}")
  math(EXPR failures "${failures} + 1")
endif()
check(version NONE "tavi-analyze ${VERSION}\n" EMPTY 0 ${blue} --version)

# A failed read or write is named and ends the tool with its own status.
# expect_failure(<name> <input file> <output file> <stderr regex> <status> [args...])
function(expect_failure name input_file output_file expected_err expected_status)
  execute_process(COMMAND "${ANALYZE}" ${ARGN} INPUT_FILE "${input_file}" OUTPUT_FILE "${output_file}"
                  ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT err MATCHES "${expected_err}" OR NOT status STREQUAL "${expected_status}")
    message("${name}: exit status ${status} and stderr '${err}', expected ${expected_status} and '${expected_err}'")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

file(WRITE "${WORK_DIR}/analyze_full_input.txt" "${blue}\n")
expect_failure(full_disk_arguments /dev/null /dev/full "^tavi-analyze: cannot write standard output: No space left" 1 ${blue})
expect_failure(full_disk_stdin "${WORK_DIR}/analyze_full_input.txt" /dev/full "cannot write standard output" 1)
expect_failure(folder_as_input "${WORK_DIR}" "${WORK_DIR}/analyze_folder_output.txt"
               "^tavi-analyze: cannot read standard input: Is a directory\n$" 2)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} tavi-analyze check(s) failed")
endif()
