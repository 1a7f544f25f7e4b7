// A fresh temporary working directory for the duration of a test, since the
// program opens its files by bare name. Its name starts with the prefix
// given, which may hold any letter the file system takes.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

class ScratchWorkingDirectory {
public:
    explicit ScratchWorkingDirectory(const std::filesystem::path& prefix = "kvarzel-test-")
        : previous_(std::filesystem::current_path()) {
        // A name no one else holds: the folder is ours only if this call made it.
        std::random_device random;
        do {
            path_ = std::filesystem::temp_directory_path() / prefix;
            path_ += std::to_string(random());
        } while (!std::filesystem::create_directory(path_));
        std::filesystem::current_path(path_);
    }
    ~ScratchWorkingDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& path() const { return path_; }

    static void write(const std::filesystem::path& name, std::string_view bytes) {
        std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
