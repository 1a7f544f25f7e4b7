// Holds a file open for the share-mode tests, as a process of its own: opens
// NAME for reading or for writing, sharing it with readers and writers alike
// so that only the other opener's share mode decides, says "held" on its
// standard output and keeps the file open until its standard input ends.
//
//   hold-file read|write NAME
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    DWORD access = 0;
    if (std::wcscmp(argv[1], L"read") == 0)
        access = GENERIC_READ;
    else if (std::wcscmp(argv[1], L"write") == 0)
        access = GENERIC_WRITE;
    else
        return 2;
    const HANDLE file = CreateFileW(argv[2], access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    if (!WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "held\n", 5, &written, nullptr)) return 1;
    char byte = 0;
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &got, nullptr) && got > 0) {
    }
    CloseHandle(file);
    return 0;
}
