# One include root per folder, so that the build keeps the folders' order.
#
# A folder's headers are included as "<folder>/name.h" (game/board.h,
# tests/art/picture_checks.h). No target has the project root on its include
# path; instead each folder has an include root of its own in the build tree,
# <build>/include/<folder>, holding nothing but a link <folder> to the source
# folder. A folder's own targets carry that root (libraries PUBLIC), so code
# reaches a folder's headers only through a target of that folder it links,
# directly or passed on PUBLIC: including a header of a folder it does not
# link fails to build with "No such file or directory". Headers next to the
# including file stay reachable by their bare name.

# tavi_folder_includes(TARGET [PUBLIC|PRIVATE|INTERFACE])
# Puts the include root of the folder whose CMakeLists.txt is being read on
# TARGET's include path, PUBLIC unless told otherwise.
function(tavi_folder_includes target)
  set(scope PUBLIC)
  if(ARGC GREATER 1)
    set(scope ${ARGV1})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
