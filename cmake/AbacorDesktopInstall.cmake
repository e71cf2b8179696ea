# SPDX-License-Identifier: MIT
# Installing the desktop app (GNUInstallDirs): the binary, the icon in the hicolor theme (SVG
# and PNG sizes), the desktop entry and the AppStream metadata (its release dated by
# cmake/AbacorBuildDate.cmake), all in the component "app".
# The Debian package (cmake/AbacorPackage.cmake) is made of that component, with the
# command-line calculator beside the app.
include(GNUInstallDirs)
set(ABACOR_APP_ID org.abacor.abacor)
install(TARGETS abacor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
install(TARGETS abacor-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/abacor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT app)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${size}x${size}/abacor.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT app)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ABACOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
install(FILES ${ABACOR_METAINFO}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)
