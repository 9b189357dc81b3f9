/*
 * Walks a list of nodes by index, the completion of one starting the next, and finishes past the
 * end of the list. Frame calls go to the running node alone. A generation number captured by each
 * completion callback ties it to the set of nodes it was made for; a reset and a disposal both
 * raise it, so late completions are ignored.
 */
#include "client/utils/process/specific/ProcessBundleSequential.h"

#include <utility>

namespace tl {

Ref<ProcessBundleSequential> ProcessBundleSequential::Register(const Ref<BaseEnqueableProcess>& node) {
    if (node) {
        mNodes.push_back(node);
    }
    return Ref<ProcessBundleSequential>(this);
}

void ProcessBundleSequential::onExecute() {
    mIndex = -1;
    advance();
}

void ProcessBundleSequential::advance() {
    Ref<ProcessBundleSequential> self(this);
    ++mIndex;
    // With two nodes, index 2 ends the group; with none, index 0 already does. The size is read at
    // each step, so a node registered while the group runs is still reached.
    if (mIndex >= static_cast<int32_t>(mNodes.size())) {
        mRunning = nullptr;
        Finish();
        return;
    }
    mRunning = mNodes[mIndex];
    Ref<BaseEnqueableProcess> node = mRunning;
    const uint32_t generation = mGeneration;
    node->execute([weakSelf = Weak<ProcessBundleSequential>(self), generation](const Ref<IProcess>&) {
        Ref<ProcessBundleSequential> group = weakSelf.lock();
        if (group && !group->mDone && group->mGeneration == generation) {
            group->mRunning = nullptr;
            group->advance();
        }
    });
}

void ProcessBundleSequential::Reset() {
    Ref<ProcessBundleSequential> self(this);
    // Raised before the old nodes are disposed, so that one that reports completion during its
    // disposal fails the check: a callback made under generation 0 is ignored once the field is 1.
    ++mGeneration;
    disposeNodes();
    mIndex = -1;
    mRunning = nullptr;
    OnReset();
    advance();
}

void ProcessBundleSequential::OnReset() {}

void ProcessBundleSequential::Update(double time, double deltaTime) {
    if (Ref<BaseEnqueableProcess> node = mRunning) {
        node->Update(time, deltaTime);
    }
}

void ProcessBundleSequential::LateUpdate(double time, double deltaTime) {
    if (Ref<BaseEnqueableProcess> node = mRunning) {
        node->LateUpdate(time, deltaTime);
    }
}

void ProcessBundleSequential::disposeNodes() {
    std::vector<Ref<BaseEnqueableProcess>> nodes = std::move(mNodes);
    mNodes.clear();
    for (const Ref<BaseEnqueableProcess>& node : nodes) {
        node->dispose();
    }
}

void ProcessBundleSequential::dispose() {
    BaseEnqueableProcess::dispose();
    ++mGeneration;
    mRunning = nullptr;
    disposeNodes();
}

}  // namespace tl
