#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"

namespace tl {

class Arena;
class BaseCatalogItemValueObject;
class BaseGameInitialReceiveData;
class BaseMeshParticleSpawner;
class BaseRemotePetController;
class BaseRemoteRobotController;
class BaseVoxelMeshValueObject;
class Behavior;
class GameModePetData;
class GameModeUserData;
class GameScene;
class PetAction;
class PetAvatar;
class PetPositionInfo;
class PositionInfo;
class RobotAvatar;
class UnitProgressHealthBar;
class UserPetValueObject;
class UserVehicleValueObject;
class VoxelMeshObject;
class WorldItemDoorUpdatedInfo;
class WorldItemUpdateInfo;
class ZozozaVadmCatalogItemValueObject;

/// Binds the pushes of a play scene's game room to the running scene: one receiver per command on the game
/// connection of the scene's mode, each handing typed values to an operation that finds the robots, drops and
/// world items concerned and applies the change. It sends nothing and keeps no state between pushes.
class GameCommandHandler : public virtual Object {
public:
    /// The result of a social-item use that succeeded.
    static constexpr int32_t SOCIAL_ITEM_RESULT_OK = 0;
    /// A chat line longer than this, in UTF-16 units, is cut before it is shown.
    static constexpr int32_t MAX_CHAT_LINE_UNITS = 512;

    /// Takes the scene's arena, rosters and debris spawner, which the scene has made first; registers nothing.
    explicit GameCommandHandler(const Ref<GameScene>& scene);

    /// Registers the room's commands, then the mode's own (`OnStartListening`).
    void StartListening();
    /// Removes the same commands, then the mode's own (`OnStopListening`).
    void StopListening();
    /// Stops listening and lets the scene go; the handler is not used afterwards.
    void Dispose();

    /// The other players of the room's snapshot join a few a frame, so that no frame of the arrival runs long.
    static constexpr int32_t ARRIVING_PLAYERS_A_FRAME = 4;
    /// Adds the `ARRIVING_PLAYERS_A_FRAME` players of the room's snapshot that are nearest to the own robot, in the
    /// snapshot's order among themselves, and their pets once the last of them has joined; the scene calls it once
    /// a frame.
    void AddArrivingPlayers();
    /// Whether players or pets of the room's snapshot are still waiting to join.
    bool hasArrivingPlayers() const { return !mArrivingPlayers.empty() || !mArrivingPets.empty(); }
    /// The players of the room's snapshot still waiting to join, in the snapshot's order.
    const std::vector<Ref<GameModeUserData>>& arrivingPlayers() const { return mArrivingPlayers; }

    // Pets arriving, leaving, acting and changing; positions come with "ps".
    virtual void OnPetJoined(const Ref<GameModePetData>& pet);
    virtual void OnPetLeft(int32_t petId);
    virtual void OnPetAction(const Ref<PetAction>& action, bool force = false);
    virtual void OnPetChange(const Ref<UserPetValueObject>& pet);
    virtual void OnPetNeedFulfilled(int32_t petId);
    virtual void OnPetPositionUpdated(const PetPositionInfo& positions);

    /// The text of a chat line as the scene shows it: markup escaped, line breaks and other control characters
    /// flattened to blanks, and no longer than `MAX_CHAT_LINE_UNITS`.
    static std::string SafeChatText(const std::string& text);

protected:
    virtual void OnStartListening() {}
    virtual void OnStopListening() {}
    /// Registers a receiver of the command on the scene's game connection, after dropping the command's
    /// receivers when `replace` is set; nothing without a connection.
    void RegisterGameEventReceive(const std::string& command, const ReceiverCallback& callback = nullptr,
                                  bool replace = false);
    /// Drops every receiver of the command on the scene's game connection.
    void UnregisterGameEventReceiver(const std::string& command);

    // The room's state on entry, and players arriving and leaving.
    virtual void OnGameInitialEvent(const Ref<BaseGameInitialReceiveData>& snapshot);
    virtual Ref<GameModeUserData> OnPlayerJoined(const Ref<GameModeUserData>& user);
    virtual Ref<GameModeUserData> OnPlayerLeft(int32_t serverUserId);

    // The player's life: properties, respawns, hits and activities.
    virtual void OnPropertyUpdate(int32_t serverUserId, int32_t property, int32_t value);
    virtual void OnPlayerState(int32_t serverUserId, int32_t state);
    virtual void OnPendingAction() {}
    virtual void RemoveSessionEffects(const Ref<RobotAvatar>& robot, bool remote);
    virtual void OnPlayerHealth(int32_t serverUserId, int32_t health);
    virtual void OnPlayerLevel(int32_t serverUserId, int32_t level);
    virtual void OnPlayerShield(int32_t serverUserId, int32_t shield);
    virtual void OnRespawnPlayer(int32_t serverUserId, int32_t x, int32_t y, int32_t z, int32_t angle);
    virtual void OnPlayerDamageInflicted(int32_t attackerId, int32_t targetId, int32_t damage);
    virtual void OnPlayerActivityReceived(int32_t serverUserId, int32_t activity);

    // Things in the arena.
    virtual void OnSpawnGameDrop(int32_t catalogKind, int32_t uniqueId, const std::string& uuid, int32_t x, int32_t y,
                                 int32_t z, int32_t actorId);
    virtual void OnRemoveGameDrop(const std::string& uuid, int32_t serverUserId);
    virtual void OnWorldItemUpdated(const Ref<WorldItemUpdateInfo>& update);

    // Social items.
    virtual void OnPlayerEffectUsed(int32_t serverUserId, int32_t uniqueId, bool sessionEffect, double expiration,
                                    int32_t result);
    virtual void OnPetEffectUsed(int32_t petId, int32_t uniqueId, bool sessionEffect, double expiration,
                                 int32_t result);
    virtual void OnRoomItemUsed(int32_t serverUserId, const Ref<BaseVoxelMeshValueObject>& record, int32_t uniqueId,
                                int32_t result);
    virtual void OnRoomEffectUsed(int32_t serverUserId, int32_t uniqueId, double expiration, int32_t result);

    virtual void OnDispose();

    Ref<RobotAvatar> GetRobotByServerId(int32_t serverUserId) const;
    Ref<GameModeUserData> GetGameUserByServerId(int32_t serverUserId) const;
    /// The pet of a pet content id on the scene's pet roster, or null.
    Ref<PetAvatar> GetPetByPetId(int32_t petId) const;

    Ref<GameScene> scene() const;

    Weak<GameScene> mGameScene;
    Ref<Arena> mArena;
    Ref<BaseRemoteRobotController> mRemoteRobotController;
    Ref<BaseRemotePetController> mRemotePetController;
    Ref<BaseMeshParticleSpawner> mEmitter;

private:
    struct CommandBinding {
        const char* command;
        void (GameCommandHandler::*receive)(const Value& value);
    };
    static const std::vector<CommandBinding>& CommandTable();

    // Receivers' callbacks: each unpacks what its receiver hands and calls the operation.
    void receiveSnapshot(const Value& value);
    void OnServerMessage(const Value& value);
    void receiveProperty(const Value& value);
    void receiveChat(const Value& value);
    void receivePositions(const Value& value);
    void receivePetPositions(const Value& value);
    void receivePlayerLeft(const Value& value);
    void receivePlayerJoined(const Value& value);
    void receiveWorldItems(const Value& value);
    void receiveOtherVehicle(const Value& value);
    void receiveSpawnDrop(const Value& value);
    void receiveRemoveDrop(const Value& value);
    void receiveDamage(const Value& value);
    void receiveRespawn(const Value& value);
    void receiveNothing(const Value& value);
    void receiveActivity(const Value& value);
    void receivePetJoined(const Value& value);
    void receivePetLeft(const Value& value);
    void receivePetAction(const Value& value);
    void receivePetChange(const Value& value);
    void receivePetNeedFulfilled(const Value& value);
    void receivePetMood(const Value& value);
    void receivePetXp(const Value& value);
    void receivePlayerEffect(const Value& value);
    void receivePetEffect(const Value& value);
    void receiveRoomItem(const Value& value);
    void receiveRoomEffect(const Value& value);
    void receiveItemInteraction(const Value& value);
    void receiveEffectCleared(const Value& value);
    void receiveProjectileCreate(const Value& value);
    void receiveProjectileDetonate(const Value& value);
    void receiveProjectileUpdate(const Value& value);
    void receiveDoor(const Value& value);

    void OnChatReceived(int32_t serverUserId, const std::string& text);
    void OnPetSetMood(int32_t petId, int32_t mood);
    void OnPetXpUpdated(int32_t petId, int32_t level, double experience, bool levelledUp);
    /// A joining pet's full record has come, or could not: the pet wears what it holds.
    void onPetLoaded(int32_t contentId, const Ref<UserPetValueObject>& record);
    void OnPlayerPositionUpdated(const PositionInfo& positions);
    void OnOtherChangeVehicleReceived(int32_t serverUserId, const Ref<UserVehicleValueObject>& vehicle);
    void OnPlayerEffectCleared(int32_t serverUserId, int32_t uniqueId);
    void OnRoomItemInteracted(int32_t serverUserId, const std::string& itemServerId, const Value& state,
                              const Value& rewards);
    void OnDoorUpdate(const WorldItemDoorUpdatedInfo& door);
    void OnProjectileCreate(int32_t shooterId, int32_t targetId, int32_t projectileId, int32_t weaponUniqueId,
                            int32_t weaponSkinUniqueId, double x, double y, double z, double targetX, double targetY,
                            double targetZ);
    void OnProjectileUpdate(int32_t projectileId, double x, double y, double z, double directionX, double directionY,
                            double directionZ);
    void OnProjectileDetonate(int32_t projectileId, double x, double y, double z, bool detonated, bool destroyed,
                              const std::vector<int32_t>& usersDamaged);

    // Parts of the operations above.
    void applySnapshotDrops(const BaseGameInitialReceiveData& snapshot);
    void applySnapshotRoomContent(const BaseGameInitialReceiveData& snapshot, double now);
    /// Ends the room effects still running on the arena.
    static void removeRoomEffects(Arena& arena);
    static void removePlacedSocialItems(Arena& arena);
    /// Builds a placed social item from its record into the world, its cells taken, and says where it stands.
    static Ref<VoxelMeshObject> placeSocialItem(Arena& arena, const Ref<BaseVoxelMeshValueObject>& record,
                                                const Ref<BaseCatalogItemValueObject>& item);
    /// Puts a polaroid of the photo that the room passed on in the place of the selfie camera that took it.
    static void showSelfiePhoto(Arena& arena, const Ref<VoxelMeshObject>& camera,
                                const Ref<ZozozaVadmCatalogItemValueObject>& item);
    void processDeath(const Ref<GameModeUserData>& user, const Ref<RobotAvatar>& robot, bool remote);
    void processRespawned(const Ref<GameModeUserData>& user, const Ref<RobotAvatar>& robot, bool remote);
    void processPlaying(const Ref<GameModeUserData>& user, const Ref<RobotAvatar>& robot);
    void spawnDebris(const RobotAvatar& robot, double healthLost);
    /// The scene's bar of the own robot's health and shield, when its HUD has one.
    Ref<UnitProgressHealthBar> ownHealthBar() const;
    void showOwnHealth(double health);
    /// Removes the robot's own social-item behaviours whose item `ends` names, from the last to the first.
    static void removeSocialItemBehaviors(RobotAvatar& robot,
                                          const std::function<bool(const ZozozaVadmCatalogItemValueObject*)>& ends);
    /// Another player's shot counts against that player's clip.
    void countRemoteShot(int32_t shooterId);
    void logSocialItemAction(const Ref<GameModeUserData>& user, const ZozozaVadmCatalogItemValueObject& item);
    void logUserActivity(const Ref<GameModeUserData>& user, const char* key);
    /// Whether a drop of that actor is shown to this client: -1 is everyone's.
    bool IsDropForThisClient(int32_t actorId) const;
    /// Whether the handler's scene is the one running and still has its roster.
    bool hasLiveScene() const;
    /// The callback that a push of the command reaches: all players still waiting to join are added first, so that
    /// what the room says about them finds their robots, in the order it was said. Positions do not wait for them:
    /// a waiting player keeps its latest position for when it joins (`keepArrivingPosition`).
    ReceiverCallback arrivalsFirst(const std::string& command, const ReceiverCallback& callback);
    /// Whether a player of the snapshot joins at once: the own player, and a player the roster knows already.
    bool joinsAtOnce(const GameModeUserData& user) const;
    /// Adds every waiting player at once, in the snapshot's order, then their pets: before any other push of the
    /// room, which may name one of them.
    void addAllArrivingPlayers();
    void addArrivingPets();
    /// Takes the `count` waiting players nearest to the own robot out of the waiting list, in the list's order.
    std::vector<Ref<GameModeUserData>> takeNearestArrivingPlayers(size_t count);
    /// A position push for a waiting player becomes the place it joins at; false when the player is not waiting.
    bool keepArrivingPosition(int32_t serverUserId, int32_t positionXZ, int32_t directionXZ, int32_t positionY);
    bool isOwnServerId(int32_t serverUserId) const;
    /// Logs, at debug level, when another player's robot starts or stops driving and when it jumps.
    void logRemoteMotion(int32_t serverUserId, bool driving, bool jumping);

    /// The social-item behaviours of one robot, refilled by each collection so that it allocates nothing.
    static inline std::vector<Ref<Behavior>> SHARED_BEHAVIORS;
    bool mListening = false;
    /// The other players whose robots drove at their latest position.
    std::unordered_set<int32_t> mDrivingUsers;
    /// The snapshot's players still to join, the nearest last, and the snapshot's pets, which join after them.
    std::vector<Ref<GameModeUserData>> mArrivingPlayers;
    std::vector<Ref<GameModePetData>> mArrivingPets;
};

}  // namespace tl
