# Installing TAVI on a desktop: the program, its help file, a menu entry, the
# icon in the hicolor theme and the AppStream description; and a Debian
# package of the same files (cpack -G DEB).
if(NOT TARGET tavi)
  return()
endif()

set(TAVI_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS tavi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds the help file as ../share/tavi/TAVI.HLP from its own folder.
install(FILES ${PROJECT_SOURCE_DIR}/dialogs/help/TAVI.HLP DESTINATION ${CMAKE_INSTALL_DATADIR}/tavi)
install(FILES ${TAVI_PACKAGING_DIR}/tavi.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVI_PACKAGING_DIR}/io.github.tavi.tavi.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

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
set(CPACK_PACKAGE_CONTACT "K.Ramo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Puzzle game: flip the cells of a 5 x 5 board back to blue")
set(CPACK_PACKAGE_DESCRIPTION
    "TAVI is a small puzzle for one player with four levels, a record table\nand an analysis mode that shows every way to clear a pattern.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by shlibdeps: the Japanese serif face the captions are drawn in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho")
include(CPack)
