#pragma once

#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class IntroScene;

/// The introduction's policies: its HUD is the cinematic one, and it offers none of the social actions.
class IntroSceneContext final : public BaseSceneContext {
public:
    explicit IntroSceneContext(const Ref<IntroScene>& scene);

    Ref<Object> hud() const override;
    int32_t availableSocialActions() const override { return 0; }
    void Dispose() override;

private:
    Weak<IntroScene> mScene;
};

}  // namespace tl
