/*
 * Starts hold-file from the test program's folder and joins it with two anonymous pipes. Its
 * standard input stays open through input_ until release closes it. Its standard output carries
 * one reply saying whether it opened the file. The constructor blocks until that reply arrives.
 * release closes the input, then waits for the process to end, so the file is free once it
 * returns.
 */
#include "HeldFile.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace {

std::wstring programBesideThisOne(std::wstring_view name) {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // A return equal to the buffer size means the name was cut short, so the buffer doubles until
    // it fits, for example 260 units, then 520.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    return (std::filesystem::path(path).parent_path() / name).wstring();
}

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + " failed, error " + std::to_string(GetLastError()));
}

}  // namespace

HeldFile::HeldFile(Access access, const std::wstring& name) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE childInput = nullptr;
    HANDLE childOutput = nullptr;
    HANDLE output = nullptr;
    if (!CreatePipe(&childInput, &input_, &inheritable, 0)) fail("CreatePipe");
    if (!CreatePipe(&output, &childOutput, &inheritable, 0)) {
        CloseHandle(childInput);
        release();
        fail("CreatePipe");
    }
    // Only the other process's ends are inherited: the pipes end when it does.
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);

    const std::wstring program = programBesideThisOne(L"hold-file.exe");
    std::wstring commandLine = L"\"" + program + L"\" " + (access == Access::Read ? L"read" : L"write") + L" \"" + name + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = childOutput;
    PROCESS_INFORMATION started{};
    const bool ran = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                    &startup, &started);
    // The child holds its own copies now; these must close here, or the read below would never see
    // the pipe end if the child exits without replying.
    CloseHandle(childInput);
    CloseHandle(childOutput);
    if (!ran) {
        CloseHandle(output);
        release();
        fail("CreateProcessW");
    }
    CloseHandle(started.hThread);
    process_ = started.hProcess;

    // "held" once the file is open; the pipe ends without it when it is not.
    std::string reply;
    char chunk[16];
    DWORD got = 0;
    while (reply.size() < 5 && ReadFile(output, chunk, sizeof chunk, &got, nullptr) && got > 0) reply.append(chunk, got);
    CloseHandle(output);
    if (reply != "held\n") {
        release();
        throw std::runtime_error("hold-file could not open the file");
    }
}

HeldFile::~HeldFile() { release(); }

void HeldFile::release() {
    // Closing input_ first ends the other process's read loop, so the wait below returns once it
    // has closed the file.
    if (input_ != nullptr) CloseHandle(input_);
    if (process_ != nullptr) {
        WaitForSingleObject(process_, INFINITE);
        CloseHandle(process_);
    }
    input_ = nullptr;
    process_ = nullptr;
}
