#pragma once

#include <functional>

#include "platform/frame/EventListenerHandler.h"

namespace tl {

/// Where a frame dispatcher reads the time, in milliseconds.
using FrameTimeSource = std::function<double()>;

/// The function-based frame dispatcher: each frame its callbacks receive the milliseconds elapsed on the time
/// source since the dispatcher's previous frame.
///
/// It is subscribed to the stage only while it has callbacks, and every `add` reads the time source again, so the
/// first value after a quiet spell counts from that `add`.
class EnterFrameListenerHandler final : public EventListenerHandler<double> {
public:
    EnterFrameListenerHandler(const Ref<Stage>& stage, FrameTimeSource timeSource);

protected:
    void onStart() override;
    void onRealEvent(const StageEvent& event) override;

private:
    FrameTimeSource mTimeSource;
    double mReferenceTime = 0;
};

}  // namespace tl
