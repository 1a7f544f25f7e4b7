// slang-check [FOLDER]: checks the dictionary's section files the way the
// program reads them; --help explains the verdicts.
#include "Checker.h"

#include <iostream>

int main(int argc, char** argv) {
    return slangcheck::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
