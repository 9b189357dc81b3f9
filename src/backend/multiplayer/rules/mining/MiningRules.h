#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/moderation/TextModeration.h"
#include "backend/multiplayer/rules/RoundRules.h"
#include "backend/multiplayer/rules/mining/LavaSurge.h"
#include "backend/multiplayer/rules/mining/Mine.h"

namespace tl::backend {

struct CatalogPrice;

/// The mine (game mode 8): rounds in a mine built anew from eight layer files for each round. The room alone
/// decides what is dug: a player says where the bot's laser starts ("mlb") and stops ("mle"); the room checks the
/// block, times the work of every laser on it and clears it ("mbm"), filling the canisters with its crystal. A
/// canister emptied at an extractor becomes the round's tokens and score; tokens buy the next upgrades ("uit").
/// Chests open when enough players mine them together and give each of those miners one claim ("mcr"). The lava
/// surges, burns and empties the canisters of those it kills; dynamite ("uri") clears a sphere ("de") and hurts.
/// The round's end grants coins and experience once.
class MiningRules final : public RoundRules {
public:
    static constexpr int32_t GAME_MODE = 8;
    /// The mine's voxel layout.
    static constexpr const char* LAYOUT = "world_layout_08";
    static constexpr int32_t LAYER_COUNT = 8;
    /// A chest's time or a progress that does not end.
    static constexpr int32_t ENDLESS_MS = 2147483647;
    // Chest states of "mcs" and "gml".
    static constexpr int32_t CHEST_GONE = -1;
    static constexpr int32_t CHEST_CLOSED = 0;
    static constexpr int32_t CHEST_OPENING = 1;
    static constexpr int32_t CHEST_OPENED = 2;
    static constexpr int32_t CHEST_DESPAWNED = 3;
    /// The giant chest's type in the chest records.
    static constexpr int32_t GIANT_CHEST_TYPE = 5;
    // Catalogue spaces of the rewards, as the client numbers them.
    static constexpr int32_t SPACE_CRAFTING_MATERIAL = 12;
    static constexpr int32_t SPACE_MINING_UPGRADES = 15;

    explicit MiningRules(RoomSetup setup);

    const std::optional<Mine>& mine() const { return mMine; }
    const LavaSurge& lava() const { return mLava; }
    void DescribeRoom(WireObject& snapshot, int64_t nowMs) const override;
    /// The mine's record ("gml") and its lava ("gls") are asked for before the room's entry too.
    std::optional<RuleAnswer> AnswerBeforeEntry(const std::string& command, int64_t nowMs) const override;

protected:
    void OnEntered(RoomPlayer& player, int64_t nowMs) override;
    void OnLeft(const RoomPlayer& player, int64_t nowMs) override;
    bool OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t nowMs) override;
    void OnTick(int64_t nowMs) override;
    void Equip(PlayerLoadout& loadout) const override;
    void OnRoundStarted(int64_t nowMs) override;
    void OnRoundEnded(int64_t nowMs) override;
    void OnKilled(RoomPlayer& victim, RoomPlayer* attacker, int64_t nowMs) override;
    void OnLimboStarted(int64_t nowMs) override;

private:
    /// A fitted upgrade: its catalogue id, unique id, kind and order, and what it gives (the laser's multiplier or
    /// the canister's room).
    struct Upgrade {
        std::string id;
        int32_t uniqueId = 0;
        std::string type;
        int32_t order = 0;
        double gained = 0;
    };

    /// One player's round in the mine.
    struct Miner {
        int32_t userId = -1;
        Upgrade laser;
        Upgrade storage;
        /// The collectibles of the crystals in the canister.
        std::vector<int32_t> carried;
        /// The round's tokens, and the crystals extracted, by collectible id, which the round's end stores.
        int32_t tokens = 0;
        std::map<std::string, int32_t> extracted;
        int32_t blocksMined = 0;
        int32_t deepest = 0;
        /// The dynamite carried, by kind (its social item's id): the round's first sticks and what was crafted.
        std::map<std::string, int32_t> dynamite;
        int32_t chestCoins = 0;
        /// The cell that the laser is on.
        std::optional<GridCell> mining;
        /// The pet that the player brought and when it comes back from a search (0 at home).
        int32_t petId = 0;
        int64_t petBackAtMs = 0;
    };

    /// A block being mined: how much of it is done, and when that was worked out.
    struct Dig {
        GridCell cell{};
        double done = 0;
        int64_t atMs = 0;
    };

    /// A chest of the round, ordinary or giant.
    struct Chest {
        GridCell cell{};
        /// The cells that it takes: one, or the giant chest's box.
        GridCell size{1, 1, 1};
        int32_t type = 1;
        int32_t playersRequired = 1;
        int32_t state = CHEST_CLOSED;
        int64_t openAtMs = 0;
        int64_t goneAtMs = 0;
        bool giant = false;
        /// The players who mined it as it opened: each may claim once.
        std::vector<int32_t> claimants;
        std::vector<int32_t> claimed;

        bool Holds(const GridCell& at) const;
    };

    /// Dynamite whose fuse burns.
    struct Fuse {
        GridCell cell{};
        int32_t radius = 0;
        int64_t atMs = 0;
        int32_t placerUserId = -1;
    };

    // The mine of each round (MiningRules.cpp).
    bool BuildMine(int64_t nowMs);
    std::vector<const CatalogPrice*> DrawLayers() const;
    /// The world item of the catalogue that a layer places; null for one that the catalogue lacks.
    const CatalogPrice* CatalogueItemOf(const PlacedItem& placed) const;
    void FindItems();
    void ReplyMine(RoomPlayer& player, int64_t nowMs);
    /// The mine's record as "gml" answers it; none before a mine was dug.
    std::optional<WireObject> MineRecord(int64_t nowMs) const;
    void TellClearedCells(const RoomPlayer& player);
    Miner* MinerOf(int32_t userId);
    void Outfit(Miner& miner) const;
    void SendError(const RoomPlayer& player, const std::string& command, int32_t code);

    // Digging (MiningRulesDigging.cpp).
    /// Which tiles the laser may dig and which only a blast removes, from the blocks' "BlockType".
    void BuildTileKinds();
    void BeginLaser(RoomPlayer& player, const WireObject& params, int64_t nowMs);
    /// Why a laser may not start on a cell; empty when it may.
    std::optional<std::string> RefusalOf(const RoomPlayer& player, const Miner& miner, const GridCell& cell) const;
    bool IsLaserBlock(int32_t tile) const;
    bool IsBlastBlock(int32_t tile) const;
    void EndLaser(RoomPlayer& player, int64_t nowMs);
    void RefuseLaser(const RoomPlayer& player);
    void StepDigs(int64_t nowMs);
    /// The miners whose lasers are on a cell, in arrival order.
    std::vector<Miner*> MinersOn(const GridCell& cell);
    int64_t DigDurationMs(const std::vector<Miner*>& miners) const;
    Dig* DigAt(const GridCell& cell);
    void WorkOut(Dig& dig, int64_t nowMs);
    /// Clears a dug cell and credits its miners with it and its crystal.
    void Mined(const GridCell& cell, const std::vector<Miner*>& miners);
    std::optional<std::pair<std::string, const CatalogPrice*>> CrystalOfCode(int32_t code) const;
    void RecordDepth(Miner* miner, int32_t y);

    // Treasure (MiningRulesTreasure.cpp): chests, extraction, upgrades.
    void BuildChests();
    Chest* ChestAt(const GridCell& cell);
    void StepChest(Chest& chest, int64_t nowMs);
    void StepChests(int64_t nowMs);
    void TellChest(const Chest& chest, int64_t nowMs);
    int32_t ChestMinerCount(const Chest& chest) const;
    void ClaimChest(RoomPlayer& player, const WireObject& params);
    std::optional<Upgrade> NextUpgrade(const Miner& miner) const;
    std::optional<Upgrade> NextOfType(const std::string& type, int32_t order) const;
    std::optional<Upgrade> UpgradeOf(const CatalogPrice& item, const std::string& id) const;
    void Fit(Miner& miner, const Upgrade& upgrade, const RoomPlayer& player);
    void BuyUpgrade(RoomPlayer& player, const WireObject& params);
    /// "cit" in the room: a tool of the mine's recipes, paid with the round's tokens, held for the round.
    void CraftTool(RoomPlayer& player, const WireObject& params);
    void StepExtractors(int64_t nowMs);
    void Extract(RoomPlayer& player, Miner& miner, const PlacedItem& extractor);

    // Hazards (MiningRulesHazards.cpp): lava, dynamite, pets.
    void StepLava(int64_t nowMs);
    void TellLava(int64_t nowMs);
    void ReplyLava(const RoomPlayer& player, int64_t nowMs);
    WireObject LavaRecord(int64_t nowMs) const;
    void PlaceDynamite(RoomPlayer& player, const WireObject& params, int64_t nowMs);
    /// What the room writes over a dynamite's record before the others see it: its placer, and the message moderated.
    RoomItemStamp StampOf(const RoomPlayer& player, const RoomItemRecord& record, int64_t endMs) const;
    void StepFuses(int64_t nowMs);
    void Blast(const Fuse& fuse, int64_t nowMs);
    /// "amp": the player's own pet comes into the mine at the player's spawn item, for the whole room to see.
    void BringPet(RoomPlayer& player, const WireObject& params);
    /// Where the pet of the miner at that place of the list waits: a spawn item of the mine, none without any.
    std::optional<RoomPoint> PetPlaceOf(size_t minerIndex) const;
    void SendPetSearching(RoomPlayer& player, const WireObject& params, int64_t nowMs);
    void PetArrived(RoomPlayer& player, const WireObject& params);
    void StepPets(int64_t nowMs);
    int32_t DrawBetween(const std::string& parameter, int32_t low, int32_t high) const;

    // What a tile is to a digger, by tile code.
    static constexpr uint8_t TILE_KIND_NONE = 0;
    static constexpr uint8_t TILE_KIND_BLAST = 1;
    static constexpr uint8_t TILE_KIND_LASER = 2;
    static constexpr int32_t MAX_TILE = 4095;

    std::vector<uint8_t> mTileKinds;
    std::optional<Mine> mMine;
    std::vector<int32_t> mLayerIds;
    int32_t mSkydomeId = 0;
    int32_t mDeepestMined = 0;
    std::vector<Miner> mMiners;
    std::vector<Dig> mDigs;
    std::vector<Chest> mChests;
    std::vector<Fuse> mFuses;
    std::vector<const PlacedItem*> mExtractors;
    LavaSurge mLava;
    TextModeration mModeration;
    int64_t mNextBurnMs = 0;
    int32_t mLastPhase;
    bool mGranted = false;
};

}  // namespace tl::backend
