# Installing TAVI on a desktop: the game, its help file, a menu entry, the
# icon in the hicolor theme, the AppStream description, the manual pages and
# the package's documents; and a Debian package of the same files
# (cpack -G DEB).
if(NOT TARGET tavi)
  return()
endif()

set(TAVI_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
# The one place the maintainer's name and address are kept: the package's
# Maintainer field and its changelog.
set(TAVI_MAINTAINER "K.Ramo <tavi@users.noreply.github.com>" CACHE STRING "Name <address> of the package's maintainer")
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
install(FILES ${TAVI_PACKAGING_DIR}/io.github.tavi.tavi.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The menu entry starts the game by its full installed path, which is known
# only when installing (cmake --install --prefix, or /usr in the package),
# so it works where the games folder is not on the PATH.
# Written straight into the destination, as two installs at once (the
# package and a prefix) must not share a file in the build tree, with mode
# 644 whatever the checkout's umask gave its source.
# It is named after the AppStream id, as the window's desktop file name
# (app/main.cpp) and the AppStream launchable name it: on Wayland the
# compositor finds the window's icon through it.
set(TAVI_DESKTOP_ID io.github.tavi.tavi)
install(CODE "
  set(TAVI_EXEC \"\${CMAKE_INSTALL_PREFIX}/${TAVI_INSTALL_GAMESDIR}/tavi\")
  set(desktop \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${TAVI_DESKTOP_ID}.desktop\")
  message(STATUS \"Installing: \${desktop}\")
  configure_file(\"${TAVI_PACKAGING_DIR}/${TAVI_DESKTOP_ID}.desktop.in\" \"\${desktop}\" @ONLY NO_SOURCE_PERMISSIONS)")

# The manual pages and the Debian changelog, compressed as Debian expects
# (gzip -9n: the best compression, no name or time stamp inside).
set(compressed)
foreach(page tavi.6 tavi-analyze.1 changelog)
  configure_file(${TAVI_PACKAGING_DIR}/${page}.in ${PROJECT_BINARY_DIR}/packaging/${page} @ONLY)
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
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz ${TAVI_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon at the theme's usual sizes, drawn by tavi-pictures at build time.
set(TAVI_ICON_SIZES 16 32 48 64 128 256)
if(TARGET tavi-pictures)
  set(icon_dir ${PROJECT_BINARY_DIR}/icons)
  set(icon_files)
  foreach(size IN LISTS TAVI_ICON_SIZES)
    list(APPEND icon_files ${icon_dir}/icon-${size}.png)
    install(FILES ${icon_dir}/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME tavi.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:tavi-pictures> --icon-sizes ${icon_dir}
    DEPENDS tavi-pictures
    COMMENT "Drawing the program icon for the desktop")
  add_custom_target(tavi_icons ALL DEPENDS ${icon_files})
endif()

set(CPACK_PACKAGE_NAME tavi)
set(CPACK_PACKAGE_VENDOR "K.Ramo")
set(CPACK_PACKAGE_CONTACT "${TAVI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVI_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Puzzle game: flip the cells of a 5 x 5 board back to blue")
set(CPACK_PACKAGE_DESCRIPTION
    "TAVI is a small puzzle for one player with four levels, a record table\nand an analysis mode that shows every way to clear a pattern.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_TAVI_STRIP ${CMAKE_STRIP})  # for strip_package.cmake
set(CPACK_PRE_BUILD_SCRIPTS ${TAVI_PACKAGING_DIR}/strip_package.cmake)
# The tools the dependencies need, and the time the package's files carry.
set(CPACK_PROJECT_CONFIG_FILE ${TAVI_PACKAGING_DIR}/package_checks.cmake)
set(CPACK_TAVI_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_TAVI_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by shlibdeps: the Japanese serif face the captions are drawn in.
# Nor the Wayland platform plugin Qt loads at run time on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho, qt6-wayland")
# Qt's own texts (its message boxes' buttons, a text box's context menu) in
# the player's language: the program loads them where they are installed.
# The faces the Russian and Chinese translations name, whose scripts the
# Mincho face draws a full em wide or in their Japanese forms.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2 | fonts-liberation, fonts-arphic-uming")
include(CPack)
