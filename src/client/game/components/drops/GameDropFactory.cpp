/*
 * Turns a catalogue item into a new drop at the given point, testing the item's class first and
 * then, for a power-up, its Type.
 */
#include "client/game/components/drops/GameDropFactory.h"

#include "client/game/components/drops/BasePowerUp.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"

namespace tl {

Ref<GameDrop> GameDropFactory::GetDrop(const Ref<BaseCatalogItemValueObject>& catalogItem, int32_t x, int32_t y,
                                       int32_t z) {
    if (!catalogItem) {
        return nullptr;
    }
    if (As<CollectibleCatalogItemValueObject>(catalogItem)) {
        return New<CollectiblePickUpDrop>(catalogItem, x, y, z);
    }
    const auto powerUp = As<PowerUpCatalogItemValueObject>(catalogItem);
    if (!powerUp) {
        return nullptr;
    }
    switch (powerUp->Type) {
    case PowerUpCatalogItemValueObject::TYPE_SPEED_POWER_UP:
        return New<SpeedPowerUp>(catalogItem, x, y, z);
    case PowerUpCatalogItemValueObject::TYPE_HEALTH_REGENERATION_POWER_UP:
        return New<HealthPowerUp>(catalogItem, x, y, z);
    case PowerUpCatalogItemValueObject::TYPE_COIN_DROP:
        return New<CoinPowerUp>(catalogItem, x, y, z);
    // A power-up whose Type has no case above gives null, just as a null item or one of another
    // class does, so the caller has to test the result before using it.
    default:
        return nullptr;
    }
}

}  // namespace tl
