# Checks that every folder includes only the folders below it, in the order
# and with the exceptions of cmake/folders.cmake, and that the plain C++
# folders include no Qt header. Every include of another folder's header is
# written "<folder>/name.h"; no include climbs with "..".
# usage: cmake -DROOT=<source folder> -P include_order.cmake
# Prints every include that breaks the order and fails when there is one.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/folders.cmake)

# The folders each folder may include, its own among them; bench/ and tests/
# may include every folder of the program and each other.
foreach(folder IN LISTS TAVI_FOLDERS)
  set(allowed_${folder} ${TAVI_BELOW_${folder}} ${folder})
endforeach()
set(allowed_bench ${TAVI_FOLDERS} bench tests)
set(allowed_tests ${TAVI_FOLDERS} bench tests)
list(REMOVE_ITEM allowed_bench tools)  # the benchmarks link no tool
set(qt_free ${TAVI_QT_FREE_FOLDERS})

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P include_order.cmake")
endif()

set(faults "")
foreach(folder IN LISTS TAVI_FOLDERS ITEMS bench tests)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false
       ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.cc)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${ROOT} ${source})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "include[ \t]*<([^>]*)>")
        set(header ${CMAKE_MATCH_1})
        if(folder IN_LIST qt_free AND header MATCHES "^Q")
          string(APPEND faults "${name}: a Qt header <${header}> in the plain C++ of ${folder}/\n")
        endif()
      elseif(line MATCHES "include[ \t]*\"([^\"]*)\"")
        set(header ${CMAKE_MATCH_1})
        if(header MATCHES "(^|/)\\.\\.(/|$)")
          string(APPEND faults "${name}: \"${header}\" climbs out of its folder\n")
        elseif(header MATCHES "^([^/]+)/")
          set(target ${CMAKE_MATCH_1})
          if(NOT target IN_LIST allowed_${folder})
            string(APPEND faults "${name}: \"${header}\": ${folder}/ may not include ${target}/\n")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "includes against the folders' order:\n${faults}")
endif()
message(STATUS "every folder includes only the folders below it")
