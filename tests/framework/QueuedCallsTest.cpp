// Calls queued from other threads for the window's thread: one wake for those
// waiting together, run in order as handlers, none once the program ends.
#include "FrameworkFixture.h"

#include "vcl/Threads.h"

#include <thread>

namespace {

// No fixture of its own is needed; the inherited application and fake widgets suffice.
class QueuedCallsTest : public FrameworkTest {};

// Five calls are queued from a worker, and the fourth throws. None runs until runQueuedCalls on
// this thread. Then they run in queue order, the failure becomes a message, and the call after it
// still runs.
TEST_F(QueuedCallsTest, CallsFromOtherThreadsRunInOrderOnTheWindowsThreadAsHandlers) {
    application.SetTitle("Title");
    std::vector<int> ran;
    std::thread worker([&ran] {
        for (int i = 0; i < 3; ++i) vcl::TThread::Queue([&ran, i] { ran.push_back(i); });
        vcl::TThread::Queue([] { throw vcl::Exception("Search failed"); });
        vcl::TThread::Queue([&ran] { ran.push_back(9); });
    });
    worker.join();
    EXPECT_EQ(widgets().wakes, 1) << "one wake for the calls waiting together";
    EXPECT_TRUE(ran.empty()) << "nothing runs on the queuing thread";
    vcl::runQueuedCalls();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 9}));
    EXPECT_EQ(journaled("message"), std::vector<std::string>{"message Title: Search failed."});

    // The queue was emptied, so this call needs a new wake, bringing the count to 2.
    vcl::TThread::Queue([&ran] { ran.push_back(10); });
    EXPECT_EQ(widgets().wakes, 2) << "a call after the queue was emptied wakes the thread again";
}

// The call queued before Run is dropped when the program ends. The call queued after Run neither
// runs nor wakes the thread, so the single wake is the first call's.
TEST_F(QueuedCallsTest, CallsStillWaitingOrQueuedOnceTheProgramEndsNeverRun) {
    MainForm* form = nullptr;
    application.CreateForm(form);
    bool ran = false;
    vcl::TThread::Queue([&ran] { ran = true; });
    application.Run();
    vcl::TThread::Queue([&ran] { ran = true; });
    vcl::runQueuedCalls();
    EXPECT_FALSE(ran);
    EXPECT_EQ(widgets().wakes, 1);
}

}  // namespace
