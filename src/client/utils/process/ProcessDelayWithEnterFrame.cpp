/*
 * Counts a delay down by the elapsed time of each frame event and then finishes the node,
 * listening to the dispatcher only while it waits; a delay of zero or less finishes at once.
 */
#include "client/utils/process/ProcessDelayWithEnterFrame.h"

#include <utility>

#include "platform/frame/StageController.h"

namespace tl {

ProcessDelayWithEnterFrame::ProcessDelayWithEnterFrame(double milliseconds, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mRemaining(milliseconds) {}

void ProcessDelayWithEnterFrame::onExecute() {
    // Leaving first keeps a repeated execution from adding the listener a second time.
    leaveDispatcher();
    if (mRemaining > 0) {
        mWaiting = true;
        if (const auto& dispatcher = StageController::getInstance()->enterFrameNoClosure()) {
            dispatcher->add(Ref<IEnterFrameListener>(this));
        }
        return;
    }
    Finish();
}

void ProcessDelayWithEnterFrame::onEnterFrame(double elapsed) {
    if (!mWaiting) {
        return;
    }
    mRemaining -= elapsed;
    if (mRemaining <= 0) {
        // Leaving the dispatcher or finishing may drop the last other reference. The wait is
        // closed before `Finish`, which can run code that disposes this node.
        Ref<ProcessDelayWithEnterFrame> self(this);
        mWaiting = false;
        leaveDispatcher();
        Finish();
    }
}

void ProcessDelayWithEnterFrame::dispose() {
    BaseEnqueableProcess::dispose();
    mWaiting = false;
    leaveDispatcher();
}

void ProcessDelayWithEnterFrame::leaveDispatcher() {
    if (const auto& dispatcher = StageController::getInstance()->enterFrameNoClosure()) {
        dispatcher->remove(Ref<IEnterFrameListener>(this));
    }
}

}  // namespace tl
