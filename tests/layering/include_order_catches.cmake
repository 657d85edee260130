# Runs include_order.cmake on a small tree with one fault of each kind
# planted, and on the same tree without them: the check must name every
# planted include and nothing else.
# usage: cmake -DCHECK=<include_order.cmake> -DWORK_DIR=<scratch folder> -P include_order_catches.cmake
cmake_minimum_required(VERSION 3.25)

set(tree ${WORK_DIR}/planted)
file(REMOVE_RECURSE ${tree})
# Allowed everywhere: the standard library, a neighbour by its bare name, a
# folder below.
file(WRITE ${tree}/game/board.h "#include <array>\n#include \"game/rules.h\"\n")
file(WRITE ${tree}/solver/solver.cpp "#include \"solver/solver.h\"\n#include \"game/board.h\"\n")
file(WRITE ${tree}/dialogs/about.cpp "#include <QDialog>\n#include \"store/settings.h\"\n#include \"art/pictures.h\"\n")
file(WRITE ${tree}/ui/main.cpp "#include \"dialogs/about.h\"\n#include \"ui/surface.h\"\n")
file(WRITE ${tree}/tests/ui/test.cpp "#include \"app/startup.h\"\n#include \"pattern.h\"\n")

function(run_check out_status out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_status} ${status} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

run_check(status text)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the clean tree was refused:\n${text}")
endif()

# One fault per line: the file, and what the check must say about it.
set(planted
  "game/flow.h|#include <QString>|game/flow.h: a Qt header <QString>"
  "solver/mode.cpp|  #  include <QtCore/QObject>|solver/mode.cpp: a Qt header <QtCore/QObject>"
  "solver/rows.h|#include \"store/settings.h\"|solver/ may not include store/"
  "game/game.cpp|#include \"solver/solver.h\"|game/ may not include solver/"
  "dialogs/help.cpp|#include \"ui/main_form.h\"|dialogs/ may not include ui/"
  "store/settings.cpp|#include \"dialogs/about.h\"|store/ may not include dialogs/"
  "art/pictures.cpp|#include \"app/startup.h\"|art/ may not include app/"
  "ui/menus.cpp|#include \"tools/analyze.h\"|ui/ may not include tools/"
  "dialogs/hiscore.cpp|#include \"../ui/main_form.h\"|dialogs/hiscore.cpp: \"../ui/main_form.h\" climbs out")
foreach(fault IN LISTS planted)
  string(REPLACE "|" ";" parts "${fault}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  file(APPEND ${tree}/${file} "${line}\n")
endforeach()

run_check(status text)
if(status EQUAL 0)
  message(FATAL_ERROR "the planted faults were not found:\n${text}")
endif()
foreach(fault IN LISTS planted)
  string(REPLACE "|" ";" parts "${fault}")
  list(GET parts 2 said)
  string(FIND "${text}" "${said}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say \"${said}\":\n${text}")
  endif()
endforeach()
foreach(clean "game/board.h:" "solver/solver.cpp:" "dialogs/about.cpp:" "ui/main.cpp:" "tests/ui/test.cpp:")
  string(FIND "${text}" "${clean}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check blamed a clean file, ${clean}\n${text}")
  endif()
endforeach()
message(STATUS "the check names every planted include and nothing else")
