# The languages the program speaks besides its written texts, found from
# the files themselves: a language is its translation,
# translations/tavi_<code>.ts, and its help page, dialogs/help/<code>/TAVI.HLP
# (<code> as de, pt_BR or zh_CN). English is the exception: its help page is
# dialogs/help/TAVI.HLP, the one every language without its own falls back
# to. Each translation names in its header the locale it is played in
# (<TS language="de_DE">), which the end-to-end tests and scripts/setup use.
#
# Sets, one entry per language in the same order:
#   TAVI_LANGUAGES         the codes                en;ja;de;...
#   TAVI_LANGUAGE_LOCALES  the locales              en_US;ja_JP;de_DE;...
#   TAVI_TS_FILES          the translation files, full paths
#   TAVI_HELP_PAGES        the help pages, relative to dialogs/help: TAVI.HLP;ja/TAVI.HLP;...
# and tavi_copy_help(TARGET FOLDER), a target that places the help pages in
# FOLDER as the program finds them there (FOLDER/TAVI.HLP, FOLDER/<code>/TAVI.HLP).
file(GLOB TAVI_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/tavi_*.ts)
file(GLOB_RECURSE tavi_help_found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/dialogs/help/TAVI.HLP)
set(TAVI_LANGUAGES)
set(TAVI_LANGUAGE_LOCALES)
set(TAVI_HELP_PAGES)
foreach(ts IN LISTS TAVI_TS_FILES)
  get_filename_component(name ${ts} NAME_WE)
  string(REGEX REPLACE "^tavi_" "" code ${name})
  file(STRINGS ${ts} header REGEX "<TS [^>]*language=" LIMIT_COUNT 1)
  if(NOT header MATCHES "language=\"([A-Za-z_]+)\"")
    message(FATAL_ERROR "${ts} names no language in its <TS> header (language=\"de_DE\")")
  endif()
  set(locale ${CMAKE_MATCH_1})
  if(code STREQUAL "en")
    set(page TAVI.HLP)
  else()
    set(page ${code}/TAVI.HLP)
  endif()
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/dialogs/help/${page})
    message(FATAL_ERROR "${ts} has no help page: dialogs/help/${page} is missing")
  endif()
  list(APPEND TAVI_LANGUAGES ${code})
  list(APPEND TAVI_LANGUAGE_LOCALES ${locale})
  list(APPEND TAVI_HELP_PAGES ${page})
endforeach()
if(NOT "en" IN_LIST TAVI_LANGUAGES)
  message(FATAL_ERROR "translations/tavi_en.ts is missing: English serves every language the game does not ship")
endif()
# A help page without its translation would never be shown.
foreach(found IN LISTS tavi_help_found)
  file(RELATIVE_PATH page ${PROJECT_SOURCE_DIR}/dialogs/help ${found})
  if(NOT page IN_LIST TAVI_HELP_PAGES)
    message(FATAL_ERROR "dialogs/help/${page} has no translation: translations/tavi_<code>.ts is missing")
  endif()
endforeach()

function(tavi_copy_help target folder)
  set(copies)
  set(commands)
  set(sources)
  foreach(page IN LISTS TAVI_HELP_PAGES)
    list(APPEND copies ${folder}/${page})
    list(APPEND sources ${PROJECT_SOURCE_DIR}/dialogs/help/${page})
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dialogs/help/${page} ${folder}/${page})
  endforeach()
  add_custom_command(OUTPUT ${copies} ${commands} DEPENDS ${sources}
    COMMENT "Copying the help pages into ${folder}")
  add_custom_target(${target} ALL DEPENDS ${copies})
endfunction()
