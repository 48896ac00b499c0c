# The Debian package: cpack -G DEB in the build folder (scripts/package does it all).
set(KESTROVA_MAINTAINER "Zespół Kestrova <kestrova@example.org>" CACHE STRING
    "Maintainer of the Debian package, name and mail address")

# A native package carries its history as changelog.gz in the Debian layout.
configure_file(changelog.in changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
                   COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog)
add_custom_target(kestrova_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${KESTROVA_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zespół Kestrova")
set(CPACK_PACKAGE_CONTACT "${KESTROVA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "balance and free minutes of prepaid VoIP accounts")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrova reads the customer pages of prepaid accounts at VoIP providers
of the Betamax platform: the balance, the days the free-calls offer still
runs and the call list. For every account it shows how many of the 300 free
minutes per seven days remain and when used minutes come back. It speaks
Polish or English: KESTROVA_LANG (pl or en) when set, otherwise the
desktop's language.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads at run time, which dpkg-shlibdeps cannot see: the toolkit's SQLite
# driver for the history. The rest it loads is in libraries it links: PNG pictures are built
# into libqt6gui6, as are the X11 platform and the tray's D-Bus part; notifications go over
# D-Bus directly.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-core, ca-certificates, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
