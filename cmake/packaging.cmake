# Installation of the command line beside the main program, and the Debian package.
# Included from the top level after every folder, so that all targets exist.
if(TARGET tavo-calc)
  install(TARGETS tavo-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The changelog's latest entry names the version the package carries.
set(TAVO_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
file(STRINGS ${TAVO_DEBIAN_DIR}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^tavo \\(${TAVO_DEBIAN_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog begins \"${changelog_head}\"; "
                      "its latest entry must be for tavo ${TAVO_DEBIAN_VERSION}")
endif()

# Debian's documentation of the package: the licence as a machine-readable copyright file and
# the changelog, compressed without a time stamp.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(changelog_gz ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog_gz}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
                   COMMAND ${GZIP_PROGRAM} -9 -n -c ${TAVO_DEBIAN_DIR}/changelog > ${changelog_gz}
                   DEPENDS ${TAVO_DEBIAN_DIR}/changelog VERBATIM)
add_custom_target(tavo_debian_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${TAVO_DEBIAN_DIR}/copyright ${changelog_gz} DESTINATION ${TAVO_DOC_DIR})
install(FILES ${TAVO_DEBIAN_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tavo)

# Installed programs and the printing module carry no symbols, and none of the compilers' notes
# that only take room (lintian's unneeded sections).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(binary ${CMAKE_INSTALL_BINDIR}/tavo ${CMAKE_INSTALL_BINDIR}/tavo-calc
                   ${TAVO_PRINT_MODULE_DIR}/$<TARGET_FILE_NAME:tavo_print>)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${binary}\"
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"objcopy could not clean \${binary}\")
      endif()
    endforeach()
  endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TAVO_DEBIAN_REVISION})
set(CPACK_PACKAGE_VENDOR "Vemar")
set(CPACK_PACKAGE_CONTACT "tavo maintainers <tavo@vemar.example>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.vemar.example")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "water-supply design: hot-water systems and orifice plates")
set(CPACK_PACKAGE_DESCRIPTION
    "tavo calculates two parts of a building's water-supply design in a small
desktop program. The hot-water system calculation takes the maximum hourly
flow, the water temperatures, the heating medium (steam or high-temperature
water), the heater type and the design factors, and gives the hourly heat,
the heating-medium consumption, the heat-transfer area, the circulation flows
and the fuel consumption, with a calculation report written formula by
formula. The pressure-reducing orifice plate calculation gives the bore for a
head loss, or the head loss of a bore.

The same calculations run on the command line as tavo-calc, with readable or
JSON output, for scripts and for checking results.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# Directories and files as Debian wants them whatever the builder's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The libraries (C and C++ runtimes, Qt, X11) as dpkg-shlibdeps finds them in the programs;
# besides them what no program links: Qt's X11 platform plugin, Qt's own translations of its
# dialogs, and a CJK font, without which every Chinese text draws as boxes. One entry a package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(TAVO_DEBIAN_DEPENDS "qt6-qpa-plugins" "qt6-translations-l10n" "fonts-wqy-microhei | fonts-noto-cjk")
list(JOIN TAVO_DEBIAN_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
