/*
 * Turns the game server's messages into changes to the robots, pets, drops, effects and doors of
 * the running room. One table ties commands to receivers; a receiver unpacks the message's values
 * by position and passes them to an On method that does the work. Players from the entry snapshot
 * may wait in mArrivingPlayers and pets in mArrivingPets, and messages other than position updates
 * first bring the waiting players in. The scene is held weakly and the connection is found through
 * it, so StopListening has to run while the scene is still set, as Dispose does.
 */
#include "client/game/scenes/game/GameCommandHandler.h"

#include "base/Log.h"
#include "base/NotBuiltYet.h"
#include "base/Text.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/socialitems/PetBarPetLoader.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/objects/BehaviorFactory.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetBlinkingBehavior.h"
#include "client/game/components/pets/PetNameTooltipBehavior.h"
#include "client/game/components/pets/PetParticleEffectBehavior.h"
#include "client/game/components/pets/PetPositionInterpolatorBehavior.h"
#include "client/game/components/pets/PetStateMachineBehavior.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/ui/CentreMessages.h"
#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/pets/PetNeedsManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSExtensionReceiveHandler.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/extension/pets/PetAction.h"
#include "client/online/connections/sfs/extension/projectile/CombatMessages.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/BaseGameInitialReceiveData.h"
#include "client/online/domain/PositionInfo.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ArcaneCrystalsModel.h"
#include "client/online/models/room/GameInitialReceiveEntityEffectData.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr const char* KEY_PLAYER_JOINED = "KT_COOP_BUILD_JOINED";
constexpr const char* KEY_PLAYER_LEFT = "KT_COOP_BUILD_LEFT";
// Marks the place in the localised join and leave texts where the player's name goes; the first
// occurrence is the one replaced.
constexpr const char* NAME_PLACEHOLDER = "{0}";
/// Longer pet names are cut where the banner shows them.
constexpr int32_t MAX_SHOWN_PET_NAME_UNITS = 64;

}  // namespace

// The scene's parts are read once, here, so they have to exist before the handler is built: a
// roster that the scene gains later is not picked up. A null scene leaves these members null,
// which the methods below check for.
GameCommandHandler::GameCommandHandler(const Ref<GameScene>& scene)
    : mGameScene(scene), mArena(scene ? scene->pArena : nullptr),
      mRemoteRobotController(scene ? scene->pRemoteRobotController : nullptr),
      mRemotePetController(scene ? scene->pRemotePetController : nullptr), mEmitter(scene ? scene->pEmitter : nullptr) {
}

const std::vector<GameCommandHandler::CommandBinding>& GameCommandHandler::CommandTable() {
    using H = GameCommandHandler;
    // Built on the first call and shared by all handlers. Registering and unregistering walk this
    // same table, so a command added here is covered by both. Three pet commands share
    // receivePetAction, because the action object itself says which kind it is.
    static const std::vector<CommandBinding> table = {
        {SFSCommand::GAME_INITIAL, &H::receiveSnapshot},
        {SFSCommand::SERVER_TO_CLIENT_ACTION, &H::OnServerMessage},
        {SFSCommand::PLAYER_PROPERTY, &H::receiveProperty},
        {SFSCommand::RECEIVE_CHAT_MESSAGE, &H::receiveChat},
        {SFSCommand::UPDATE_POSITION, &H::receivePositions},
        {SFSCommand::UPDATE_PET_POSITION, &H::receivePetPositions},
        {SFSCommand::LEAVE_GAME, &H::receivePlayerLeft},
        {SFSCommand::OTHER_ENTER_GAME, &H::receivePlayerJoined},
        {SFSCommand::WORLD_ITEMS_UPDATE, &H::receiveWorldItems},
        {SFSCommand::OTHER_CHANGE_VEHICLE, &H::receiveOtherVehicle},
        {SFSCommand::SPAWN_GAME_DROP, &H::receiveSpawnDrop},
        {SFSCommand::REMOVE_GAME_DROP, &H::receiveRemoveDrop},
        {SFSCommand::DAMAGE_INFLICTED, &H::receiveDamage},
        {SFSCommand::RESPAWN, &H::receiveRespawn},
        {SFSCommand::DISCONNECT_WITH_REASON, &H::receiveNothing},
        {SFSCommand::PLAYER_ACTIVITY, &H::receiveActivity},
        {SFSCommand::FETCH_PET, &H::receivePetJoined},
        {SFSCommand::DISMISS_PET, &H::receivePetLeft},
        {SFSCommand::PET_ACTIVITY, &H::receivePetAction},
        {SFSCommand::MEET_OTHER_PET, &H::receivePetAction},
        {SFSCommand::ABORT_PET_ACTIVITY, &H::receivePetAction},
        {SFSCommand::CHANGE_PET, &H::receivePetChange},
        {SFSCommand::FULFILL_NEED, &H::receivePetNeedFulfilled},
        {SFSCommand::PET_MOOD, &H::receivePetMood},
        {SFSCommand::UPDATE_PET_XP, &H::receivePetXp},
        {SFSCommand::SET_PET_NEED, &H::receiveNothing},
        {SFSCommand::PLACE_PLAYER_EFFECT, &H::receivePlayerEffect},
        {SFSCommand::PLACE_PET_EFFECT, &H::receivePetEffect},
        {SFSCommand::PLACE_ROOM_ITEM, &H::receiveRoomItem},
        {SFSCommand::PLACE_ROOM_EFFECT, &H::receiveRoomEffect},
        {SFSCommand::INTERACT_WITH_ITEM, &H::receiveItemInteraction},
        {SFSCommand::CLEAR_PLAYER_EFFECT, &H::receiveEffectCleared},
        {SFSCommand::PROJECTILE_CREATE, &H::receiveProjectileCreate},
        {SFSCommand::PROJECTILE_DETONATE, &H::receiveProjectileDetonate},
        {SFSCommand::PROJECTILE_UPDATE, &H::receiveProjectileUpdate},
        {SFSCommand::INTERACT_WITH_WI, &H::receiveDoor},
    };
    return table;
}

void GameCommandHandler::StartListening() {
    // The extra reference keeps the handler alive until the method ends, even if something called
    // on the way drops the last outside one. Other methods here hold themselves in the same way.
    Ref<GameCommandHandler> self(this);
    for (const CommandBinding& binding : CommandTable()) {
        // Receivers that act by themselves ("dwr", "spn") are registered without a callback.
        const bool acts = binding.receive != &GameCommandHandler::receiveNothing;
        RegisterGameEventReceive(binding.command, acts ? ReceiverCallback(Bind(this, binding.receive)) : nullptr);
    }
    mListening = true;
    OnStartListening();
}

void GameCommandHandler::StopListening() {
    Ref<GameCommandHandler> self(this);
    for (const CommandBinding& binding : CommandTable()) {
        UnregisterGameEventReceiver(binding.command);
    }
    // The flag is cleared before the hook runs, so a subclass's OnStopListening already sees a
    // handler that no longer listens.
    mListening = false;
    OnStopListening();
}

void GameCommandHandler::Dispose() {
    // Must come before OnDispose: unregistering reaches the connection through mGameScene, and
    // once that is reset the callbacks would stay on the connection.
    StopListening();
    OnDispose();
}

void GameCommandHandler::OnDispose() {
    // Players and pets still waiting are dropped here without ever having been shown.
    mArrivingPlayers.clear();
    mArrivingPets.clear();
    mGameScene.reset();
    mArena = nullptr;
    mRemoteRobotController = nullptr;
    mRemotePetController = nullptr;
    mEmitter = nullptr;
}

void GameCommandHandler::RegisterGameEventReceive(const std::string& command, const ReceiverCallback& callback,
                                                  bool replace) {
    const Ref<GameScene> owner = scene();
    // Looked up again on each call from the scene's game mode, not stored. Without a scene or a
    // connection the command is not registered, and the caller is not told.
    const Ref<SFSGameConnection> connection = owner ? getGameConnection(owner->gameMode()) : nullptr;
    if (!connection) {
        return;
    }
    // Cleaning first makes the new callback take the place of the old one; otherwise both could
    // answer the same message.
    if (replace) {
        UnregisterGameEventReceiver(command);
    }
    connection->RegisterGameEventReceive(command, arrivalsFirst(command, callback));
}

ReceiverCallback GameCommandHandler::arrivalsFirst(const std::string& command, const ReceiverCallback& callback) {
    // Position updates pass through unwrapped, so that mere movement does not push the waiting
    // players in all at once. A null callback has to stay null, since wrapping it would produce a
    // callable that calls nothing.
    if (!callback || command == SFSCommand::UPDATE_POSITION || command == SFSCommand::UPDATE_PET_POSITION) {
        return callback;
    }
    // The wrapper holds the handler weakly, so a registration left on the connection does not keep
    // it alive through this capture. As an example, if damage arrives for player 12 while he still
    // waits, he is added first, and the damage callback then finds his robot.
    Weak<GameCommandHandler> handler(this);
    return [handler, callback](const Value& value) {
        if (const Ref<GameCommandHandler> self = handler.lock()) {
            self->addAllArrivingPlayers();
        }
        callback(value);
    };
}

void GameCommandHandler::UnregisterGameEventReceiver(const std::string& command) {
    const Ref<GameScene> owner = scene();
    const Ref<SFSGameConnection> connection = owner ? getGameConnection(owner->gameMode()) : nullptr;
    if (connection && connection->pExtensionReceiveHandler) {
        // The cleanup is given the command alone, with no callback that would single out this
        // handler's registration.
        connection->pExtensionReceiveHandler->CleanByCommand(command);
    }
}

std::string GameCommandHandler::SafeChatText(const std::string& text) {
    // Chat comes from other players, so it is escaped and limited in length before it is shown as
    // a line.
    return StringFormatter::EscapeLine(text, MAX_CHAT_LINE_UNITS);
}

Ref<GameScene> GameCommandHandler::scene() const {
    return mGameScene.lock();
}

bool GameCommandHandler::hasLiveScene() const {
    const Ref<GameScene> owner = scene();
    // A scene that still exists may no longer be the running one. Comparing it with the current
    // scene keeps a late snapshot from filling a room that the player has left, and the disposed
    // check does the same for the roster.
    return owner && owner == GameScene::current() && mRemoteRobotController && !mRemoteRobotController->disposed();
}

bool GameCommandHandler::isOwnServerId(int32_t serverUserId) const {
    // Without an active connection no id counts as the own one.
    const Ref<SFSGameConnection> connection = activeGameConnection();
    return connection && connection->ownID() == serverUserId;
}

Ref<RobotAvatar> GameCommandHandler::GetRobotByServerId(int32_t serverUserId) const {
    // The robot must be known in both maps: one that is left in pAvatarMap without user data is
    // treated as absent and gives null.
    if (!mRemoteRobotController || !mRemoteRobotController->pUserDataMap.contains(serverUserId)) {
        return nullptr;
    }
    const auto found = mRemoteRobotController->pAvatarMap.find(serverUserId);
    return found != mRemoteRobotController->pAvatarMap.end() ? found->second : nullptr;
}

Ref<PetAvatar> GameCommandHandler::GetPetByPetId(int32_t petId) const {
    if (!mRemotePetController) {
        return nullptr;
    }
    // The key is the pet's ContentId, not its owner's id; pets are found by owner through the
    // roster's own methods.
    const auto found = mRemotePetController->pPetMap.find(petId);
    return found != mRemotePetController->pPetMap.end() ? found->second : nullptr;
}

Ref<GameModeUserData> GameCommandHandler::GetGameUserByServerId(int32_t serverUserId) const {
    return mRemoteRobotController ? mRemoteRobotController->GetGameUserBySmartfoxId(serverUserId) : nullptr;
}

// The room's state on entry.

void GameCommandHandler::OnGameInitialEvent(const Ref<BaseGameInitialReceiveData>& snapshot) {
    if (!snapshot || !hasLiveScene()) {
        return;
    }
    Ref<GameCommandHandler> self(this);
    for (const Ref<GameModeUserData>& user : snapshot->pUsers) {
        if (!user) {
            continue;
        }
        // Splits the users into those shown now and those kept for later. With five users of whom
        // two join at once, three wait in mArrivingPlayers, and the pets then wait as well.
        if (joinsAtOnce(*user)) {
            OnPlayerJoined(user);
        } else {
            mArrivingPlayers.push_back(user);
        }
    }
    // Users first: a pet shows only beside a known owner's robot.
    for (const Ref<GameModePetData>& pet : snapshot->pPets) {
        mArrivingPets.push_back(pet);
    }
    // With nobody waiting, the owners have been handled already and the pets can follow straight
    // away. Otherwise they stay queued, because OnPetJoined drops a pet whose owner has no robot
    // yet.
    if (mArrivingPlayers.empty()) {
        addArrivingPets();
    }
    // One reading of the clock serves the room's effects and its social items, so two records with
    // the same expiry date are judged alike.
    const double now = SFSConnection::GetLocalUtcTime();
    applySnapshotDrops(*snapshot);
    applySnapshotRoomContent(*snapshot, now);
    for (const Ref<WorldItemDoorUpdatedInfo>& door : snapshot->pDoorData) {
        OnDoorUpdate(*door);
    }
    const Ref<GameScene> owner = scene();
    const Ref<BaseSceneContext> context = owner ? owner->sceneContext() : nullptr;
    // The available actions are a set of bits, and the own pet is brought in when the pets bit is
    // among them.
    if (context && (context->availableSocialActions() & BaseSceneContext::SOCIAL_ACTION_PETS) != 0) {
        owner->AddOwnPetFromSession();
    }
}

void GameCommandHandler::applySnapshotDrops(const BaseGameInitialReceiveData& snapshot) {
    const Ref<GameScene> owner = scene();
    const Ref<DropManager> drops = owner ? owner->pDropManager : nullptr;
    if (drops) {
        // Clearing first makes the snapshot the full truth about the drops: one picked up since
        // the last snapshot disappears, and one present in both is not shown twice.
        drops->ClearDrops();
        for (const Ref<GameInitialReceivePowerUpData>& pickUp : snapshot.pPowerUps) {
            // A pick-up without a catalog entry cannot be shown, and one meant for another player
            // is left out.
            if (pickUp->pCatalogItem && IsDropForThisClient(pickUp->pActorId)) {
                drops->AddDrop(pickUp->pCatalogItem, pickUp->pUuid, pickUp->pX, pickUp->pY, pickUp->pZ);
            }
        }
    }
    // Stands apart from the drop manager's branch, so the crystals are spawned even in a scene
    // without one.
    if (GameModels::pUser && GameModels::pUser->ArcaneCrystals) {
        GameModels::pUser->ArcaneCrystals->SpawnCrystals();
    }
}

void GameCommandHandler::applySnapshotRoomContent(const BaseGameInitialReceiveData& snapshot, double now) {
    const Ref<GameScene> owner = scene();
    const Ref<Arena> arena = owner ? owner->pArena : nullptr;
    if (!arena) {
        return;
    }
    // A repeated snapshot replaces the room's effects and social items; none is shown twice.
    removeRoomEffects(*arena);
    removePlacedSocialItems(*arena);
    for (const Ref<GameInitialReceiveEntityEffectData>& effect : snapshot.pRoomEffects) {
        // The date has to lie after now: at a time of 1000, an effect that ends at 1000 is left
        // out and one that ends at 1001 is shown. The social items below follow the same limit.
        if (effect->pCatalog && effect->pExpirationDate > now) {
            BehaviorFactory::AddSocialRoomEffectsToArena(arena, effect->pCatalog, effect->pExpirationDate);
        }
    }
    // Checked after the effects because they need just the arena, while social items are not
    // placed without a chunk manager.
    if (!arena->pChunkManager) {
        return;
    }
    for (const Ref<BaseVoxelMeshValueObject>& record : snapshot.pZozozaVadms) {
        if (!record->ExtraData || record->ExtraData->pExpirationDate <= now) {
            continue;
        }
        const Ref<BaseCatalogItemValueObject> item =
            CatalogsModel::pZozozaVadmsCatalog->GetByUniqueId(record->UniqueId);
        // An item unknown to this client's catalog is passed over, and the rest of the snapshot
        // still goes in.
        if (!item) {
            continue;
        }
        placeSocialItem(*arena, record, item);
    }
}

void GameCommandHandler::removeRoomEffects(Arena& arena) {
    // The effects are gathered into a separate list before the first removal, since removing a
    // behaviour while walking the arena's own list would change it underfoot.
    GameObject::BehaviorList running;
    arena.GetBehaviorList<ZozozaVadmTimedBehavior>(false, &running);
    for (const Ref<Behavior>& effect : running) {
        arena.RemoveBehavior(effect, true);
    }
}

void GameCommandHandler::removePlacedSocialItems(Arena& arena) {
    // A copy, because RemoveGameObject takes children out of the arena during the loop. The
    // catalog type tells the placed social items from other voxel meshes, which stay.
    const std::vector<Ref<GameObject>> children = arena.gameObjects();
    for (const Ref<GameObject>& child : children) {
        const Ref<VoxelMeshObject> placed = As<VoxelMeshObject>(child);
        if (placed && As<ZozozaVadmCatalogItemValueObject>(placed->baseCatalogItem())) {
            arena.RemoveGameObject(placed, true);
        }
    }
}

bool GameCommandHandler::IsDropForThisClient(int32_t actorId) const {
    if (actorId == GameInitialReceivePowerUpData::ACTOR_ID_EVERYONE) {
        return true;
    }
    const Ref<GameScene> owner = scene();
    const Ref<RobotAvatar> own = owner ? owner->pMainUserRobot : nullptr;
    // The comparison needs the own robot and its mode data. Until both exist, just the drops for
    // everyone are accepted: with an own actor id of 40, a drop for 40 passes and one for 41 does
    // not.
    return own && own->pGameModeData && own->pGameModeData->ActorId == actorId;
}

// Players arriving and leaving.

Ref<GameModeUserData> GameCommandHandler::OnPlayerJoined(const Ref<GameModeUserData>& user) {
    if (!user || !mRemoteRobotController) {
        return nullptr;
    }
    Ref<GameCommandHandler> self(this);
    // A player who is known already keeps the existing record, which is also what the caller gets
    // back, so one server id does not gain a second robot.
    Ref<GameModeUserData> known = GetGameUserByServerId(user->SmartfoxUserId);
    if (!known) {
        mRemoteRobotController->Add(user);
        known = user;
    }
    const auto robot = mRemoteRobotController->pAvatarMap.find(user->SmartfoxUserId);
    if (robot != mRemoteRobotController->pAvatarMap.end()) {
        // The activity is taken from the incoming record even for a known player, as it is the
        // newer of the two. The lookup before it allows for a user who has no robot.
        robot->second->UpdateActivity(user->Activity);
    }
    LogInfo("room: player {} joined; {} robots in the room", user->SmartfoxUserId,
            mRemoteRobotController->pAvatarMap.size());
    logUserActivity(known, KEY_PLAYER_JOINED);
    return known;
}

Ref<GameModeUserData> GameCommandHandler::OnPlayerLeft(int32_t serverUserId) {
    // Fetched before the removal, because the actor id and the name are needed afterwards. An
    // unknown id, such as a second leave message for the same player, ends here without a log
    // line.
    const Ref<GameModeUserData> user = GetGameUserByServerId(serverUserId);
    if (!user) {
        return nullptr;
    }
    Ref<GameCommandHandler> self(this);
    // A pet leaves before its owner's robot.
    if (mRemotePetController) {
        // Pets are tied to the owner's actor id, while robots are kept by server id; the two
        // numbers are not interchangeable.
        mRemotePetController->RemoveForOwner(user->ActorId, true);
    }
    // The roster needs no null check here: the user found above came out of it.
    mRemoteRobotController->Remove(serverUserId, true);
    LogInfo("room: player {} left; {} robots in the room", serverUserId, mRemoteRobotController->pAvatarMap.size());
    logUserActivity(user, KEY_PLAYER_LEFT);
    return user;
}

void GameCommandHandler::logUserActivity(const Ref<GameModeUserData>& user, const char* key) {
    const Ref<GameScene> owner = scene();
    const Ref<BaseSceneContext> context = owner ? owner->sceneContext() : nullptr;
    // The line appears just in scenes whose context asks for it and that have a chat log; the join
    // or leave itself has taken effect by then.
    if (!context || !context->logUserActivity() || !owner->chatLog()) {
        return;
    }
    // The escaped name is used, so characters in it cannot act as markup in the log. With a text
    // of "{0} joined", a player named Ann reads as "Ann joined".
    owner->chatLog()->LogSystemMessage(Text::ReplaceFirst(localize(key), NAME_PLACEHOLDER, user->EscapedName));
}

// Receivers' callbacks.

void GameCommandHandler::receiveSnapshot(const Value& value) {
    OnGameInitialEvent(value.asObjectOf<BaseGameInitialReceiveData>());
}

void GameCommandHandler::OnServerMessage(const Value&) {
    // The receiver acts on the server's message itself.
}

void GameCommandHandler::receiveNothing(const Value&) {}

void GameCommandHandler::receiveProperty(const Value& value) {
    OnPropertyUpdate(value[0].asInt(), value[1].asInt(), value[2].asInt());
}

void GameCommandHandler::receiveChat(const Value& value) {
    OnChatReceived(value[0].asInt(), value[1].asText());
}

void GameCommandHandler::receivePositions(const Value& value) {
    // OnPlayerPositionUpdated takes a reference, so a value that is no position object has to be
    // stopped here. Methods that take a Ref, such as OnPetAction, check for null themselves.
    if (const Ref<PositionInfo> positions = value.asObjectOf<PositionInfo>()) {
        OnPlayerPositionUpdated(*positions);
    }
}

void GameCommandHandler::receivePetPositions(const Value& value) {
    if (const Ref<PetPositionInfo> positions = value.asObjectOf<PetPositionInfo>()) {
        OnPetPositionUpdated(*positions);
    }
}

void GameCommandHandler::receivePetJoined(const Value& value) {
    OnPetJoined(value.asObjectOf<GameModePetData>());
}

void GameCommandHandler::receivePetLeft(const Value& value) {
    OnPetLeft(value.asInt());
}

void GameCommandHandler::receivePetAction(const Value& value) {
    OnPetAction(value.asObjectOf<PetAction>());
}

void GameCommandHandler::receivePetChange(const Value& value) {
    OnPetChange(value.asObjectOf<UserPetValueObject>());
}

void GameCommandHandler::receivePetNeedFulfilled(const Value& value) {
    OnPetNeedFulfilled(value.asInt());
}

void GameCommandHandler::receivePetMood(const Value& value) {
    OnPetSetMood(value[0].asInt(), value[1].asInt());
}

void GameCommandHandler::receivePetXp(const Value& value) {
    OnPetXpUpdated(value[0].asInt(), value[1].asInt(), value[2].asNumber(), value[3].asBool());
}

// Pets.

void GameCommandHandler::OnPetJoined(const Ref<GameModePetData>& pet) {
    const Ref<GameScene> owner = scene();
    if (!pet || !pet->VO || !owner || !mRemoteRobotController || !mRemotePetController) {
        return;
    }
    // The pet names its owner by actor id, but robots are found by server id, so the way leads
    // over the user record. A link that is missing leaves the robot null and the pet out.
    const Ref<GameModeUserData> user = mRemoteRobotController->GetGameUserByActorId(pet->VO->OwnerId);
    const Ref<RobotAvatar> robot = user ? GetRobotByServerId(user->SmartfoxUserId) : nullptr;
    if (!robot || GetPetByPetId(pet->VO->ContentId)) {
        return;
    }
    Ref<GameCommandHandler> self(this);
    // An owner has one pet in the room, so a different one that was there before gives way. The
    // same pet arriving again was turned back above and is not rebuilt.
    mRemotePetController->RemoveForOwner(pet->VO->OwnerId, true);
    const Ref<PetAvatar> avatar = New<PetAvatar>();
    avatar->Init(pet->VO);
    mRemotePetController->AddPet(avatar, pet, robot);
    LogInfo("room: the pet {} of player {} joins", pet->VO->ContentId, pet->VO->OwnerId);
    // The pet is shown at once with what its record holds, and the rest is loaded afterwards.
    if (!pet->VO->IsFullyLoaded()) {
        // The callback captures the id and a weak handler, neither the avatar nor the handler
        // itself, so a slow load keeps neither alive through this capture.
        const Weak<GameCommandHandler> weak(self);
        const int32_t contentId = pet->VO->ContentId;
        New<PetBarPetLoader>(pet->VO, Callback<void(const Ref<UserPetValueObject>&)>(
                                          [weak, contentId](const Ref<UserPetValueObject>& record) {
                                              const Ref<GameCommandHandler> handler = weak.lock();
                                              if (handler) {
                                                  handler->onPetLoaded(contentId, record);
                                              }
                                          }))
            ->Load();
    }
}

void GameCommandHandler::onPetLoaded(int32_t contentId, const Ref<UserPetValueObject>& record) {
    if (!mRemotePetController) {
        return;
    }
    // The pet is looked up again because the room may have changed during the load. If pet 7 was
    // replaced by pet 9 in the meantime, the record for 7 finds nothing and is ignored.
    if (const Ref<PetAvatar> pet = GetPetByPetId(contentId)) {
        pet->SetAccessoriesFrom(record);
    }
}

void GameCommandHandler::OnPetLeft(int32_t petId) {
    if (mRemotePetController) {
        mRemotePetController->Remove(petId, true);
    }
}

void GameCommandHandler::OnPetAction(const Ref<PetAction>& action, bool force) {
    if (!action || !mRemotePetController) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    // The two movement requests below steer the player's own pet and nothing else; the pets of
    // others move through the position updates. Without an own pet or its state machine, those
    // requests are dropped.
    const Ref<PetAvatar> own = user ? mRemotePetController->GetPetByOwnerId(user->ActorId) : nullptr;
    const auto machine =
        own ? As<PetStateMachineBehavior>(own->GetBehaviorByType(BehaviorType::PET_STATE_MACHINE)) : nullptr;
    switch (action->pActionType) {
    case PetAction::ACTION_GO_TO_POS:
        if (machine) {
            machine->RequestState(PetStateMachineBehavior::STATE_GO_TO_POSITION, action);
        }
        return;
    case PetAction::ACTION_FOLLOW_OWNER:
        if (machine) {
            machine->RequestState(PetStateMachineBehavior::STATE_FOLLOW_OWNER, action);
        }
        return;
    case PetAction::ACTION_DO_ACTIVITY:
        // An activity can involve several pets, own or not, and so goes by the listed ids. An id
        // with no pet in the room is skipped, and the others still act.
        for (int32_t id : action->pPetIds) {
            if (const Ref<PetAvatar> pet = GetPetByPetId(id)) {
                pet->DoActivity(As<PetActivitiesCatalogItemValueObject>(action->pActivity), force);
            }
        }
        return;
    default:
        return;
    }
}

void GameCommandHandler::OnPetChange(const Ref<UserPetValueObject>& pet) {
    if (!pet) {
        return;
    }
    // Just the accessories of a pet already in the room are changed; a pet that is not present is
    // not added by this message.
    if (const Ref<PetAvatar> present = GetPetByPetId(pet->ContentId)) {
        present->SetAccessoriesFrom(pet);
    }
}

void GameCommandHandler::OnPetNeedFulfilled(int32_t petId) {
    if (!mRemotePetController) {
        return;
    }
    // The needs manager is told even when the pet is not in the room, because the bookkeeping does
    // not depend on an avatar. The celebration below is for the pets of other players.
    PetNeedsManager::GetInstance()->OnServersideNeedFulfilled(petId);
    const Ref<PetAvatar> pet = GetPetByPetId(petId);
    if (pet && !pet->isOwn()) {
        // The earlier particle effect goes first, so that a quick second need does not play two on
        // top of each other.
        pet->RemoveBehaviorByType(BehaviorType::PET_PARTICLE_EFFECT);
        pet->AddBehavior(New<PetParticleEffectNeedFulfilledBehavior>());
        LogInfo("pets: the pet {} celebrates a need fulfilled", petId);
    }
}

void GameCommandHandler::OnPetPositionUpdated(const PetPositionInfo& positions) {
    // The message holds parallel lists: one index picks the id, the flags and the coordinates of
    // the same pet, so the lists have to be as long as pIds.
    for (size_t index = 0; index < positions.pIds.size(); ++index) {
        const Ref<PetAvatar> pet = GetPetByPetId(positions.pIds[index]);
        // The own pet is where this client put it.
        if (!pet || pet->isOwn()) {
            continue;
        }
        // Jumping is handled before the interpolator is looked up, so a pet without one still
        // jumps. The signal is dispatched just for a true flag, while the stored flag also takes a
        // false one and so ends the jump.
        if (positions.pJumping[index] && pet->hasJumpSignal()) {
            pet->jump()->dispatch();
        }
        pet->pMovementData.pIsJumpingServerFlag = positions.pJumping[index];
        const auto interpolator =
            As<PetPositionInterpolatorBehavior>(pet->GetBehaviorByType(BehaviorType::PET_POSITION_INTERPOLATOR));
        if (!interpolator) {
            continue;
        }
        const double x = positions.pPositionsX[index];
        const double y = positions.pPositionsY[index];
        const double z = positions.pPositionsZ[index];
        const double lookX = positions.pLookAtX[index];
        const double lookY = positions.pLookAtY[index];
        const double lookZ = positions.pLookAtZ[index];
        // A teleport forces the new target on the interpolator, since moving there smoothly would
        // draw the pet gliding across the world. A normal update passes the moving flag along.
        if (positions.pTeleporting[index]) {
            interpolator->ForceUpdateTarget(x, y, z, lookX, lookY, lookZ, false);
        } else {
            interpolator->UpdateTarget(x, y, z, lookX, lookY, lookZ, positions.pMoving[index]);
        }
    }
}

void GameCommandHandler::OnPetSetMood(int32_t petId, int32_t mood) {
    const Ref<PetAvatar> pet = GetPetByPetId(petId);
    if (!pet || !pet->pPetVO) {
        return;
    }
    // The mood is kept in the record even when the pet has no blinking behaviour to show it on its
    // face.
    pet->pPetVO->MoodId = mood;
    if (const auto blinking = As<PetBlinkingBehavior>(pet->GetBehaviorByType(BehaviorType::PET_BLINKING))) {
        blinking->SetExpression(mood);
    }
}

void GameCommandHandler::OnPetXpUpdated(int32_t petId, int32_t level, double experience, bool levelledUp) {
    const Ref<PetAvatar> pet = GetPetByPetId(petId);
    if (!pet) {
        return;
    }
    if (const auto tag = As<PetNameTooltipBehavior>(pet->GetBehaviorByType(BehaviorType::PET_TOOLTIP))) {
        tag->UpdateTooltipData(level, experience);
        LogInfo("pets: the tag of the pet {} shows level {}", petId, level);
    }
    // Whichever celebration follows, the previous one is removed first. A plain gain of experience
    // then gets the need effect and returns, while a new level gets its own effect and, for the
    // own pet, a banner as well.
    pet->RemoveBehaviorByType(BehaviorType::PET_PARTICLE_EFFECT);
    if (!levelledUp) {
        pet->AddBehavior(New<PetParticleEffectNeedFulfilledBehavior>());
        return;
    }
    pet->AddBehavior(New<PetParticleEffectLevelUpBehavior>());
    const Ref<GameScene> owner = scene();
    // Not every scene's HUD is a GameSceneHUD; with another kind the cast gives null and the
    // banner is left out, while the particles still play.
    const Ref<GameSceneHUD> hud = owner ? As<GameSceneHUD>(owner->sceneContext()->hud()) : nullptr;
    if (pet->isOwn() && hud && pet->pPetVO) {
        // The banner reads markup: the pet's name goes in written out, as players' names do.
        const std::string name = StringFormatter::EscapeLine(pet->pPetVO->ContentName, MAX_SHOWN_PET_NAME_UNITS);
        CentreMessages::PetLevelUp(*hud, name);
    }
}

void GameCommandHandler::receivePlayerLeft(const Value& value) {
    OnPlayerLeft(value.asInt());
}

void GameCommandHandler::receivePlayerJoined(const Value& value) {
    OnPlayerJoined(value.asObjectOf<GameModeUserData>());
}

void GameCommandHandler::receiveWorldItems(const Value& value) {
    OnWorldItemUpdated(value.asObjectOf<WorldItemUpdateInfo>());
}

void GameCommandHandler::receiveOtherVehicle(const Value& value) {
    OnOtherChangeVehicleReceived(value[0].asInt(), value[1].asObjectOf<UserVehicleValueObject>());
}

void GameCommandHandler::receiveSpawnDrop(const Value& value) {
    // The positions in the message have to match the parameter order, as nothing but the index
    // tells the integers apart. The third value is the text among them.
    OnSpawnGameDrop(value[0].asInt(), value[1].asInt(), value[2].asText(), value[3].asInt(), value[4].asInt(),
                    value[5].asInt(), value[6].asInt());
}

void GameCommandHandler::receiveRemoveDrop(const Value& value) {
    // The second value falls back to -1 when the message does not supply it, which keeps its
    // absence apart from an id of 0.
    OnRemoveGameDrop(value[0].asText(), value[1].asInt(-1));
}

void GameCommandHandler::receiveDamage(const Value& value) {
    OnPlayerDamageInflicted(value[0].asInt(), value[1].asInt(), value[2].asInt());
}

void GameCommandHandler::receiveRespawn(const Value& value) {
    OnRespawnPlayer(value[0].asInt(), value[1].asInt(), value[2].asInt(), value[3].asInt(), value[4].asInt());
}

void GameCommandHandler::receiveActivity(const Value& value) {
    OnPlayerActivityReceived(value[0].asInt(), value[1].asInt());
}

void GameCommandHandler::receivePlayerEffect(const Value& value) {
    OnPlayerEffectUsed(value[0].asInt(), value[1].asInt(), value[2].asBool(), value[3].asNumber(), value[4].asInt());
}

void GameCommandHandler::receivePetEffect(const Value& value) {
    OnPetEffectUsed(value[0].asInt(), value[1].asInt(), value[2].asBool(), value[3].asNumber(), value[4].asInt());
}

void GameCommandHandler::receiveRoomItem(const Value& value) {
    OnRoomItemUsed(value[0].asInt(), value[1].asObjectOf<BaseVoxelMeshValueObject>(), value[2].asInt(),
                   value[3].asInt());
}

void GameCommandHandler::receiveRoomEffect(const Value& value) {
    OnRoomEffectUsed(value[0].asInt(), value[1].asInt(), value[2].asNumber(), value[3].asInt());
}

void GameCommandHandler::receiveItemInteraction(const Value& value) {
    // The last two values are handed on as they came, untyped, so OnRoomItemInteracted has to read
    // them itself.
    OnRoomItemInteracted(value[0].asInt(), value[1].asText(), value[2], value[3]);
}

void GameCommandHandler::receiveEffectCleared(const Value& value) {
    OnPlayerEffectCleared(value[0].asInt(), value[1].asInt());
}

void GameCommandHandler::receiveProjectileCreate(const Value& value) {
    // Eleven values in a fixed order: five integers, then six numbers that keep their fractions. A
    // swap within either group would still compile, so the order has to be compared with the
    // parameter list.
    OnProjectileCreate(value[0].asInt(), value[1].asInt(), value[2].asInt(), value[3].asInt(), value[4].asInt(),
                       value[5].asNumber(), value[6].asNumber(), value[7].asNumber(), value[8].asNumber(),
                       value[9].asNumber(), value[10].asNumber());
}

void GameCommandHandler::receiveProjectileDetonate(const Value& value) {
    const Ref<DamagedPlayerIds> damaged = value[6].asObjectOf<DamagedPlayerIds>();
    // Stands in when the message names no damaged players, so that OnProjectileDetonate gets an
    // empty list and needs no null case. Being static, it is created once and not for each
    // detonation.
    static const std::vector<int32_t> NOBODY;
    OnProjectileDetonate(value[0].asInt(), value[1].asNumber(), value[2].asNumber(), value[3].asNumber(),
                         value[4].asBool(), value[5].asBool(), damaged ? damaged->ids : NOBODY);
}

void GameCommandHandler::receiveProjectileUpdate(const Value& value) {
    OnProjectileUpdate(value[0].asInt(), value[1].asNumber(), value[2].asNumber(), value[3].asNumber(),
                       value[4].asNumber(), value[5].asNumber(), value[6].asNumber());
}

void GameCommandHandler::receiveDoor(const Value& value) {
    // The same check as for positions: OnDoorUpdate takes a reference, so a value of another type
    // ends here.
    if (const Ref<WorldItemDoorUpdatedInfo> door = value.asObjectOf<WorldItemDoorUpdatedInfo>()) {
        OnDoorUpdate(*door);
    }
}

}  // namespace tl
