# The Windows package: tavo's programs with the Qt DLLs and plugins they load, Qt's Chinese
# translation and the licences, gathered into one folder (tavo-<version>/, checked so that no DLL
# that a program or DLL imports is missing), then the installer made with NSIS from it and a zip
# of it. Included from the top level after the programs' folders and before the tests.
set(TAVO_STAGE_NAME tavo-${PROJECT_VERSION})
set(TAVO_STAGE_DIR ${PROJECT_BINARY_DIR}/${TAVO_STAGE_NAME})
set(TAVO_INSTALLER ${PROJECT_BINARY_DIR}/tavo-${PROJECT_VERSION}-setup.exe)
set(TAVO_ZIP ${PROJECT_BINARY_DIR}/tavo-${PROJECT_VERSION}-windows-x64.zip)

# Qt's own translation is the same file on every platform: the host's, from Debian.
find_file(TAVO_QTBASE_ZH_CN qtbase_zh_CN.qm PATHS ${QT_HOST_PATH}/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Qt's licence texts, with those of the libraries built into it, as the Qt build keeps them.
file(GLOB qt_licences ${QT6_INSTALL_PREFIX}/licenses/*.txt)
if(NOT qt_licences)
  message(FATAL_ERROR "${QT6_INSTALL_PREFIX}/licenses holds no licence texts: "
                      "rebuild Qt with scripts/build-qt-windows.sh")
endif()
foreach(licence IN LISTS qt_licences)
  get_filename_component(name ${licence} NAME)
  list(APPEND qt_licence_entries "${licence}|licences/Qt|${name}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Qt-NOTICE.txt.in
               ${PROJECT_BINARY_DIR}/packaging/Qt-NOTICE.txt @ONLY)

# Each entry: source|folder in the package|name in the package.
set(stage_files
  "$<TARGET_FILE:tavo>|.|tavo.exe"
  "$<TARGET_FILE:tavo-calc>|.|tavo-calc.exe"
  "$<TARGET_FILE:tavo_print>|.|$<TARGET_FILE_NAME:tavo_print>")
foreach(module Core Gui Widgets PrintSupport)
  list(APPEND stage_files "$<TARGET_FILE:Qt6::${module}>|.|$<TARGET_FILE_NAME:Qt6::${module}>")
endforeach()
list(APPEND stage_files
  "$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>|platforms|$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>"
  "$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>|styles|$<TARGET_FILE_NAME:Qt6::QWindowsVistaStylePlugin>"
  "${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf|.|qt.conf"
  "${PROJECT_SOURCE_DIR}/app/icons/tavo_project.ico|.|tavo_project.ico"
  "${TAVO_QTBASE_ZH_CN}|translations|qtbase_zh_CN.qm"
  "${PROJECT_SOURCE_DIR}/LICENSE|licences|LICENSE.txt"
  "${PROJECT_BINARY_DIR}/packaging/Qt-NOTICE.txt|licences/Qt|NOTICE.txt"
  "${PROJECT_SOURCE_DIR}/res/fonts/NOTICE-tavo-cjk.txt|licences|font-NOTICE.txt"
  "${PROJECT_SOURCE_DIR}/res/fonts/Apache-2.0.txt|licences|font-Apache-2.0.txt"
  ${qt_licence_entries})

# The user manual in its folder beside the programs, where tavo.exe looks for it; and the
# verification report as the Linux build named for the comparisons made it (a cross build cannot
# run the program that makes it, and its figures are Linux's bit for bit, which the suite checks).
get_property(manual_pages GLOBAL PROPERTY TAVO_MANUAL_FILES)
get_property(manual_images GLOBAL PROPERTY TAVO_MANUAL_IMAGE_FILES)
foreach(file IN LISTS manual_pages)
  get_filename_component(name ${file} NAME)
  list(APPEND stage_files "${file}|${TAVO_MANUAL_DIR}|${name}")
endforeach()
foreach(file IN LISTS manual_images)
  get_filename_component(name ${file} NAME)
  list(APPEND stage_files "${file}|${TAVO_MANUAL_DIR}/images|${name}")
endforeach()
if(TAVO_LINUX_TAVO_CALC)
  cmake_path(GET TAVO_LINUX_TAVO_CALC PARENT_PATH linux_cli)
  cmake_path(GET linux_cli PARENT_PATH linux_build)
  list(APPEND stage_files "${linux_build}/share/doc/tavo/verification.html|.|verification.html")
endif()

set(stage_commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${TAVO_STAGE_DIR})
set(stage_depends tavo tavo-calc tavo_print tavo_manual)
foreach(entry IN LISTS stage_files)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 source)
  list(GET entry 1 folder)
  list(GET entry 2 name)
  list(APPEND stage_commands
       COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVO_STAGE_DIR}/${folder}
       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TAVO_STAGE_DIR}/${folder}/${name})
  # Shipped without their debugging information, which is most of their size.
  if(source MATCHES "^\\$<TARGET_FILE:")
    list(APPEND stage_commands COMMAND ${CMAKE_STRIP} --strip-unneeded ${TAVO_STAGE_DIR}/${folder}/${name})
  endif()
  if(NOT source MATCHES "^\\$<")
    list(APPEND stage_depends ${source})
  endif()
endforeach()
set(stage_stamp ${PROJECT_BINARY_DIR}/${TAVO_STAGE_NAME}.stamp)
add_custom_command(OUTPUT ${stage_stamp}
  ${stage_commands}
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${TAVO_STAGE_DIR} -DOBJDUMP=${CMAKE_OBJDUMP}
          -P ${PROJECT_SOURCE_DIR}/cmake/check_windows_imports.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${stage_stamp}
  DEPENDS ${stage_depends} ${PROJECT_SOURCE_DIR}/cmake/check_windows_imports.cmake
  COMMENT "Gathering the Windows package in ${TAVO_STAGE_NAME}/" VERBATIM)
add_custom_target(tavo_windows_stage ALL DEPENDS ${stage_stamp})

find_program(MAKENSIS makensis)
if(NOT MAKENSIS)
  message(STATUS "tavo_installer left out: it needs makensis (Debian's nsis)")
  return()
endif()
set(nsis_lists ${PROJECT_BINARY_DIR}/nsis)
add_custom_command(OUTPUT ${TAVO_INSTALLER} ${TAVO_ZIP}
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${TAVO_STAGE_DIR} -DOUT=${nsis_lists}
          -P ${PROJECT_SOURCE_DIR}/cmake/nsis_file_lists.cmake
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
          -DSTAGE=${TAVO_STAGE_DIR} -DOUTFILE=${TAVO_INSTALLER} -DFILES=${nsis_lists}
          -DICON=${PROJECT_SOURCE_DIR}/app/icons/tavo.ico
          -DWELCOME_BITMAP=${PROJECT_SOURCE_DIR}/app/icons/installer/welcome.bmp
          ${PROJECT_SOURCE_DIR}/packaging/windows/tavo.nsi
  COMMAND ${CMAKE_COMMAND} -E rm -f ${TAVO_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${TAVO_ZIP} --format=zip ${TAVO_STAGE_NAME}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS ${stage_stamp} ${PROJECT_SOURCE_DIR}/packaging/windows/tavo.nsi
          ${PROJECT_SOURCE_DIR}/cmake/nsis_file_lists.cmake
          ${PROJECT_SOURCE_DIR}/app/icons/installer/welcome.bmp
  COMMENT "Making the installer tavo-${PROJECT_VERSION}-setup.exe and the zip" VERBATIM)
add_custom_target(tavo_installer ALL DEPENDS ${TAVO_INSTALLER} ${TAVO_ZIP})
