# The Debian package made by `cpack -G DEB` (scripts/package.sh): the programs and desktop files installed
# under /usr, the shared libraries found by dpkg-shlibdeps, plus what the program loads at run time without
# linking it: Qt's platform plugins, Qt's own Russian texts and the metric twin of the "Arial" font.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME k2mx-configurator)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Vardex)
set(CPACK_PACKAGE_CONTACT "K2MX configurator developers <k2mx@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator of the K2MX GSM/IP alarm panel")
# The long description below the summary line; dpkg shows it indented.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A desktop program (k2mx-configurator) that prepares, checks and writes the
complete configuration of the panel - keys, SIM cards, zones, relays, users,
SMS and call recipients, monitoring over IP, GPRS - and opens encrypted
configurations; plus the command-line tool k2mx for batch work on
configuration files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
