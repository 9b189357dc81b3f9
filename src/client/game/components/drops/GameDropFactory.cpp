#include "client/game/components/drops/GameDropFactory.h"

#include "base/NotBuiltYet.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {

Ref<GameDrop> GameDropFactory::GetDrop(const Ref<BaseCatalogItemValueObject>& catalogItem, int32_t x, int32_t y,
                                       int32_t z) {
    if (!catalogItem) {
        return nullptr;
    }
    if (As<CollectibleCatalogItemValueObject>(catalogItem)) {
        return New<CollectiblePickUpDrop>(catalogItem, x, y, z);
    }
    NotBuiltYet("power-up drops and their effects");
    return nullptr;
}

}  // namespace tl
