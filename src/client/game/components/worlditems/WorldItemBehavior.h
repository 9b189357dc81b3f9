#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class WorldItemCatalogItemValueObject;

/// The base behaviour of a placed world item: it simulates the item's server side while the world runs without a
/// room, and shows the item's name tooltip in an editor.
class WorldItemBehavior : public Behavior {
public:
    explicit WorldItemBehavior(int32_t uniqueId) : Behavior(uniqueId) {}

    void setClientTestMode(bool value);
    void setEditMode(bool value);
    const Ref<WorldItemCatalogItemValueObject>& catalogItem() const { return mCatalogItem; }
    /// Whether the behaviour stands for this catalogue item at this origin cell.
    bool IsValid(int32_t uniqueId, int32_t gridX, int32_t gridY, int32_t gridZ) const;

protected:
    Ref<WorldItemCatalogItemValueObject> mCatalogItem;
    bool mClientTestMode = false;
};

}  // namespace tl
