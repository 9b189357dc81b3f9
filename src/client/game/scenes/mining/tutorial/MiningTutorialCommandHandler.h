#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/math/Vec3.h"
#include "client/game/scenes/mining/MiningCommandHandler.h"

namespace tl {

class BaseVoxelMeshValueObject;
class MiningChest;
class MiningTutorialScene;
class MiningUpgradesCatalogItemValueObject;
class ZozozaVadmCatalogItemValueObject;

/// The mining training's room, made up on the client: it times the own bot's mining, opens the training's chest,
/// burns the dynamite's fuse, burns the robot in the lava, picks up the crystals that a blast set free and hands out
/// the chest's loot, and reports all of it through the mining handler's own entry points as the room's messages
/// would. The own player is the server user id -1 throughout; nothing is sent.
class MiningTutorialCommandHandler final : public MiningCommandHandler {
public:
    static constexpr int32_t OWN_SERVER_ID = -1;
    static constexpr int32_t ENDLESS = 2147483647;
    static constexpr double BLOCK_MS = 500;
    static constexpr double BLOCK_MS_FACTOR = 1.25;
    static constexpr int32_t MIN_BLOCK_MS = 200;
    static constexpr int32_t CHEST_MS = 5000;
    static constexpr int32_t OPENED_CHEST_MS = 30000;
    static constexpr double BLAST_REACH_SQUARED = 1024;
    static constexpr int32_t BLAST_DAMAGE = 180;
    static constexpr int32_t BLAST_DAMAGE_SPREAD = 100;
    static constexpr int32_t PICK_UP_SQUARED = 1000;
    static constexpr int32_t LAVA_BURN_MS = 250;
    static constexpr int32_t LAVA_DAMAGE = 350;
    static constexpr int32_t LAVA_DAMAGE_SPREAD = 200;
    static constexpr int32_t LOOT_TOKENS = 18;
    static constexpr int32_t LOOT_TOKENS_SPREAD = 20;
    static constexpr int32_t LOOT_CRYSTALS = 3;
    static constexpr int32_t LOOT_CRYSTALS_SPREAD = 5;
    static constexpr const char* LOOT_COLLECTIBLE = "collectible_100";
    static constexpr const char* LASER_UPGRADE = "laser_upgrade_1";
    static constexpr const char* STORAGE_UPGRADE = "storage_upgrade_1";
    static constexpr const char* DROP_SUFFIX = "TutorialUUID";
    static constexpr int32_t FALLBACK_SPAWN_X = 24;
    static constexpr int32_t FALLBACK_SPAWN_Y = 125;
    static constexpr int32_t FALLBACK_SPAWN_Z = 24;

    explicit MiningTutorialCommandHandler(const Ref<MiningTutorialScene>& scene);

    // In place of the player's requests.
    void StartTutorialMining(int32_t x, int32_t y, int32_t z, int32_t face);
    void StopTutorialMining();
    /// A bought upgrade shows on the own bot.
    void BuyTutorialItem(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade);
    void PlaceTutorialZozozaVadm(const Ref<ZozozaVadmCatalogItemValueObject>& item,
                                 const Ref<BaseVoxelMeshValueObject>& record);
    void Update(double time, double deltaTime);

    // For the script: the guide's bot mines without end until stopped.
    void StartTutorialMiningById(int32_t actorId, int32_t x, int32_t y, int32_t z, int32_t face);
    void StopTutorialMiningById(int32_t actorId);

    /// The training chest's loot is claimed.
    void OnTutorialChestLooted();

    // From the robot's life.
    void OnTutorialHealthChaged(int32_t health);
    void OnTutorialStateChaged(int32_t state);
    void OnTutorialRespawn();

    void OnDynamiteExploded(int32_t x, int32_t y, int32_t z, int32_t radius) override;
    void OnBlockExplodedAt(int32_t x, int32_t y, int32_t z) override;

    /// How long the own bot takes for a block with this laser multiplier.
    static int32_t BlockTimeFor(double laserMultiplier);
    bool mining() const { return mMining; }
    int32_t miningLeft() const { return mMiningLeft; }
    size_t fusesBurning() const { return mFuses.size(); }
    size_t crystalsLying() const { return mLyingCrystals.size(); }

private:
    /// A stick of dynamite that burns: its cell, its radius in cells and the ms left.
    struct Fuse {
        std::array<int32_t, 3> cell{};
        int32_t radius = 0;
        int32_t left = 0;
    };
    /// A crystal that a blast set free: where it lies, and the number of its drop.
    struct LyingCrystal {
        Vec3 at;
        int32_t number = 0;
    };

    void breakBlock();
    void burnFuses(double deltaTime);
    void blast(const Fuse& fuse);
    void pickUpCrystals();
    void burnInLava();
    static std::string dropIdOf(int32_t number);
    int32_t ownActorId() const;
    Ref<MiningTutorialScene> tutorialScene() const { return mTutorialScene.lock(); }

    Weak<MiningTutorialScene> mTutorialScene;
    bool mMining = false;
    int32_t mMiningLeft = 0;
    std::array<int32_t, 3> mMinedCell = NO_BLOCK;
    /// Every stick placed burns on its own.
    std::vector<Fuse> mFuses;
    int32_t mLavaDamageTimer = 0;
    Ref<MiningChest> mCurrentChest;
    Ref<MiningChest> mTrainingChest;
    int32_t mDroppedCrystals = 0;
    std::vector<LyingCrystal> mLyingCrystals;
};

}  // namespace tl
