#pragma once

#include <cstdint>

#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class MiningScene;

/// How shared screens act in the mine, and the dig requests that the own bot sends: an activity bar, social items
/// with the mining tools when the game parameters allow gadgets, quests counted and joins confirmed.
class MiningSceneContext : public BaseSceneContext {
public:
    explicit MiningSceneContext(const Ref<MiningScene>& scene);

    /// The own bot starts its laser on a block's face ("mlb"), or stops it ("mle").
    virtual void StartMining(int32_t x, int32_t y, int32_t z, int32_t face);
    virtual void StopMining();

    bool UseActivityBar() const override { return true; }
    bool IsQuestRelated() const override { return true; }
    bool logUserActivity() const override { return true; }
    int32_t availableSocialActions() const override;
    Ref<Object> hud() const override;

    void Dispose() override;

protected:
    void OnHideUI() override;
    void OnShowUI() override;

private:
    Weak<MiningScene> mScene;
};

}  // namespace tl
