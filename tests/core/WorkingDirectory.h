// A fresh temporary working directory for the duration of a test, since the
// program opens its files by bare name.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

class ScratchWorkingDirectory {
public:
    ScratchWorkingDirectory() : previous_(std::filesystem::current_path()) {
        char pattern[] = "/tmp/kvarzel-test-XXXXXX";
        path_ = ::mkdtemp(pattern);
        std::filesystem::current_path(path_);
    }
    ~ScratchWorkingDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& path() const { return path_; }

    static void write(const std::string& name, std::string_view bytes) {
        std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
