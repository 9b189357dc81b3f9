/*
 * Decides who may enter a co-building room and answers a client that asks for one. A request first
 * tries the room it names, then any room it may join, and opens a new one only for the world's
 * owner. All three ways end in the same reserved place and "hj" reply.
 */
#include "backend/multiplayer/MultiplayerWorld.h"
#include "base/Log.h"

namespace tl::backend {

bool MultiplayerWorld::MayJoinRoom(const MultiplayerPeer& peer, const Room& room) const {
    if (room.gameMode != COOP_GAME_MODE) {
        return true;
    }
    return room.invited.contains(peer.claims.profileId) || OwnsRoomLevel(peer, room);
}

// A negative `levelId` matches every world. The first fitting room in the order of `mRooms` wins.
MultiplayerWorld::Room* MultiplayerWorld::JoinableCoopRoom(const MultiplayerPeer& peer, int32_t levelId) {
    for (auto& [id, room] : mRooms) {
        if (room.gameMode == COOP_GAME_MODE && (levelId < 0 || room.levelId == levelId) &&
            room.users.size() < MAX_ROOM_USERS && MayJoinRoom(peer, room)) {
            return &room;
        }
    }
    return nullptr;
}

void MultiplayerWorld::OnCoopRoomHost(MultiplayerPeer& peer, int32_t levelId, const std::string& wanted) {
    Room* room = nullptr;
    if (!wanted.empty()) {
        room = FindRoom(wanted);
        // A named room that is full, closed to the player or of another mode is no error: the
        // search below takes over.
        if (room &&
            (room->gameMode != COOP_GAME_MODE || room->users.size() >= MAX_ROOM_USERS || !MayJoinRoom(peer, *room))) {
            room = nullptr;
        }
    }
    if (!room) {
        room = JoinableCoopRoom(peer, levelId);
    }
    if (!room) {
        Room candidate;
        candidate.gameMode = COOP_GAME_MODE;
        candidate.levelId = levelId;
        // The ownership check takes a room, so it gets this temporary one, and nothing is created
        // for a player who is refused.
        if (!OwnsRoomLevel(peer, candidate)) {
            LogInfo("multiplayer: user {} may not open a co-building room of world {}", peer.userId, levelId);
            ReplyError(peer, "hj", ERROR_GAME_NOT_FOUND);
            return;
        }
        // The owner's room is private: nobody finds it but through an invitation.
        room = &CreateRoom(COOP_GAME_MODE, levelId, true);
    }
    Reserve(peer, *room);
    WireObject reply;
    reply.putText("host", mPublicHost);
    reply.putText("uuid", room->uuid);
    Reply(peer, "hj", reply);
}

}  // namespace tl::backend
