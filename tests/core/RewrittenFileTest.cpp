// A section file rewritten by another program while the dictionary reads it:
// a read gives a text the file really held, or fails as a whole.
#include "WorkingDirectory.h"
#include "vcl/Exceptions.h"
#include "vcl/FileReader.h"

#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// Many reads, since a read only goes wrong when it falls into a short window
// of the writer's.
constexpr int kReads = 50000;
constexpr std::uint64_t kCapacity = 1u << 20;

// Rewrites the file in place, again and again until stopped: truncated, then
// written a few bytes at a time, each time the next of `versions`.
class Rewriter {
public:
    Rewriter(std::string name, std::vector<std::string> versions, bool locking)
        : thread_([this, name = std::move(name), versions = std::move(versions), locking] {
              for (std::size_t round = 0; !stop_; ++round) {
                  const std::string& bytes = versions[round % versions.size()];
                  const int fd = ::open(name.c_str(), O_WRONLY);
                  if (locking) ::flock(fd, LOCK_EX);
                  EXPECT_EQ(::ftruncate(fd, 0), 0);
                  for (std::size_t done = 0; done < bytes.size(); done += kChunk)
                      EXPECT_GT(::write(fd, bytes.data() + done, std::min(kChunk, bytes.size() - done)), 0);
                  ::close(fd);
              }
          }) {}
    ~Rewriter() {
        stop_ = true;
        thread_.join();
    }

private:
    static constexpr std::size_t kChunk = 64;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace

TEST(RewrittenFile, AWriterHoldingTheLockIsNeverSeenHalfWay) {
    ScratchWorkingDirectory dir;
    const std::string shorter(300, 'a');
    const std::string longer(500, 'b');
    ScratchWorkingDirectory::write("00001.Z", shorter);
    const Rewriter writer("00001.Z", {shorter, longer}, true);
    for (int i = 0; i < kReads; ++i) {
        try {
            const vcl::AnsiString text = vcl::readWholeFile("00001.Z", kCapacity);
            ASSERT_TRUE(text == shorter || text == longer) << "read " << i << " gave " << text.size() << " bytes";
        } catch (const vcl::EFOpenError&) {
            // The writer held the lock.
        }
    }
}

TEST(RewrittenFile, AnUnlockedRewriteGivesTheWholeFileOrAReadFailure) {
    ScratchWorkingDirectory dir;
    std::string content;
    for (int line = 0; line < 20; ++line) content += "line " + std::to_string(line) + "\r\n";
    ScratchWorkingDirectory::write("00001.Z", content);
    const Rewriter writer("00001.Z", {content}, false);
    for (int i = 0; i < kReads; ++i) {
        try {
            const vcl::AnsiString text = vcl::readWholeFile("00001.Z", kCapacity);
            // What the file held when it was opened: all of it, or the part
            // written so far.
            ASSERT_TRUE(content.starts_with(text)) << "read " << i << " gave " << text.size() << " bytes";
        } catch (const vcl::EReadError& failure) {
            EXPECT_EQ(failure.Message(), "Cannot read file 00001.Z to its end");
        }
    }
}
