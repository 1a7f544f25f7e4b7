#include "../FileReader.h"

#include "../Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {

namespace {

// Owns an open file descriptor; closing also drops its lock.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

AnsiString readWholeFile(const AnsiString& fileName, std::uint64_t capacity) {
    // O_NONBLOCK keeps the open itself from waiting on a FIFO or a device. The
    // size is taken under the lock, so a writer cannot change it in between.
    const FileHandle file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::flock(file.get(), LOCK_SH | LOCK_NB) != 0 || ::fstat(file.get(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        throw EFOpenError(fileName);

    const auto size = static_cast<std::uint64_t>(info.st_size);
    AnsiString buffer = fileBuffer(size, capacity);

    std::uint64_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file.get(), buffer.data() + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw EReadError(fileName);
        done += static_cast<std::uint64_t>(got);
    }
    return buffer;
}

std::optional<FileStamp> fileStamp(const AnsiString& fileName) {
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(info.st_size),
                     std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace vcl
