# Run by cpack before it builds the package, with the package's settings.
#
# The package's dependencies on the Qt libraries come from dpkg-shlibdeps
# (package dpkg-dev), run by cpack on the staged files that file (package
# file) tells are programs. Without file cpack stops on its own; without
# dpkg-shlibdeps it would still succeed, with only the dependencies written
# by hand: a package that installs where the game cannot start. So it stops
# here instead, naming what to install.
set(missing)
find_program(TAVI_SHLIBDEPS dpkg-shlibdeps)
if(NOT TAVI_SHLIBDEPS)
  list(APPEND missing "dpkg-dev (for dpkg-shlibdeps)")
endif()
find_program(TAVI_FILE file)
if(NOT TAVI_FILE)
  list(APPEND missing "file")
endif()
if(missing)
  list(JOIN missing " and " names)
  message(FATAL_ERROR
    "cannot build the package: its dependencies on the Qt libraries are found by dpkg-shlibdeps, "
    "and this is missing: ${names}.\n"
    "Install the packages dpkg-dev and file (apt-get install dpkg-dev file; "
    "bash scripts/setup without --game installs them).")
endif()

# The time every file of the package carries, so that two builds of the same
# commit give the same bytes: SOURCE_DATE_EPOCH when it is set, else the
# time of the last commit, else (a tree outside git) the time of the
# changelog's entry, as Debian's own package builds take it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(epoch)
  find_program(TAVI_GIT git)
  if(TAVI_GIT)
    execute_process(COMMAND ${TAVI_GIT} -C "${CPACK_TAVI_SOURCE_DIR}" log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      set(epoch)
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    file(STRINGS "${CPACK_TAVI_CHANGELOG}" trailer REGEX "^ -- ")
    string(REGEX REPLACE "^.*>  " "" changed "${trailer}")
    execute_process(COMMAND date -u -d "${changed}" +%s OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no time for the package's files: set SOURCE_DATE_EPOCH")
  endif()
  # cpack stamps the archives' members and the files inside with it.
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
