// A console program that checks what the Windows build relies on from its
// statically linked runtime: threads and mutexes (the POSIX thread model),
// exceptions across frames and threads, and the Windows-1251 code page through
// the wide API. Exits with 0 when all hold.
//
//   runtime-check            run the checks
//   runtime-check exit N     exit with status N
//   runtime-check throw      let an exception escape main
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

int failures = 0;

void expect(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "runtime-check: %s\n", what);
        ++failures;
    }
}

void checkThreads()
{
    constexpr int threads = 4;
    constexpr int rounds = 20000;
    std::mutex lock;
    long counter = 0;
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (int i = 0; i < rounds; ++i) {
                    const std::scoped_lock held(lock);
                    ++counter;
                }
            });
    }
    expect(counter == long { threads } * rounds, "threads lost increments under a mutex");
}

[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

void checkExceptions()
{
    // Thrown three frames down, through a std::function, caught here.
    std::string caught;
    try {
        const std::function<void()> call = [] { fail("deep"); };
        call();
    } catch (const std::runtime_error& error) {
        caught = error.what();
    }
    expect(caught == "deep", "an exception did not arrive intact through a std::function");

    // Thrown on another thread, carried back as an exception_ptr.
    std::exception_ptr carried;
    std::thread([&] {
        try {
            fail("elsewhere");
        } catch (...) {
            carried = std::current_exception();
        }
    }).join();
    caught.clear();
    try {
        if (carried)
            std::rethrow_exception(carried);
    } catch (const std::runtime_error& error) {
        caught = error.what();
    }
    expect(caught == "elsewhere", "an exception did not cross threads");
}

// Windows-1251 must be there whatever code page the system uses for ANSI:
// the program converts its texts with it explicitly.
void checkCodePage()
{
    // "Привет, ёЁ №" in Windows-1251.
    const std::string_view cp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2, \xB8\xA8 \xB9";
    const std::wstring_view unicode = L"Привет, ёЁ №";
    std::wstring wide(cp1251.size(), L'\0');
    const int wideLength = MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, cp1251.data(),
        static_cast<int>(cp1251.size()), wide.data(), static_cast<int>(wide.size()));
    wide.resize(wideLength > 0 ? static_cast<std::size_t>(wideLength) : 0);
    expect(wide == unicode, "Windows-1251 does not decode to the expected text");

    std::string back(unicode.size(), '\0');
    BOOL lossy = FALSE;
    const int backLength = WideCharToMultiByte(1251, 0, unicode.data(), static_cast<int>(unicode.size()),
        back.data(), static_cast<int>(back.size()), nullptr, &lossy);
    back.resize(backLength > 0 ? static_cast<std::size_t>(backLength) : 0);
    expect(back == cp1251 && !lossy, "the text does not encode back to the same Windows-1251 bytes");
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "exit")
        return std::atoi(std::string(arguments[1]).c_str());
    if (arguments.size() == 1 && arguments[0] == "throw")
        fail("nothing catches this");
    if (!arguments.empty()) {
        std::fprintf(stderr, "usage: runtime-check [exit N | throw]\n");
        return 2;
    }

    checkThreads();
    checkExceptions();
    checkCodePage();
    return failures == 0 ? 0 : 1;
}
