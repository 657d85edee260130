# Run by cpack on the staged files before they are packed: removes the
# compiler's notes (.comment, .note) from the programs, as Debian's own
# package builds do, since a plain strip leaves them in.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_TAVI_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not strip ${program}")
  endif()
endforeach()
