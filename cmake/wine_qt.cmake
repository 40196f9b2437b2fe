# The test programs that link Qt, run under Wine: they find Qt's DLLs through WINEPATH (CTest's
# ENVIRONMENT does not reach the listing of a test program's cases, the emulator does) and draw
# on the offscreen platform, with the host's CJK fonts. Wine hands no QT_ variable on to the
# program: a WINEQT_ one arrives as the QT_ one.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir ${qt_core_dll} DIRECTORY)
# The offscreen platform reads one folder of fonts: the host's, as the Linux tests draw with them.
set(TAVO_QT_FONT_DIR ${CMAKE_BINARY_DIR}/wine-fonts)
file(MAKE_DIRECTORY ${TAVO_QT_FONT_DIR})
file(GLOB host_fonts /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/wqy/*.tt?)
foreach(font IN LISTS host_fonts)
  get_filename_component(name ${font} NAME)
  file(CREATE_LINK ${font} ${TAVO_QT_FONT_DIR}/${name} SYMBOLIC)
endforeach()
string(REPLACE "/" "\\\\" qt_bin_dir_wine "Z:${qt_bin_dir}")
string(REPLACE "/" "\\\\" font_dir_wine "Z:${TAVO_QT_FONT_DIR}")
set(CMAKE_CROSSCOMPILING_EMULATOR env "WINEPATH=${qt_bin_dir_wine}" WINEQT_QPA_PLATFORM=offscreen
    "WINEQT_QPA_FONTDIR=${font_dir_wine}" ${CMAKE_CROSSCOMPILING_EMULATOR})

# Beside the program and its tests: Qt's plugins from its build, and its translations (the same
# files on every platform) from the host, as the package has them beside the program.
get_filename_component(qt_prefix ${qt_bin_dir} DIRECTORY)
file(GENERATE OUTPUT $<TARGET_FILE_DIR:tavo>/qt.conf CONTENT
"[Paths]
Prefix = Z:${qt_prefix}
Translations = Z:${QT_HOST_PATH}/share/qt6/translations
")
