#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class MiningBot;
class MiningUpgradesCatalogItemValueObject;

/// The bot's colours: its laser's and its storage's from the upgrades it wears, and its canister's.
class MiningBotColorBehavior final : public Behavior {
public:
    static constexpr uint32_t START_LASER_COLOR = 0xFFFFFF;
    static constexpr uint32_t START_STORAGE_COLOR = 0xFFFFFF;
    static constexpr uint32_t START_CANISTER_COLOR = 0x00FFF0;

    MiningBotColorBehavior();

    /// A laser upgrade changes the laser's colour, a storage upgrade the shell's; the bot cheers either way.
    void SetMiningUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade);
    uint32_t laserColor() const { return mLaserColor; }
    uint32_t storageColor() const { return mStorageColor; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;

private:
    void apply();

    uint32_t mLaserColor = START_LASER_COLOR;
    uint32_t mStorageColor = START_STORAGE_COLOR;
    uint32_t mCanisterColor = START_CANISTER_COLOR;
};

/// The crystals that the bot carries, shown by its canister's glow: dim when empty, bright when full.
class MiningBotCanisterBehavior final : public Behavior {
public:
    static constexpr uint32_t EMPTY_COLOR = 0x2B4A66;
    static constexpr uint32_t FULL_COLOR = 0x00FFF0;

    MiningBotCanisterBehavior();

    /// A storage upgrade gives the canister its room.
    void SetMiningUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade);
    int32_t capacity() const { return mCapacity; }
    /// The canister's colour for what it holds.
    uint32_t fillColor() const;

    int32_t pCurrentAmount = 0;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;

private:
    int32_t mCapacity = 0;
    int32_t mShownAmount = -1;
};

/// Plays the bot's clips as its status changes: at rest, digging, emptying and refused.
class MiningBotAnimationBehavior final : public Behavior {
public:
    MiningBotAnimationBehavior();
    /// The clip that a status plays.
    static const char* ClipOf(int32_t status);

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    int32_t mShownStatus = -1;
};

/// A chatter from the bot every five to twenty seconds.
class MiningBotTalkBehavior final : public Behavior {
public:
    static constexpr double SHORTEST_DELAY_MS = 5000;
    static constexpr double DELAY_SPREAD_MS = 15000;

    MiningBotTalkBehavior();
    int32_t delay() const { return mDelay; }

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    static int32_t NextDelay();

    int32_t mDelay;
};

/// The own bot's answers to an attempt that may not go on: a full canister, or a block that its laser cannot cut.
class MiningBotLootFullBehavior final : public Behavior {
public:
    MiningBotLootFullBehavior();

    void OnAttemptToMineWhileFull();
    void OnAttemptToMineInvalidBlock();

private:
    void refuse();
};

}  // namespace tl
