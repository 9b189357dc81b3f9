#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// A script step that starts fading the running scene's cinematic bars in or out over a time, and goes on at once:
/// a later wait covers the fade when the script needs it over.
class IntroProcessBlackBars final : public BaseEnqueableProcess {
public:
    IntroProcessBlackBars(bool shown, double duration);

protected:
    void onExecute() override;

private:
    bool mShown;
    double mDuration;
};

}  // namespace tl
