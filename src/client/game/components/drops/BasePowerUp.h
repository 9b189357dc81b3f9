#pragma once

#include <cstdint>

#include "client/game/components/drops/GameDrop.h"

namespace tl {

class PowerUpCatalogItemValueObject;
class SoundConfig;

/// A power-up lying in the world: taken, it plays its pick-up sound on the taker, applies its kind's effect and
/// tells the game that a power-up was picked up.
class BasePowerUp : public GameDrop {
public:
    BasePowerUp(Ref<BaseCatalogItemValueObject> catalogItem, Ref<SoundConfig> pickupSound, int32_t x, int32_t y,
                int32_t z);

    Ref<PowerUpCatalogItemValueObject> pPowerupCatalog;

protected:
    void OnApplyDropEffect(const Ref<GameObject>& gameObject) final;
    /// The kind's effect on the taker.
    virtual void OnApplyPowerup(const Ref<GameObject>& /*gameObject*/) {}
    void OnDispose() override;

private:
    Ref<SoundConfig> mPickupSound;
};

/// Speed: the taker's movement is multiplied by the item's modifier for its "duration".
class SpeedPowerUp final : public BasePowerUp {
public:
    SpeedPowerUp(Ref<BaseCatalogItemValueObject> catalogItem, int32_t x, int32_t y, int32_t z);

protected:
    void OnApplyPowerup(const Ref<GameObject>& gameObject) override;
};

/// Health regeneration: the taker gains "healthPerSecond" for the item's "duration".
class HealthPowerUp final : public BasePowerUp {
public:
    HealthPowerUp(Ref<BaseCatalogItemValueObject> catalogItem, int32_t x, int32_t y, int32_t z);

protected:
    void OnApplyPowerup(const Ref<GameObject>& gameObject) override;
};

/// Coins: the player who takes it is told of the item's "amount" of coins, which the server credits.
class CoinPowerUp final : public BasePowerUp {
public:
    static constexpr const char* COINS_TEXT = "KT_COINS";

    CoinPowerUp(Ref<BaseCatalogItemValueObject> catalogItem, int32_t x, int32_t y, int32_t z);

protected:
    void OnApplyPowerup(const Ref<GameObject>& gameObject) override;
};

}  // namespace tl
