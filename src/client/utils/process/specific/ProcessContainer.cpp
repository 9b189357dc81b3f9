/*
 * Runs an enter callback, then hands over to the inner node that the callback may have set, and
 * finishes when that node does, or at once if there is none. The callback receives the container
 * itself, so the node can be chosen at the moment the step starts.
 */
#include "client/utils/process/specific/ProcessContainer.h"

#include <utility>

namespace tl {

ProcessContainer::ProcessContainer(EnterCallback enterCallback, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mEnterCallback(std::move(enterCallback)) {}

void ProcessContainer::SetNode(const Ref<BaseEnqueableProcess>& node) {
    mNode = node;
}

std::string ProcessContainer::toString() const {
    std::string text = describe("Node Container - ");
    if (mNode) {
        text += " - " + mNode->toString();
    }
    return text;
}

void ProcessContainer::onExecute() {
    Ref<ProcessContainer> self(this);
    // A copy, because the callback may dispose this container while it runs, and dispose clears
    // the field.
    if (EnterCallback enter = mEnterCallback) {
        enter(self);
    }
    if (mDisposed) {
        return;  // the enter callback ended the run, by disposing the queue
    }
    if (Ref<BaseEnqueableProcess> node = mNode) {
        node->execute([weakSelf = Weak<ProcessContainer>(self)](const Ref<IProcess>&) {
            if (Ref<ProcessContainer> container = weakSelf.lock()) {
                container->onInnerFinished();
            }
        });
        return;
    }
    Finish();
}

void ProcessContainer::onInnerFinished() {
    if (!mDone) {
        Finish();
    }
}

void ProcessContainer::dispose() {
    BaseEnqueableProcess::dispose();
    mEnterCallback = nullptr;
    // Emptied before the node is disposed, so that a nested dispose finds no inner node left.
    if (Ref<BaseEnqueableProcess> node = std::exchange(mNode, nullptr)) {
        node->dispose();
    }
}

}  // namespace tl
