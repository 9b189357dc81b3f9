#pragma once

#include "base/CustomSignal.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/loading/LoadingBarDisplayer.h"
#include <cstdint>

namespace tl {

class UserArenaValueObject;

/// The full loading screen shown over scene changes.
class LoadingScreen final : public DynamicSprite {
public:
    /// Dispatched inside the showing call, once the screen is visible.
    Ref<CustomSignal<>> pOnEnter = New<CustomSignal<>>();
    Ref<LoadingBarDisplayer> pBaseDisplayer = New<LoadingBarDisplayer>();
    bool showing() const;
    /// Shows the variant for a scene and switches 3D rendering off.
    void ShowForScene(int32_t sceneId);
    /// Shows the variant of a game mode for a world; it stays up through the following scene change.
    void ShowGameMode(const Ref<UserArenaValueObject>& world, int32_t gameMode);
    void Hide();

protected:
    bool autoInit() const override { return false; }
};

}  // namespace tl
