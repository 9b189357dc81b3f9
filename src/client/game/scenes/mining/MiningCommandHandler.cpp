/*
 * Turns the mining room's messages into changes of the scene, the bots and the HUD. The receive
 * methods unpack fields by position and pass them on, mostly to the On methods, which look up what
 * they need anew and give up quietly when it is absent. The cell recorded for each actor's laser,
 * and the own cell and chest, decide whom a later message concerns. Blocks go in two steps:
 * ClearCell empties cells and gathers chunks, then RemeshClearedCells rebuilds them. A clock that
 * comes before the HUD, or a pet before its owner, is kept and replayed.
 */
#include "client/game/scenes/mining/MiningCommandHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningTeleportBehavior.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/mining_bot/behavior/MiningBotFollowRobotBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotLaserBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotPresentationBehaviors.h"
#include "client/game/components/mining_bot/behavior/MiningBotVoxelClickBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/MiningRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/mining/LavaSurgeHandler.h"
#include "client/game/scenes/mining/MiningChunkHider.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/MiningSceneContext.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/game/scenes/mining/bot/MiningBotSounds.h"
#include "client/game/scenes/mining/chests/MiningChest.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/game/scenes/mining/pets/MiningPetHandler.h"
#include "client/game/scenes/mining/ui/MiningChestDisplayer.h"
#include "client/game/scenes/mining/ui/MiningProgressDisplayer.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/domain/BaseGameInitialReceiveData.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// A blast leaves lower tile numbers alone: 9 counts as no block, while 10 is looked up in the
// block catalog.
constexpr int32_t MINED_FIRST_BLOCK_TILE = 10;
// Blocks of this type stay standing in a blast, though dust may still show at their cells.
constexpr const char* MINED_UNBREAKABLE = "16";
constexpr const char* BLAST_PARTICLE = "editor_explosion_tool_effect_01";
// Thins out the particles: the first, fourth and seventh cells examined spawn one, and so on, so
// ten cells give four.
constexpr int32_t BLAST_EFFECT_EVERY = 3;
/// A blast narrower than a chunk touches at most two chunks along each axis: eight, with their 24 outer neighbours.
constexpr size_t CLEARED_CHUNKS_ROOM = 32;

/// The pets' commands.
constexpr const char* MINING_PET_COMMANDS[] = {
    SFSCommand::MINING_PET_SEARCH,
    SFSCommand::MINING_PET_RETURNED,
    SFSCommand::MINING_PET_FETCH,
};
/// The bots' own commands.
constexpr const char* MINING_BOT_COMMANDS[] = {
    SFSCommand::MINING_LASER_BEGIN,  SFSCommand::MINING_LASER_END,    SFSCommand::MINING_BOT_UPGRADED,
    SFSCommand::MINING_CHEST_STATUS, SFSCommand::MINING_CHEST_REWARD, SFSCommand::MINING_TELEPORT_STATUS,
};
constexpr double BOT_SOUND_RADIUS = 160;

// A null bot gives null, so callers need to test only the result. OnBlockMined relies on this when
// an actor has no bot.
template <class T>
Ref<T> BehaviorOf(const Ref<MiningBot>& bot, int32_t type) {
    return bot ? As<T>(bot->GetBehaviorByType(type)) : nullptr;
}

// The object must not be null. Its position is read once, so the sound starts where the object is
// at the time of the call.
void PlayAt(const Ref<GameObject>& object, const Ref<SoundConfig>& sound) {
    Vec3 at;
    object->getPosition(at, false);
    Sound3DHandler::GetInstance()->Play(sound, false, at.x, at.y, at.z, BOT_SOUND_RADIUS);
}

void ParticleAt(const Ref<GameObject>& object, const char* name) {
    Vec3 at;
    object->getPosition(at, false);
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, name, true);
}

// Gives null while the upgrades catalog is not there; RestartLevel hands the result on without a
// test.
Ref<MiningUpgradesCatalogItemValueObject> DefaultUpgrade(std::string_view type) {
    const auto& catalog = CatalogsModel::pMiningUpgradesCatalog;
    return catalog ? catalog->GetDefaultByType(type) : nullptr;
}

}  // namespace

MiningCommandHandler::MiningCommandHandler(const Ref<MiningScene>& scene)
    : GameCommandHandler(scene), mMiningScene(scene) {
    // Room is set aside once, so gathering the chunks of a blast need not grow the container while
    // cells are being cleared.
    mClearedChunks.reserve(CLEARED_CHUNKS_ROOM);
}

// Each command registered here has to be given up in OnStopListening, which keeps its own lists. A
// command added here must be added there too, or its receiver stays registered after listening
// stops.
void MiningCommandHandler::OnStartListening() {
    RegisterGameEventReceive(SFSCommand::MINING_BLOCK_MINED, Bind(this, &MiningCommandHandler::receiveBlockMined));
    RegisterGameEventReceive(SFSCommand::DYNAMITE_EXPLODED, Bind(this, &MiningCommandHandler::receiveBlast));
    RegisterGameEventReceive(SFSCommand::ROOM_STATE, Bind(this, &MiningCommandHandler::receiveRoomState));
    RegisterGameEventReceive(SFSCommand::DEATHMATCH_SUBSTATE, Bind(this, &MiningCommandHandler::receiveRoundClock));
    RegisterGameEventReceive(SFSCommand::MINING_LAVA_SURGE, Bind(this, &MiningCommandHandler::receiveLava));
    RegisterGameEventReceive(SFSCommand::MINING_LASER_BEGIN, Bind(this, &MiningCommandHandler::receiveLaserBegin));
    RegisterGameEventReceive(SFSCommand::MINING_LASER_END, Bind(this, &MiningCommandHandler::receiveLaserEnd));
    RegisterGameEventReceive(SFSCommand::MINING_BOT_UPGRADED, Bind(this, &MiningCommandHandler::receiveBotUpgraded));
    RegisterGameEventReceive(SFSCommand::MINING_CHEST_STATUS, Bind(this, &MiningCommandHandler::receiveChestStatus));
    RegisterGameEventReceive(SFSCommand::MINING_CHEST_REWARD, Bind(this, &MiningCommandHandler::receiveChestReward));
    RegisterGameEventReceive(SFSCommand::MINING_TELEPORT_STATUS, Bind(this, &MiningCommandHandler::receiveTeleport));
    RegisterGameEventReceive(SFSCommand::MINING_PET_FETCH, Bind(this, &MiningCommandHandler::receivePetArrived));
    RegisterGameEventReceive(SFSCommand::MINING_PET_SEARCH, Bind(this, &MiningCommandHandler::receivePetSearching));
    RegisterGameEventReceive(SFSCommand::MINING_PET_RETURNED, Bind(this, &MiningCommandHandler::receivePetReturned));
}

void MiningCommandHandler::OnStopListening() {
    // These five, the six bot commands and the three pet commands together make up the fourteen
    // that OnStartListening registers.
    for (const char* command : {SFSCommand::MINING_BLOCK_MINED, SFSCommand::DYNAMITE_EXPLODED, SFSCommand::ROOM_STATE,
                                SFSCommand::DEATHMATCH_SUBSTATE, SFSCommand::MINING_LAVA_SURGE}) {
        UnregisterGameEventReceiver(command);
    }
    for (const char* command : MINING_BOT_COMMANDS) {
        UnregisterGameEventReceiver(command);
    }
    for (const char* command : MINING_PET_COMMANDS) {
        UnregisterGameEventReceiver(command);
    }
}

void MiningCommandHandler::OnGameInitialEvent(const Ref<BaseGameInitialReceiveData>& snapshot) {
    GameCommandHandler::OnGameInitialEvent(snapshot);
    // Only a deathmatch snapshot carries the time left. The HUD may not exist at this point, which
    // startClock allows for.
    if (const auto deathmatch = As<DeathmatchGameInitialReceiveData>(snapshot)) {
        startClock(deathmatch->pTimeLeft);
    }
}

void MiningCommandHandler::startClock(double timeLeftMs) {
    if (const Ref<MiningScene> scene = miningScene(); scene && scene->pHud) {
        // A clock saved earlier is dropped, or StartPendingClock could later overwrite this newer
        // time with the old one.
        mPendingClock.reset();
        scene->pHud->StartTimer(timeLeftMs);
        return;
    }
    // Without a HUD the time is kept together with the moment it was heard, so the wait can be
    // deducted later. A newer clock replaces an older one; they do not queue.
    mPendingClock = PendingClock{timeLeftMs, DeltaTime::pLastTime};
}

// Deducts the time spent waiting: 60000 ms heard at 5000 and started at 8000 leaves 57000 ms, and
// a wait longer than the time left gives 0. The saved clock is taken out first, so if the HUD is
// still missing, startClock can save the reduced time with a new moment.
void MiningCommandHandler::StartPendingClock() {
    if (const std::optional<PendingClock> pending = std::exchange(mPendingClock, std::nullopt)) {
        startClock(std::max(0.0, pending->timeLeftMs - (DeltaTime::pLastTime - pending->heardAt)));
    }
}

// The message holds a list of actors, then the cell's x, y and z, then the reward's id, where 0
// means no reward.
void MiningCommandHandler::receiveBlockMined(const Value& value) {
    std::vector<int32_t> actors;
    for (const Value& actor : value[0].asList()) {
        actors.push_back(actor.asInt());
    }
    OnBlockMined(actors, value[1].asInt(), value[2].asInt(), value[3].asInt(), value[4].asInt());
}

void MiningCommandHandler::receiveBlast(const Value& value) {
    LogInfo("mining: dynamite goes off at ({}, {}, {})", value[0].asInt(), value[1].asInt(), value[2].asInt());
    OnDynamiteExploded(value[0].asInt(), value[1].asInt(), value[2].asInt(), value[3].asInt());
}

void MiningCommandHandler::receiveRoomState(const Value& value) {
    OnRoomStateUpdated(value.asInt());
}

void MiningCommandHandler::receiveRoundClock(const Value& value) {
    OnRoundClock(value[0].asInt(), value[1].asNumber());
}

// Goes straight to the lava handler as state, height and duration. An order that comes while there
// is no handler is dropped, not kept.
void MiningCommandHandler::receiveLava(const Value& value) {
    if (const Ref<MiningScene> scene = miningScene(); scene && scene->pLavaHandler) {
        scene->pLavaHandler->SetState(value[0].asInt(), value[1].asInt(), value[2].asInt());
    }
}

// The fields are the actor, the cell, the face hit, the duration and the progress already made,
// which may be a fraction and so is read as a number.
void MiningCommandHandler::receiveLaserBegin(const Value& value) {
    OnLaserBegin(value[0].asInt(), value[1].asInt(), value[2].asInt(), value[3].asInt(), value[4].asInt(),
                 value[5].asInt(), value[6].asNumber());
}

void MiningCommandHandler::receiveLaserEnd(const Value& value) {
    OnLaserEnd(value[0].asInt(), value[1].asInt());
}

void MiningCommandHandler::receiveBotUpgraded(const Value& value) {
    OnBotUpgraded(value[0].asInt(), value[1].asInt());
}

void MiningCommandHandler::receiveChestStatus(const Value& value) {
    OnChestStatus(value[0].asInt(), value[1].asInt(), value[2].asInt(), value[3].asInt(), value[4].asInt());
}

void MiningCommandHandler::receiveChestReward(const Value&) {
    OnChestReward();
}

void MiningCommandHandler::receiveTeleport(const Value& value) {
    OnTeleportStatus(value[0].asInt(), value[1].asBool(), value[2].asBool(), value[3].asInt(), value[4].asInt(),
                     value[5].asInt());
}

// The pet's position is in world units, unlike the cells in the block and laser messages.
// OnMiningPetJoinedFromVo works out the cell from it.
void MiningCommandHandler::receivePetArrived(const Value& value) {
    if (const Ref<GameModePetData> pet = value.asObjectOf<GameModePetData>()) {
        OnMiningPetJoinedFromVo(pet->VO, pet->InitialPosX, pet->InitialPosY, pet->InitialPosZ, false);
    }
}

void MiningCommandHandler::receivePetSearching(const Value& value) {
    if (const Ref<MiningPetHandler> pets = petHandler()) {
        pets->PetGoSearching(value.asInt());
    }
}

void MiningCommandHandler::receivePetReturned(const Value& value) {
    if (const Ref<MiningPetHandler> pets = petHandler()) {
        pets->PetReturn(value.asInt());
    }
}

// The bots.

Ref<MiningProgressDisplayer> MiningCommandHandler::progressDisplayer() const {
    // Null until the scene and its HUD both exist, so callers test the result before they show
    // anything.
    const Ref<MiningScene> scene = miningScene();
    return scene && scene->pHud ? scene->pHud->pMiningProgressDisplayer : nullptr;
}

Ref<MiningRemoteRobotController> MiningCommandHandler::roster() const {
    const Ref<MiningScene> scene = miningScene();
    return scene ? scene->miningRoster() : nullptr;
}

Ref<MiningBot> MiningCommandHandler::botOf(int32_t actorId) const {
    const Ref<MiningRemoteRobotController> robots = roster();
    return robots ? robots->BotOf(actorId) : nullptr;
}

// An unknown actor or a user without a name gives an empty string, so the log lines that use it
// need no test of their own.
std::string MiningCommandHandler::playerName(int32_t actorId) const {
    const Ref<MiningRemoteRobotController> robots = roster();
    const Ref<GameModeUserData> user = robots ? robots->GetGameUserByActorId(actorId) : nullptr;
    return user ? user->Name().value_or("") : std::string();
}

// True only when GameModels::pUser is set. OnPlayerState relies on this and reads the user's
// mining data after this test alone.
bool MiningCommandHandler::isOwn(int32_t actorId) const {
    return GameModels::pUser && GameModels::pUser->ActorId == actorId;
}

Ref<Behavior> MiningCommandHandler::ownTapMining() const {
    const Ref<MiningBot> own = GameModels::pUser ? botOf(GameModels::pUser->ActorId) : nullptr;
    return own ? own->GetBehaviorByType(BehaviorType::MINING_BOT_VOXEL_CLICK) : nullptr;
}

// NO_BLOCK stands both for an actor never heard of and for one whose laser has stopped, so callers
// cannot tell the two apart.
std::array<int32_t, 3> MiningCommandHandler::currentBlockOf(int32_t actorId) const {
    const auto found = mCurrentBlocks.find(actorId);
    return found == mCurrentBlocks.end() ? NO_BLOCK : found->second;
}

// Aims one bot's laser at a cell, adds a miner to a closed chest there and brings the progress
// display up to date. An actor without a bot is ignored entirely: no cell is recorded, so
// OnBlockMined will later pass over that actor.
void MiningCommandHandler::OnLaserBegin(int32_t actorId, int32_t x, int32_t y, int32_t z, int32_t face,
                                        int32_t duration, double progress) {
    const Ref<MiningBot> bot = botOf(actorId);
    if (!bot) {
        return;
    }
    const auto laser = BehaviorOf<MiningBotLaserBehavior>(bot, BehaviorType::MINING_BOT_LASER);
    if (laser) {
        // The laser is aimed first, because the bot is then turned towards the end of the laser's
        // line.
        laser->ForceTo(x, y, z, face);
        if (const auto follow = BehaviorOf<MiningBotFollowRobotBehavior>(bot, BehaviorType::MINING_BOT_FOLLOW)) {
            follow->LookAt(laser->pLineEnd.x, laser->pLineEnd.y, laser->pLineEnd.z);
        }
    }
    const Ref<MiningChest> chest = chestAt(x, y, z);
    if (chest && !chest->pIsOpened) {
        // Counts this miner in for the chest. On the way out, OnLaserEnd reports the same cell
        // through StopMiningAt.
        chest->AddMiningUser();
        if (const Ref<MiningScene> scene = miningScene(); scene && scene->pHud && scene->pHud->pChestDisplayer) {
            scene->pHud->pChestDisplayer->UpdateChestByGridPos(y, true);
        }
    }
    const Ref<MiningProgressDisplayer> progressShown = progressDisplayer();
    if (isOwn(actorId)) {
        mOwnCurrentBlock = {x, y, z};
        // An ordinary block gives null here, which also drops the chest worked on before.
        mOwnChest = chest;
        const Ref<MiningScene> scene = miningScene();
        if (progressShown && chest) {
            progressShown->ShowChest(chest->pPreviewId, chest->pMinAmount, chest->pType);
            // A chest uses its own opening time and not the duration in the message. A time of
            // 4000 runs as 4000, while 0 or less shows the endless progress.
            const int32_t toOpen = chest->GetTimeToOpen();
            progressShown->StartProgressOverrideTime(toOpen > 0 ? toOpen : MiningProgressDisplayer::ENDLESS, progress);
        } else if (progressShown && scene && scene->pArena && scene->pArena->pChunkManager) {
            const ChunkManager& mine = *scene->pArena->pChunkManager;
            // Tile and colour are read from the arena, so this has to happen while the block still
            // stands.
            progressShown->ShowNormalBlock(mine.GetVoxelInTile(x, y, z), mine.GetVoxelColorCaseInTile(x, y, z));
            progressShown->StartProgressOverrideTime(duration, progress);
        }
    } else if (progressShown && mOwnCurrentBlock == std::array<int32_t, 3>{x, y, z}) {
        // Another player has joined in on the own block: only the duration changes, and the block
        // shown stays as it is.
        progressShown->UpdateProgressOverrideTime(duration);
    }
    // Recorded for the own actor as well. OnBlockMined and OnLaserEnd compare against this entry
    // to learn who works on which cell.
    mCurrentBlocks[actorId] = {x, y, z};
    LogInfo("mining: {}'s laser works on ({}, {}, {})", playerName(actorId), x, y, z);
}

void MiningCommandHandler::OnLaserEnd(int32_t actorId, int32_t duration) {
    const Ref<MiningBot> bot = botOf(actorId);
    if (!bot) {
        return;
    }
    if (const auto laser = BehaviorOf<MiningBotLaserBehavior>(bot, BehaviorType::MINING_BOT_LASER)) {
        laser->Reset();
    }
    if (const auto follow = BehaviorOf<MiningBotFollowRobotBehavior>(bot, BehaviorType::MINING_BOT_FOLLOW)) {
        follow->ClearLookAt();
    }
    const Ref<MiningProgressDisplayer> progressShown = progressDisplayer();
    // For another player's laser the cells must be equal and also real. Idle actors hold NO_BLOCK,
    // so without that second test two idle players would pass for partners on one block.
    if (isOwn(actorId)) {
        // The chest is looked up before the cell is forgotten; the other way round, the lookup
        // would be made with NO_BLOCK.
        mOwnChest = chestAt(mOwnCurrentBlock[0], mOwnCurrentBlock[1], mOwnCurrentBlock[2]);
        mOwnCurrentBlock = NO_BLOCK;
        if (progressShown) {
            progressShown->HideProgress();
        }
    } else if (progressShown && mOwnCurrentBlock != NO_BLOCK && currentBlockOf(actorId) == mOwnCurrentBlock) {
        // A chest that is not opening waits for more miners for as long as it takes.
        const Ref<MiningChest> chest = chestAt(mOwnCurrentBlock[0], mOwnCurrentBlock[1], mOwnCurrentBlock[2]);
        progressShown->UpdateProgressOverrideTime(chest && !chest->pOpening ? MiningProgressDisplayer::ENDLESS
                                                                            : duration);
    }
    // Comes last because the comparison above still needs the actor's cell. Swapping in NO_BLOCK
    // also means that a second end message for the same actor does not report the cell to the
    // chests again.
    if (const auto found = mCurrentBlocks.find(actorId); found != mCurrentBlocks.end()) {
        const std::array<int32_t, 3> cell = std::exchange(found->second, NO_BLOCK);
        if (const Ref<MiningScene> scene = miningScene(); scene && scene->pChestHandler && cell != NO_BLOCK) {
            scene->pChestHandler->StopMiningAt(cell[0], cell[1], cell[2]);
        }
    }
}

// The one upgrade is offered to the colours, the canister and the laser alike, with no sorting by
// type here. It is null when there is no catalog, and that null is passed on too.
void MiningCommandHandler::OnBotUpgraded(int32_t actorId, int32_t upgradeId) {
    const Ref<MiningBot> bot = botOf(actorId);
    if (!bot) {
        return;
    }
    LogInfo("mining: {}'s bot is fitted with the upgrade {}", playerName(actorId), upgradeId);
    const auto& catalog = CatalogsModel::pMiningUpgradesCatalog;
    const auto upgrade =
        catalog ? As<MiningUpgradesCatalogItemValueObject>(catalog->GetByUniqueId(upgradeId)) : nullptr;
    if (const auto colors = BehaviorOf<MiningBotColorBehavior>(bot, BehaviorType::MINING_BOT_COLOR)) {
        colors->SetMiningUpgrade(upgrade);
    }
    if (const auto canister = BehaviorOf<MiningBotCanisterBehavior>(bot, BehaviorType::MINING_BOT_CANISTER)) {
        canister->SetMiningUpgrade(upgrade);
    }
    if (const auto laser = BehaviorOf<MiningBotLaserBehavior>(bot, BehaviorType::MINING_BOT_LASER)) {
        laser->SetMiningUpgrade(upgrade);
    }
}

// First settles with the actors still working on the cell, by stopping lasers and handing out
// crystals, then takes the block out of the world. The second part runs even when no actor in the
// list matches, since the block is gone either way.
void MiningCommandHandler::OnBlockMined(const std::vector<int32_t>& actorIds, int32_t x, int32_t y, int32_t z,
                                        int32_t rewardId) {
    const Ref<MiningScene> scene = miningScene();
    if (!scene) {
        return;
    }
    const auto& collectibles = CatalogsModel::pCollectiblesCatalog;
    const Ref<BaseCatalogItemValueObject> reward =
        rewardId != 0 && collectibles ? collectibles->GetByUniqueId(rewardId) : nullptr;
    const std::array<int32_t, 3> cell = {x, y, z};
    for (const int32_t actor : actorIds) {
        // A laser may have moved on before this message arrives. If actor 7 is now recorded at (4,
        // 6, 2) and the block mined is (4, 7, 2), that laser is left running and gets no crystal.
        if (currentBlockOf(actor) != cell) {
            continue;
        }
        const Ref<MiningBot> bot = botOf(actor);
        const bool own = isOwn(actor);
        if (bot) {
            if (const auto laser = BehaviorOf<MiningBotLaserBehavior>(bot, BehaviorType::MINING_BOT_LASER)) {
                laser->OnBlockMined(own);
            }
            if (const auto follow = BehaviorOf<MiningBotFollowRobotBehavior>(bot, BehaviorType::MINING_BOT_FOLLOW)) {
                follow->ClearLookAt();
            }
        }
        if (own) {
            if (const Ref<MiningProgressDisplayer> progressShown = progressDisplayer()) {
                progressShown->HideProgress();
            }
            mOwnChest = nullptr;
            GameAction::MINING_MINED_BLOCK->Dispatch();
            // Goes by the id alone, so the crystal action is sent even when the catalog has no
            // item for it.
            if (rewardId != 0) {
                GameAction::MINING_MINED_CRYSTAL->Dispatch();
            }
        }
        // Runs once for each matching actor: two miners on one block make two crystals fly, one to
        // each bot.
        if (reward) {
            flyCrystal(reward, x, y, z, bot);
            if (const auto canister = BehaviorOf<MiningBotCanisterBehavior>(bot, BehaviorType::MINING_BOT_CANISTER)) {
                // The canister count rises for other players' bots too, while the crystal tally
                // and the loot counter below are for the own user only.
                ++canister->pCurrentAmount;
            }
            if (own && GameModels::pUser && GameModels::pUser->MiningData) {
                GameModels::pUser->MiningData->AddCrystal(reward->Id);
                if (scene->pHud) {
                    scene->pHud->RefreshLootCounter(true);
                }
            }
        }
    }
    LogInfo("mining: the block at ({}, {}, {}) is mined", x, y, z);
    if (scene->pChestHandler) {
        // The chests hear of the block before its cell is emptied.
        scene->pChestHandler->BlockMinedAt(x, y, z);
    }
    // ClearCell only gathers the chunks it touched, so RemeshClearedCells must come after it, or
    // the rebuild would miss this block.
    ClearCell(x, y, z);
    forceOwnPhysicsUpdate();
    ReachedRow(y);
    RemeshClearedCells();
}

// Makes the crystal appear in the middle of the mined cell and has the bot consume it at once. The
// drops share one id, so each is consumed before the next is added under it.
void MiningCommandHandler::flyCrystal(const Ref<BaseCatalogItemValueObject>& reward, int32_t x, int32_t y, int32_t z,
                                      const Ref<MiningBot>& bot) {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || !scene->pDropManager || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    Vec3 at;
    scene->pArena->pChunkManager->ToWorldPosition(x, y, z, &at);
    // ToWorldPosition gives the cell's corner, and half a cell is added on each axis. With a grid
    // size of 16, a corner at 160 becomes 168.
    const double half = scene->pArena->pChunkManager->pVoxelsConfig->pGridSize / 2;
    scene->pDropManager->AddDrop(reward, CRYSTAL_DROP_ID, ToInt32(at.x + half), ToInt32(at.y + half),
                                 ToInt32(at.z + half));
    scene->pDropManager->ConsumeDropBy(CRYSTAL_DROP_ID, bot);
}

// Puts the bots back to how a round starts: default upgrades, empty canisters and working taps.
// The recorded cells are cleared first, so that happens even when there is no roster yet.
void MiningCommandHandler::RestartLevel() {
    for (auto& [actor, cell] : mCurrentBlocks) {
        cell = NO_BLOCK;
    }
    mOwnCurrentBlock = NO_BLOCK;
    mOwnChest = nullptr;
    const Ref<MiningRemoteRobotController> robots = roster();
    if (!robots) {
        return;
    }
    const auto laserUpgrade = DefaultUpgrade(MiningUpgradesCatalogItemValueObject::TYPE_LASER);
    const auto storageUpgrade = DefaultUpgrade(MiningUpgradesCatalogItemValueObject::TYPE_STORAGE);
    for (const Ref<MiningBot>& bot : robots->pBots) {
        if (const auto laser = BehaviorOf<MiningBotLaserBehavior>(bot, BehaviorType::MINING_BOT_LASER)) {
            laser->Reset();
            laser->SetMiningUpgrade(laserUpgrade);
        }
        if (const auto colors = BehaviorOf<MiningBotColorBehavior>(bot, BehaviorType::MINING_BOT_COLOR)) {
            // SetMiningUpgrade takes one upgrade at a time, so the colours are given the storage
            // and the laser default in turn.
            colors->SetMiningUpgrade(storageUpgrade);
            colors->SetMiningUpgrade(laserUpgrade);
        }
        if (const auto canister = BehaviorOf<MiningBotCanisterBehavior>(bot, BehaviorType::MINING_BOT_CANISTER)) {
            canister->SetMiningUpgrade(storageUpgrade);
            canister->pCurrentAmount = 0;
        }
        if (const auto tap = BehaviorOf<MiningBotVoxelClickBehaviorBase>(bot, BehaviorType::MINING_BOT_VOXEL_CLICK)) {
            // Lifts the block that OnRoomStateUpdated puts on the own tap at the end of a round,
            // and so names the same reason.
            tap->Activate(MiningBotVoxelClickBehaviorBase::REASON_MATCH_OVER);
            tap->ReInitialize();
        }
    }
}

// The players.

void MiningCommandHandler::OnChestStatus(int32_t x, int32_t y, int32_t z, int32_t state, int32_t duration) {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || !scene->pChestHandler) {
        return;
    }
    const Ref<MiningChest> chest = scene->pChestHandler->GetChestAt(x, y, z);
    const Ref<MiningProgressDisplayer> progressShown = progressDisplayer();
    // The display changes only if the own laser is on this chest and the chest was still closed.
    // This runs before SetOpeningState, so the test sees the chest as it was before the message.
    if (chest && !chest->pIsOpened && progressShown &&
        chest->IsAtPosition(mOwnCurrentBlock[0], mOwnCurrentBlock[1], mOwnCurrentBlock[2])) {
        if (state == MiningChestsHandler::CHEST_STATE_OPENING) {
            progressShown->StartProgressOverrideTime(duration, 0);
        } else if (state == MiningChestsHandler::CHEST_STATE_CLOSED) {
            // A chest that closes again goes back to endless progress, as it has no opening time
            // to count down.
            progressShown->StartProgressOverrideTime(MiningProgressDisplayer::ENDLESS, 0);
        } else if (state == MiningChestsHandler::CHEST_STATE_OPENED) {
            progressShown->HideProgress();
        }
    }
    LogInfo("mining: the chest at ({}, {}, {}) is now in state {}", x, y, z, state);
    // Runs for any chest status, whether or not the own player is at that chest.
    scene->pChestHandler->SetOpeningState(x, y, z, state, duration);
}

void MiningCommandHandler::OnChestReward() {
    LogInfo("mining: the chest's loot is ours");
    if (const Ref<MiningScene> scene = miningScene(); scene && scene->pHud) {
        scene->pHud->RefreshUI();
    }
}

Ref<MiningChest> MiningCommandHandler::chestAt(int32_t x, int32_t y, int32_t z) const {
    const Ref<MiningScene> scene = miningScene();
    return scene && scene->pChestHandler ? scene->pChestHandler->GetChestAt(x, y, z) : nullptr;
}

// Shows the chest's panel anew after a player joins or leaves. An opening chest is left alone, and
// the running progress is not touched.
void MiningCommandHandler::showOwnChestAgain() {
    const Ref<MiningProgressDisplayer> progressShown = progressDisplayer();
    if (mOwnChest && !mOwnChest->pOpening && progressShown) {
        progressShown->ShowChest(mOwnChest->pPreviewId, mOwnChest->pMinAmount, mOwnChest->pType);
    }
}

Ref<GameModeUserData> MiningCommandHandler::OnPlayerJoined(const Ref<GameModeUserData>& user) {
    if (user && user->VehicleData) {
        // Emptied before the base class handles the user, so it finds a weapon list that is
        // present but has nothing in it.
        user->VehicleData->ParsedWeaponData = std::vector<Ref<BaseVoxelMeshValueObject>>();
    }
    Ref<GameModeUserData> joined = GameCommandHandler::OnPlayerJoined(user);
    showOwnChestAgain();
    if (joined) {
        // Has to follow the base call, because a waiting pet is placed only once its owner and the
        // owner's avatar are in the roster.
        placeWaitingPetsOf(joined->ActorId);
    }
    return joined;
}

// Two ids are in play: recorded cells and waiting pets go by actor id, placed pets by server user
// id. The actor id comes from the user the base class returns, so without one only the placed pets
// are removed.
Ref<GameModeUserData> MiningCommandHandler::OnPlayerLeft(int32_t serverUserId) {
    Ref<GameModeUserData> left = GameCommandHandler::OnPlayerLeft(serverUserId);
    if (left) {
        mCurrentBlocks.erase(left->ActorId);
        std::erase_if(mWaitingPets, [&](const WaitingPet& waiting) { return waiting.pet->OwnerId == left->ActorId; });
    }
    showOwnChestAgain();
    if (const Ref<MiningPetHandler> pets = petHandler()) {
        pets->RemoveByOwner(serverUserId);
    }
    return left;
}

// The pets.

Ref<MiningPetHandler> MiningCommandHandler::petHandler() const {
    const Ref<MiningScene> scene = miningScene();
    return scene ? scene->pMiningPetHandler : nullptr;
}

// Places a pet at its owner's side of the roster, or keeps it waiting while the owner has no
// avatar. Without a scene, pet handler, roster or arena the pet is dropped and not kept.
void MiningCommandHandler::OnMiningPetJoinedFromVo(const Ref<UserPetValueObject>& vo, int32_t x, int32_t y, int32_t z,
                                                   bool isFetching) {
    const Ref<MiningScene> scene = miningScene();
    const Ref<MiningPetHandler> pets = petHandler();
    const Ref<MiningRemoteRobotController> robots = roster();
    if (!vo || !scene || !pets || !robots || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    const Ref<GameModeUserData> owner = robots->GetGameUserByActorId(vo->OwnerId);
    // An unknown owner is turned into the map's end, so the single test below covers both a
    // missing user and a user without an avatar.
    const auto robot = owner ? robots->pAvatarMap.find(owner->SmartfoxUserId) : robots->pAvatarMap.end();
    if (robot == robots->pAvatarMap.end()) {
        // The pet's owner is not in the room yet: the pet waits for the owner's arrival.
        mWaitingPets.push_back({vo, x, y, z, isFetching});
        return;
    }
    // A pet already known by its content id is used again, so a repeated message moves it and does
    // not create a second one.
    Ref<PetAvatar> pet = pets->GetPetById(vo->ContentId);
    if (!pet) {
        pet = New<PetAvatar>();
        pet->Init(vo);
    }
    pet->pOwner = robot->second;
    ChunkManager& chunks = *scene->pArena->pChunkManager;
    Vec3 cell;
    chunks.ToGridPosition(x, y, z, &cell);
    // If a pet spot stands in the pet's cell, the pet takes over the direction it faces. Without
    // one, the orientation is left as it is.
    const Ref<WorldItemBehavior> spot =
        scene->pArena->GetWorldItemBehaviorAt(PET_SPOT_ITEM, ToInt32(cell.x), ToInt32(cell.y), ToInt32(cell.z));
    const Ref<VoxelMeshObject> spotMesh = spot ? spot->mesh() : nullptr;
    if (spotMesh) {
        Vec3 facing;
        spotMesh->getDir(facing, false);
        pet->setOrientation(facing);
    }
    // Centres the pet on its cell sideways but leaves the height alone: with a grid size of 16,
    // (32, 48, 64) becomes (40, 48, 72).
    const int32_t half = ToInt32(chunks.pVoxelsConfig->pGridSize / 2);
    pet->setPosition(x + half, y, z + half);
    pet->pPosition = Vec3(x + half, y, z + half);
    // Stored under the server user id, the one OnPlayerLeft uses to remove it.
    pets->AddPet(pet, owner->SmartfoxUserId, isFetching);
}

// The owner's pets are moved to a separate list before they are placed. Placing can put a pet back
// into mWaitingPets, and doing that while walking the same vector would break the iteration.
void MiningCommandHandler::placeWaitingPetsOf(int32_t actorId) {
    std::vector<WaitingPet> arrived;
    std::erase_if(mWaitingPets, [&](const WaitingPet& waiting) {
        if (waiting.pet->OwnerId != actorId) {
            return false;
        }
        arrived.push_back(waiting);
        return true;
    });
    for (const WaitingPet& waiting : arrived) {
        OnMiningPetJoinedFromVo(waiting.pet, waiting.x, waiting.y, waiting.z, waiting.isFetching);
    }
}

void MiningCommandHandler::OnPlayerState(int32_t serverUserId, int32_t state) {
    GameCommandHandler::OnPlayerState(serverUserId, state);
    if (state != PLAYER_STATE_DEAD) {
        return;
    }
    if (const Ref<MiningRemoteRobotController> robots = roster()) {
        if (const auto found = robots->pAvatarMap.find(serverUserId); found != robots->pAvatarMap.end()) {
            // Done before the bot is looked up, so a robot without a bot has its teleport stopped
            // too.
            cancelTeleport(found->second);
        }
    }
    const Ref<GameModeUserData> user = GetGameUserByServerId(serverUserId);
    const Ref<MiningBot> bot = user ? botOf(user->ActorId) : nullptr;
    if (!bot) {
        return;
    }
    LogInfo("mining: {}'s robot is destroyed", user->Name().value_or(""));
    ParticleAt(bot, DEATH_PARTICLE);
    PlayAt(bot, SoundConfig::VEHICLE_EXPLOSION());
    PlayAt(bot, MiningBotSounds::GetDeathSound());
    bot->hide(true);
    if (const auto laser = BehaviorOf<MiningBotLaserBehavior>(bot, BehaviorType::MINING_BOT_LASER)) {
        laser->Reset();
    }
    if (const auto canister = BehaviorOf<MiningBotCanisterBehavior>(bot, BehaviorType::MINING_BOT_CANISTER)) {
        canister->pCurrentAmount = 0;
    }
    if (const auto tap = BehaviorOf<MiningBotVoxelClickBehaviorBase>(bot, BehaviorType::MINING_BOT_VOXEL_CLICK)) {
        // The tap stays off until OnRespawnPlayer activates it again with the same reason.
        tap->Deactivate(MiningBotVoxelClickBehaviorBase::REASON_DEAD);
    }
    const Ref<MiningScene> scene = miningScene();
    if (isOwn(user->ActorId) && GameModels::pUser->MiningData) {
        // The user's data takes in the death before the HUD is told, so the HUD works from the new
        // figures.
        GameModels::pUser->MiningData->OnUserDeath();
        if (scene && scene->pHud) {
            scene->pHud->OnPlayerDeath();
        }
    }
    if (scene && scene->pHud) {
        scene->pHud->RefreshUI();
    }
}

// The base class handles the robot's return first, then the bot is shown and forced to its user.
// Particle and sound come last, since they are played at the bot's position and would otherwise
// mark the old place.
void MiningCommandHandler::OnRespawnPlayer(int32_t serverUserId, int32_t x, int32_t y, int32_t z, int32_t angle) {
    GameCommandHandler::OnRespawnPlayer(serverUserId, x, y, z, angle);
    const Ref<GameModeUserData> user = GetGameUserByServerId(serverUserId);
    const Ref<MiningBot> bot = user ? botOf(user->ActorId) : nullptr;
    if (!bot) {
        return;
    }
    bot->show();
    if (const auto follow = BehaviorOf<MiningBotFollowRobotBehavior>(bot, BehaviorType::MINING_BOT_FOLLOW)) {
        follow->ForceToUser();
    }
    if (const auto tap = BehaviorOf<MiningBotVoxelClickBehaviorBase>(bot, BehaviorType::MINING_BOT_VOXEL_CLICK)) {
        tap->Activate(MiningBotVoxelClickBehaviorBase::REASON_DEAD);
    }
    ParticleAt(bot, SPAWN_PARTICLE);
    PlayAt(bot, SoundConfig::SPAWN_EFFECT_IN());
}

// Clears the breakable blocks whose distance from the centre is less than the radius. With radius
// 2, the cell at offset (1, 1, 1) has a squared distance of 3, below 4, and goes, while (2, 0, 0)
// stays: 27 cells in all, away from the mine's edges.
void MiningCommandHandler::OnDynamiteExploded(int32_t x, int32_t y, int32_t z, int32_t radius) {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    // The particle's name is made once: a blast spawns its dust many times over.
    static const std::string blastParticle(BLAST_PARTICLE);
    int32_t lowest = std::numeric_limits<int32_t>::max();
    int32_t examined = 0;
    // Starting no lower than 0 keeps the indexes from going negative. Leaving out x + radius loses
    // nothing, as that offset alone already fails the distance test.
    for (int32_t cx = std::max(0, x - radius); cx < x + radius; ++cx) {
        for (int32_t cy = std::max(0, y - radius); cy < y + radius; ++cy) {
            for (int32_t cz = std::max(0, z - radius); cz < z + radius; ++cz) {
                const int32_t dx = cx - x;
                const int32_t dy = cy - y;
                const int32_t dz = cz - z;
                if (dx * dx + dy * dy + dz * dz >= radius * radius) {
                    continue;
                }
                // Taken before the tests below, so the row reached depends on how far the blast
                // extends and not on which blocks it destroys.
                lowest = std::min(lowest, cy);
                // The bottom row and the top chunk's worth of rows are spared. With a height of
                // 128 and chunks of 16, only rows 1 to 111 can be cleared.
                if (cx >= config.pVoxelsPerWidth || cz >= config.pVoxelsPerDepth || cy < 1 ||
                    cy >= config.pVoxelsPerHeight - config.pChunkSize) {
                    continue;
                }
                // Every third cell looked at shows the blast's dust, whether it goes or not.
                if (examined++ % BLAST_EFFECT_EVERY == 0) {
                    ParticleManager::GetInstance()->SpawnParticleAt(cx * config.pGridSize + config.pOffsetTileXInUnits,
                                                                    cy * config.pGridSize + config.pOffsetTileYInUnits,
                                                                    cz * config.pGridSize + config.pOffsetTileZInUnits,
                                                                    blastParticle, true);
                }
                const int32_t tile = scene->pArena->pChunkManager->GetVoxelInTile(cx, cy, cz);
                const Ref<BaseBlockCatalogItemValueObject> block =
                    tile >= MINED_FIRST_BLOCK_TILE ? CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile)
                                                   : nullptr;
                if (!block || block->IsType(MINED_UNBREAKABLE)) {
                    continue;
                }
                // Called while the block still stands; ClearCell empties the cell right after.
                OnBlockExplodedAt(cx, cy, cz);
                ClearCell(cx, cy, cz);
                if (mOwnCurrentBlock == std::array<int32_t, 3>{cx, cy, cz}) {
                    // The block the own laser was working on is gone, so mining it has to stop.
                    if (const Ref<MiningSceneContext> context = scene->miningContext()) {
                        context->StopMining();
                    }
                }
            }
        }
    }
    // The starting value is still there when no cell lay inside the blast, as with radius 0, and
    // then no row was reached.
    if (lowest != std::numeric_limits<int32_t>::max()) {
        ReachedRow(lowest);
    }
    // One rebuild serves the whole blast, however many cells were cleared, and the own robot's
    // physics is updated after it.
    RemeshClearedCells();
    forceOwnPhysicsUpdate();
}

// Called after blocks vanish, since the own robot may have been standing on or against them.
void MiningCommandHandler::forceOwnPhysicsUpdate() {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || !scene->pMainUserRobot) {
        return;
    }
    if (const auto physics =
            As<RobotAvatarPhysicsBehavior>(scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS))) {
        physics->ForceUpdate();
    }
}

void MiningCommandHandler::OnRoomStateUpdated(int32_t state) {
    const Ref<MiningScene> scene = miningScene();
    // A repeated state is ignored, so the steps for the end of a round do not run twice for one
    // ending.
    if (!scene || state == scene->pGameRoomState) {
        return;
    }
    scene->pGameRoomState = state;
    scene->ChangeRoundState(state);
    if (state == ROOM_STATE_END) {
        if (const Ref<Behavior> tap = ownTapMining()) {
            // Only the own tap is switched off here, whereas teleports are cancelled for every
            // robot in the roster.
            tap->Deactivate(MiningBotVoxelClickBehaviorBase::REASON_MATCH_OVER);
        }
        if (const Ref<MiningRemoteRobotController> robots = roster()) {
            for (const Ref<RobotAvatar>& robot : robots->pAvatarList) {
                cancelTeleport(robot);
            }
        }
        scene->OnGameEnded();
    }
}

// The message names an actor, but avatars are stored by server user id, so the roster's user
// provides the link. The cell and the direction matter only when a teleport begins.
void MiningCommandHandler::OnTeleportStatus(int32_t actorId, bool on, bool upwards, int32_t x, int32_t y, int32_t z) {
    const Ref<MiningRemoteRobotController> robots = roster();
    const Ref<GameModeUserData> user = robots ? robots->GetGameUserByActorId(actorId) : nullptr;
    if (!user) {
        return;
    }
    const auto found = robots->pAvatarMap.find(user->SmartfoxUserId);
    if (found == robots->pAvatarMap.end() || !found->second) {
        return;
    }
    const auto teleport =
        As<RobotAvatarMiningTeleportBehavior>(found->second->GetBehaviorByType(BehaviorType::MINING_TELEPORT));
    if (!teleport) {
        return;
    }
    if (on) {
        teleport->BeginTeleport(upwards, x, y, z);
    } else {
        teleport->CancelTeleportEffect();
    }
}

// A null robot is allowed, as callers pass on roster entries without testing them.
void MiningCommandHandler::cancelTeleport(const Ref<RobotAvatar>& robot) {
    if (const auto teleport =
            robot ? As<RobotAvatarMiningTeleportBehavior>(robot->GetBehaviorByType(BehaviorType::MINING_TELEPORT))
                  : nullptr) {
        teleport->CancelTeleportEffect();
    }
}

// The first number of the message is not used. A new time replaces the running clock, or the saved
// one while there is no HUD.
void MiningCommandHandler::OnRoundClock(int32_t, double timeLeftMs) {
    startClock(timeLeftMs);
}

// Empties one cell and adds the chunks concerned to mClearedChunks. The caller must finish with
// RemeshClearedCells, and can clear many cells before doing so.
void MiningCommandHandler::ClearCell(int32_t x, int32_t y, int32_t z) {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    CompositionDataEntry empty(x, y, z, 0);
    scene->pArena->pChunkManager->SetVoxelData(x, y, z, empty, true, false, false, false, true, &mClearedChunks);
    // The crystal went with its block.
    scene->RemoveCrystalAt(x, y, z);
}

void MiningCommandHandler::RemeshClearedCells() {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        // With no arena to rebuild, the gathered chunks are dropped so that they are not carried
        // over into a later rebuild.
        mClearedChunks.clear();
        return;
    }
    scene->pArena->pChunkManager->RebuildShownNow(mClearedChunks);
}

// Rows count upwards, so a smaller y lies deeper. Updates the user's depth, the chunk rows shown
// and the gauge.
void MiningCommandHandler::ReachedRow(int32_t y) {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    // With 128 rows and a grid size of 16, row 112 gives depth 0, row 100 gives 12, and row 120
    // gives -8, which is passed on unclamped.
    const int32_t depth = config.pVoxelsPerHeight - y - static_cast<int32_t>(config.pGridSize);
    if (GameModels::pUser && GameModels::pUser->MiningData) {
        GameModels::pUser->MiningData->OnDepthLevelMined(depth);
    }
    // The size test prevents a division by zero. With chunks of 16, row 35 lies in chunk row 2, so
    // chunk row 1 becomes visible as well.
    if (scene->pChunkHider && config.pChunkSize > 0) {
        scene->pChunkHider->VisitChunkY(y / config.pChunkSize);
    }
    if (scene->pHud) {
        // The gauge is refreshed last, after the new depth has been handed to the user's data.
        scene->pHud->RefreshDepthGauge();
    }
}

}  // namespace tl
