/*
 * Drives a list of nodes by a chain of callbacks: `Start` resets the counters and calls `advance`,
 * which executes one node, and that node's finish callback calls `advance` again until the index
 * reaches the node count. Listeners, nodes and callbacks may dispose or restart the queue from
 * inside these calls, so `advance` compares its saved run number with `mRun` after calling out and
 * stops when they differ.
 */
#include "client/utils/process/ProcessQueue.h"

#include <algorithm>

namespace tl {

ProcessQueue::ProcessQueue(bool disposeAfterFinish) : mDisposeAfterFinish(disposeAfterFinish) {}

void ProcessQueue::Register(const Ref<IProcess>& node) {
    if (!node) {
        return;
    }
    mNodes.push_back(node);
    if (mRunning) {
        mNodeCount = static_cast<int32_t>(mNodes.size());  // a node added during the run runs after the others
    }
}

void ProcessQueue::RegisterAt(const Ref<IProcess>& node) {
    // The node count and current index stay as they are, so an insertion during a run would shift
    // the nodes under the index.
    if (node) {
        mNodes.insert(mNodes.begin(), node);
    }
}

void ProcessQueue::Start(const Callback<void()>& callback) {
    mCallback = callback;
    mDisposed = false;
    mNodeCount = static_cast<int32_t>(mNodes.size());
    mCurrentIndex = -1;
    mRunning = true;
    ++mRun;
    advance();
}

void ProcessQueue::advance() {
    Ref<ProcessQueue> self(this);
    ++mCurrentIndex;
    mCurrentNode = mCurrentIndex < mNodeCount ? mNodes[mCurrentIndex] : nullptr;
    const uint32_t run = mRun;
    // At index 0 nothing has finished yet. With three nodes `advance` runs for indexes 0 to 3 and
    // reports at 1, 2 and 3.
    if (mCurrentIndex != 0) {
        CommunicateProcessDone();
        if (run != mRun) {
            return;  // a listener disposed or restarted the queue
        }
    }
    if (mCurrentNode) {
        Ref<IProcess> node = mCurrentNode;
        const int32_t index = mCurrentIndex;
        // The callback holds the queue, so a queue that nobody else holds lives until its node finishes; the
        // node drops the callback when it finishes or is disposed, which ends the cycle.
        node->execute(
            [queue = self, run, index](const Ref<IProcess>& finished) {
                // The index check makes a second finish call from the same node harmless, since
                // the first one has already moved the queue on.
                if (queue->mRun == run && queue->mCurrentIndex == index) {
                    queue->onNodeFinished(finished);
                }
            },
            self);
        // A node may finish inside `execute`, in which case nested calls have already run the rest
        // of the queue; nothing may follow here.
        return;
    }
    mRunning = false;
    OnComplete();
    if (run != mRun) {
        return;
    }
    // Emptied before the call, so that a callback which starts the queue again keeps the new
    // callback it sets.
    Callback<void()> callback = std::exchange(mCallback, nullptr);
    if (callback) {
        callback();
    }
    if (run == mRun && mDisposeAfterFinish) {
        Dispose();
    }
}

void ProcessQueue::onNodeFinished(const Ref<IProcess>&) {
    advance();
}

void ProcessQueue::Update(double time, double deltaTime) {
    if (Ref<IProcess> node = mCurrentNode) {
        node->Update(time, deltaTime);
    }
}

void ProcessQueue::LateUpdate(double time, double deltaTime) {
    if (Ref<IProcess> node = mCurrentNode) {
        node->LateUpdate(time, deltaTime);
    }
}

void ProcessQueue::CommunicateProcessDone() {
    if (mProcessDone && mProcessDone->count() > 0) {
        // A listener may dispose the queue, which clears the member; the local reference keeps the
        // signal alive during the dispatch.
        Ref<CustomSignal<>> signal = mProcessDone;
        signal->dispatch();
    }
}

void ProcessQueue::Dispose() {
    Ref<ProcessQueue> self(this);
    ++mRun;
    mDisposed = true;
    mRunning = false;
    if (Ref<CustomSignal<>> signal = std::exchange(mProcessDone, nullptr)) {
        CustomSignal<>::releaseSignal(signal);
    }
    // The nodes move to a local list and the state is reset first, so a node whose disposal calls
    // back into the queue cannot disturb the loop.
    std::vector<Ref<IProcess>> nodes = std::move(mNodes);
    mNodes.clear();
    mCurrentNode = nullptr;
    mNodeCount = 0;
    mCurrentIndex = 0;
    mCallback = nullptr;
    for (const Ref<IProcess>& node : nodes) {
        node->dispose();
    }
}

double ProcessQueue::progress() const {
    if (mNodeCount <= 0) {
        return 0.0;
    }
    double sum = 0.0;
    const auto counted = std::min<size_t>(static_cast<size_t>(mNodeCount), mNodes.size());
    for (size_t index = 0; index < counted; ++index) {
        sum += mNodes[index]->progress();
    }
    // With four nodes, two finished and the third half done, this gives 2.5 / 4 = 0.625.
    return std::clamp(sum / mNodeCount, 0.0, 1.0);
}

std::string ProcessQueue::currentMessage() const {
    return mCurrentNode ? mCurrentNode->loadingMessageId() : std::string();
}

const Ref<CustomSignal<>>& ProcessQueue::processDone() {
    if (!mProcessDone) {
        mProcessDone = CustomSignal<>::getSignal();
    }
    return mProcessDone;
}

void ProcessQueue::OnComplete() {}

}  // namespace tl
