# Checks that PROGRAM imports only Windows' own DLLs, so the static runtime
# and libjpeg-turbo are inside it, and that file(1) calls it EXPECTED_KIND.
#   cmake -DOBJDUMP=… -DFILE_COMMAND=file -DPROGRAM=… -DEXPECTED_KIND=… -P CheckImports.cmake
cmake_minimum_required(VERSION 3.25)
set(system_dlls kernel32.dll user32.dll gdi32.dll msvcrt.dll)

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "${PROGRAM}: no imports found in objdump's output")
endif()
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" dll_lower)
  if(NOT dll_lower IN_LIST system_dlls)
    message(SEND_ERROR "${PROGRAM} imports ${dll}, which is not one of Windows' own DLLs")
  endif()
endforeach()

execute_process(COMMAND "${FILE_COMMAND}" -b "${PROGRAM}" OUTPUT_VARIABLE kind)
string(FIND "${kind}" "${EXPECTED_KIND}" found)
if(found EQUAL -1)
  message(SEND_ERROR "file says: ${kind}expected: ${EXPECTED_KIND}")
endif()
