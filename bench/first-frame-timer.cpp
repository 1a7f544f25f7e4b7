// Launches a program that reports its first frame (see FirstFrameReport.h),
// and so ends, and prints on one line: the milliseconds from launch to that
// frame, the program's peak resident memory in KiB, and the processor time it
// used in milliseconds (which, unlike the first, other load barely changes).
// A report with the program's clock ("first-frame NANOSECONDS") counts by
// that clock; a bare "first-frame", as a program under Wine writes it, counts
// when it arrives.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

int fail(const char* what) {
    std::fprintf(stderr, "first-frame-timer: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return fail("usage: first-frame-timer PROGRAM [ARGUMENT...]");
    int output[2];
    if (::pipe(output) != 0) return fail("no pipe");
    ::setenv("KVARZEL_REPORT_FIRST_FRAME", "1", 1);

    const long long launched = monotonicNanoseconds();
    const pid_t child = ::fork();
    if (child < 0) return fail("cannot fork");
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        ::execv(argv[1], argv + 1);
        std::perror(argv[1]);
        std::_Exit(127);
    }
    ::close(output[1]);

    std::string printed;
    long long arrived = 0;
    char chunk[256];
    for (;;) {
        const ssize_t got = ::read(output[0], chunk, sizeof chunk);
        if (got > 0) printed.append(chunk, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR) break;
        if (!arrived && printed.find("first-frame") != std::string::npos) arrived = monotonicNanoseconds();
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) return fail("lost the program");

    const std::size_t report = printed.find("first-frame");
    if (report == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return fail("the program ended without reporting a first frame");
    const std::size_t clock = report + std::strlen("first-frame");
    const bool withClock = clock < printed.size() && printed[clock] == ' ';
    const long long painted = withClock ? std::atoll(printed.c_str() + clock + 1) : arrived;
    const auto milliseconds = [](timeval time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
    std::printf("%.3f %ld %.3f\n", static_cast<double>(painted - launched) / 1e6, usage.ru_maxrss,
                milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    return 0;
}
