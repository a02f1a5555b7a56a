# The Debian package (`cpack` or the `package` target in a Release build; tools/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarukusu)
set(CPACK_PACKAGE_VENDOR "Zarukusu team")
set(CPACK_PACKAGE_CONTACT "Zarukusu team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Formula calculator with a Japanese user interface")
# Wrapped short, as a control file's long description is shown line by line.
set(CPACK_PACKAGE_DESCRIPTION [[
Assemble an equation on an on-screen keypad, give values to the known
variables, pick the unknown, and the program solves for it. It keeps a
history, saves equations and writes tables of results for a stepped
variable.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zarukusu team")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from dpkg-shlibdeps. The windows ask for the IPA gothic font, and Qt shows no
# window without its platform plugins, which libqt6gui6 only recommends.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-qpa-plugins")
# The help items open their files with the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
