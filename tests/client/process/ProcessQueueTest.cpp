/*
 * Drives queues of nodes through their whole life without a frame loop or a server. A test
 * registers nodes, calls Start() and then lets them end in one of three ways: inside their own
 * execution, by a call from the test, or through Update() feeding them time. What ran is read from
 * a shared log of "run x" entries, and what the queue reports from its signal, its counters and
 * its completion callback. Many cases turn on lifetime: who still holds the queue or a node when
 * it finishes, and whether Dispose() came first. The last tests run delays and descriptions on
 * nodes outside a queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/utils/process/BaseEnqueableProcess.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"

namespace tl {
namespace {

// Chosen so that a delay of 100 ms falls between two frames: five frames make 83.335 ms, six make
// 100.002 ms.
constexpr double FRAME_MS = 16.667;

/// A node that records what happens to it and finishes when told (or at once).
class RecordingNode : public BaseEnqueableProcess {
public:
    RecordingNode(std::vector<std::string>* log, std::string name, bool finishAtOnce, std::string loadingId = {})
        : BaseEnqueableProcess(std::move(loadingId)), mLog(log), mName(std::move(name)), mAtOnce(finishAtOnce) {}

    // Opens the protected Finish() to the tests, so that a node can end after Start() has
    // returned, end twice, or end after its queue was disposed.
    void finishNow() { Finish(); }
    // Counts the call, then forwards it: without the base call the node would be counted as
    // disposed but not be disposed.
    void dispose() override {
        ++pDisposeCalls;
        BaseEnqueableProcess::dispose();
    }
    int pDisposeCalls = 0;

protected:
    // The entry is written before Finish(), because finishing can start the next node before the
    // call returns; written afterwards, the log could show the nodes in the wrong order.
    void onExecute() override {
        mLog->push_back("run " + mName);
        if (mAtOnce) {
            Finish();
        }
    }

private:
    // Not owned. The log has to outlive the node, which is why the tests declare it before the
    // queue and the nodes.
    std::vector<std::string>* mLog;
    std::string mName;
    bool mAtOnce;
};

TEST(ProcessQueue, EmptyQueueCompletesInsideStartWithoutProcessDone) {
    auto queue = New<ProcessQueue>();
    int processDone = 0;
    int completed = 0;
    queue->processDone()->add([&] { ++processDone; });
    queue->Start([&] { ++completed; });
    // No update was sent, so the completion can only have come from inside Start().
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(processDone, 0);
    // A queue built without an argument disposes itself once it has completed; one built with
    // false can be started again.
    EXPECT_TRUE(queue->disposed());
}

TEST(ProcessQueue, ImmediateNodesCompleteInsideStartWithOneProcessDoneEach) {
    std::vector<std::string> log;
    auto queue = New<ProcessQueue>(false);
    for (const char* name : {"a", "b", "c"}) {
        queue->Register(New<RecordingNode>(&log, name, true));
    }
    std::vector<int> seenCurrent;
    // The signal comes after the counter has moved, so the first node reports 1 and not 0. The
    // order is part of what listeners rely on.
    queue->processDone()->add([&] { seenCurrent.push_back(queue->current()); });
    bool completed = false;
    queue->Start([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(log, (std::vector<std::string>{"run a", "run b", "run c"}));
    EXPECT_EQ(seenCurrent, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue->current(), queue->total());
    EXPECT_EQ(queue->currentMessage(), "");
    EXPECT_DOUBLE_EQ(queue->progress(), 1.0);
}

TEST(ProcessQueue, ProgressAndMessageFollowTheRunningNode) {
    std::vector<std::string> log;
    auto queue = New<ProcessQueue>();
    auto first = New<RecordingNode>(&log, "a", false, "KT_A");
    auto second = New<RecordingNode>(&log, "b", false, "KT_B");
    queue->Register(first);
    queue->Register(second);
    queue->Register(New<RecordingNode>(&log, "c", false));
    // Four nodes, so that one finished node gives a progress of 1 / 4 = 0.25.
    queue->Register(New<RecordingNode>(&log, "d", false));
    std::string messageAtProcessDone;
    // The message is copied inside the signal: read after finishNow(), it would not tell whether
    // it changed before or after the listeners were called.
    queue->processDone()->add([&] { messageAtProcessDone = queue->currentMessage(); });
    queue->Start();
    EXPECT_EQ(queue->currentMessage(), "KT_A");
    first->finishNow();
    EXPECT_DOUBLE_EQ(queue->progress(), 0.25);
    EXPECT_EQ(messageAtProcessDone, "KT_B");  // the bar shows the step about to run
    EXPECT_EQ(log.back(), "run b");
    // The second node has not finished, so the test ends the queue itself; c and d never run.
    queue->Dispose();
}

TEST(ProcessQueue, StartPassesItsParametersToTheCallback) {
    auto queue = New<ProcessQueue>();
    int gotA = 0;
    std::string gotB;
    // The wrapper spells out the parameter types. The values that follow it in the call are kept
    // by the queue and handed over on completion, which for an empty queue is still inside
    // Start().
    queue->Start(Callback<void(int, std::string)>([&](int a, std::string b) {
                     gotA = a;
                     gotB = b;
                 }),
                 7, std::string("seven"));
    EXPECT_EQ(gotA, 7);
    EXPECT_EQ(gotB, "seven");
}

TEST(ProcessQueue, RegisterAtRunsFirstAndLosesNothing) {
    std::vector<std::string> log;
    auto queue = New<ProcessQueue>();
    queue->Register(New<RecordingNode>(&log, "a", true));
    // Goes ahead of the node already registered, while the later Register() still appends: p, a,
    // b.
    queue->RegisterAt(New<RecordingNode>(&log, "p", true));
    queue->Register(New<RecordingNode>(&log, "b", true));
    queue->Start();
    EXPECT_EQ(log, (std::vector<std::string>{"run p", "run a", "run b"}));
}

TEST(ProcessQueue, NodeFinishingTwiceAdvancesOnce) {
    std::vector<std::string> log;
    auto queue = New<ProcessQueue>(false);
    auto first = New<RecordingNode>(&log, "a", false);
    queue->Register(first);
    queue->Register(New<RecordingNode>(&log, "b", false));
    queue->Register(New<RecordingNode>(&log, "c", false));
    queue->Start();
    first->finishNow();
    // By now b is running. If the second call counted, current() would be 2 and "run c" would be
    // in the log; the third node is there to make that visible.
    first->finishNow();
    EXPECT_EQ(queue->current(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"run a", "run b"}));
    queue->Dispose();
}

TEST(ProcessQueue, DisposeTwiceOrFromTheCallbackIsHarmless) {
    std::vector<std::string> log;
    auto queue = New<ProcessQueue>();
    auto node = New<RecordingNode>(&log, "a", true);
    queue->Register(node);
    // Disposes the queue while it is still inside its own completion; the call after Start() then
    // meets a queue that is already disposed.
    queue->Start([&] { queue->Dispose(); });
    queue->Dispose();
    EXPECT_TRUE(queue->disposed());
    // At least one, since the number of dispose() calls a node receives is not fixed here.
    EXPECT_GE(node->pDisposeCalls, 1);
}

TEST(ProcessQueue, NodeThatDisposesItsQueueFromFinishStopsItSafely) {
    std::vector<std::string> log;
    auto queue = New<ProcessQueue>();
    bool completed = false;
    // The callback node drops the last outside reference to the queue as well: the queue must survive the call.
    Ref<ProcessQueue>* holder = &queue;
    // The lambda holds the address of the local variable, not a reference to the queue, so that it
    // can empty the variable while the node runs.
    queue->Register(New<ProcessCallback>([holder] {
        // Taken before the holder is emptied, so that Dispose() is called through a live
        // reference.
        Ref<ProcessQueue> q = *holder;
        *holder = nullptr;
        q->Dispose();
    }));
    queue->Register(New<RecordingNode>(&log, "after", true));
    // The test's own reference, needed to read disposed() after the node has set the other
    // variable to null.
    Ref<ProcessQueue> running = queue;
    running->Start([&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(running->disposed());
}

TEST(ProcessQueue, DisposedRunningNodeReachesNothingWhenItFinishesLate) {
    std::vector<std::string> log;
    auto queue = New<ProcessQueue>();
    // Held by the test too, so the node is still there to finish when its queue is gone.
    auto slow = New<RecordingNode>(&log, "slow", false);
    queue->Register(slow);
    queue->Register(New<RecordingNode>(&log, "next", true));
    bool completed = false;
    queue->Start([&] { completed = true; });
    queue->Dispose();
    queue = nullptr;
    slow->finishNow();
    EXPECT_FALSE(completed);
    EXPECT_EQ(log, (std::vector<std::string>{"run slow"}));
}

TEST(ProcessQueue, QueueThatNobodyHoldsRunsOnWhenItsNodeFinishesLater) {
    std::vector<std::string> log;
    auto slow = New<RecordingNode>(&log, "slow", false);
    bool completed = false;
    {
        // This scope holds the test's only reference to the queue, and it ends while the slow node
        // is still running. The running queue has to stay alive without it, or "next" would never
        // run.
        auto queue = New<ProcessQueue>();
        queue->Register(slow);
        queue->Register(New<RecordingNode>(&log, "next", true));
        queue->Start([&] { completed = true; });
    }
    slow->finishNow();
    EXPECT_TRUE(completed);
    EXPECT_EQ(log, (std::vector<std::string>{"run slow", "run next"}));
}

TEST(ProcessQueue, QueueBuiltWithFalseRunsAgain) {
    std::vector<std::string> log;
    auto queue = New<ProcessQueue>(false);
    queue->Register(New<RecordingNode>(&log, "a", true));
    int completed = 0;
    queue->Start([&] { ++completed; });
    // Starts again from the first node, with this call's own callback.
    queue->Start([&] { ++completed; });
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"run a", "run a"}));
}

TEST(ProcessQueue, UpdateGoesToTheCurrentNodeOnly) {
    auto queue = New<ProcessQueue>();
    auto first = New<ProcessDelay>(100.0);
    auto second = New<ProcessDelay>(100.0);
    queue->Register(first);
    queue->Register(second);
    queue->Start();
    for (int frame = 1; frame <= 5; ++frame) {
        // After the fifth frame 83.335 ms have passed, so the first delay must still be waiting.
        queue->Update(frame * FRAME_MS, FRAME_MS);
        EXPECT_TRUE(first->waiting()) << frame;
    }
    queue->Update(6 * FRAME_MS, FRAME_MS);  // 6 x 16.667 > 100
    EXPECT_TRUE(first->done());
    // The second delay was started as the first one ended, with its own 100 ms still ahead. Had it
    // been fed from the beginning, it would be done as well.
    EXPECT_TRUE(second->waiting());
    EXPECT_FALSE(second->done());
    queue->Dispose();
}

/// A delay whose hooks are counted.
class CountingDelay final : public ProcessDelay {
public:
    using ProcessDelay::ProcessDelay;
    int pUpdates = 0;
    int pLateUpdates = 0;
    int pDisposes = 0;

protected:
    // The hooks count without calling the base. The delay still ends on time, so the measuring of
    // time does not live in them.
    void OnUpdate(double, double) override { ++pUpdates; }
    void OnLateUpdate(double, double) override { ++pLateUpdates; }
    void OnDispose() override { ++pDisposes; }
};

TEST(ProcessDelay, ZeroFinishesInsideExecuteAndPositiveNeedsUpdates) {
    auto zero = New<CountingDelay>(0.0);
    bool zeroDone = false;
    zero->execute([&](const Ref<IProcess>&) { zeroDone = true; });
    EXPECT_TRUE(zeroDone);

    auto delay = New<CountingDelay>(100.0);
    int finished = 0;
    delay->execute([&](const Ref<IProcess>&) { ++finished; });
    for (int frame = 0; frame < 5; ++frame) {
        // The first argument stays 0 throughout and the delay still ends on the sixth call, so
        // what it sums is the second argument, the milliseconds since the last frame.
        delay->Update(0, FRAME_MS);
        delay->LateUpdate(0, FRAME_MS);
    }
    EXPECT_EQ(finished, 0);
    // While the delay waits, neither update hook is called.
    EXPECT_EQ(delay->pUpdates, 0);
    EXPECT_EQ(delay->pLateUpdates, 0);
    delay->Update(0, FRAME_MS);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(delay->pUpdates, 1);  // OnUpdate runs once more after OnExecute finished the node
    // Finishing disposes the node by itself, once; the test never calls dispose().
    EXPECT_EQ(delay->pDisposes, 1);
}

TEST(ProcessDelay, NeverUpdatedNeverFinishes) {
    auto queue = New<ProcessQueue>();
    // Even one millisecond does not pass by itself: a delay has no clock of its own and depends on
    // Update().
    auto delay = New<ProcessDelay>(1.0);
    queue->Register(delay);
    bool completed = false;
    queue->Start([&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_FALSE(delay->done());
    queue->Dispose();
}

TEST(BaseEnqueableProcess, DescribesItselfByLoadingKey) {
    EXPECT_EQ(New<BaseEnqueableProcess>()->toString(), "Base Node - No Name");
    EXPECT_EQ(New<BaseEnqueableProcess>("KT_X")->toString(), "Base Node - KT_X");
    // The null callback is never run here, as the node is described but not executed.
    EXPECT_EQ(New<ProcessCallback>(nullptr, "KT_Y")->toString(), "Callback Node - KT_Y");
}

}  // namespace
}  // namespace tl
