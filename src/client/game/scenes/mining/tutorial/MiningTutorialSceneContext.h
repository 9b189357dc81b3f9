#pragma once

#include "client/game/scenes/mining/MiningSceneContext.h"

namespace tl {

class MiningTutorialScene;

/// What the mining training answers the shared screens: no activity bar, no photo preview, camera mode and the
/// mining tools only; its bot's mining goes to the training's own simulated room.
class MiningTutorialSceneContext final : public MiningSceneContext {
public:
    explicit MiningTutorialSceneContext(const Ref<MiningTutorialScene>& scene);

    void StartMining(int32_t x, int32_t y, int32_t z, int32_t face) override;
    void StopMining() override;
    bool UseActivityBar() const override { return false; }
    bool showPhotoPreview() const override { return false; }
    bool logUserActivity() const override { return false; }
    int32_t availableSocialActions() const override { return SOCIAL_ACTION_CAMERA_MODE | SOCIAL_ACTION_MINING_TOOLS; }

private:
    Weak<MiningTutorialScene> mTutorialScene;
};

}  // namespace tl
