/*
 * Keeps the game's connections and rooms and answers each client message. A connection logs in to
 * one of two zones: in the lobby zone a room-host request leaves a reservation under the caller's
 * profile, and a later login to the game zone uses that reservation up and joins its room. Joining
 * only makes the connection a member; room broadcasts reach it once its enter request has set
 * `entered`. Most methods share mPeers, mRooms and mReservations and take no lock here, so calls
 * must come one at a time. Closing a peer can come back through OnClosed and change these maps,
 * which is why several loops collect or copy first.
 */
#include "backend/multiplayer/MultiplayerWorld.h"

#include <sodium.h>

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "backend/core/AccessTokens.h"
#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/rules/QuickPlayModes.h"
#include "backend/multiplayer/rules/RoomParameters.h"
#include "backend/multiplayer/rules/RoomRules.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// The commands that each zone serves; everything else gets the error return and a log line.
struct WorldCommand {
    const char* zone;
    const char* command;
    // A member function pointer, so OnExtension calls it on its own world object.
    MultiplayerWorld::Handler handler;
};

constexpr const char* ENVELOPE_COMMAND = "c";
constexpr const char* ENVELOPE_PARAMS = "p";
constexpr const char* ERROR_RETURN = "rec";
constexpr const char* LOGIN_PROFILE_ID = "pid";
constexpr const char* LOGIN_TOKEN = "ntk";
// OnPosition reads these keys from the sender's parameters and writes the same keys to the push,
// so a key added here is relayed without further code.
constexpr const char* POSITION_KEYS[] = {"pxz", "dxz", "pdy", "sp", "j", "st"};
// The chat log's own limit: so many lines in a window that opens with its first line. Windows of that kind put at
// most twice their count in any span of their length, which the room allows and no more.
constexpr const char* CHAT_WINDOW_PARAMETER = "chat_log_max_messages_time";
constexpr const char* CHAT_LINES_PARAMETER = "chat_log_max_messages_per_minute";
constexpr int64_t DEFAULT_CHAT_WINDOW_MS = 60000;
// With the defaults, TakeChatLine lets through 2 * 12 = 24 lines in any span of 60000 ms.
constexpr int32_t DEFAULT_CHAT_LINES = 12;
constexpr size_t CHAT_WINDOWS_IN_A_SPAN = 2;

// The serial keeps ids of one run apart and the random part keeps them from being guessed from one
// another. Serial 7 gives "room-7-" followed by 16 hex digits, two for each of the 8 bytes.
std::string NewRoomUuid(uint64_t serial) {
    std::array<uint8_t, 8> random{};
    randombytes_buf(random.data(), random.size());
    std::string text = fmt::format("room-{}-", serial);
    for (uint8_t byte : random) {
        // The padding keeps the length fixed: a byte of 10 becomes "0a", not "a".
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

}  // namespace

MultiplayerWorld::MultiplayerWorld(const AccessTokens& tokens, Clock clock, std::string publicHost)
    : mTokens(tokens), mClock(std::move(clock)), mPublicHost(std::move(publicHost)) {}

// Looks the pair of zone and command up in a fixed table, so the same command may have a handler
// in one zone and none in the other. The pointer returned leads into a static table and stays
// valid; null means that no handler is listed, which OnExtension may still pass to the lobby
// service.
const MultiplayerWorld::Handler* MultiplayerWorld::FindHandler(const std::string& zone, const std::string& command) {
    static const WorldCommand COMMANDS[] = {
        {LOBBY_ZONE, "jv", &MultiplayerWorld::OnServerTime},
        {LOBBY_ZONE, "ka", &MultiplayerWorld::OnKeepAlive},
        {LOBBY_ZONE, "hj", &MultiplayerWorld::OnRoomHost},
        {LOBBY_ZONE, "gbq", &MultiplayerWorld::OnQuickPlay},
        {LOBBY_ZONE, "tpr", &MultiplayerWorld::OnTogglePrivateRoom},
        {GAME_ZONE, "jv", &MultiplayerWorld::OnServerTime},
        {GAME_ZONE, "ka", &MultiplayerWorld::OnKeepAlive},
        {GAME_ZONE, "ir", &MultiplayerWorld::OnEnterRoom},
        {GAME_ZONE, "es", &MultiplayerWorld::OnPosition},
        {GAME_ZONE, "pssr", &MultiplayerWorld::OnActivity},
        {GAME_ZONE, "sch2", &MultiplayerWorld::OnChat},
        {GAME_ZONE, "dn", &MultiplayerWorld::OnLeaveGame},
        {GAME_ZONE, "fp", &MultiplayerWorld::OnFetchPet},
        {GAME_ZONE, "ps", &MultiplayerWorld::OnPetPosition},
        {GAME_ZONE, "dip", &MultiplayerWorld::OnDismissPet},
        {GAME_ZONE, "chp", &MultiplayerWorld::OnChangePet},
        {GAME_ZONE, "ppa", &MultiplayerWorld::OnPetActivity},
        {GAME_ZONE, "pms", &MultiplayerWorld::OnPetMood},
        {GAME_ZONE, "fn", &MultiplayerWorld::OnFulfillPetNeed},
        {GAME_ZONE, "pp", &MultiplayerWorld::OnPetAPet},
        {GAME_ZONE, "pa", &MultiplayerWorld::OnPetArrived},
        {GAME_ZONE, "cv", &MultiplayerWorld::OnChangeRobot},
        {GAME_ZONE, "glcd", &MultiplayerWorld::OnRoomWorld},
        {GAME_ZONE, "sitp", &MultiplayerWorld::OnCreateTemporaryPrefab},
        {GAME_ZONE, "tnis", &MultiplayerWorld::OnTemporaryPrefab},
        {GAME_ZONE, "itg", &MultiplayerWorld::OnInvite},
        {GAME_ZONE, "iwwi", &MultiplayerWorld::OnDoor},
        {GAME_ZONE, "upe", &MultiplayerWorld::OnUsePlayerEffect},
        {GAME_ZONE, "upte", &MultiplayerWorld::OnUsePetEffect},
        {GAME_ZONE, "cpe", &MultiplayerWorld::OnClearPlayerEffect},
        {GAME_ZONE, "ure", &MultiplayerWorld::OnUseRoomEffect},
        {GAME_ZONE, "uri", &MultiplayerWorld::OnPlaceRoomItem},
        {GAME_ZONE, "iwi", &MultiplayerWorld::OnInteractWithItem},
        {GAME_ZONE, "mt", &MultiplayerWorld::OnMiningTeleport},
        {GAME_ZONE, "mle", &MultiplayerWorld::OnMiningLaserEnd},
        {GAME_ZONE, "amp", &MultiplayerWorld::OnMiningPetFetch},
    };
    for (const WorldCommand& entry : COMMANDS) {
        if (zone == entry.zone && command == entry.command) {
            return &entry.handler;
        }
    }
    return nullptr;
}

// Registers the connection under a new user id. The map holds a plain pointer and does not own the
// peer, so the peer must outlive its entry, which OnClosed removes.
void MultiplayerWorld::OnConnected(MultiplayerPeer& peer) {
    peer.userId = mNextUserId++;
    // The silence limit counts from here, so a socket that connects and never sends anything is
    // closed by Tick as well.
    peer.lastMessageMs = mClock();
    mPeers[peer.userId] = &peer;
}

void MultiplayerWorld::OnMessage(MultiplayerPeer& peer, const WireMessage& message) {
    // Renewed before the message is looked at, so any message at all counts as a sign of life,
    // even one that is refused.
    peer.lastMessageMs = mClock();
    switch (message.kind) {
    case WireMessageKind::Hello:
        peer.helloReceived = true;
        return;
    case WireMessageKind::Login:
        OnLogin(peer, message.body);
        return;
    case WireMessageKind::Logout:
        // The connection stays open after a logout and may log in again. Leaving the room first
        // also resets roomId, so the OnClosed that comes later finds no room to leave.
        LeaveRoom(peer);
        peer.loggedIn = false;
        peer.Send(WireMessageKind::LogoutOk, WireObject());
        return;
    case WireMessageKind::Extension:
        if (!peer.loggedIn) {
            LogWarn("multiplayer: user {} sent a request before logging in", peer.userId);
            peer.Close("");
            return;
        }
        OnExtension(peer, message.body);
        return;
    default:
        LogWarn("multiplayer: user {} sent a server message", peer.userId);
        peer.Close("");
        return;
    }
}

// The peer leaves its room before its entry goes. This keeps the rule that every id in a room's
// user list is found in mPeers, which the mPeers.at calls rely on: they throw on a missing id.
void MultiplayerWorld::OnClosed(MultiplayerPeer& peer) {
    LeaveRoom(peer);
    mPeers.erase(peer.userId);
}

// Periodic upkeep in three steps: silent connections, expired reservations, then rooms that
// nothing holds any more.
void MultiplayerWorld::Tick() {
    const int64_t now = mClock();
    // Collected first, because a close can lead to OnClosed, which erases from mPeers and would
    // break the loop over it.
    std::vector<MultiplayerPeer*> silent;
    for (const auto& [id, peer] : mPeers) {
        if (now - peer->lastMessageMs > SILENCE_LIMIT_MS) {
            silent.push_back(peer);
        }
    }
    for (MultiplayerPeer* peer : silent) {
        LogInfo("multiplayer: closing user {} after {} ms of silence", peer->userId, now - peer->lastMessageMs);
        peer->Close("idle");
    }
    // Must run before the sweep of the rooms, which asks the remaining reservations: a room whose
    // last reservation expires now goes in this same tick.
    std::erase_if(mReservations, [now](const auto& entry) { return entry.second.expiresAtMs <= now; });
    // A room made for a reservation that nobody used goes with the reservation.
    std::erase_if(mRooms, [this](const auto& entry) {
        const Room& room = entry.second;
        return room.users.empty() && std::none_of(mReservations.begin(), mReservations.end(),
                                                  [&room](const auto& r) { return r.second.uuid == room.uuid; });
    });
}

// Checks the zone, the token and then what the zone asks for: a reservation and a free place for
// the game, an account for the lobby. Peer state is set only after the last check, so a refused
// connection stays logged out and may try again.
void MultiplayerWorld::OnLogin(MultiplayerPeer& peer, const WireObject& body) {
    if (peer.loggedIn) {
        RefuseLogin(peer, ERROR_ZONE_LOGIN_FAILED, "already logged in");
        return;
    }
    const std::string& zone = body.getText("z");
    if (zone != LOBBY_ZONE && zone != GAME_ZONE) {
        RefuseLogin(peer, ERROR_ZONE_LOGIN_FAILED, "unknown zone " + zone);
        return;
    }
    const WireObject& loginObject = body.getObject("p");
    // Who the caller is comes from the verified token alone; what the login object claims beside it is ignored.
    std::optional<AccessClaims> claims = mTokens.Verify(loginObject.getText(LOGIN_TOKEN), mClock());
    // The profile id sent beside the token must match the verified one; it can only cause a
    // refusal and never selects a profile.
    if (!claims || claims->profileId != loginObject.getText(LOGIN_PROFILE_ID)) {
        RefuseLogin(peer, ERROR_ZONE_LOGIN_FAILED, "a token that does not verify");
        return;
    }
    Room* room = nullptr;
    if (zone == GAME_ZONE) {
        auto reservation = mReservations.find(claims->profileId);
        // A reservation whose room is gone counts as no reservation.
        room = reservation == mReservations.end() ? nullptr : FindRoom(reservation->second.uuid);
        if (!room) {
            RefuseLogin(peer, ERROR_NO_RESERVATION, "no reservation");
            return;
        }
        // Done before the places are counted, so a player who reconnects to a full room is not
        // kept out by their own old connection. The earlier room pointer may be dangling after
        // this call; only the returned reference may be used.
        room = &ReplaceStaleRoomConnections(claims->profileId, *room);
        if (room->users.size() >= MAX_ROOM_USERS) {
            RefuseLogin(peer, ERROR_ROOM_FULL, "the room is full");
            return;
        }
        // Used up only now: a login refused because the room is full keeps its reservation until
        // that expires.
        mReservations.erase(reservation);
    }
    if (zone == LOBBY_ZONE && mLobby && !mLobby->HasAccount(*claims)) {
        // How the client knows a newcomer: it makes the game account and logs in again.
        RefuseLogin(peer, ERROR_NON_EXISTING_ACCOUNT, "no game account");
        return;
    }
    if (zone == LOBBY_ZONE && mLobby) {
        mLobby->SignedIn(*claims);
    }
    peer.loggedIn = true;
    peer.zone = zone;
    peer.userName = body.getText("un");
    peer.claims = *claims;
    // Only a lobby login ends older lobby sessions. A game login leaves them alone, so a player
    // can hold a lobby and a room connection at once.
    if (!room) {
        EndOlderLobbySessions(peer);
    }
    WireObject ok;
    ok.putInt("id", peer.userId);
    ok.putText("un", peer.userName);
    ok.putObject("p", WireObject());
    peer.Send(WireMessageKind::LoginOk, ok);
    if (room) {
        PutIntoRoom(peer, *room);
    }
}

// Sends the reason but does not close the connection, which lets a newcomer create an account and
// log in again on it.
void MultiplayerWorld::RefuseLogin(MultiplayerPeer& peer, int32_t code, const std::string& why) {
    LogInfo("multiplayer: login of user {} refused: {}", peer.userId, why);
    WireObject error;
    error.putInt("cd", code);
    error.putText("m", why);
    peer.Send(WireMessageKind::LoginError, error);
}

void MultiplayerWorld::EndOlderLobbySessions(const MultiplayerPeer& peer) {
    std::vector<MultiplayerPeer*> older;
    // Both sides are compared by the profile id from the verified token. The matches are collected
    // first because closing one can change mPeers.
    for (const auto& [id, other] : mPeers) {
        if (other != &peer && other->loggedIn && other->zone == LOBBY_ZONE &&
            other->claims.profileId == peer.claims.profileId) {
            older.push_back(other);
        }
    }
    for (MultiplayerPeer* other : older) {
        LogInfo("multiplayer: user {} logged in again as user {}; ending the older session", other->userId,
                peer.userId);
        WireObject notice;
        notice.putInt("rs", DISCONNECT_MULTIPLE_LOGIN);
        Reply(*other, "dwr", notice);
        other->Close(REASON_KICK);
    }
}

// Closes the connections that this profile still has in the room and returns the room to go on
// with. The caller's reference may no longer be valid, since closing the last user erases the
// room.
MultiplayerWorld::Room& MultiplayerWorld::ReplaceStaleRoomConnections(const std::string& profileId, Room& room) {
    std::vector<MultiplayerPeer*> stale;
    for (int32_t id : room.users) {
        MultiplayerPeer* other = mPeers.at(id);
        if (other->claims.profileId == profileId) {
            stale.push_back(other);
        }
    }
    if (stale.empty()) {
        return room;
    }
    // The last one out takes an empty room with it; the returning player keeps it.
    Room kept = room;
    for (MultiplayerPeer* other : stale) {
        LogInfo("multiplayer: user {} is back in room {} on a new connection", other->userId, kept.id);
        other->Close(REASON_KICK);
    }
    auto found = mRooms.find(kept.id);
    if (found != mRooms.end()) {
        return found->second;
    }
    // The room was erased because its users had all left, so the copy's list holds only ids that
    // are gone. It goes back under its old id with its uuid and other state, so the reservation
    // still fits.
    kept.users.clear();
    return mRooms[kept.id] = std::move(kept);
}

// Decides who answers a request. In the game zone the room's rules are asked first and can take a
// command even if the table has a handler for it; next comes the table, then the lobby service for
// lobby commands that the table lacks, and last the error return.
void MultiplayerWorld::OnExtension(MultiplayerPeer& peer, const WireObject& envelope) {
    const std::string& command = envelope.getText(ENVELOPE_COMMAND);
    const Handler* handler = FindHandler(peer.zone, command);
    if (peer.zone == GAME_ZONE && HandleByRules(peer, command, envelope.getObject(ENVELOPE_PARAMS))) {
        return;
    }
    if (!handler && peer.zone == LOBBY_ZONE && mLobby && LobbyService::Serves(command)) {
        Deliver(peer, command, mLobby->Handle(peer.claims, command, envelope.getObject(ENVELOPE_PARAMS)));
        return;
    }
    if (!handler) {
        LogInfo("multiplayer: \"{}\" in zone {} is not served", command, peer.zone);
        ReplyError(peer, command, ERROR_NOT_SERVED);
        return;
    }
    (this->**handler)(peer, envelope.getObject(ENVELOPE_PARAMS));
}

// Also registers this world as the service's room directory, through which the lobby can ask about
// rooms. Without a lobby, the methods here skip accounts, play counts and ownership.
void MultiplayerWorld::setLobby(LobbyService* lobby) {
    mLobby = lobby;
    if (mLobby) {
        mLobby->setRoomDirectory(this);
    }
}

std::vector<LobbyOpenRoom> MultiplayerWorld::RoomsOnLevel(int32_t levelId) const {
    std::vector<LobbyOpenRoom> rooms;
    for (const auto& [id, room] : mRooms) {
        if (room.levelId == levelId) {
            rooms.push_back({room.uuid, room.gameMode, static_cast<int32_t>(room.users.size()), room.isPrivate});
        }
    }
    return rooms;
}

// Finds the room by way of the player's connection. A connection that has joined but not yet sent
// its enter request is passed over, so the result is empty until then.
std::optional<LobbyPlayerRoom> MultiplayerWorld::RoomOfProfile(const std::string& profileId) const {
    for (const auto& [userId, peer] : mPeers) {
        if (peer->zone != GAME_ZONE || !peer->entered || peer->claims.profileId != profileId) {
            continue;
        }
        const auto found = mRooms.find(peer->roomId);
        if (found != mRooms.end()) {
            const Room& room = found->second;
            return LobbyPlayerRoom{room.uuid, room.gameMode, room.levelId, static_cast<int32_t>(room.users.size())};
        }
    }
    return std::nullopt;
}

void MultiplayerWorld::PutIntoRoom(MultiplayerPeer& peer, Room& room) {
    // A negative level id has no plays to count.
    if (mLobby && room.levelId >= 0) {
        mLobby->CountPlay(room.levelId, room.gameMode, peer.claims.actorId);
    }
    // The list is built before the newcomer is added, so it names only the others. The same pass
    // tells each of them of the arrival, whether or not they have entered yet.
    WireValue::Array users;
    for (int32_t id : room.users) {
        WireObject user;
        user.putInt("id", id);
        user.putText("n", mPeers.at(id)->userName);
        users.push_back(WireValue::FromObject(user));
        WireObject arrived;
        arrived.putInt("u", peer.userId);
        arrived.putText("n", peer.userName);
        arrived.putInt("r", room.id);
        mPeers.at(id)->Send(WireMessageKind::UserEnterRoom, arrived);
    }
    room.users.push_back(peer.userId);
    peer.roomId = room.id;
    WireObject joined;
    joined.putInt("id", room.id);
    joined.putText("n", room.uuid);
    joined.putArray("u", std::move(users));
    peer.Send(WireMessageKind::RoomJoin, joined);
}

// Takes the peer out of its room; does nothing if it has none, so it may be called twice, as on a
// logout and then the close. The entered players hear "dn" first, while the peer still has the
// roomId that Broadcast looks up; then all remaining members get the exit message.
void MultiplayerWorld::LeaveRoom(MultiplayerPeer& peer) {
    Room* room = RoomOf(peer);
    if (!room) {
        return;
    }
    if (peer.entered) {
        DismissPetOf(peer);
        WireObject left;
        left.putInt("id", peer.userId);
        Broadcast(peer, "dn", left, false);
        if (room->rules) {
            // This copy of the pointer keeps the rules alive through the call, whatever happens to
            // the room meanwhile.
            const std::shared_ptr<RoomRules> rules = room->rules;
            rules->Leave(peer.userId, mClock());
            // Cleared before the rules' messages go out, because BroadcastToRoom passes over a
            // peer whose flag is off.
            peer.entered = false;
            DeliverRules(*room);
        }
    }
    std::erase(room->users, peer.userId);
    for (int32_t id : room->users) {
        WireObject exit;
        exit.putInt("u", peer.userId);
        exit.putInt("r", room->id);
        mPeers.at(id)->Send(WireMessageKind::UserExitRoom, exit);
    }
    peer.roomId = -1;
    peer.entered = false;
    peer.effects.clear();
    // The last user takes the room along at once; only a room that nobody has joined yet waits for
    // Tick.
    if (room->users.empty()) {
        mRooms.erase(room->id);
    }
}

void MultiplayerWorld::OnServerTime(MultiplayerPeer& peer, const WireObject&) {
    WireObject reply;
    reply.putLong("t", mClock());
    Reply(peer, "jv", reply);
}

// Nothing to do: OnMessage has already renewed the time of the last message.
void MultiplayerWorld::OnKeepAlive(MultiplayerPeer&, const WireObject&) {}

// Settles on a room and reserves it for the caller. The room asked for by uuid comes first, then a
// public room of the same mode and level with a free place, then a new one. A request with "p" set
// skips the public search and so gets a private room of its own unless the wanted room fits.
void MultiplayerWorld::OnRoomHost(MultiplayerPeer& peer, const WireObject& params) {
    const int32_t levelId = params.getInt("a");
    const int32_t gameMode = params.getInt("b");
    const bool findSimilar = params.getInt("c") == 1;
    const bool isPrivate = params.getBool("p");
    const std::optional<std::string> wanted = params.getOptionalText("d");
    if (!MayPlayMode(peer, gameMode)) {
        ReplyError(peer, "hj", ERROR_NOT_ALLOWED);
        return;
    }
    if (gameMode == COOP_GAME_MODE) {
        OnCoopRoomHost(peer, levelId, wanted.value_or(""));
        return;
    }
    Room* room = nullptr;
    if (wanted && !wanted->empty()) {
        room = FindRoom(*wanted);
        // Tested before the mode and the number of users, so an uninvited visitor gets the same
        // refusal whether or not the room is full.
        if (room && room->isPrivate && !OwnsRoomLevel(peer, *room) && !room->invited.contains(peer.claims.profileId)) {
            // A private room is for its owner and whom the owner invited: any other visitor is refused.
            ReplyError(peer, "hj", ERROR_NOT_ALLOWED);
            return;
        }
        // A room of another mode or without a free place is treated as not found. With "c" equal
        // to 1 the search then goes on among public rooms; with any other value the request ends
        // in the error below.
        if (room && (room->gameMode != gameMode || room->users.size() >= MAX_ROOM_USERS)) {
            room = nullptr;
        }
        if (!room && !findSimilar) {
            ReplyError(peer, "hj", ERROR_GAME_NOT_FOUND);
            return;
        }
    }
    if (!room && !isPrivate) {
        for (auto& [id, candidate] : mRooms) {
            if (!candidate.isPrivate && candidate.gameMode == gameMode && candidate.levelId == levelId &&
                candidate.users.size() < MAX_ROOM_USERS) {
                room = &candidate;
                break;
            }
        }
    }
    if (!room) {
        room = &CreateRoom(gameMode, levelId, isPrivate);
    }
    // A reservation does not take up a place. OnLogin counts the users again, so the room can
    // still turn out to be full by then.
    Reserve(peer, *room);
    WireObject reply;
    reply.putText("host", mPublicHost);
    reply.putText("uuid", room->uuid);
    Reply(peer, "hj", reply);
}

// Keeps one reservation for each profile: a new one replaces the old. The room left behind is
// erased at once if it has no users and no other profile has reserved it, instead of waiting for
// Tick.
void MultiplayerWorld::Reserve(const MultiplayerPeer& peer, const Room& room) {
    const auto earlier = mReservations.find(peer.claims.profileId);
    // Copied before the next line overwrites the entry. Because the entry then names the new room,
    // the check further down sees only other profiles' claims on the old one.
    const std::string left = earlier != mReservations.end() ? earlier->second.uuid : std::string();
    mReservations[peer.claims.profileId] = Reservation{room.uuid, mClock() + RESERVATION_LIFETIME_MS};
    if (left.empty() || left == room.uuid) {
        return;
    }
    const bool stillReserved = std::any_of(mReservations.begin(), mReservations.end(),
                                           [&left](const auto& entry) { return entry.second.uuid == left; });
    if (Room* unused = FindRoom(left); unused && unused->users.empty() && !stillReserved) {
        mRooms.erase(unused->id);
    }
}

// Only suggests where to play and reserves nothing; the client still has to send the room-host
// request. A reply with a uuid names an existing room, while one with just "lid" names a level for
// which no open room was found.
void MultiplayerWorld::OnQuickPlay(MultiplayerPeer& peer, const WireObject& params) {
    const int32_t gameMode = params.getInt("g");
    const bool isPrivate = params.getBool("p");
    if (!MayPlayMode(peer, gameMode)) {
        ReplyError(peer, "gbq", ERROR_NOT_ALLOWED);
        return;
    }
    WireObject reply;
    reply.putText("host", mPublicHost);
    if (gameMode == COOP_GAME_MODE) {
        // Nobody is placed in a stranger's building: only a room that the caller was invited to is found.
        const Room* room = JoinableCoopRoom(peer, -1);
        if (!room) {
            ReplyError(peer, "gbq", ERROR_GAME_NOT_FOUND);
            return;
        }
        reply.putText("uuid", room->uuid);
        reply.putInt("lid", room->levelId);
        Reply(peer, "gbq", reply);
        return;
    }
    if (const Room* room = isPrivate ? nullptr : FullestOpenRoom(gameMode)) {
        reply.putText("uuid", room->uuid);
        reply.putInt("lid", room->levelId);
        Reply(peer, "gbq", reply);
        return;
    }
    const std::optional<int32_t> world = QuickPlayModes::NewRoomLevel(gameMode, mLobby, peer.claims.actorId);
    if (!world) {
        ReplyError(peer, "gbq", ERROR_GAME_NOT_FOUND);
        return;
    }
    // The room-host request that follows makes the room of that world, or finds one made meanwhile.
    reply.putInt("lid", *world);
    Reply(peer, "gbq", reply);
}

bool MultiplayerWorld::MayPlayMode(const MultiplayerPeer& peer, int32_t gameMode) const {
    // Whether a player is VIP comes from the verified token alone.
    return gameMode != GAME_MODE_VIP_LOBBY || !peer.claims.vipTier.empty();
}

// Without a lobby, or when the level has no live creation, nobody owns the room. A private room
// then admits only invited players, and OnTogglePrivateRoom refuses everyone.
bool MultiplayerWorld::OwnsRoomLevel(const MultiplayerPeer& peer, const Room& room) const {
    const std::optional<CreationRow> level = mLobby ? mLobby->LiveCreation(room.levelId) : std::nullopt;
    return level && level->owner == peer.claims.actorId;
}

// An unknown uuid, a wrong mode and a caller who is not the owner all get the same error. Success
// sends no reply, and players already in the room stay.
void MultiplayerWorld::OnTogglePrivateRoom(MultiplayerPeer& peer, const WireObject& params) {
    Room* room = FindRoom(params.getText("u"));
    if (!room || room->gameMode != params.getInt("g") || !OwnsRoomLevel(peer, *room)) {
        ReplyError(peer, "tpr", ERROR_NOT_ALLOWED);
        return;
    }
    room->isPrivate = params.getBool("p");
}

// Makes a joined connection a visible player. A repeated request updates the vehicle, position and
// profile data and is answered, but brings no second snapshot or arrival notice.
void MultiplayerWorld::OnEnterRoom(MultiplayerPeer& peer, const WireObject& params) {
    Room* room = RoomOf(peer);
    if (!room) {
        ReplyError(peer, "ir", ERROR_GAME_NOT_FOUND);
        return;
    }
    peer.vehicleId = params.getInt("vid");
    peer.packedPositionXZ = params.getInt("pxz");
    peer.packedLookXZ = params.getInt("dxz");
    peer.packedPositionLookY = params.getInt("pdy");
    LearnPlayer(peer);
    // The order matters here: the rules learn of the player before `entered` is set, the entrant
    // gets the snapshot before the others hear "ej", and the rules' messages come last. If users
    // 3, 5 and 8 are members, 5 is entering and 8 has not entered, the snapshot lists only 3.
    if (!peer.entered) {
        if (room->rules) {
            EnterRules(peer, *room);
        }
        peer.entered = true;
        WireValue::Array others;
        WireValue::Array pets;
        for (int32_t id : room->users) {
            const MultiplayerPeer& other = *mPeers.at(id);
            if (id != peer.userId && other.entered) {
                others.push_back(WireValue::FromObject(PlayerObject(other)));
                if (other.petId != 0) {
                    pets.push_back(WireValue::FromObject(PetObject(other)));
                }
            }
        }
        WireObject snapshot;
        snapshot.putArray("users", std::move(others));
        snapshot.putArray("pets", std::move(pets));
        snapshot.putArray("doors", DoorObjects(*room));
        snapshot.putArray("re", RoomEffectObjects(*room));
        // Expired items are dropped right before the list is taken, so the entrant is not shown
        // any.
        room->placedItems.Expire(mClock());
        snapshot.putArray("ri", room->placedItems.Snapshot());
        if (room->rules) {
            room->rules->DescribeRoom(snapshot, mClock());
        }
        peer.Send(WireMessageKind::Extension, [&] {
            WireObject push;
            push.putText("c", "ouib");
            push.putObject("p", snapshot);
            return push;
        }());
        WireObject arrived;
        arrived.putArray("users", {WireValue::FromObject(PlayerObject(peer))});
        Broadcast(peer, "ej", arrived, false);
        // What the rules say of the entrant ("rs" first) follows the snapshot.
        DeliverRules(*room);
    }
    Reply(peer, "ir", WireObject());
}

// Stores the position and passes it to the rules even when the relay allowance is used up. Only
// the push to the others is held back, so later snapshots and the rules still work with the newest
// values.
void MultiplayerWorld::OnPosition(MultiplayerPeer& peer, const WireObject& params) {
    if (!peer.entered) {
        return;
    }
    peer.packedPositionXZ = params.getInt("pxz");
    peer.packedLookXZ = params.getInt("dxz");
    peer.packedPositionLookY = params.getInt("pdy");
    MoveInRules(peer);
    WireObject push;
    push.putArray("u", {WireValue::Int(peer.userId)});
    // Each value travels as an array of one element that lines up with the single user id in "u".
    for (const char* key : POSITION_KEYS) {
        push.putArray(key, {WireValue::Int(params.getInt(key))});
    }
    Relay(peer, "es", push);
}

void MultiplayerWorld::OnActivity(MultiplayerPeer& peer, const WireObject& params) {
    if (!peer.entered) {
        return;
    }
    WireObject push;
    push.putInt("a", peer.userId);
    push.putInt("s", params.getInt("s"));
    Relay(peer, "pssr", push);
}

// The length limit counts bytes, not characters. The room, sender included, hears the filtered
// text, while the reply returns the text as typed together with the verdict. A line refused as
// empty or too long does not use up the chat allowance.
void MultiplayerWorld::OnChat(MultiplayerPeer& peer, const WireObject& params) {
    const std::string& text = params.getText("txt");
    if (!peer.entered || text.empty() || text.size() > MAX_CHAT_BYTES) {
        ReplyError(peer, "sch2", ERROR_INVALID_PARAMETERS);
        return;
    }
    if (!TakeChatLine(peer)) {
        LogInfo("multiplayer: user {} chats faster than the chat log lets anyone", peer.userId);
        ReplyError(peer, "sch2", ERROR_NOT_ALLOWED);
        return;
    }
    // Others hear the line as moderation left it: refused words and personal details are censored.
    const ModerationVerdict verdict = mModeration.ModerateText(text);
    WireObject line;
    line.putInt("u", peer.userId);
    line.putText("txt", verdict.filtered);
    Broadcast(peer, "rch", line, true);
    WireObject reply;
    reply.putText("txt", text);
    reply.putText("jr", TextModeration::VerdictJson(text, verdict, mClock()));
    Reply(peer, "sch2", reply);
}

// Keeps the times of the accepted lines, oldest first, and compares their number within the last
// window with the cap. Refused lines are not recorded, so trying again does not lengthen the wait.
bool MultiplayerWorld::TakeChatLine(MultiplayerPeer& peer) {
    int64_t windowMs = DEFAULT_CHAT_WINDOW_MS;
    int32_t linesInWindow = DEFAULT_CHAT_LINES;
    if (mLobby) {
        const RoomParameters parameters(mLobby->prices());
        windowMs = parameters.Ms(CHAT_WINDOW_PARAMETER, DEFAULT_CHAT_WINDOW_MS);
        linesInWindow = parameters.Int(CHAT_LINES_PARAMETER, DEFAULT_CHAT_LINES);
    }
    const int64_t nowMs = mClock();
    // With a window of 60000 ms, a line sent at 0 still counts at 59999 and drops out at 60000.
    while (!peer.chatLinesMs.empty() && nowMs - peer.chatLinesMs.front() >= windowMs) {
        peer.chatLinesMs.pop_front();
    }
    // The lower bound of 1 means that a setting of zero or less still allows two lines in a
    // window. It also keeps a negative number from turning into a huge unsigned one.
    if (peer.chatLinesMs.size() >= CHAT_WINDOWS_IN_A_SPAN * static_cast<size_t>(std::max(linesInWindow, 1))) {
        return false;
    }
    peer.chatLinesMs.push_back(nowMs);
    return true;
}

void MultiplayerWorld::OnLeaveGame(MultiplayerPeer& peer, const WireObject&) {
    LeaveRoom(peer);
}

void MultiplayerWorld::Reply(MultiplayerPeer& peer, const std::string& command, const WireObject& params) {
    WireObject message;
    message.putText("c", command);
    message.putObject("p", params);
    peer.Send(WireMessageKind::Extension, message);
}

// An error takes precedence over a reply; with neither, the caller hears nothing. The pushes to
// other players go out in every case, after the caller's own answer.
void MultiplayerWorld::Deliver(MultiplayerPeer& peer, const std::string& command, const LobbyOutcome& outcome) {
    if (outcome.errorCode != 0) {
        ReplyError(peer, command, outcome.errorCode);
    } else if (outcome.reply) {
        Reply(peer, command, *outcome.reply);
    }
    for (const LobbyPush& push : outcome.pushes) {
        PushToLobby(push);
    }
}

// Reaches every lobby connection of the actor. If there is none, the push is dropped and not kept
// for later.
void MultiplayerWorld::PushToLobby(const LobbyPush& push) {
    for (const auto& [id, other] : mPeers) {
        if (other->loggedIn && other->zone == LOBBY_ZONE && other->claims.actorId == push.actorId) {
            Reply(*other, push.command, push.params);
        }
    }
}

// All errors share one return command, so "cmd" tells the client which request failed.
void MultiplayerWorld::ReplyError(MultiplayerPeer& peer, const std::string& command, int32_t code) {
    WireObject error;
    error.putInt("cd", code);
    error.putText("cmd", command);
    Reply(peer, ERROR_RETURN, error);
}

// For frequent messages such as positions: what goes beyond the sender's allowance is dropped
// without an error to the sender.
void MultiplayerWorld::Relay(MultiplayerPeer& peer, const std::string& command, const WireObject& params) {
    if (TakeRelay(peer, peer.relays)) {
        Broadcast(peer, command, params, false);
    }
}

bool MultiplayerWorld::TakeRelay(MultiplayerPeer& peer, RelayAllowance& allowance) {
    // Read before Take, which may change the state. Comparing the two logs only the first refusal
    // of a run, so a fast sender does not flood the log.
    const bool wasRefusing = allowance.refusing();
    if (allowance.Take(mClock())) {
        return true;
    }
    if (!wasRefusing) {
        LogInfo("multiplayer: user {} sends faster than its relays are allowed; the others do not hear the rest",
                peer.userId);
    }
    return false;
}

void MultiplayerWorld::Broadcast(MultiplayerPeer& peer, const std::string& command, const WireObject& params,
                                 bool includeSender) {
    if (const Room* room = RoomOf(peer)) {
        // Here -1 means that nobody is left out.
        BroadcastToRoom(*room, command, params, includeSender ? -1 : peer.userId);
    }
}

void MultiplayerWorld::BroadcastToRoom(const Room& room, const std::string& command, const WireObject& params,
                                       int32_t exceptUserId) {
    WireObject message;
    message.putText("c", command);
    message.putObject("p", params);
    // Encoded once for every receiver.
    const auto frame = std::make_shared<const Bytes>(EncodeWireFrame(WireMessageKind::Extension, message));
    // Copied first: a send that overflows a queue closes that peer, which may leave the room meanwhile.
    const std::vector<int32_t> users = room.users;
    for (int32_t id : users) {
        auto found = mPeers.find(id);
        // Checked anew for each receiver, since an earlier send may have closed this peer or taken
        // it out of the room.
        if (found == mPeers.end() || !found->second->entered || found->second->roomId != room.id) {
            continue;
        }
        if (id != exceptUserId) {
            found->second->SendFrame(frame);
        }
    }
}

// Asks the lobby service directly, with the same commands a client could send, and keeps the
// answers on the peer for PlayerObject. If the account look-up fails, the earlier name and level
// stay; if the robot look-up fails, the robot is cleared so that an old one is not shown.
void MultiplayerWorld::LearnPlayer(MultiplayerPeer& peer) {
    if (!mLobby) {
        return;
    }
    WireObject profile;
    profile.putText("pid", peer.claims.profileId);
    const LobbyOutcome account = mLobby->Handle(peer.claims, "gui", profile);
    if (account.errorCode == 0 && account.reply) {
        peer.accountName = account.reply->getText("un");
        peer.level = account.reply->getInt("l");
        peer.regionNumber = mLobby->RegionNumber(account.reply->getText("c"));
    }
    const LobbyOutcome robot = mLobby->Handle(peer.claims, "gy", RobotLookUp(peer, peer.vehicleId));
    peer.robot = robot.errorCode == 0 && robot.reply ? std::optional<WireObject>(*robot.reply) : std::nullopt;
    LearnEffects(peer);
}

WireObject MultiplayerWorld::RobotLookUp(MultiplayerPeer& peer, int32_t robotId) {
    WireObject lookUp;
    lookUp.putInt("d", robotId);
    const Room* room = RoomOf(peer);
    // True only in a room whose rules arm robots; without a room or without rules it is false.
    lookUp.putBool("w", room && room->rules && room->rules->ArmsRobots());
    return lookUp;
}

// Describes a player to the others, both in the entrant's snapshot and in the "ej" notice. "id" is
// the connection's user id and "aid" the actor id, which stays with the account. Region and robot
// are left out when they are unknown.
WireObject MultiplayerWorld::PlayerObject(const MultiplayerPeer& peer) const {
    WireObject player;
    player.putInt("id", peer.userId);
    player.putInt("aid", peer.claims.actorId);
    player.putText("n", peer.accountName.empty() ? peer.userName : peer.accountName);
    player.putInt("st", PLAYER_STATE_PLAYING);
    if (const auto found = mRooms.find(peer.roomId); found != mRooms.end() && found->second.rules) {
        found->second.rules->DescribePlayer(peer.userId, player);
    }
    player.putInt("l", peer.level);
    if (peer.regionNumber >= 0) {
        player.putInt("srid", peer.regionNumber);
    }
    if (peer.robot) {
        player.putObject("vd", *peer.robot);
    }
    player.putText("pid", peer.claims.profileId);
    player.putInt("vid", peer.vehicleId);
    player.putInt("pxz", peer.packedPositionXZ);
    player.putInt("dxz", peer.packedLookXZ);
    player.putInt("pdy", peer.packedPositionLookY);
    player.putArray("pe", EffectObjects(peer));
    return player;
}

// Starts from a copy of the stored pet and adds its current place and effects. "u" holds the
// owner's actor id here, not the user id. OnEnterRoom calls this only when petId is not 0.
WireObject MultiplayerWorld::PetObject(const MultiplayerPeer& owner) const {
    WireObject pet = owner.pet;
    pet.putInt("u", owner.claims.actorId);
    pet.putInt("id", owner.petId);
    pet.putFloat("x", owner.petX);
    pet.putFloat("y", owner.petY);
    pet.putFloat("z", owner.petZ);
    pet.putArray("pe", PetEffectObjects(owner));
    return pet;
}

// Null when the peer is in no room. The pointer leads into mRooms, so look it up again after
// anything that may erase the room, such as LeaveRoom.
MultiplayerWorld::Room* MultiplayerWorld::RoomOf(const MultiplayerPeer& peer) {
    auto found = mRooms.find(peer.roomId);
    return found == mRooms.end() ? nullptr : &found->second;
}

MultiplayerWorld::Room* MultiplayerWorld::FindRoom(const std::string& uuid) {
    for (auto& [id, room] : mRooms) {
        if (room.uuid == uuid) {
            return &room;
        }
    }
    return nullptr;
}

// Fills rooms up before new ones are started. Of equally full rooms the first one met wins: with
// 2, 5 and 5 users it is the first with 5. A room that is empty but reserved can be chosen too;
// null means that no public room of the mode has a free place.
const MultiplayerWorld::Room* MultiplayerWorld::FullestOpenRoom(int32_t gameMode) const {
    const Room* fullest = nullptr;
    for (const auto& [id, room] : mRooms) {
        if (room.isPrivate || room.gameMode != gameMode || room.users.size() >= MAX_ROOM_USERS) {
            continue;
        }
        if (!fullest || room.users.size() > fullest->users.size()) {
            fullest = &room;
        }
    }
    return fullest;
}

// The new room has no users, so the caller must reserve it or put someone in; otherwise the next
// Tick erases it.
MultiplayerWorld::Room& MultiplayerWorld::CreateRoom(int32_t gameMode, int32_t levelId, bool isPrivate) {
    Room room;
    room.id = mNextRoomId++;
    room.uuid = NewRoomUuid(mNextRoomSerial++);
    room.gameMode = gameMode;
    room.levelId = levelId;
    room.isPrivate = isPrivate;
    // The rules are given to the room stored in the map, not to the local one, which has been
    // moved from by then.
    Room& made = mRooms[room.id] = std::move(room);
    GiveRules(made);
    return made;
}

}  // namespace tl::backend
