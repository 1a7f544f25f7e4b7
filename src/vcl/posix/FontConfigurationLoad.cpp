#include "FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace vcl::posix {

FontConfigurationLoad::FontConfigurationLoad() {
    try {
        loader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads the configuration when it needs it.
    }
}

FontConfigurationLoad::~FontConfigurationLoad() {
    if (loader_.joinable()) loader_.join();
}

}  // namespace vcl::posix
