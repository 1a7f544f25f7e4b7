# Checks a Windows program as objdump reads it: a PE32 program for 32-bit
# Windows or a PE32+ one for 64-bit (POINTER_SIZE 4 or 8) of the subsystem
# given (GUI or console), importing only Windows' own DLLs, so that the
# static runtime and libjpeg-turbo are inside it.
#   cmake -DOBJDUMP=… -DPROGRAM=… -DPOINTER_SIZE=4 -DSUBSYSTEM=GUI -P CheckImports.cmake
cmake_minimum_required(VERSION 3.25)
set(system_dlls kernel32.dll user32.dll gdi32.dll msvcrt.dll comctl32.dll msimg32.dll ole32.dll oleaut32.dll oleacc.dll
    advapi32.dll shell32.dll)

if(POINTER_SIZE EQUAL 4)
  set(expected_format pei-i386)
  set(expected_magic "010b (PE32)")
elseif(POINTER_SIZE EQUAL 8)
  set(expected_format pei-x86-64)
  set(expected_magic "020b (PE32+)")
else()
  message(FATAL_ERROR "POINTER_SIZE must be 4 or 8, not '${POINTER_SIZE}'")
endif()
if(SUBSYSTEM STREQUAL "GUI")
  set(expected_subsystem "00000002 (Windows GUI)")
elseif(SUBSYSTEM STREQUAL "console")
  set(expected_subsystem "00000003 (Windows CUI)")
else()
  message(FATAL_ERROR "SUBSYSTEM must be GUI or console, not '${SUBSYSTEM}'")
endif()

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()

# The value objdump gives after `label`, its blanks made single spaces.
function(expect_field label expected)
  string(REGEX MATCH "${label}[ \t]+([^\n]*)" line "${dump}")
  string(REGEX REPLACE "[ \t]+" " " found "${CMAKE_MATCH_1}")
  if(NOT found STREQUAL expected)
    message(SEND_ERROR "${PROGRAM}: ${label} is '${found}', expected '${expected}'")
  endif()
endfunction()
expect_field("file format" "${expected_format}")
expect_field("\nMagic" "${expected_magic}")
expect_field("\nSubsystem" "${expected_subsystem}")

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
