#pragma once

#include "base/Ref.h"

namespace tl {

class BaseScene;

/// The lobby requests about the player: data, collects, crafting, settings, tutorial steps.
class UserService final : public virtual Object {
public:
    /// Tells the lobby which scene the player is in ("ucps").
    void UpdateCurrentlyPlayingScene(const Ref<BaseScene>& scene);
};

}  // namespace tl
