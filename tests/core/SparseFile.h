// A file of a given size that takes next to no room on disk, made the way
// the platform allows: a reader must measure it, never read it.
#pragma once

#include <cstdint>
#include <filesystem>

void makeSparseFile(const std::filesystem::path& name, std::uint64_t size);
