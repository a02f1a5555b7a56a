# The documents installed beside the program: the manual pages, and the copyright, changelog and
# lintian overrides that a Debian package carries. Pages and changelog are compressed at build time
# the way Debian ships them: gzip -9n, best compression and no name or time stamp inside, so the
# same source always gives the same bytes.
find_program(ZARUKUSU_GZIP gzip REQUIRED)

set(ZARUKUSU_DOCUMENTS_DIR ${CMAKE_BINARY_DIR}/documents)
set(ZARUKUSU_DOCUMENTS)

# Compresses `source` (relative to the source tree) into `output` (relative to the documents
# folder) at build time.
function(zarukusu_gzip source output)
  set(plain ${ZARUKUSU_DOCUMENTS_DIR}/${output})
  get_filename_component(dir ${plain} DIRECTORY)
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${source} ${plain}
    COMMAND ${ZARUKUSU_GZIP} -9nf ${plain}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source}
    VERBATIM)
  set(ZARUKUSU_DOCUMENTS ${ZARUKUSU_DOCUMENTS} ${plain}.gz PARENT_SCOPE)
endfunction()

zarukusu_gzip(packaging/changelog changelog.Debian)
foreach(page zarukusu zarukusu-launcher)
  zarukusu_gzip(man/${page}.1 man/man1/${page}.1)
  zarukusu_gzip(man/ja/${page}.1 man/ja/man1/${page}.1)
endforeach()
add_custom_target(zarukusu_documents ALL DEPENDS ${ZARUKUSU_DOCUMENTS})

install(FILES packaging/copyright ${ZARUKUSU_DOCUMENTS_DIR}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What the package's checker is told to let pass, each with its reason.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME zarukusu)
foreach(page zarukusu zarukusu-launcher)
  install(FILES ${ZARUKUSU_DOCUMENTS_DIR}/man/man1/${page}.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${ZARUKUSU_DOCUMENTS_DIR}/man/ja/man1/${page}.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
endforeach()

# The documents as `cmake --install` leaves them, tried in a temporary prefix.
if(ZARUKUSU_BUILD_TESTS)
  add_test(NAME install.documents
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/documents_test.sh ${CMAKE_COMMAND}
      ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
endif()
