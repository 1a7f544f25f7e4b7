# The core tests that build and pass on every platform: the Linux build and
# the Windows build (tests/windows) both run them.
set(portable_core_tests
    EntriesTest.cpp
    FailureReportTest.cpp
    FileReaderTest.cpp
    FindingTest.cpp
    SectionTableTest.cpp
    TextBufferTest.cpp
    TextSearchTest.cpp)
list(TRANSFORM portable_core_tests PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
