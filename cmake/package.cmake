# The Debian package (`cpack` or the `package` target in a Release build; tools/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarukusu)
# The project has no mail domain yet: the address is under .invalid, which can never be delivered.
set(ZARUKUSU_MAINTAINER "Zarukusu authors <zarukusu@zarukusu.invalid>")
set(CPACK_PACKAGE_VENDOR "Zarukusu authors")
set(CPACK_PACKAGE_CONTACT "${ZARUKUSU_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Formula calculator with a Japanese user interface")
# Wrapped short, as a control file's long description is shown line by line.
set(CPACK_PACKAGE_DESCRIPTION [[
Assemble an equation on an on-screen keypad, give values to the known
variables, pick the unknown, and the program solves for it. It keeps a
history, saves equations and writes tables of results for a stepped
variable.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZARUKUSU_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The package's version is the top entry of the changelog it carries, so the two cannot differ:
# the upstream part must be the project's version, and the Debian revision is taken from there.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^zarukusu \\(([^ ()]+)-([^ ()-]+)\\) ")
  message(FATAL_ERROR
    "packaging/changelog: the first line must read \"zarukusu (<version>-<revision>) ...\"")
endif()
set(changelog_version ${CMAKE_MATCH_1})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
if(NOT changelog_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog: the top entry is for ${changelog_version}, the project "
    "is ${PROJECT_VERSION}; a new version starts with its changelog entry, ${PROJECT_VERSION}-1")
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from dpkg-shlibdeps. The windows ask for the IPA gothic font, and Qt shows no
# window without its platform plugins, which libqt6gui6 only recommends.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-qpa-plugins")
# The help items open their files with the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
