#pragma once

#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"
#include "platform/frame/IEnterFrameListener.h"

namespace tl {

/// Waits for a span of frame time on the interface-based frame dispatcher, for queues that nobody updates. The
/// frame clock passes 0 until the 3D scene ticks, so the wait does not run down before then.
class ProcessDelayWithEnterFrame final : public BaseEnqueableProcess, public IEnterFrameListener {
public:
    explicit ProcessDelayWithEnterFrame(double milliseconds, std::string loadingId = {});

    void onEnterFrame(double elapsed) override;
    void dispose() override;

    bool waiting() const { return mWaiting; }

protected:
    void onExecute() override;

private:
    void leaveDispatcher();

    double mRemaining;
    bool mWaiting = false;
};

}  // namespace tl
