// Finding on a thread of its own, so that the window never waits for a find:
// each new text asks for a find, a find still running for an older text
// stops, and only the newest text's result is handed on.
#pragma once

#include "WordFinder.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace dictionary {

class FindWorker {
public:
    // Called on the worker's thread with a request's number and its result.
    using ResultHandler = std::function<void(std::uint64_t request, FindResult result)>;

    // Results list at most `limit` matches.
    FindWorker(std::size_t limit, ResultHandler handler);
    ~FindWorker();
    FindWorker(const FindWorker&) = delete;
    FindWorker& operator=(const FindWorker&) = delete;

    // Asks for `text` (Windows-1251) to be found, instead of any text asked
    // for before; returns the request's number, which grows with each call.
    std::uint64_t Request(std::string text);

private:
    void run(std::stop_token stop);

    const std::size_t limit_;
    const ResultHandler handler_;
    WordFinder finder_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::string text_;
    std::uint64_t requested_ = 0;
    std::uint64_t taken_ = 0;
    std::stop_source running_;
    // Last, so that the thread starts once everything above is made.
    std::jthread thread_;
};

}  // namespace dictionary
