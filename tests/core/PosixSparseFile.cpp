/*
 * Creates or empties the file, then extends it to size with resize_file, writing no bytes.
 */
#include "SparseFile.h"

#include <fstream>

void makeSparseFile(const std::filesystem::path& name, std::uint64_t size) {
    std::ofstream{name};
    std::filesystem::resize_file(name, size);
}
