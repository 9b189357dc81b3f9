/*
 * Passes each frame's length on the time source to the callbacks.
 */
#include "platform/frame/EnterFrameListenerHandler.h"

namespace tl {

EnterFrameListenerHandler::EnterFrameListenerHandler(const Ref<Stage>& stage, FrameTimeSource timeSource)
    : EventListenerHandler<double>(stage, StageEventType::ENTER_FRAME), mTimeSource(std::move(timeSource)) {}

void EnterFrameListenerHandler::onStart() {
    mReferenceTime = mTimeSource();
}

void EnterFrameListenerHandler::onRealEvent(const StageEvent& event) {
    // One reading serves both uses, so time spent in callbacks counts towards the next frame.
    const double now = mTimeSource();
    if (count() != 0) {
        dispatchOne(now - mReferenceTime);
    }
    mReferenceTime = now;
}

}  // namespace tl
