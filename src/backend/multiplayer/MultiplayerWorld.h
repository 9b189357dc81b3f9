#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/lobby/LobbyService.h"
#include "backend/moderation/TextModeration.h"
#include "backend/multiplayer/MultiplayerPeer.h"
#include "backend/multiplayer/rules/PlacedSocialItems.h"

namespace tl::backend {

class AccessTokens;
class ISocialOutlet;
class LobbyService;
class RoomRules;
struct LobbyOutcome;
struct RoomPush;

/// The multiplayer server's state and rules: both zones' logins, room reservations and rooms, presence and the
/// relaying of positions, activity and chat. It runs on the server's one socket thread.
class MultiplayerWorld final : public LobbyRoomDirectory {
public:
    static constexpr const char* LOBBY_ZONE = "Tessaloom";
    static constexpr const char* GAME_ZONE = "TessaloomBattle";
    static constexpr size_t MAX_ROOM_USERS = 20;
    static constexpr int64_t RESERVATION_LIFETIME_MS = 60000;
    /// A connection that sends nothing for this long (keep-alives come every 60 s) is closed.
    static constexpr int64_t SILENCE_LIMIT_MS = 180000;
    static constexpr size_t MAX_CHAT_BYTES = 512;
    /// A pet wears at most this many accessories: their colour block counts them in one signed byte.
    static constexpr size_t MAX_PET_ACCESSORIES = 127;
    /// Bytes of the accessory colours of one pet change.
    static constexpr size_t MAX_PET_COLOR_BYTES = 16384;
    // Error codes of the error return "rec", as the client's error table reads them.
    /// Doors whose state a room keeps; a room's players move no more than this many.
    static constexpr size_t MAX_ROOM_DOORS = 1024;
    /// The mine is no creation: its rooms have no world, and quick play opens one without asking the lobby.
    static constexpr int32_t MINING_GAME_MODE = 8;
    static constexpr int32_t MINE_LEVEL_ID = -1;
    /// Co-operative building: a room of its world's owner, open to the friends the owner invited from inside it.
    static constexpr int32_t COOP_GAME_MODE = 2;
    /// Profile ids that a co-building room keeps invited, and how long one may be.
    static constexpr size_t MAX_ROOM_INVITES = 100;
    /// Friends that one invitation names at most; the rest are skipped.
    static constexpr size_t MAX_INVITED_AT_ONCE = 20;
    static constexpr size_t MAX_PROFILE_ID_BYTES = 64;
    static constexpr int32_t DOOR_OPENED = 1;
    static constexpr int32_t DOOR_CLOSED = 2;
    static constexpr int32_t ERROR_NOT_SERVED = -1;
    static constexpr int32_t ERROR_CONTENT_NOT_FOUND = 8;
    static constexpr int32_t ERROR_NO_RESERVATION = 1;
    static constexpr int32_t ERROR_GAME_NOT_FOUND = 3;
    static constexpr int32_t ERROR_ROOM_FULL = 5;
    /// A room that the caller may not enter: the VIP lobby without a VIP token, another player's private home.
    static constexpr int32_t ERROR_NOT_ALLOWED = 7;
    static constexpr int32_t GAME_MODE_VIP_LOBBY = 6;
    static constexpr int32_t ERROR_INVALID_PARAMETERS = 19;
    static constexpr int32_t ERROR_NON_EXISTING_ACCOUNT = 40;
    static constexpr int32_t ERROR_ZONE_LOGIN_FAILED = 10001;
    /// The reason of the push "dwr" that ends a session because its account logged in somewhere else.
    static constexpr int32_t DISCONNECT_MULTIPLE_LOGIN = 4;
    static constexpr const char* REASON_KICK = "kick";
    /// The state of every player in a room that keeps no rounds: playing.
    static constexpr int32_t PLAYER_STATE_PLAYING = 1;
    /// The step of the rooms' rules.
    static constexpr int RULES_TICK_MS = 50;

    using Clock = std::function<int64_t()>;
    using Handler = void (MultiplayerWorld::*)(MultiplayerPeer& peer, const WireObject& params);

    MultiplayerWorld(const AccessTokens& tokens, Clock clock, std::string publicHost);
    /// The game's lobby, which serves the lobby zone's commands beside the upkeep and knows the accounts.
    void setLobby(LobbyService* lobby);
    std::vector<LobbyOpenRoom> RoomsOnLevel(int32_t levelId) const override;
    std::optional<LobbyPlayerRoom> RoomOfProfile(const std::string& profileId) const override;
    /// The presence server, which tells invited friends of their invitation.
    void setSocialOutlet(ISocialOutlet* outlet) { mSocialOutlet = outlet; }
    /// The compiled content whose files the rooms' rules read.
    void setContentDir(std::filesystem::path contentDir) { mContentDir = std::move(contentDir); }
    /// Called when a player enters a room with rules, so that the server starts the rules' clock.
    void setRulesWake(std::function<void()> wake) { mRulesWake = std::move(wake); }

    void OnConnected(MultiplayerPeer& peer);
    void OnMessage(MultiplayerPeer& peer, const WireMessage& message);
    void OnClosed(MultiplayerPeer& peer);
    /// Closes the connections that have been silent too long and forgets stale reservations.
    void Tick();
    /// One step of every room with rules and players, every `RULES_TICK_MS`; other rooms are skipped.
    void TickRules();
    /// Whether any room with rules has players: without one the rules' clock rests, also while a room that a
    /// reservation made waits for its first player.
    bool HasRulesRooms() const;

private:
    struct RoomEffect {
        int32_t uniqueId = 0;
        int32_t ownerUserId = 0;
        int64_t endMs = 0;
    };
    struct Room {
        int32_t id = -1;
        std::string uuid;
        int32_t gameMode = -1;
        int32_t levelId = -1;
        bool isPrivate = false;
        std::vector<int32_t> users;                       // in arrival order
        std::map<std::array<int32_t, 3>, int32_t> doors;  // state by first cell
        /// The social items' effects on the whole room, until their ends; they end with the room.
        std::vector<RoomEffect> effects;
        /// The social items that players placed; they end with the room.
        PlacedSocialItems placedItems;
        /// The profile ids that the owner of a co-building or private room invited into it; they end with the room.
        std::set<std::string> invited;
        /// The rules of the room's game mode; null for a mode whose rooms only relay. Shared, since a room is
        /// copied while a returning player replaces a stale connection.
        std::shared_ptr<RoomRules> rules;
    };
    struct Reservation {
        std::string uuid;
        int64_t expiresAtMs = 0;
    };

    void OnLogin(MultiplayerPeer& peer, const WireObject& body);
    void OnExtension(MultiplayerPeer& peer, const WireObject& envelope);
    void RefuseLogin(MultiplayerPeer& peer, int32_t code, const std::string& why);
    /// One account has one lobby session: an older one is told why and kicked.
    void EndOlderLobbySessions(const MultiplayerPeer& peer);
    /// A player who comes back to a room replaces the connection that the room still holds for them, which
    /// a cut socket can leave behind for minutes.
    /// Returns the room, which outlives the replaced connections.
    Room& ReplaceStaleRoomConnections(const std::string& profileId, Room& room);
    void PutIntoRoom(MultiplayerPeer& peer, Room& room);
    /// Leaves the caller's reservation for the room. The room that the caller's earlier reservation named goes now
    /// when nobody is in it and no other reservation names it, as `Tick` would take it later: a client that asks
    /// for rooms many times a second keeps at most one empty room, however many it asks for.
    void Reserve(const MultiplayerPeer& peer, const Room& room);
    void LeaveRoom(MultiplayerPeer& peer);

    void OnServerTime(MultiplayerPeer& peer, const WireObject& params);
    void OnKeepAlive(MultiplayerPeer& peer, const WireObject& params);
    void OnRoomHost(MultiplayerPeer& peer, const WireObject& params);
    /// Quick play: the fullest open public room of the mode, else what `QuickPlayModes` opens for a new one.
    void OnQuickPlay(MultiplayerPeer& peer, const WireObject& params);
    /// "tpr": the owner of a home opens or closes its room to visitors.
    void OnTogglePrivateRoom(MultiplayerPeer& peer, const WireObject& params);
    /// Whether the caller may enter rooms of the mode: the VIP lobby's only with a VIP token.
    bool MayPlayMode(const MultiplayerPeer& peer, int32_t gameMode) const;
    /// Whether the caller owns the world or home that the room plays.
    bool OwnsRoomLevel(const MultiplayerPeer& peer, const Room& room) const;
    void OnEnterRoom(MultiplayerPeer& peer, const WireObject& params);
    // Invitations (MultiplayerInvitations.cpp): "itg" from inside a room tells the inviter's online friends, and
    // the owner's co-building or private room lets them in. A guest of a co-building room invites nobody.
    void OnInvite(MultiplayerPeer& peer, const WireObject& params);
    /// Whether the room lets in those whom this player invites: the owner's co-building or private room.
    bool KeepsInvitations(const MultiplayerPeer& peer, const Room& room) const;
    /// Pushes the invitation to each invited profile that is the inviter's online friend.
    void TellInvited(const MultiplayerPeer& peer, const Room& room, const std::vector<std::string>& invited);
    // Co-building rooms (MultiplayerCoopRooms.cpp): only the world's owner opens one, and only the owner and the
    // friends the owner invited from inside it enter.
    /// Whether the caller may enter the room: any room but a co-building one; that one as its owner or invited.
    bool MayJoinRoom(const MultiplayerPeer& peer, const Room& room) const;
    /// The co-building room of a world that the caller may enter (the owner's, or one the caller was invited to);
    /// null for none. Any world when `levelId` is -1.
    Room* JoinableCoopRoom(const MultiplayerPeer& peer, int32_t levelId);
    /// "hj" for a co-building room: the named room (`wanted`, when not empty) or the room of the world that the
    /// caller may enter, else a new one for the world's owner alone; "rec" 3 for anyone else.
    void OnCoopRoomHost(MultiplayerPeer& peer, int32_t levelId, const std::string& wanted);
    /// Takes from the lobby what the room shows of a player: the account's own name (not the one the login
    /// claims), level and region, and the robot record.
    void LearnPlayer(MultiplayerPeer& peer);
    /// The lobby's "gy" for a robot that a peer drives in its room: with the starter weapon on a robot without one
    /// when the room's rules arm robots.
    WireObject RobotLookUp(MultiplayerPeer& peer, int32_t robotId);
    void OnPosition(MultiplayerPeer& peer, const WireObject& params);
    void OnActivity(MultiplayerPeer& peer, const WireObject& params);
    void OnChat(MultiplayerPeer& peer, const WireObject& params);
    /// Whether the room takes one more chat line of the player now, counting it when it does.
    bool TakeChatLine(MultiplayerPeer& peer);
    void OnLeaveGame(MultiplayerPeer& peer, const WireObject& params);
    // Pets in the room (MultiplayerPetRelay.cpp): a player brings one own pet; what is said about it is relayed
    // under the pet that the sender fetched, never a pet id that the sender names.
    void OnFetchPet(MultiplayerPeer& peer, const WireObject& params);
    void OnPetPosition(MultiplayerPeer& peer, const WireObject& params);
    void OnDismissPet(MultiplayerPeer& peer, const WireObject& params);
    void OnChangePet(MultiplayerPeer& peer, const WireObject& params);
    void OnPetActivity(MultiplayerPeer& peer, const WireObject& params);
    void OnPetMood(MultiplayerPeer& peer, const WireObject& params);
    void OnFulfillPetNeed(MultiplayerPeer& peer, const WireObject& params);
    void OnPetAPet(MultiplayerPeer& peer, const WireObject& params);
    void OnPetArrived(MultiplayerPeer& peer, const WireObject& params);
    /// Brings the sender's own pet into the room and announces it under the command; "rec" 19 for any other pet.
    void FetchOwnPet(MultiplayerPeer& peer, const WireObject& params, const std::string& command);
    /// Tells the room that the peer's pet has gone, and forgets it.
    void DismissPetOf(MultiplayerPeer& peer);
    void OnUseRoomEffect(MultiplayerPeer& peer, const WireObject& params);
    /// The room's running effects as the snapshot's "re" lists them.
    WireValue::Array RoomEffectObjects(Room& room);
    /// The player in the sender's room whose pet that is, or null.
    MultiplayerPeer* PetOwnerInRoom(const MultiplayerPeer& peer, int32_t petId);
    /// Tells the owner's room the pet's new level and experience ("upx"), as the lobby stored them.
    void TellPetProgress(MultiplayerPeer& owner, int32_t petId, const PetProgress& progress);
    // Social items that players place in a room and use together (MultiplayerRoomItems.cpp): the lobby takes
    // them from the holdings, the room counts their uses and grants what bags hold.
    void OnPlaceRoomItem(MultiplayerPeer& peer, const WireObject& params);
    void OnInteractWithItem(MultiplayerPeer& peer, const WireObject& params);
    /// What a use of a bag gives the player, granted in the store; the "ir" entries for the player's game.
    WireValue::Array GrantBagReward(MultiplayerPeer& peer, const PlacedSocialItems::Item& item);
    // The room's content (MultiplayerRoomContent.cpp): robot changes, the room's world and its doors.
    void OnChangeRobot(MultiplayerPeer& peer, const WireObject& params);
    void OnRoomWorld(MultiplayerPeer& peer, const WireObject& params);
    /// Whether the caller may have the blob of the room's world, as the content delivery gives it: a public world to
    /// anyone, a private one to its owner and to whom the owner invited into the room.
    bool MaySeeRoomWorld(const MultiplayerPeer& peer, const Room& room) const;
    /// "sitp" and "tnis": the temporary prefabs of a co-building room, stored by the lobby under the room's world.
    void OnCreateTemporaryPrefab(MultiplayerPeer& peer, const WireObject& params);
    void OnTemporaryPrefab(MultiplayerPeer& peer, const WireObject& params);
    void OnDoor(MultiplayerPeer& peer, const WireObject& params);
    // What the mine's players show each other (MultiplayerRoomContent.cpp), under the actor id of the token.
    void OnMiningTeleport(MultiplayerPeer& peer, const WireObject& params);
    void OnMiningLaserEnd(MultiplayerPeer& peer, const WireObject& params);
    void OnMiningPetFetch(MultiplayerPeer& peer, const WireObject& params);
    // Effects of social items on the players' own robots (MultiplayerRoomEffects.cpp): the lobby keeps the timed
    // ones and takes the items from the holdings; the whole room hears each use and each end.
    void OnUsePlayerEffect(MultiplayerPeer& peer, const WireObject& params);
    /// "upte": a held social item on the sender's fetched pet, told to the whole room; a refusal to the sender.
    void OnUsePetEffect(MultiplayerPeer& peer, const WireObject& params);
    void OnClearPlayerEffect(MultiplayerPeer& peer, const WireObject& params);
    /// Takes the player's running timed effects from the lobby; the session ones end with the stay.
    void LearnEffects(MultiplayerPeer& peer);
    /// The running effects of a player, as "pe" of the room's player objects lists them.
    WireValue::Array EffectObjects(const MultiplayerPeer& peer) const;
    /// The running effects on a player's fetched pet, listed as the player's are.
    WireValue::Array PetEffectObjects(const MultiplayerPeer& peer) const;
    /// The doors of a room as its entry snapshot lists them.
    static WireValue::Array DoorObjects(const Room& room);

    void Reply(MultiplayerPeer& peer, const std::string& command, const WireObject& params);
    /// Sends a lobby request's reply or error return, then its pushes to every lobby connection of their actor.
    void Deliver(MultiplayerPeer& peer, const std::string& command, const LobbyOutcome& outcome);
    /// Sends a lobby push to every lobby connection of its actor.
    void PushToLobby(const LobbyPush& push);
    void ReplyError(MultiplayerPeer& peer, const std::string& command, int32_t code);
    /// Sends a push to every entered player of the peer's room; the peer too when `includeSender`.
    void Broadcast(MultiplayerPeer& peer, const std::string& command, const WireObject& params, bool includeSender);
    /// Sends what a player's client tells of itself to the others of its room, while its allowance of relays lasts.
    void Relay(MultiplayerPeer& peer, const std::string& command, const WireObject& params);
    /// Spends one relay of an allowance of the player's, telling the log when a flood begins to be held back.
    bool TakeRelay(MultiplayerPeer& peer, RelayAllowance& allowance);
    /// Sends a push to every entered player of a room but `exceptUserId` (-1 for none).
    void BroadcastToRoom(const Room& room, const std::string& command, const WireObject& params, int32_t exceptUserId);
    // The rooms' rules (MultiplayerRoomRules.cpp).
    /// Gives a room of a mode with rules its rules, with the spawn points of its stored world.
    void GiveRules(Room& room);
    /// Hands a command of an entered player to the room's rules; false when they do not serve it.
    bool HandleByRules(MultiplayerPeer& peer, const std::string& command, const WireObject& params);
    /// Tells the rules of the peer's room that the player entered.
    void EnterRules(MultiplayerPeer& peer, Room& room);
    /// Tells the rules of the peer's room where its robot is now.
    void MoveInRules(MultiplayerPeer& peer);
    /// Sends what the rules of a room said, in order.
    void DeliverRules(const Room& room);
    void DeliverRulePush(const Room& room, const RoomPush& push);
    WireObject PlayerObject(const MultiplayerPeer& peer) const;
    /// The pet that a peer brought, as the room's snapshot and "fp" describe it.
    WireObject PetObject(const MultiplayerPeer& owner) const;
    Room* RoomOf(const MultiplayerPeer& peer);
    Room* FindRoom(const std::string& uuid);
    /// The public room of a game mode with the most players that still has a place; null for none.
    const Room* FullestOpenRoom(int32_t gameMode) const;
    Room& CreateRoom(int32_t gameMode, int32_t levelId, bool isPrivate);
    static const Handler* FindHandler(const std::string& zone, const std::string& command);

    const AccessTokens& mTokens;
    const TextModeration mModeration;
    LobbyService* mLobby = nullptr;
    ISocialOutlet* mSocialOutlet = nullptr;
    Clock mClock;
    std::function<void()> mRulesWake;
    std::filesystem::path mContentDir;
    std::string mPublicHost;
    int32_t mNextUserId = 1;
    int32_t mNextRoomId = 1;
    int64_t mNextPlacedItem = 1;
    uint64_t mNextRoomSerial = 1;
    std::unordered_map<int32_t, MultiplayerPeer*> mPeers;
    std::map<int32_t, Room> mRooms;
    std::unordered_map<std::string, Reservation> mReservations;  // by profile id
};

}  // namespace tl::backend
