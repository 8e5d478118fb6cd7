# cmake --install: the programs and, for the window program, its desktop entry and icon, plus the
# MMANA model file type. The model type is only named, not associated with this program: the program
# writes models, MMANA opens them.
include(GNUInstallDirs)

install(TARGETS zentrel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(TARGET zentrel)
  install(TARGETS zentrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/zentrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/zentrel.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/zentrel-64.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
          RENAME zentrel.png)
endif()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/zentrel-mmana.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# Straight into a live system (no DESTDIR staging), refresh the caches that make the new type and
# icon known; a package build leaves that to the package manager.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    find_program(ZENTREL_UPDATE_MIME update-mime-database)
    if(ZENTREL_UPDATE_MIME)
      execute_process(COMMAND "${ZENTREL_UPDATE_MIME}" "${CMAKE_INSTALL_PREFIX}/share/mime")
    endif()
    find_program(ZENTREL_UPDATE_ICONS gtk-update-icon-cache)
    if(ZENTREL_UPDATE_ICONS AND EXISTS "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/index.theme")
      execute_process(COMMAND "${ZENTREL_UPDATE_ICONS}" -q -t "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor")
    endif()
  endif()
]])
