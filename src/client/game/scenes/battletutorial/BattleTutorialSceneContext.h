#pragma once

#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class BattleBaseScene;

/// How shared screens act on the offline battles, the battle training and the horde: no robot change, no social
/// actions, and their HUD is the scene's battle HUD.
class BattleTutorialSceneContext final : public BaseSceneContext {
public:
    explicit BattleTutorialSceneContext(const Ref<BattleBaseScene>& scene);

    bool changeRobotAvailable() const override { return false; }
    bool showPhotoPreview() const override { return false; }
    int32_t availableSocialActions() const override { return 0; }
    Ref<Object> hud() const override;

    void Dispose() override;

private:
    Weak<BattleBaseScene> mScene;
};

}  // namespace tl
