// The desktop session ends for a process with SIGTERM, SIGHUP or SIGINT. The
// handler only writes a byte to a socket; the event loop watches the other
// end and does the rest outside the signal.
#pragma once

namespace vcl::posix {

// Installs the handlers; the descriptor that becomes readable once the
// session ends, or -1 when the socket cannot be made (the signals then keep
// their default action).
int watchSessionEndSignals();

}  // namespace vcl::posix
