# Runs PROGRAM (runtime-check) under EMULATOR and checks that each exit
# status arrives unchanged, as a test runner on Linux sees it.
#   cmake -DEMULATOR=wine -DPROGRAM=runtime-check.exe -P ExitStatus.cmake
cmake_minimum_required(VERSION 3.25)
function(expect_status expected)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET INPUT_FILE /dev/null)
  if(NOT status STREQUAL "${expected}")
    message(SEND_ERROR "runtime-check ${ARGN}: status ${status}, expected ${expected}")
  endif()
endfunction()

foreach(status IN ITEMS 0 1 42 255)
  expect_status(${status} exit ${status})
endforeach()
# An exception nothing catches ends the program through abort(), which exits
# with 3 on Windows.
expect_status(3 throw)
