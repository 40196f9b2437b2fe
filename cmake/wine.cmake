# A cross build for Windows runs its programs under Wine: CTest's tests and any custom command
# that runs a built program go through cmake/wine_run.sh, in a prefix inside the build folder.
# Included before the programs are defined, since each takes the emulator when it is made.
find_program(TAVO_WINE wine)
if(TAVO_WINE)
  set(TAVO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH "The Wine prefix the build's programs run in")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh ${TAVO_WINE_PREFIX})
endif()
