#pragma once

#include <cstdint>

#include "client/game/components/drops/GameDrop.h"

namespace tl {

class BaseCatalogItemValueObject;

/// A collectible lying in the world; its catalogue item carries the collectible's type.
class CollectiblePickUpDrop final : public GameDrop {
public:
    using GameDrop::GameDrop;
};

/// Chooses the kind of drop for a catalogue item.
class GameDropFactory final {
public:
    /// The drop for the item at the point, or null when no kind fits it.
    static Ref<GameDrop> GetDrop(const Ref<BaseCatalogItemValueObject>& catalogItem, int32_t x, int32_t y, int32_t z);
};

}  // namespace tl
