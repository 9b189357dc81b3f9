#include <optional>

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/MultiplayerWorld.h"
#include "backend/multiplayer/rules/RoomRules.h"

namespace tl::backend {

void MultiplayerWorld::OnChangeRobot(MultiplayerPeer& peer, const WireObject& params) {
    const int32_t robotId = params.getInt("id");
    if (!peer.entered || !mLobby) {
        ReplyError(peer, "cv", ERROR_INVALID_PARAMETERS);
        return;
    }
    // Each change is looked up in the lobby and relays a whole robot: a flood of them is refused before either.
    if (!TakeRelay(peer, peer.robotChanges)) {
        ReplyError(peer, "cv", ERROR_NOT_ALLOWED);
        return;
    }
    // The robot as the lobby shows it to the driver: one of their own or a public one.
    LobbyOutcome robot = mLobby->Handle(peer.claims, "gy", RobotLookUp(peer, robotId));
    if (robot.errorCode != 0 || !robot.reply) {
        ReplyError(peer, "cv", ERROR_CONTENT_NOT_FOUND);
        return;
    }
    peer.vehicleId = robotId;
    peer.robot = *robot.reply;
    // An own robot driven now is the one the player comes back with.
    mLobby->KeepSelectedRobot(peer.claims, robotId);
    WireObject push;
    push.putInt("i", peer.userId);
    push.putObject("v", *robot.reply);
    Broadcast(peer, "ov", push, false);
}

void MultiplayerWorld::OnRoomWorld(MultiplayerPeer& peer, const WireObject&) {
    Room* room = RoomOf(peer);
    // A private world is refused as though there were none, as the content delivery refuses it.
    const bool maySee = room && peer.entered && MaySeeRoomWorld(peer, *room);
    std::optional<Bytes> blob = maySee ? mLobby->WorldBlob(room->levelId) : std::nullopt;
    if (!blob) {
        ReplyError(peer, "glcd", ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply;
    reply.putBytes("ld", std::move(*blob));
    Reply(peer, "glcd", reply);
}

bool MultiplayerWorld::MaySeeRoomWorld(const MultiplayerPeer& peer, const Room& room) const {
    const std::optional<CreationRow> world = mLobby ? mLobby->LiveCreation(room.levelId) : std::nullopt;
    return world &&
           (world->isPublic || world->owner == peer.claims.actorId || room.invited.contains(peer.claims.profileId));
}

namespace {

/// A request of a co-building room's player, for the lobby: the room's world goes with it, from the room.
WireObject WithRoomWorld(const WireObject& params, int32_t levelId) {
    WireObject request = params;
    request.putInt("lvl", levelId);
    return request;
}

}  // namespace

void MultiplayerWorld::OnCreateTemporaryPrefab(MultiplayerPeer& peer, const WireObject& params) {
    Room* room = RoomOf(peer);
    if (!room || !peer.entered || room->gameMode != COOP_GAME_MODE || !mLobby) {
        ReplyError(peer, "sitp", ERROR_INVALID_PARAMETERS);
        return;
    }
    const LobbyOutcome outcome = mLobby->CreateTemporaryPrefab(peer.claims, WithRoomWorld(params, room->levelId));
    if (outcome.errorCode != 0 || !outcome.reply) {
        ReplyError(peer, "sitp", outcome.errorCode != 0 ? outcome.errorCode : ERROR_INVALID_PARAMETERS);
        return;
    }
    Reply(peer, "sitp", *outcome.reply);
}

void MultiplayerWorld::OnTemporaryPrefab(MultiplayerPeer& peer, const WireObject& params) {
    Room* room = RoomOf(peer);
    if (!room || !peer.entered || room->gameMode != COOP_GAME_MODE || !mLobby) {
        ReplyError(peer, "tnis", ERROR_INVALID_PARAMETERS);
        return;
    }
    const LobbyOutcome outcome = mLobby->TemporaryPrefab(peer.claims, WithRoomWorld(params, room->levelId));
    if (outcome.errorCode != 0 || !outcome.reply) {
        ReplyError(peer, "tnis", outcome.errorCode != 0 ? outcome.errorCode : ERROR_CONTENT_NOT_FOUND);
        return;
    }
    Reply(peer, "tnis", *outcome.reply);
}

void MultiplayerWorld::OnDoor(MultiplayerPeer& peer, const WireObject& params) {
    Room* room = RoomOf(peer);
    const int32_t state = params.getInt("s");
    const std::array<int32_t, 3> cell{params.getInt("x"), params.getInt("y"), params.getInt("z")};
    if (!room || !peer.entered || (state != DOOR_OPENED && state != DOOR_CLOSED) ||
        (!room->doors.contains(cell) && room->doors.size() >= MAX_ROOM_DOORS) ||
        (room->rules && !room->rules->AllowsDoorAt(cell))) {
        ReplyError(peer, "iwwi", ERROR_INVALID_PARAMETERS);
        return;
    }
    room->doors[cell] = state;
    WireObject push;
    push.putInt("x", cell[0]);
    push.putInt("y", cell[1]);
    push.putInt("z", cell[2]);
    push.putInt("s", state);
    Broadcast(peer, "iwwi", push, true);
}

void MultiplayerWorld::OnMiningTeleport(MultiplayerPeer& peer, const WireObject& params) {
    if (!peer.entered) {
        return;
    }
    WireObject push;
    push.putInt("a", peer.claims.actorId);
    push.putBool("s", params.getBool("s"));
    push.putBool("u", params.getBool("u"));
    push.putInt("x", params.getInt("x"));
    push.putInt("y", params.getInt("y"));
    push.putInt("z", params.getInt("z"));
    Relay(peer, "mt", push);
}

void MultiplayerWorld::OnMiningLaserEnd(MultiplayerPeer& peer, const WireObject&) {
    if (!peer.entered) {
        return;
    }
    // Without the mine's rules no block was being mined, so the laser ran for no time.
    WireObject push;
    push.putInt("a", peer.claims.actorId);
    push.putInt("d", 0);
    Relay(peer, "mle", push);
}

void MultiplayerWorld::OnMiningPetFetch(MultiplayerPeer& peer, const WireObject& params) {
    FetchOwnPet(peer, params, "amp");
}

WireValue::Array MultiplayerWorld::DoorObjects(const Room& room) {
    WireValue::Array doors;
    for (const auto& [cell, state] : room.doors) {
        WireObject door;
        door.putInt("x", cell[0]);
        door.putInt("y", cell[1]);
        door.putInt("z", cell[2]);
        door.putInt("s", state);
        doors.push_back(WireValue::FromObject(door));
    }
    return doors;
}

}  // namespace tl::backend
