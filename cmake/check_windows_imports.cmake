# Checks a Windows package folder: every DLL that one of its programs or DLLs imports is in the
# folder, or is one of Windows' own. A DLL missing from the package stops a program on a user's
# machine before its first line runs, with nothing to say which.
# Usage: cmake -DSTAGE=FOLDER -DOBJDUMP=x86_64-w64-mingw32-objdump -P check_windows_imports.cmake
cmake_minimum_required(VERSION 3.25)

# Windows' own DLLs that the programs and Qt import. A name not listed here fails the check
# until it is known to come with every Windows from 10 on.
set(system_dlls
  advapi32 authz bcrypt comctl32 comdlg32 crypt32 d2d1 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32
  kernel32 mpr msvcrt netapi32 ole32 oleaut32 setupapi shell32 shlwapi user32 userenv uxtheme
  shcore version winmm winspool.drv ws2_32 wtsapi32)

file(GLOB_RECURSE binaries ${STAGE}/*.exe ${STAGE}/*.dll)
set(shipped)
foreach(binary IN LISTS binaries)
  get_filename_component(name ${binary} NAME)
  string(TOLOWER ${name} name)
  list(APPEND shipped ${name})
endforeach()

set(missing)
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${OBJDUMP} could not read ${binary}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" dll)
    string(REGEX REPLACE "\\.dll$" "" base "${dll}")
    if(NOT dll IN_LIST shipped AND NOT base IN_LIST system_dlls AND NOT dll IN_LIST system_dlls
       AND NOT dll MATCHES "^api-ms-win-")
      file(RELATIVE_PATH shown ${STAGE} ${binary})
      list(APPEND missing "${shown} imports ${dll}")
    endif()
  endforeach()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "DLLs missing from ${STAGE}:\n  ${missing}")
endif()
list(LENGTH binaries count)
message(STATUS "${count} programs and DLLs in ${STAGE}: every import is there or Windows' own")
