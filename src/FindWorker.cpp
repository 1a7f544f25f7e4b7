/*
 * One find runs at a time on the worker thread: Request swaps in the newest text and stops the
 * running find, and the loop finds that text unlocked and hands its result on.
 */
#include "FindWorker.h"

namespace dictionary {

FindWorker::FindWorker(std::size_t limit, ResultHandler handler)
    : limit_(limit), handler_(std::move(handler)), thread_([this](std::stop_token stop) { run(stop); }) {}

// The thread is asked to stop, stops the find it runs, and is joined before
// the finder goes.
FindWorker::~FindWorker() {
    thread_.request_stop();
    thread_.join();
}

std::uint64_t FindWorker::Request(std::string text) {
    const std::lock_guard lock(mutex_);
    text_ = std::move(text);
    running_.request_stop();
    wake_.notify_one();
    return ++requested_;
}

void FindWorker::run(std::stop_token stop) {
    for (;;) {
        std::unique_lock lock(mutex_);
        // False only once the thread is asked to stop, which ends the loop.
        if (!wake_.wait(lock, stop, [this] { return requested_ != taken_; })) return;
        const std::string text = text_;
        // Requests made during a find are taken together: after requests 2 and 3, only 3's text is
        // found.
        const std::uint64_t request = taken_ = requested_;
        std::stop_source find;
        running_ = find;
        lock.unlock();
        const std::stop_callback ending(stop, [find]() mutable { find.request_stop(); });
        if (std::optional<FindResult> result = finder_.find(text, limit_, find.get_token()))
            handler_(request, std::move(*result));
    }
}

}  // namespace dictionary
