/*
 * Checks how process nodes are combined: parallel and sequential groups, a container around one
 * node, a signal wait and a callback inside a queue. ManualNode stands in for real work and counts
 * its runs and disposals, while FinishProbe counts how often a group reports its end. A test
 * registers nodes, executes the group, then finishes nodes by hand in a chosen order and reads the
 * counts after each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CustomSignal.h"
#include "client/utils/process/BaseEnqueableProcess.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessBundle.h"
#include "client/utils/process/specific/ProcessBundleSequential.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessContainer.h"
#include "client/utils/process/specific/ProcessSignalWithArgument.h"

namespace tl {
namespace {

/// A node that finishes when told, or at once.
class ManualNode : public BaseEnqueableProcess {
public:
    // With atOnce the node finishes inside its own execution, which tests groups whose nodes end
    // while the group is still starting them.
    explicit ManualNode(bool atOnce = false) : mAtOnce(atOnce) {}
    void finishNow() { Finish(); }
    void dispose() override {
        // Counted on each call, before the base class runs, so repeated disposals show up too.
        ++pDisposeCalls;
        BaseEnqueableProcess::dispose();
    }
    int pExecutes = 0;
    int pDisposeCalls = 0;

protected:
    void onExecute() override {
        ++pExecutes;
        if (mAtOnce) {
            Finish();
        }
    }

private:
    bool mAtOnce;
};

struct FinishProbe {
    int finished = 0;
    ProcessFinishCallback callback() {
        // The callback holds a bare pointer to the probe, so the probe has to outlive the process
        // it is given to.
        return [this](const Ref<IProcess>&) {
            ++finished;
        };
    }
};

// With no node to wait for, a group must report its end itself, or whatever waits on it would
// hang.
TEST(ProcessGroups, EmptyGroupsFinishWhenExecuted) {
    FinishProbe parallel;
    New<ProcessBundle>()->execute(parallel.callback());
    FinishProbe sequential;
    New<ProcessBundleSequential>()->execute(sequential.callback());
    EXPECT_EQ(parallel.finished, 1);
    EXPECT_EQ(sequential.finished, 1);
}

TEST(ProcessGroups, ParallelGroupRunsAllAndFinishesAfterTheLast) {
    auto bundle = New<ProcessBundle>();
    auto a = New<ManualNode>();
    auto b = New<ManualNode>();
    // Register returns the group, which allows the chained calls.
    bundle->Register(a)->Register(b);
    FinishProbe probe;
    bundle->execute(probe.callback());
    EXPECT_EQ(a->pExecutes, 1);
    EXPECT_EQ(b->pExecutes, 1);
    auto late = New<ManualNode>();
    bundle->Register(late);  // after the start: never run
    // The nodes finish in the reverse of their registration, showing that the group waits for the
    // number still open and not for a particular node.
    b->finishNow();
    EXPECT_EQ(probe.finished, 0);
    a->finishNow();
    EXPECT_EQ(probe.finished, 1);
    EXPECT_EQ(late->pExecutes, 0);
    // At least one, since a finished node may be disposed more than once.
    EXPECT_GE(a->pDisposeCalls, 1);
}

TEST(ProcessGroups, ParallelGroupSignalsEachNodeThatFinishesBeforeTheLast) {
    auto bundle = New<ProcessBundle>();
    std::vector<Ref<ManualNode>> nodes = {New<ManualNode>(), New<ManualNode>(true), New<ManualNode>()};
    for (const Ref<ManualNode>& node : nodes) {
        bundle->Register(node);
    }
    EXPECT_EQ(bundle->nodeCount(), 3);
    int signalled = 0;
    bundle->nodeDone()->add([&signalled] { ++signalled; });
    FinishProbe probe;
    // The node that finishes at once does so inside the group's start.
    bundle->execute(probe.callback());
    // One signal already: the middle node ended within execute, so the listener had to be added
    // before it.
    EXPECT_EQ(signalled, 1);
    nodes[2]->finishNow();
    EXPECT_EQ(signalled, 2);
    EXPECT_EQ(probe.finished, 0);
    // The last node's end is the group's own: the group's steps add up to its nodes.
    nodes[0]->finishNow();
    EXPECT_EQ(signalled, 2);
    EXPECT_EQ(probe.finished, 1);
}

TEST(ProcessGroups, ParallelGroupOfImmediateNodesFinishesInsideExecute) {
    auto bundle = New<ProcessBundle>();
    auto a = New<ManualNode>(true);
    auto b = New<ManualNode>(true);
    bundle->Register(a)->Register(b);
    FinishProbe probe;
    bundle->execute(probe.callback());
    // Both nodes end during the start loop, yet the group reports once, and the second node is
    // still run.
    EXPECT_EQ(probe.finished, 1);
    EXPECT_EQ(a->pExecutes, 1);
    EXPECT_EQ(b->pExecutes, 1);
}

TEST(ProcessGroups, DisposingAnUnrunParallelGroupDisposesItsNodes) {
    auto bundle = New<ProcessBundle>();
    auto a = New<ManualNode>();
    bundle->Register(a);
    // Nodes belong to their group from registration on, so an unused group still releases them.
    bundle->dispose();
    EXPECT_EQ(a->pDisposeCalls, 1);
    EXPECT_EQ(a->pExecutes, 0);
}

TEST(ProcessGroups, SequentialGroupRunsInTurnAndResetStartsOver) {
    auto group = New<ProcessBundleSequential>();
    auto a = New<ManualNode>();
    auto b = New<ManualNode>();
    group->Register(a)->Register(b);
    FinishProbe probe;
    group->execute(probe.callback());
    // The second node waits for the first to finish, unlike in the parallel group.
    EXPECT_EQ(a->pExecutes, 1);
    EXPECT_EQ(b->pExecutes, 0);
    group->Reset();  // no OnReset override: the emptied group finishes
    EXPECT_EQ(a->pDisposeCalls, 1);
    EXPECT_EQ(probe.finished, 1);
    // Finishing a node that Reset has dropped must neither start the next one nor report a second
    // end.
    a->finishNow();  // a node of the old set reaches nothing
    EXPECT_EQ(b->pExecutes, 0);
}

TEST(ProcessContainer, RunsTheNodeSetByTheEnterCallbackOrFinishesAtOnce) {
    auto inner = New<ManualNode>();
    // The inner node is supplied when the container is entered, so it can be chosen at the last
    // moment.
    auto withNode =
        New<ProcessContainer>([inner](const Ref<ProcessContainer>& container) { container->SetNode(inner); });
    FinishProbe probe;
    withNode->execute(probe.callback());
    EXPECT_EQ(inner->pExecutes, 1);
    EXPECT_EQ(probe.finished, 0);
    inner->finishNow();
    EXPECT_EQ(probe.finished, 1);

    FinishProbe empty;
    // A callback that sets no node leaves nothing to wait for, and the container finishes at once.
    New<ProcessContainer>([](const Ref<ProcessContainer>&) {})->execute(empty.callback());
    EXPECT_EQ(empty.finished, 1);

    auto preset = New<ProcessContainer>();
    auto presetInner = New<ManualNode>(true);
    // Without a callback, a node set before execute is run instead.
    preset->SetNode(presetInner);
    FinishProbe presetProbe;
    preset->execute(presetProbe.callback());
    EXPECT_EQ(presetProbe.finished, 1);
    EXPECT_EQ(preset->toString(), "Node Container - No Name");  // disposed: the inner node is gone
}

TEST(ProcessContainer, PassesNoFrameCallsSoADelayInsideNeverEnds) {
    auto delay = New<ProcessDelay>(10.0);
    auto container = New<ProcessContainer>();
    container->SetNode(delay);
    FinishProbe probe;
    container->execute(probe.callback());
    for (int frame = 0; frame < 10; ++frame) {
        // The container's own updates add up to 1000, but none of it reaches the delay. A node
        // that needs frame calls cannot end in here.
        container->Update(0, 100);
    }
    EXPECT_EQ(probe.finished, 0);
}

TEST(ProcessSignalWithArgument, FinishesOnTheFirstDispatchAfterExecute) {
    auto signal = New<CustomSignal<int>>();
    auto node = New<ProcessSignalWithArgument<int>>(signal, "KT_WAIT");
    EXPECT_EQ(node->toString(), "Signal Node - KT_WAIT");
    // Dispatched before execute, when the node is not listening yet. It is not remembered, so the
    // count is still zero after execute.
    signal->dispatch(1);
    FinishProbe probe;
    node->execute(probe.callback());
    EXPECT_EQ(probe.finished, 0);
    signal->dispatch(2);
    EXPECT_EQ(probe.finished, 1);
    // The node takes its listener off once it has finished, so the third dispatch finds nobody.
    EXPECT_EQ(signal->count(), 0);
    signal->dispatch(3);
    EXPECT_EQ(probe.finished, 1);
}

TEST(ProcessCallback, CallbackThatDisposesItsQueueLeavesTheCompletionUncalled) {
    auto queue = New<ProcessQueue>();
    bool completed = false;
    // The queue holds the callback's node, so a strong reference captured here would form a cycle
    // and keep both alive.
    Weak<ProcessQueue> weak(queue);
    queue->Register(New<ProcessCallback>([weak] {
        if (Ref<ProcessQueue> q = weak.lock()) {
            q->Dispose();
        }
    }));
    // Start runs the callback at once, and the queue is disposed from inside its own node. It must
    // then stop without calling the completion.
    queue->Start([&] { completed = true; });
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace tl
