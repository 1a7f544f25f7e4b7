/*
 * Hands calls from any thread to the window's thread through one process-wide queue guarded by a
 * mutex. Queue adds a call only while openCallQueue has registered a widget set to wake that
 * thread. runQueuedCalls takes the whole batch, and closeCallQueue unregisters the widget set and
 * drops whatever is waiting.
 */
#include "Threads.h"

#include "Application.h"

#include <mutex>
#include <utility>
#include <vector>

namespace vcl {

namespace {

struct CallQueue {
    std::mutex lock;
    // Null while no application takes calls.
    TWidgetSet* waker = nullptr;
    std::vector<std::function<void()>> waiting;
};

CallQueue& callQueue() {
    static CallQueue queue;
    return queue;
}

}  // namespace

void TThread::Queue(std::function<void()> method) {
    CallQueue& queue = callQueue();
    const std::lock_guard held(queue.lock);
    if (!queue.waker) return;
    queue.waiting.push_back(std::move(method));
    // One wake runs every call waiting then.
    if (queue.waiting.size() == 1) queue.waker->WakeMainThread();
}

void runQueuedCalls() {
    std::vector<std::function<void()>> calls;
    {
        CallQueue& queue = callQueue();
        const std::lock_guard held(queue.lock);
        // The batch is swapped out under the lock and run after the lock is released, so a call
        // may queue another; that call lands in a fresh batch with its own wake.
        calls.swap(queue.waiting);
    }
    for (const std::function<void()>& call : calls) runHandler(call);
}

void openCallQueue(TWidgetSet& widgetSet) {
    CallQueue& queue = callQueue();
    const std::lock_guard held(queue.lock);
    queue.waker = &widgetSet;
}

void closeCallQueue() {
    CallQueue& queue = callQueue();
    const std::lock_guard held(queue.lock);
    queue.waker = nullptr;
    queue.waiting.clear();
}

}  // namespace vcl
