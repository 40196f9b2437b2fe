# Installation of the command line beside the main program, and the Debian package.
# Included from the top level after every folder, so that all targets exist.
if(TARGET tavo-calc)
  install(TARGETS tavo-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vemar")
set(CPACK_PACKAGE_CONTACT "tavo maintainers <tavo@vemar.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Water-supply design calculator: hot-water system and pressure-reducing orifice plate")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_STRIP_FILES ON)
# The libraries (C and C++ runtimes, Qt, X11) as dpkg-shlibdeps finds them in the programs;
# besides them what no program links: Qt's X11 platform plugin, and a CJK font, without which
# every Chinese text draws as boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)
