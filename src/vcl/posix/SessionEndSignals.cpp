/*
 * Turns SIGTERM, SIGHUP and SIGINT into one byte written to a socket pair, so the event loop reads
 * the other end and acts outside the handler.
 */
#include "SessionEndSignals.h"

#include <csignal>
#include <initializer_list>
#include <sys/socket.h>
#include <unistd.h>

namespace vcl::posix {

namespace {

int channel[2] = {-1, -1};

void forwardSignal(int) {
    const char signalled = 1;
    [[maybe_unused]] const ssize_t written = ::write(channel[1], &signalled, 1);
}

}  // namespace

int watchSessionEndSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) return -1;
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes interrupted system calls rather than failing them with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
    return channel[0];
}

}  // namespace vcl::posix
