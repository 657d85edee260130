# Installing TAVI on a desktop: the game, its help file, a menu entry, the
# icon in the hicolor theme, the AppStream description, the manual pages and
# the package's documents. The Debian package is built from debian/ by
# dpkg-buildpackage over these same rules.
if(NOT TARGET tavi)
  return()
endif()

set(TAVI_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TAVI_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/debian)
# The version is written once, in project(); the package's changelog and the
# AppStream release list name it too, and must say the same.
file(STRINGS ${TAVI_DEBIAN_DIR}/changelog changelog_head LIMIT_COUNT 1)
string(REPLACE "\\;" ";" changelog_head "${changelog_head}")
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
if(NOT changelog_head MATCHES "^tavi \\(${version_pattern}-[0-9.]+\\) ")
  message(FATAL_ERROR "debian/changelog begins \"${changelog_head}\", not with version ${PROJECT_VERSION}-N "
    "of project() in CMakeLists.txt: add an entry for it (dch -v ${PROJECT_VERSION}-1)")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAVI_PACKAGING_DIR}/io.github.tavi.tavi.metainfo.xml)
file(STRINGS ${TAVI_PACKAGING_DIR}/io.github.tavi.tavi.metainfo.xml first_release REGEX "<release " LIMIT_COUNT 1)
if(NOT first_release MATCHES "version=\"${version_pattern}\"")
  message(FATAL_ERROR "the newest release in packaging/io.github.tavi.tavi.metainfo.xml is not ${PROJECT_VERSION} "
    "of project() in CMakeLists.txt: add a <release> for it, with its notes")
endif()
# Installs outside a Debian package carry its changelog and copyright file in
# the documents' folder; a Debian package gets them from debhelper.
option(TAVI_INSTALL_DOCS "Install the changelog and the copyright file" ON)
# Debian keeps games and their tools apart from other programs; the help
# file is found from there as ../share/tavi, as from bin.
set(TAVI_INSTALL_GAMESDIR games CACHE STRING "Where the game is installed, under the prefix")

install(TARGETS tavi tavi-analyze RUNTIME DESTINATION ${TAVI_INSTALL_GAMESDIR})
# The program finds the help file as ../share/tavi/TAVI.HLP from its own
# folder, and each language's beside it, in the folder of its code
# (share/tavi/de/TAVI.HLP). The translations are built into the program.
foreach(page IN LISTS TAVI_HELP_PAGES)
  get_filename_component(folder ${page} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/dialogs/help/${page} DESTINATION ${CMAKE_INSTALL_DATADIR}/tavi/${folder})
endforeach()

# The menu entry and the AppStream data in every language the game ships:
# their English templates here, each text followed by its translations from
# translations/tavi_<code>.ts (context Desktop), written at build time by
# tavi-desktop-texts. English is the templates' own language.
add_executable(tavi-desktop-texts ${TAVI_PACKAGING_DIR}/desktop_texts.cpp)
target_link_libraries(tavi-desktop-texts PRIVATE Qt6::Core)
set(TAVI_DESKTOP_ID io.github.tavi.tavi)
set(translated_ts ${TAVI_TS_FILES})
list(FILTER translated_ts EXCLUDE REGEX "/tavi_en\\.ts$")
set(TAVI_DESKTOP_TEMPLATE ${PROJECT_BINARY_DIR}/packaging/${TAVI_DESKTOP_ID}.desktop.in)
set(TAVI_METAINFO ${PROJECT_BINARY_DIR}/packaging/${TAVI_DESKTOP_ID}.metainfo.xml)
# AppStream before 1.0 (Debian 12's) knows the developer only as
# <developer_name>, 1.0 and later only as <developer>: the data names it as
# the system's AppStream reads it.
set(developer_form)
find_program(TAVI_APPSTREAMCLI appstreamcli)
if(TAVI_APPSTREAMCLI)
  execute_process(COMMAND ${TAVI_APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version ERROR_QUIET)
  if(appstream_version MATCHES "([0-9]+\\.[0-9.]+)" AND CMAKE_MATCH_1 VERSION_LESS 1.0)
    set(developer_form --developer-name)
  endif()
endif()
foreach(kind desktop metainfo)
  set(form)
  if(kind STREQUAL "desktop")
    set(template ${TAVI_PACKAGING_DIR}/${TAVI_DESKTOP_ID}.desktop.in)
    set(output ${TAVI_DESKTOP_TEMPLATE})
  else()
    set(template ${TAVI_PACKAGING_DIR}/${TAVI_DESKTOP_ID}.metainfo.xml)
    set(output ${TAVI_METAINFO})
    set(form ${developer_form})
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND tavi-desktop-texts ${kind} ${form} ${template} ${output} ${translated_ts}
    DEPENDS tavi-desktop-texts ${template} ${translated_ts}
    COMMENT "Translating the ${kind} texts"
    VERBATIM)
endforeach()
add_custom_target(tavi_desktop_texts ALL DEPENDS ${TAVI_DESKTOP_TEMPLATE} ${TAVI_METAINFO})
install(FILES ${TAVI_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The menu entry starts the game by its full installed path, which is known
# only when installing (cmake --install --prefix, or /usr in the package),
# so it works where the games folder is not on the PATH.
# Written straight into the destination, as two installs at once (the
# package and a prefix) must not share a file in the build tree, with mode
# 644 whatever the checkout's umask gave its source.
# It is named after the AppStream id, as the window's desktop file name
# (app/main.cpp) and the AppStream launchable name it: on Wayland the
# compositor finds the window's icon through it.
install(CODE "
  set(TAVI_EXEC \"\${CMAKE_INSTALL_PREFIX}/${TAVI_INSTALL_GAMESDIR}/tavi\")
  set(desktop \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${TAVI_DESKTOP_ID}.desktop\")
  message(STATUS \"Installing: \${desktop}\")
  configure_file(\"${TAVI_DESKTOP_TEMPLATE}\" \"\${desktop}\" @ONLY NO_SOURCE_PERMISSIONS)")

# The manual pages and the Debian changelog, compressed as Debian expects
# (gzip -9n: the best compression, no name or time stamp inside).
set(compressed)
configure_file(${TAVI_DEBIAN_DIR}/changelog ${PROJECT_BINARY_DIR}/packaging/changelog COPYONLY)
foreach(page tavi.6 tavi-analyze.1 changelog)
  if(NOT page STREQUAL "changelog")
    configure_file(${TAVI_PACKAGING_DIR}/${page}.in ${PROJECT_BINARY_DIR}/packaging/${page} @ONLY)
  endif()
  set(gz ${PROJECT_BINARY_DIR}/packaging/${page}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${PROJECT_BINARY_DIR}/packaging/${page} ${gz}
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/${page}
    COMMENT "Compressing ${page}"
    VERBATIM)
  list(APPEND compressed ${gz})
endforeach()
add_custom_target(tavi_documents ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/packaging/tavi.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tavi-analyze.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TAVI_INSTALL_DOCS)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz ${TAVI_DEBIAN_DIR}/copyright
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The icon at the theme's usual sizes, drawn by tavi-pictures at build time.
set(TAVI_ICON_SIZES 16 32 48 64 128 256)
if(TARGET tavi-pictures)
  set(icon_dir ${PROJECT_BINARY_DIR}/icons)
  set(icon_files)
  foreach(size IN LISTS TAVI_ICON_SIZES)
    list(APPEND icon_files ${icon_dir}/icon-${size}.png)
    install(FILES ${icon_dir}/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TAVI_DESKTOP_ID}.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:tavi-pictures> --icon-sizes ${icon_dir}
    DEPENDS tavi-pictures
    COMMENT "Drawing the program icon for the desktop")
  add_custom_target(tavi_icons ALL DEPENDS ${icon_files})
endif()
