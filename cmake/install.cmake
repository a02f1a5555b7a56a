# Installation: the program and its launcher, the icon, the desktop entry and the AppStream
# metainfo, the help files and the manual pages, in the places a desktop looks for them. The Debian
# package is built from these rules.
include(GNUInstallDirs)

install(TARGETS zarukusu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop entry starts the program through the launcher, which gives it its working folder.
install(PROGRAMS desktop/zarukusu-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES desktop/zarukusu.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
include(${CMAKE_CURRENT_LIST_DIR}/metainfo.cmake)

foreach(size 16 24 32 48 64 128 256)
  install(FILES icons/png/zarukusu-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME zarukusu.png)
endforeach()
install(FILES icons/zarukusu.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The help files, which the launcher copies into the working folder. The manual is optional
# until it is written; scripts kept beside it are not help.
install(FILES help.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/zarukusu)
install(DIRECTORY manual DESTINATION ${CMAKE_INSTALL_DATADIR}/zarukusu OPTIONAL
  PATTERN "*.sh" EXCLUDE)

include(${CMAKE_CURRENT_LIST_DIR}/documents.cmake)

# The installed tree and the launcher, tried in a temporary prefix with a stand-in program.
if(ZARUKUSU_BUILD_TESTS)
  add_test(NAME install.launcher
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/launcher_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
      ${CMAKE_SOURCE_DIR})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
