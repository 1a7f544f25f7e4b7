// The program's life: title, main window, About box created hidden, the event
// loop, and the exit status.
#pragma once

namespace vcl {
class TApplication;
}

int RunDictionary(vcl::TApplication& application);
