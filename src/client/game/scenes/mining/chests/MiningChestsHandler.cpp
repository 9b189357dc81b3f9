/*
 * Holds the chests of a mining round and passes the room's events to the one at a given cell.
 * Initialize stores the records and AddChests turns them into chests, the giant one last, and
 * writes the cells they stand on into the chunk manager. A list drives the updates, and a map from
 * cell keys finds chests; the giant chest is in the list once but in the map under every cell of
 * its box. RemoveChestAt takes a chest out of both before disposing it.
 */
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"

#include <algorithm>

#include "client/commonui/tooltips/BaseInteractionTooltip.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/chests/MiningChest.h"
#include "client/game/scenes/mining/chests/MiningChestGiant.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

/// The giant chest stands one and a half cells in on x and one on z from its origin cell.
constexpr double GIANT_OFFSET_X_CELLS = 1.5;
constexpr double GIANT_OFFSET_Z_CELLS = 1;

}  // namespace

int32_t MiningChestsHandler::CellKey(int32_t x, int32_t y, int32_t z) {
    // Packs a cell into one number: (3, 2, 1) gives 3 + 512 + 65536 = 66051. Keys stay distinct as
    // long as x and y lie between 0 and 255.
    return x + (y << 8) + (z << 16);
}

void MiningChestsHandler::Initialize(const Records& chestData, const Ref<Arena>& arena, int32_t giantChestState,
                                     int32_t giantChestDuration) {
    // The list is shared with the caller, not copied, so the giant chest's added record and a
    // later Clear show there too.
    mRecords = chestData ? chestData : std::make_shared<std::vector<Ref<MiningChestData>>>();
    mArena = arena;
    mGiantChestState = giantChestState;
    mGiantChestDuration = giantChestDuration;
    mChests.clear();
}

void MiningChestsHandler::AddChests() {
    if (!mRecords || !mArena.lock()) {
        return;
    }
    // This must come first: addChest marks the cells of unopened chests as taken, and emptying
    // them afterwards would undo that.
    emptyPlacedChestCells();
    // The giant chest's record joins the list while it is walked.
    const std::vector<Ref<MiningChestData>> records = *mRecords;
    for (const Ref<MiningChestData>& record : records) {
        addChest(record);
    }
    addGiantChest();
}

void MiningChestsHandler::emptyPlacedChestCells() {
    const Ref<Arena> arena = mArena.lock();
    for (const Ref<Behavior>& behavior : arena->GetBehaviorListByUniqueId(CHEST_ITEM_TYPE, true)) {
        const auto item = As<WorldItemBehavior>(behavior);
        const Ref<VoxelMeshObject> placed = item ? item->mesh() : nullptr;
        if (placed && placed->pVO) {
            setTile(placed->pVO->GridX, placed->pVO->GridY, placed->pVO->GridZ, 0);
            // The chest's own model stands there instead.
            placed->hide(true);
        }
    }
}

void MiningChestsHandler::addChest(const Ref<MiningChestData>& record) {
    const Ref<Arena> arena = mArena.lock();
    const Ref<MiningScene> scene = MiningScene::current();
    if (!record || !arena || !arena->pChunkManager || !scene) {
        return;
    }
    const ChunkManager& mine = *arena->pChunkManager;
    Vec3 at;
    mine.ToWorldPosition(record->pX, record->pY, record->pZ, &at);
    const double half = mine.pVoxelsConfig->pGridSize / 2;
    // Moves the model half a cell in on x and z but not on y; a grid size of 20 adds 10 to each.
    at.x += half;
    at.z += half;
    const auto chest = New<MiningChest>(scene->pKorvaneView, record->pX, record->pY, record->pZ);
    chest->AddChestAt(at, record->pType, record->pPlayersRequired, record->pTooltipClass);
    mChests.push_back(chest);
    // The rotation is copied only when the mesh in this cell is a chest item, so another object
    // there does not turn the chest.
    if (const Ref<VoxelMeshObject> placed = arena->GetMeshAt(record->pX, record->pY, record->pZ);
        placed && placed->baseCatalogItem() && placed->baseCatalogItem()->UniqueId == MINING_CHEST_UNIQUIE_ID) {
        chest->CopyRotationFrom(placed->pComposition);
    }
    mCells[CellKey(record->pX, record->pY, record->pZ)] = chest;
    // A chest that was already open when the records came gets its open look and its remaining
    // time at once, and its cell is left empty. Any other state marks the cell as taken.
    if (record->pState == CHEST_STATE_OPENED) {
        chest->Open();
        chest->SetOpeningState(CHEST_STATE_OPENED, record->pRemainingDuration);
        setTile(record->pX, record->pY, record->pZ, 0);
    } else {
        setTile(record->pX, record->pY, record->pZ, TAKEN_TILE);
    }
}

void MiningChestsHandler::addGiantChest() {
    const Ref<Arena> arena = mArena.lock();
    const Ref<MiningScene> scene = MiningScene::current();
    const Ref<WorldItemBehavior> item = arena->GetWorldItemBehaviorByUniqueId(MINING_BIG_CHEST_UNIQUIE_ID);
    const Ref<VoxelMeshObject> placed = item ? item->mesh() : nullptr;
    if (!scene || !placed || !placed->pVO || !arena->pChunkManager) {
        return;
    }
    const int32_t x = placed->pVO->GridX;
    const int32_t y = placed->pVO->GridY;
    const int32_t z = placed->pVO->GridZ;
    const auto& box = placed->pVoxelMeshCatalogItem;
    // Without a catalog item the giant chest is treated as a single cell.
    const int32_t width = box ? box->Width : 1;
    const int32_t height = box ? box->Height : 1;
    const int32_t depth = box ? box->Depth : 1;
    const ChunkManager& mine = *arena->pChunkManager;
    const double grid = mine.pVoxelsConfig->pGridSize;
    Vec3 at;
    mine.ToWorldPosition(x, y, z, &at);
    // With a grid size of 20 this adds 30 on x and 20 on z.
    at.x += GIANT_OFFSET_X_CELLS * grid;
    at.z += GIANT_OFFSET_Z_CELLS * grid;
    // A despawned giant chest gets no object and no record, but its cells are still emptied and
    // its placed item hidden below.
    if (mGiantChestState != CHEST_STATE_DESPAWNED) {
        // The giant chest claims as the round's other chests do.
        const ClassOf<BaseInteractionTooltip> tooltip =
            mRecords->empty() ? ClassOf<BaseInteractionTooltip>() : mRecords->back()->pTooltipClass;
        mGiantChest = New<MiningChestGiant>(scene->pKorvaneView, x, y, z, width, height, depth);
        mGiantChest->AddChestAt(at, MiningChestData::GIANT_CHEST_TYPE, GIANT_MIN_AMOUNT, tooltip);
        mChests.push_back(mGiantChest);
        mRecords->push_back(New<MiningChestData>(x, y, z, MiningChestData::GIANT_CHEST_TYPE, GIANT_MIN_AMOUNT,
                                                 mGiantChestDuration, tooltip));
        if (mGiantChestState == CHEST_STATE_OPENED) {
            mGiantChest->Open();
            mGiantChest->SetOpeningState(CHEST_STATE_OPENED, mGiantChestDuration);
        }
    }
    const bool gone = mGiantChestState == CHEST_STATE_OPENED || mGiantChestState == CHEST_STATE_DESPAWNED;
    for (int32_t cellX = x; cellX < x + width; ++cellX) {
        for (int32_t cellY = y; cellY < y + height; ++cellY) {
            for (int32_t cellZ = z; cellZ < z + depth; ++cellZ) {
                setTile(cellX, cellY, cellZ, gone ? 0 : TAKEN_TILE);
                if (mGiantChest) {
                    // Every cell leads to the same chest, so mining any block of the box reaches
                    // it.
                    mCells[CellKey(cellX, cellY, cellZ)] = mGiantChest;
                }
            }
        }
    }
    placed->hide(true);
}

void MiningChestsHandler::setTile(int32_t x, int32_t y, int32_t z, int32_t tile) {
    const Ref<Arena> arena = mArena.lock();
    if (!arena || !arena->pChunkManager) {
        return;
    }
    CompositionDataEntry entry(x, y, z, tile);
    arena->pChunkManager->SetVoxelData(x, y, z, entry, true, false, false, false);
}

void MiningChestsHandler::Update(double time, double deltaTime) {
    Ref<MiningChestsHandler> self(this);
    // Goes backwards because a chest whose time has run out removes itself from the list during
    // its update. With three chests, removing index 1 moves the last one, already updated, down to
    // 1, and the walk goes on at 0. The check inside covers an update that removes more than one.
    for (size_t index = mChests.size(); index-- > 0;) {
        if (index < mChests.size()) {
            // This reference keeps the chest alive while its own update takes it out of the list.
            const Ref<MiningChest> chest = mChests[index];
            chest->Update(time, deltaTime);
        }
    }
}

bool MiningChestsHandler::IsChestAt(int32_t x, int32_t y, int32_t z) const {
    return mCells.contains(CellKey(x, y, z));
}

Ref<MiningChest> MiningChestsHandler::GetChestAt(int32_t x, int32_t y, int32_t z) const {
    const auto found = mCells.find(CellKey(x, y, z));
    return found == mCells.end() ? nullptr : found->second;
}

int32_t MiningChestsHandler::GetRemainingOpeningTimeAt(int32_t x, int32_t y, int32_t z) const {
    const Ref<MiningChest> chest = GetChestAt(x, y, z);
    // Gives -1 for a cell without a chest, in line with the negative time of a chest that is not
    // opening.
    return chest ? chest->GetTimeToOpen() : -1;
}

void MiningChestsHandler::BlockMinedAt(int32_t x, int32_t y, int32_t z) {
    if (const Ref<MiningChest> chest = GetChestAt(x, y, z)) {
        chest->Open();
    }
}

void MiningChestsHandler::SetOpeningState(int32_t x, int32_t y, int32_t z, int32_t state, int32_t duration) {
    // An opened chest takes no more states this way, so a late message cannot close it again or
    // restart its countdown. Code that restores an open chest therefore calls the chest directly.
    if (const Ref<MiningChest> chest = GetChestAt(x, y, z); chest && !chest->pIsOpened) {
        chest->SetOpeningState(state, duration);
    }
}

void MiningChestsHandler::StartMiningAt(int32_t x, int32_t y, int32_t z) {
    if (const Ref<MiningChest> chest = GetChestAt(x, y, z)) {
        chest->AddMiningUser();
    }
}

void MiningChestsHandler::StopMiningAt(int32_t x, int32_t y, int32_t z) {
    if (const Ref<MiningChest> chest = GetChestAt(x, y, z)) {
        chest->RemoveMiningUser();
    }
}

void MiningChestsHandler::RemoveChestAt(int32_t x, int32_t y, int32_t z) {
    const Ref<MiningChest> chest = GetChestAt(x, y, z);
    if (!chest) {
        return;
    }
    // Entries are erased by chest and not by key, since the giant chest has one for each of its
    // cells and any left over would still lead to it.
    std::erase_if(mCells, [&chest](const auto& entry) { return entry.second == chest; });
    std::erase(mChests, chest);
    if (chest == mGiantChest) {
        mGiantChest = nullptr;
    }
    // Disposed last, when no lookup can find it; the local reference has kept it alive until here.
    chest->Dispose();
}

void MiningChestsHandler::SetPlayerCount(int32_t count) {
    if (mGiantChest) {
        mGiantChest->setPlayerCount(count);
    }
}

void MiningChestsHandler::disposeChests() {
    // The chests are moved to a local list and the lookups emptied first, so anything that asks
    // for a chest during the disposal finds none.
    const std::vector<Ref<MiningChest>> chests = std::move(mChests);
    mChests.clear();
    mCells.clear();
    mGiantChest = nullptr;
    for (const Ref<MiningChest>& chest : chests) {
        chest->Dispose();
    }
}

void MiningChestsHandler::Clear() {
    disposeChests();
    if (mRecords) {
        // Empties the shared list but keeps it and the arena, whereas Dispose lets go of both.
        mRecords->clear();
    }
}

void MiningChestsHandler::Dispose() {
    disposeChests();
    if (mRecords) {
        mRecords->clear();
    }
    mRecords = nullptr;
    mArena.reset();
}

}  // namespace tl
