# The AppStream metainfo, which software centres read to list the program: written at build time
# from its template in desktop/ and the releases in packaging/changelog, installed where they look.
set(ZARUKUSU_APPSTREAM_ID invalid.zarukusu.zarukusu)
set(ZARUKUSU_METAINFO ${CMAKE_BINARY_DIR}/metainfo/${ZARUKUSU_APPSTREAM_ID}.metainfo.xml)
set(ZARUKUSU_METAINFO_TEMPLATE ${CMAKE_SOURCE_DIR}/desktop/${ZARUKUSU_APPSTREAM_ID}.metainfo.xml.in)

add_custom_command(OUTPUT ${ZARUKUSU_METAINFO}
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${CMAKE_SOURCE_DIR}/packaging/changelog
    -DTEMPLATE=${ZARUKUSU_METAINFO_TEMPLATE} -DOUTPUT=${ZARUKUSU_METAINFO}
    -P ${CMAKE_CURRENT_LIST_DIR}/write-metainfo.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog ${ZARUKUSU_METAINFO_TEMPLATE}
    ${CMAKE_CURRENT_LIST_DIR}/write-metainfo.cmake
  VERBATIM)
add_custom_target(zarukusu_metainfo ALL DEPENDS ${ZARUKUSU_METAINFO})
install(FILES ${ZARUKUSU_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The installed metainfo against the changelog and the desktop entry, and the releases written
# from changelogs made for the test.
if(ZARUKUSU_BUILD_TESTS)
  add_test(NAME install.metainfo
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/metainfo_test.sh ${CMAKE_COMMAND}
      ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
endif()
