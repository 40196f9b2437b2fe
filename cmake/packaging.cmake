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
# The C and C++ runtimes as dpkg-shlibdeps finds them; Qt with its X11 platform plugin, and a
# CJK font, without which every Chinese text draws as boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)
