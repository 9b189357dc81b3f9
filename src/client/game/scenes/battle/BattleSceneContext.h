#pragma once

#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class BattleScene;

/// How shared screens act on the online battle: no robot change, no photo preview, joins and leaves logged in
/// the chat log, quests counted, and its HUD hidden and shown with the interface.
class BattleSceneContext final : public BaseSceneContext {
public:
    explicit BattleSceneContext(const Ref<BattleScene>& scene);

    bool logUserActivity() const override { return true; }
    bool changeRobotAvailable() const override { return false; }
    bool IsQuestRelated() const override { return true; }
    bool showPhotoPreview() const override { return false; }
    Ref<Object> hud() const override;

    void Dispose() override;

protected:
    void OnHideUI() override;
    void OnShowUI() override;

private:
    void setHudVisible(bool visible);

    Weak<BattleScene> mScene;
    bool mDisposed = false;
};

}  // namespace tl
