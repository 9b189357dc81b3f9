#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class BaseVoxelMeshValueObject;
class CraftingRecipeCatalogItemValueObject;
class ServerError;
class ZozozaVadmCatalogItemValueObject;

/// A training scene that plays a game mode against no server: it settles locally the purchases, the crafting and
/// the placing of social items that the live game sends to the game room.
class ITutorialScene : public virtual Object {
public:
    /// Applies an upgrade purchase to the player's local holdings; the callback hears 0 on success.
    virtual void PurchaseItem(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback) = 0;
    /// Crafts a temporary item: `callback` on success, `fail` with the error otherwise.
    virtual void CraftItem(const Ref<CraftingRecipeCatalogItemValueObject>& recipe, const Callback<void()>& callback,
                           const Callback<void(const Ref<ServerError>&)>& fail) = 0;
    /// Places or applies a social item locally, after "PLACE_SOCIAL_ITEM" was dispatched for it.
    virtual void PlaceZozozaVadm(const Ref<ZozozaVadmCatalogItemValueObject>& item,
                                 const Ref<BaseVoxelMeshValueObject>& mesh) = 0;
};

}  // namespace tl
