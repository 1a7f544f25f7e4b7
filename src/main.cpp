// The dictionary's entry point.
#include "Program.h"

#include <vcl/Application.h>

int main(int argc, char** argv) {
    vcl::TApplication application(argc, argv);
    return RunDictionary(application);
}
