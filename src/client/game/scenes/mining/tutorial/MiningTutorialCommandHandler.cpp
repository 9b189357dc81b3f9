/*
 * Plays the room's part with timers that Update() counts down, so it has to run each frame with
 * the time passed in ms. Mining goes from StartTutorialMining() through the countdown to
 * breakBlock(). A placed stick becomes a fuse, then a blast, and crystals from blown-up cells wait
 * in a list until the robot comes near. The opened chest is kept apart from the one being mined,
 * because its loot is claimed later. Results enter through the inherited handlers, and the script
 * follows along by the dispatched game actions.
 */
#include "client/game/scenes/mining/tutorial/MiningTutorialCommandHandler.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/notifications/GameNotificationGeneric.h"
#include "client/commonui/notifications/GameNotificationPickups.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/mining/LavaSurgeHandler.h"
#include "client/game/scenes/mining/chests/MiningChest.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialLifecycles.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialSceneHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr double MS_PER_MINUTE = 60000;
constexpr const char* DYNAMITE_NORMAL = "mining_tool_dynamite_normal";
constexpr const char* DYNAMITE_MEDIUM = "mining_tool_dynamite_medium";
constexpr const char* RADIUS_PROPERTY = "radius";
constexpr const char* ROUND_MATERIAL = "material_token";

/// A whole number drawn between `low` and `low + spread`, the end left out.
int32_t Draw(int32_t low, int32_t spread) {
    // The sum is cut to a whole number: Draw(18, 20) with a fraction of 0.99 is 37.8 and gives 37,
    // the highest result.
    return ToInt32(low + spread * RandomCustom::Fraction());
}

void NotifyAtTheBottom(const Value& message) {
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->EnqueueBottomGameNotification(message);
    }
}

Ref<MiningUserModel> OwnMining() {
    return GameModels::pUser ? GameModels::pUser->MiningData : nullptr;
}

}  // namespace

MiningTutorialCommandHandler::MiningTutorialCommandHandler(const Ref<MiningTutorialScene>& scene)
    : MiningCommandHandler(scene), mTutorialScene(scene) {}

int32_t MiningTutorialCommandHandler::ownActorId() const {
    return GameModels::pUser ? GameModels::pUser->ActorId : 0;
}

int32_t MiningTutorialCommandHandler::BlockTimeFor(double laserMultiplier) {
    // A multiplier of 1 gives 500 * 1.25 = 625 ms and 2 gives 312 ms, the half cut off. Above
    // 3.125 the result would fall under 200 ms, so the minimum holds.
    const int32_t time = ToInt32(BLOCK_MS * (1 / laserMultiplier * BLOCK_MS_FACTOR));
    return std::max(time, MIN_BLOCK_MS);
}

// The own bot's mining.

void MiningTutorialCommandHandler::StartTutorialMining(int32_t x, int32_t y, int32_t z, int32_t face) {
    const Ref<MiningTutorialScene> scene = tutorialScene();
    if (!scene) {
        return;
    }
    mCurrentChest = scene->pChestHandler->GetChestAt(x, y, z);
    int32_t time = 0;
    if (mCurrentChest) {
        // The first chest mined becomes the training chest and stays it until its loot is handed
        // out, even if mining stops and starts again in between.
        if (!mTrainingChest) {
            mTrainingChest = mCurrentChest;
        }
        time = CHEST_MS;
        mCurrentChest->SetOpeningState(MiningChestsHandler::CHEST_STATE_OPENING, CHEST_MS);
    } else {
        const Ref<MiningUserModel> mining = OwnMining();
        // Without a mining model, or with a multiplier that is not a number, the block takes the
        // time of multiplier 1.
        time = BlockTimeFor(mining && !std::isnan(mining->pLaserMultiplier) ? mining->pLaserMultiplier : 1);
    }
    mMining = true;
    mMiningLeft = std::max(time, MIN_BLOCK_MS);
    mMinedCell = {x, y, z};
    OnLaserBegin(ownActorId(), x, y, z, face, mMiningLeft, 0);
    // The mined cell, as the script's steps read it.
    GameAction::MINING_TUTORIAL_START_MINING->DispatchWithParams(Value::MakeList({x, y, z}));
}

void MiningTutorialCommandHandler::StopTutorialMining() {
    mMining = false;
    // Moving the reference out empties the member, so the chest is closed once and a later break
    // does not open it. With a plain block there is no chest to close, and the laser's end is
    // reported in either case.
    if (Ref<MiningChest> chest = std::move(mCurrentChest)) {
        chest->SetOpeningState(MiningChestsHandler::CHEST_STATE_CLOSED, 0);
    }
    OnLaserEnd(ownActorId(), 0);
}

void MiningTutorialCommandHandler::StartTutorialMiningById(int32_t actorId, int32_t x, int32_t y, int32_t z,
                                                           int32_t face) {
    // Only the laser is shown: no countdown is set, so Update() never breaks this cell. The
    // duration is the largest 32-bit number, about 24 days in ms.
    OnLaserBegin(actorId, x, y, z, face, ENDLESS, 0);
}

void MiningTutorialCommandHandler::StopTutorialMiningById(int32_t actorId) {
    OnLaserEnd(actorId, 0);
}

void MiningTutorialCommandHandler::breakBlock() {
    // Cleared first, or Update() would break the same cell again on the next frame.
    mMining = false;
    const auto [x, y, z] = mMinedCell;
    if (Ref<MiningChest> chest = std::move(mCurrentChest)) {
        // The training chest is kept after opening, as OnTutorialChestLooted() still needs it. Its
        // despawn time is overwritten after the opened state is set, so that the endless time is
        // the last one given and the chest waits for the player's claim.
        if (mTrainingChest) {
            mTrainingChest->SetOpeningState(MiningChestsHandler::CHEST_STATE_OPENED, OPENED_CHEST_MS);
            mTrainingChest->OverwriteDespawnTime(ENDLESS);
        }
        LogInfo("mining training: the chest opens");
        GameAction::MINING_TUTORIAL_CHEST_OPENED->Dispatch();
    }
    const Ref<MiningTutorialScene> scene = tutorialScene();
    // Looked up before the cell is reported as mined, while the scene can still be asked about it.
    // An id of 0 reports a block without a crystal.
    const Ref<CollectibleCatalogItemValueObject> crystal = scene ? scene->CrystalAt(x, y, z) : nullptr;
    OnBlockMined({ownActorId()}, x, y, z, crystal ? crystal->UniqueId : 0);
    if (crystal && scene) {
        ++scene->pCrystalMinedCount;
    }
}

void MiningTutorialCommandHandler::BuyTutorialItem(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade) {
    if (upgrade) {
        OnBotUpgraded(ownActorId(), upgrade->UniqueId);
    }
}

// Social items.

void MiningTutorialCommandHandler::PlaceTutorialZozozaVadm(const Ref<ZozozaVadmCatalogItemValueObject>& item,
                                                           const Ref<BaseVoxelMeshValueObject>& record) {
    if (!item || !record) {
        return;
    }
    // The duration counts minutes: 0.05 makes a fuse of 3000 ms. The same length serves the local
    // countdown and the expiry time, so what is shown and what explodes stay in step.
    const double fuseMs = item->Duration * MS_PER_MINUTE;
    const double expiry = SFSConnection::GetLocalUtcTime() + fuseMs;
    if (item->Id == DYNAMITE_NORMAL || item->Id == DYNAMITE_MEDIUM) {
        mFuses.push_back(
            {{record->GridX, record->GridY, record->GridZ}, item->GetPropertyAsInt(RADIUS_PROPERTY), ToInt32(fuseMs)});
        // Written before the record is passed on, so the handler that places the item can already
        // read when it expires.
        record->ExtraData->pExpirationDate = expiry;
        LogInfo("mining training: dynamite burns at ({}, {}, {})", record->GridX, record->GridY, record->GridZ);
        OnRoomItemUsed(OWN_SERVER_ID, record, item->UniqueId, 0);
        return;
    }
    // Of the cases in this method, only the user effect takes the item out of the inventory here.
    if (item->Category == ZozozaVadmCatalogItemValueObject::CATEGORY_USER_EFFECT) {
        if (GameModels::pUser && GameModels::pUser->Inventory) {
            GameModels::pUser->Inventory->Consume(item->Id, 1, item->InventoryType());
        }
        OnPlayerEffectUsed(OWN_SERVER_ID, record->UniqueId, false, expiry, 0);
    } else if (item->Category == ZozozaVadmCatalogItemValueObject::CATEGORY_ROOM_EFFECT) {
        OnRoomEffectUsed(OWN_SERVER_ID, record->UniqueId, expiry, 0);
    } else if (item->Category == ZozozaVadmCatalogItemValueObject::CATEGORY_ROOM_ITEM) {
        OnRoomItemUsed(OWN_SERVER_ID, record, item->UniqueId, 0);
    }
}

// Each frame.

void MiningTutorialCommandHandler::Update(double /*time*/, double deltaTime) {
    // Runs down whether or not the robot is alive or near the lava, so the wait after a burn
    // passes everywhere.
    mLavaDamageTimer = ToInt32(mLavaDamageTimer - deltaTime);
    if (mMining) {
        // The fraction is dropped each frame: 200 ms left less 16.7 gives 183, not 183.3.
        mMiningLeft = ToInt32(mMiningLeft - deltaTime);
        if (mMiningLeft <= 0) {
            breakBlock();
        }
    }
    burnFuses(deltaTime);
    const Ref<MiningTutorialScene> scene = tutorialScene();
    // Checked after the fuses, so a robot that a blast has just killed neither collects nor burns
    // in this frame. Mining and fuses go on without a living robot.
    if (scene && scene->pRobotLifeCycle && scene->pRobotLifeCycle->pAlive) {
        pickUpCrystals();
        burnInLava();
    }
}

void MiningTutorialCommandHandler::burnFuses(double deltaTime) {
    std::vector<Fuse> done;
    for (Fuse& fuse : mFuses) {
        fuse.left = ToInt32(fuse.left - deltaTime);
        if (fuse.left <= 0) {
            done.push_back(fuse);
        }
    }
    // Spent fuses leave the list before the first blast. A blast dispatches a game action, and a
    // listener that places a new stick would otherwise change the list while it is being walked.
    std::erase_if(mFuses, [](const Fuse& fuse) { return fuse.left <= 0; });
    for (const Fuse& fuse : done) {
        blast(fuse);
    }
}

void MiningTutorialCommandHandler::blast(const Fuse& fuse) {
    const Ref<MiningTutorialScene> scene = tutorialScene();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    // The distance is taken from the cell's corner, and the limit of 1024 is a reach of 32 units
    // whatever the stick's own radius. Offsets of 20, 20 and 10 give 900 and hurt the robot; 20,
    // 20 and 20 give 1200 and do not. The radius only counts for the blocks.
    Vec3 corner;
    scene->pArena->pChunkManager->ToWorldPosition(fuse.cell[0], fuse.cell[1], fuse.cell[2], &corner);
    if (const Ref<RobotAvatar>& robot = scene->pMainUserRobot) {
        const double dx = robot->x() - corner.x;
        const double dy = robot->y() - corner.y;
        const double dz = robot->z() - corner.z;
        if (dx * dx + dy * dy + dz * dz <= BLAST_REACH_SQUARED && scene->pRobotLifeCycle) {
            scene->pRobotLifeCycle->ApplyDamage(Draw(BLAST_DAMAGE, BLAST_DAMAGE_SPREAD));
        }
    }
    OnDynamiteExploded(fuse.cell[0], fuse.cell[1], fuse.cell[2], fuse.radius);
}

void MiningTutorialCommandHandler::pickUpCrystals() {
    const Ref<MiningTutorialScene> scene = tutorialScene();
    const Ref<MiningUserModel> mining = OwnMining();
    if (!scene || !scene->pMainUserRobot || !mining) {
        return;
    }
    const Ref<RobotAvatar>& robot = scene->pMainUserRobot;
    // Walks from the back, so erasing an entry does not shift those still to be visited. The room
    // left is asked before each crystal, as consuming one may fill the storage; the rest then stay
    // lying for a later frame.
    for (size_t index = mLyingCrystals.size(); index-- > 0 && mining->pCanCarryMoreCrystals;) {
        const LyingCrystal crystal = mLyingCrystals[index];
        const double dx = robot->x() - crystal.at.x;
        const double dy = robot->y() - crystal.at.y;
        const double dz = robot->z() - crystal.at.z;
        // The squared distance is cut to a whole number first, so 1000.9 is still within reach,
        // about 31.6 units.
        if (ToInt32(dx * dx + dy * dy + dz * dz) > PICK_UP_SQUARED) {
            continue;
        }
        // The entry goes before its drop is consumed, so the same crystal cannot be picked up
        // twice; the copy above keeps its number.
        mLyingCrystals.erase(mLyingCrystals.begin() + static_cast<std::ptrdiff_t>(index));
        if (scene->pDropManager) {
            scene->pDropManager->ConsumeDropBy(dropIdOf(crystal.number), robot);
        }
    }
}

void MiningTutorialCommandHandler::burnInLava() {
    const Ref<MiningTutorialScene> scene = tutorialScene();
    // A burn sets the timer to 250 ms, and the next waits until it has run out. With frames of 100
    // ms it reads 150, 50 and -50, so the third frame burns again.
    if (!scene || !scene->pMainUserRobot || !scene->pLavaHandler || mLavaDamageTimer > 0) {
        return;
    }
    if (scene->pMainUserRobot->y() <= scene->pLavaHandler->pCurrentHeight && scene->pRobotLifeCycle) {
        mLavaDamageTimer = LAVA_BURN_MS;
        // Each burn takes 350 to 549 health.
        scene->pRobotLifeCycle->ApplyDamage(Draw(LAVA_DAMAGE, LAVA_DAMAGE_SPREAD));
    }
}

// Blasts.

void MiningTutorialCommandHandler::OnDynamiteExploded(int32_t x, int32_t y, int32_t z, int32_t radius) {
    MiningCommandHandler::OnDynamiteExploded(x, y, z, radius);
    // The value 0 stands for the blast as a whole; OnBlockExplodedAt() dispatches the same action
    // with a tile number above 0 for a single block.
    GameAction::MINING_TUTORIAL_BLOCK_BOMED->DispatchWithParams(Value(0));
}

void MiningTutorialCommandHandler::OnBlockExplodedAt(int32_t x, int32_t y, int32_t z) {
    const Ref<MiningTutorialScene> scene = tutorialScene();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    if (mMining && mMinedCell == std::array<int32_t, 3>{x, y, z}) {
        // The block being mined went up with the blast: its mining ends with it.
        StopTutorialMining();
    }
    ChunkManager& chunks = *scene->pArena->pChunkManager;
    if (const Ref<CollectibleCatalogItemValueObject> crystal = scene->CrystalAt(x, y, z)) {
        // Half a grid step moves the position from the cell's corner to its centre: with a grid
        // size of 10, a corner at 30 gives 35.
        const int32_t half = ToInt32(chunks.pVoxelsConfig->pGridSize / 2);
        Vec3 corner;
        chunks.ToWorldPosition(x, y, z, &corner);
        const Vec3 centre(ToInt32(corner.x) + half, ToInt32(corner.y) + half, ToInt32(corner.z) + half);
        // The number ties the lying crystal to its drop. It counts up and is not reused, so ids
        // stay distinct after pick-ups.
        const int32_t number = mDroppedCrystals++;
        if (scene->pDropManager) {
            scene->pDropManager->AddDrop(crystal, dropIdOf(number), ToInt32(centre.x), ToInt32(centre.y),
                                         ToInt32(centre.z));
        }
        mLyingCrystals.push_back({centre, number});
    }
    const int32_t tile = chunks.GetVoxelInTile(x, y, z);
    if (tile > 0) {
        GameAction::MINING_TUTORIAL_BLOCK_BOMED->DispatchWithParams(Value(tile));
    }
}

// AddDrop() and ConsumeDropBy() have to be given the same id, so both get it from here: number 0
// gives "0TutorialUUID".
std::string MiningTutorialCommandHandler::dropIdOf(int32_t number) {
    return std::to_string(number) + DROP_SUFFIX;
}

// The chest's loot.

void MiningTutorialCommandHandler::OnTutorialChestLooted() {
    OnChestReward();
    const Ref<UserModel>& user = GameModels::pUser;
    const auto& materials = CatalogsModel::pCraftingMaterialsCatalog;
    const auto token =
        materials ? As<CraftingMaterialCatalogItemValueObject>(materials->GetBaseValueObject(ROUND_MATERIAL)) : nullptr;
    const int32_t tokens = Draw(LOOT_TOKENS, LOOT_TOKENS_SPREAD);
    // Only the notice needs the catalog's record. The 18 to 37 tokens are added by their id even
    // without it, and both use the same drawn number.
    if (token) {
        NotifyAtTheBottom(GameNotificationMaterialPickup::CreateMessage(token, tokens));
    }
    if (user && user->Inventory) {
        user->Inventory->AddItem(ROUND_MATERIAL, tokens, InventoryModel::TYPE_SESSION);
    }
    const auto& collectibles = CatalogsModel::pCollectiblesCatalog;
    if (const auto crystal =
            collectibles ? As<CollectibleCatalogItemValueObject>(collectibles->GetBaseValueObject(LOOT_COLLECTIBLE))
                         : nullptr) {
        NotifyAtTheBottom(
            GameNotificationCollectiblePickup::CreateMessage(crystal, Draw(LOOT_CRYSTALS, LOOT_CRYSTALS_SPREAD)));
    }
    const auto& upgrades = CatalogsModel::pMiningUpgradesCatalog;
    const auto laser =
        upgrades ? As<MiningUpgradesCatalogItemValueObject>(upgrades->GetBaseValueObject(LASER_UPGRADE)) : nullptr;
    const Ref<MiningUserModel> mining = OwnMining();
    // An owned laser upgrade turns the reward into the storage upgrade. If the laser's record or
    // the mining model is missing, it counts as not owned.
    const bool hasLaser = laser && mining && mining->OwnsUpgrade(laser);
    const auto upgrade = upgrades ? As<MiningUpgradesCatalogItemValueObject>(
                                        upgrades->GetBaseValueObject(hasLaser ? STORAGE_UPGRADE : LASER_UPGRADE))
                                  : nullptr;
    if (upgrade) {
        NotifyAtTheBottom(
            GameNotificationGeneric::CreateMessage(upgrade->GetPreviewViewId(), "+1 " + localize(upgrade->Name)));
        if (user && user->Inventory) {
            user->Inventory->AddItem(upgrade, 1, InventoryModel::TYPE_SESSION);
        }
        // The own model takes the upgrade before the bot is reported as upgraded, so handlers of
        // that report already find it there.
        if (mining) {
            mining->SetUpgrade(upgrade);
        }
        OnChestReward();
        OnBotUpgraded(ownActorId(), upgrade->UniqueId);
    }
    // Releasing the chest lets the next one mined become the training chest.
    if (Ref<MiningChest> chest = std::move(mTrainingChest)) {
        chest->OnLootClaimed();
    }
    LogInfo("mining training: the chest's loot is taken");
    GameAction::MINING_TUTORIAL_CHEST_LOOTED->Dispatch();
}

// The robot's life.

void MiningTutorialCommandHandler::OnTutorialHealthChaged(int32_t health) {
    OnPlayerHealth(OWN_SERVER_ID, health);
}

void MiningTutorialCommandHandler::OnTutorialStateChaged(int32_t state) {
    OnPlayerState(OWN_SERVER_ID, state);
    const Ref<MiningTutorialScene> scene = tutorialScene();
    // The HUD restores its button after the new state has been reported, so it acts on the state
    // now in force.
    if (const Ref<MiningTutorialSceneHUD> hud = scene ? scene->tutorialHud() : nullptr) {
        hud->RestoreSocialHudButton();
    }
}

void MiningTutorialCommandHandler::OnTutorialRespawn() {
    const Ref<MiningTutorialScene> scene = tutorialScene();
    if (!scene || !scene->pArena) {
        return;
    }
    const GameObject::BehaviorList spawns =
        scene->pArena->GetBehaviorListByUniqueId(BehaviorType::BEHAVIOR_WORLD_ITEM_SPAWN_POINT, true);
    Vec3 at;
    if (!spawns.empty()) {
        const auto index = static_cast<size_t>(RandomCustom::Integer(static_cast<int32_t>(spawns.size())));
        // The index is held to the last entry, should the draw ever return the list's size.
        const Ref<WorldItemBehavior> spawn = As<WorldItemBehavior>(spawns[std::min(index, spawns.size() - 1)]);
        at = Vec3(spawn->pWorldX, spawn->pWorldY, spawn->pWorldZ);
    } else if (scene->pArena->pChunkManager) {
        // Without spawn points the robot returns at the fixed fallback cell, turned into world
        // units like the spawn positions.
        scene->pArena->pChunkManager->ToWorldPosition(FALLBACK_SPAWN_X, FALLBACK_SPAWN_Y, FALLBACK_SPAWN_Z, &at);
    }
    OnRespawnPlayer(OWN_SERVER_ID, ToInt32(at.x), ToInt32(at.y), ToInt32(at.z), 0);
}

}  // namespace tl
