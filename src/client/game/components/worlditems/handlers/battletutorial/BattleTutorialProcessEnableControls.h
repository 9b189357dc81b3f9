#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// A script step that takes the player's controls away for a cut-scene, or gives them back, and goes on at once:
/// the input scheme, the play HUD and the on-screen controls; switching off also drops the player camera and the
/// camera shake, and stops the own robot fading near the camera. The camera-return step gives those back.
class BattleTutorialProcessEnableControls final : public BaseEnqueableProcess {
public:
    explicit BattleTutorialProcessEnableControls(bool enabled);

protected:
    void onExecute() override;

private:
    bool mEnabled;
};

}  // namespace tl
