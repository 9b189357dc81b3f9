/*
 * Starts its registered nodes in one pass and counts their completions; the count reaching the
 * total taken at the start finishes the group. Frame calls are forwarded to the nodes by index.
 * Disposal empties the list, which the loops and the completion handler take as the sign to stop.
 */
#include "client/utils/process/specific/ProcessBundle.h"

#include <utility>

namespace tl {

Ref<ProcessBundle> ProcessBundle::Register(const Ref<BaseEnqueableProcess>& node) {
    if (node) {
        mNodes.push_back(node);
    }
    return Ref<ProcessBundle>(this);
}

void ProcessBundle::onExecute() {
    Ref<ProcessBundle> self(this);
    // Fixed before the first node starts, because a node may finish inside its own execute: with
    // three nodes, a first one that finishes at once makes 1 of 3 and does not end the group.
    mTotal = static_cast<int32_t>(mNodes.size());
    mFinished = 0;
    if (mTotal == 0) {
        Finish();
        return;
    }
    for (int32_t index = 0; index < mTotal && !mDone; ++index) {
        if (index >= static_cast<int32_t>(mNodes.size())) {
            break;  // disposed while its nodes ran
        }
        Ref<BaseEnqueableProcess> node = mNodes[index];
        node->execute([weakSelf = Weak<ProcessBundle>(self)](const Ref<IProcess>&) {
            if (Ref<ProcessBundle> bundle = weakSelf.lock()) {
                bundle->onNodeFinished();
            }
        });
    }
}

void ProcessBundle::onNodeFinished() {
    if (mDone || mNodes.empty()) {
        return;
    }
    // With three nodes, the first two completions can dispatch the signal and the third finishes
    // the group instead.
    if (++mFinished >= mTotal) {
        Finish();
        return;
    }
    // Tests the field and not the accessor, which would take a signal from the pool even if nobody
    // had asked for one.
    if (mNodeDone && mNodeDone->count() > 0) {
        Ref<ProcessBundle> self(this);
        Ref<CustomSignal<>> signal = mNodeDone;
        signal->dispatch();
    }
}

const Ref<CustomSignal<>>& ProcessBundle::nodeDone() {
    if (!mNodeDone) {
        mNodeDone = CustomSignal<>::getSignal();
    }
    return mNodeDone;
}

void ProcessBundle::Update(double time, double deltaTime) {
    Ref<ProcessBundle> self(this);
    // The size is read again on each pass, because a node's update may dispose the group and empty
    // the list. Nodes registered after the start lie past mTotal and get no frame calls.
    for (int32_t index = 0; index < mTotal && index < static_cast<int32_t>(mNodes.size()); ++index) {
        Ref<BaseEnqueableProcess> node = mNodes[index];
        node->Update(time, deltaTime);
    }
}

void ProcessBundle::LateUpdate(double time, double deltaTime) {
    Ref<ProcessBundle> self(this);
    for (int32_t index = 0; index < mTotal && index < static_cast<int32_t>(mNodes.size()); ++index) {
        Ref<BaseEnqueableProcess> node = mNodes[index];
        node->LateUpdate(time, deltaTime);
    }
}

void ProcessBundle::dispose() {
    BaseEnqueableProcess::dispose();
    if (Ref<CustomSignal<>> signal = std::exchange(mNodeDone, nullptr)) {
        CustomSignal<>::releaseSignal(signal);
    }
    // Moved out first, so that a node that reports back while being disposed finds the group
    // already empty.
    std::vector<Ref<BaseEnqueableProcess>> nodes = std::move(mNodes);
    mNodes.clear();
    for (const Ref<BaseEnqueableProcess>& node : nodes) {
        node->dispose();
    }
}

}  // namespace tl
