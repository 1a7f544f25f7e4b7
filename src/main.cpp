// The dictionary's entry point.
#include "Program.h"

#include <vcl/Application.h>

#include <cstdio>

int main(int argc, char** argv) {
    // An ENoDisplay thrown while the application is made or run is printed on stderr and ends with
    // status 1; other exceptions pass out of main.
    try {
        vcl::TApplication application(argc, argv);
        return RunDictionary(application);
    } catch (const vcl::ENoDisplay& missing) {
        std::fprintf(stderr,
                     "%s, so the dictionary cannot show its window; run it under a virtual display instead, for "
                     "example: xvfb-run -a ./slang-dictionary\n",
                     missing.Message().c_str());
        return 1;
    }
}
