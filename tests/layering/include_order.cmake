# Checks that every folder includes only the folders below it:
#   game/ solver/  ->  store/ art/  ->  ui/ dialogs/  ->  app/ tools/   (bench/ and tests/ beside)
# and that game/ and solver/ include no Qt header. Every include of another
# folder's header is written "<folder>/name.h"; no include climbs with "..".
# usage: cmake -DROOT=<source folder> -P include_order.cmake
# Prints every include that breaks the order and fails when there is one.
cmake_minimum_required(VERSION 3.25)

# The folders each folder may include, its own among them.
set(low game solver)
set(allowed_game game)
set(allowed_solver game solver)
set(allowed_store ${low} store)
set(allowed_art ${low} art)
set(allowed_dialogs ${low} store art dialogs)
set(allowed_ui ${low} store art dialogs ui)  # the main window opens the dialogs
set(allowed_app ${low} store art dialogs ui app)
set(allowed_tools ${low} store art dialogs ui tools)
set(allowed_bench ${low} store art dialogs ui app bench tests)
set(allowed_tests ${low} store art dialogs ui app tools bench tests)
set(qt_free game solver)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P include_order.cmake")
endif()

set(faults "")
foreach(folder game solver store art dialogs ui app tools bench tests)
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
