#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "client/online/models/room/MiningGameData.h"

namespace tl {

class Arena;
class MiningChest;
class MiningChestGiant;

/// The chests of the present mine, by cell: it builds them from the round's records and the placed giant chest,
/// passes the room's word on to the chest at a cell, and updates them every frame.
class MiningChestsHandler final : public virtual Object {
public:
    static constexpr int32_t CHEST_STATE_UNKNOWN = -1;
    static constexpr int32_t CHEST_STATE_CLOSED = MiningChestData::CLOSED;
    static constexpr int32_t CHEST_STATE_OPENING = 1;
    static constexpr int32_t CHEST_STATE_OPENED = MiningChestData::OPENED;
    static constexpr int32_t CHEST_STATE_DESPAWNED = 3;
    static constexpr int32_t MINING_CHEST_UNIQUIE_ID = 89;
    static constexpr int32_t MINING_BIG_CHEST_UNIQUIE_ID = 93;
    /// The catalogue type of the placed chests, whose cells the chests take over.
    static constexpr int32_t CHEST_ITEM_TYPE = 42;
    /// A cell taken by a placed item, which a laser may work on.
    static constexpr int32_t TAKEN_TILE = 1;
    static constexpr int32_t GIANT_MIN_AMOUNT = 2;

    using Records = std::shared_ptr<std::vector<Ref<MiningChestData>>>;

    /// The cell's key; unique while x and y stay below 256.
    static int32_t CellKey(int32_t x, int32_t y, int32_t z);

    void Initialize(const Records& chestData, const Ref<Arena>& arena, int32_t giantChestState,
                    int32_t giantChestDuration);
    void AddChests();
    /// Updates the chests from the last to the first, so that one may go during its own update.
    void Update(double time, double deltaTime);
    bool IsChestAt(int32_t x, int32_t y, int32_t z) const;
    Ref<MiningChest> GetChestAt(int32_t x, int32_t y, int32_t z) const;
    /// The chest's time to open, -1 without a chest there.
    int32_t GetRemainingOpeningTimeAt(int32_t x, int32_t y, int32_t z) const;
    void BlockMinedAt(int32_t x, int32_t y, int32_t z);
    /// Passes the room's state on, unless the chest has opened already.
    void SetOpeningState(int32_t x, int32_t y, int32_t z, int32_t state, int32_t duration);
    void StartMiningAt(int32_t x, int32_t y, int32_t z);
    void StopMiningAt(int32_t x, int32_t y, int32_t z);
    void RemoveChestAt(int32_t x, int32_t y, int32_t z);
    void SetPlayerCount(int32_t count);
    /// Disposes every chest and empties the records, before the next mine is built.
    void Clear();
    void Dispose();

    const std::vector<Ref<MiningChest>>& chests() const { return mChests; }
    const Ref<MiningChestGiant>& giantChest() const { return mGiantChest; }
    const Records& records() const { return mRecords; }

private:
    void emptyPlacedChestCells();
    void addChest(const Ref<MiningChestData>& record);
    void addGiantChest();
    void setTile(int32_t x, int32_t y, int32_t z, int32_t tile);
    void disposeChests();

    Records mRecords;
    Weak<Arena> mArena;
    Ref<MiningChestGiant> mGiantChest;
    std::unordered_map<int32_t, Ref<MiningChest>> mCells;
    std::vector<Ref<MiningChest>> mChests;
    int32_t mGiantChestState = 0;
    int32_t mGiantChestDuration = 0;
};

}  // namespace tl
