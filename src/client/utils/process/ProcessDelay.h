#pragma once

#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// Waits for a span of frame time that only its queue's `Update` supplies, then runs `OnExecute`; in a queue that
/// nobody updates a positive delay never ends. The reconnection steps build on it.
class ProcessDelay : public BaseEnqueableProcess {
public:
    explicit ProcessDelay(double milliseconds, std::string loadingId = {});

    void Update(double time, double deltaTime) final;
    void LateUpdate(double time, double deltaTime) final;
    void dispose() final;

    bool waiting() const { return mWaiting; }

protected:
    void onExecute() final;
    /// Runs when the wait is over; finishes the node by default.
    virtual void OnExecute();
    virtual void OnUpdate(double time, double deltaTime);
    virtual void OnLateUpdate(double time, double deltaTime);
    virtual void OnDispose();

private:
    double mRemaining;
    bool mWaiting = false;
};

}  // namespace tl
