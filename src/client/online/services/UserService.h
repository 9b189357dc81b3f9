#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class BaseScene;
class BaseCatalogItemValueObject;

/// The lobby requests about the player: data, collects, crafting, settings, tutorial steps.
class UserService final : public virtual Object {
public:
    /// Tells the lobby which scene the player is in ("ucps").
    void UpdateCurrentlyPlayingScene(const Ref<BaseScene>& scene);
    /// Tells the current game room the player's activity code ("pssr").
    void UpdateCurrentActivity(int32_t activity);
    /// Claims a free gift of the gifts catalogue ("cg"), without callbacks.
    void ClaimFreeGift(const Ref<BaseCatalogItemValueObject>& gift);
};

}  // namespace tl
