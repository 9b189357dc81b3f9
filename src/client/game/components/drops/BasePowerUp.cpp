/*
 * Turns the taking of a power-up into a sound, an effect and a game-wide action, in that order.
 * The base class fixes this sequence and leaves the effect to its kinds, which read their numbers
 * from the shared catalogue item. Speed and health hang a timed behaviour on the taker, while
 * coins only raise a notification.
 */
#include "client/game/components/drops/BasePowerUp.h"

#include <utility>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/notifications/GameNotificationPickups.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPowerUpBoostBehaviors.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"

namespace tl {

// The item is copied, not moved, into the base, because the cast reads it again afterwards.
BasePowerUp::BasePowerUp(Ref<BaseCatalogItemValueObject> catalogItem, Ref<SoundConfig> pickupSound, int32_t x,
                         int32_t y, int32_t z)
    : GameDrop(catalogItem, x, y, z), pPowerupCatalog(As<PowerUpCatalogItemValueObject>(catalogItem)),
      mPickupSound(std::move(pickupSound)) {}

void BasePowerUp::OnApplyDropEffect(const Ref<GameObject>& gameObject) {
    if (mPickupSound && gameObject) {
        Sound3DHandler::GetInstance()->PlayOn(mPickupSound, false, gameObject);
    }
    OnApplyPowerup(gameObject);
    // Dispatched even when the taker is null or the kind's effect did nothing.
    GameAction::PICK_UP_POWER_UP->DispatchWithParams(Value(pPowerupCatalog));
}

void BasePowerUp::OnDispose() {
    // Once this is null, the effects of the kinds below do nothing.
    pPowerupCatalog = nullptr;
    mPickupSound = nullptr;
    GameDrop::OnDispose();
}

SpeedPowerUp::SpeedPowerUp(Ref<BaseCatalogItemValueObject> catalogItem, int32_t x, int32_t y, int32_t z)
    : BasePowerUp(std::move(catalogItem), SoundConfig::SPEED_POWER_UP_PICKED(), x, y, z) {}

void SpeedPowerUp::OnApplyPowerup(const Ref<GameObject>& gameObject) {
    if (gameObject && pPowerupCatalog) {
        // The boost lives on the taker, not on the drop, so it goes on after the drop is disposed;
        // DropManager::ClearDrops strips boosts from the robots separately.
        gameObject->AddBehavior(New<RobotAvatarSpeedBoostBehavior>(
            pPowerupCatalog->Modifier,
            pPowerupCatalog->GetPropertyAsNumber(PowerUpCatalogItemValueObject::PROPERTY_KEY_DURATION)));
    }
}

HealthPowerUp::HealthPowerUp(Ref<BaseCatalogItemValueObject> catalogItem, int32_t x, int32_t y, int32_t z)
    : BasePowerUp(std::move(catalogItem), SoundConfig::HEALTH_POWER_UP_PICKED(), x, y, z) {}

void HealthPowerUp::OnApplyPowerup(const Ref<GameObject>& gameObject) {
    if (gameObject && pPowerupCatalog) {
        // The rate comes first and the duration second; both are plain numbers, so swapping them
        // would still compile.
        gameObject->AddBehavior(New<RobotAvatarHealthBoostBehavior>(
            pPowerupCatalog->GetPropertyAsNumber(PowerUpCatalogItemValueObject::PROPERTY_KEY_HEALTH_PER_SECOND),
            pPowerupCatalog->GetPropertyAsNumber(PowerUpCatalogItemValueObject::PROPERTY_KEY_DURATION)));
    }
}

CoinPowerUp::CoinPowerUp(Ref<BaseCatalogItemValueObject> catalogItem, int32_t x, int32_t y, int32_t z)
    : BasePowerUp(std::move(catalogItem), SoundConfig::COIN_POWER_UP_PICKED(), x, y, z) {}

// The coins themselves come with the server's balance push; the pick-up only tells the player what was found.
void CoinPowerUp::OnApplyPowerup(const Ref<GameObject>& gameObject) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    // The last test limits the message to the local player's own robot: when another robot takes
    // the coins, the sound and the action still happen but no notification appears.
    if (!gameObject || !pPowerupCatalog || !scene || !root || gameObject != scene->GetUserControlledGameObject()) {
        return;
    }
    const int32_t amount = pPowerupCatalog->GetPropertyAsInt(PowerUpCatalogItemValueObject::PROPERTY_KEY_AMOUNT);
    root->EnqueueBottomGameNotification(GameNotificationCoinsPickup::CreateMessage(COINS_TEXT, amount));
}

}  // namespace tl
