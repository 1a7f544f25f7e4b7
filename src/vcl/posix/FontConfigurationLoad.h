// Reads the desktop's font configuration on a second thread while the
// toolkit starts: reading it takes some ten milliseconds, the toolkit's own
// start-up needs no fonts, and the first text drawn would otherwise wait for
// it. The configuration is shared by the whole process; the load is over
// (joined) when this object goes, before anything draws text.
#pragma once

#include <thread>

namespace vcl::posix {

class FontConfigurationLoad {
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

private:
    std::thread loader_;
};

}  // namespace vcl::posix
