include(GNUInstallDirs)

# The game looks for its resources at ../share/orvalin from its executable, so these two places are not configurable.
install(TARGETS orvalin RUNTIME DESTINATION bin)
install(DIRECTORY ${ORVALIN_RESOURCES} DESTINATION share)

set(app_id net.tandril.orvalin)
install(FILES packaging/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${ORVALIN_ASSETS}/icon.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
install(FILES packaging/orvalin.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
