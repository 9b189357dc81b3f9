/*
 * Queues the messages of a room's rules in call order until Take hands them over. Each method
 * fills in only the id that its kind of target needs and leaves the other at -1.
 */
#include "backend/multiplayer/rules/RoomOutbox.h"

#include <utility>

namespace tl::backend {

void RoomOutbox::ToPlayer(int32_t userId, std::string command, WireObject params) {
    mPushes.push_back({RoomPush::To::Player, userId, -1, std::move(command), std::move(params)});
}

void RoomOutbox::ToRoom(std::string command, WireObject params) {
    mPushes.push_back({RoomPush::To::Room, -1, -1, std::move(command), std::move(params)});
}

void RoomOutbox::ToRoomExcept(int32_t userId, std::string command, WireObject params) {
    mPushes.push_back({RoomPush::To::RoomExcept, userId, -1, std::move(command), std::move(params)});
}

void RoomOutbox::ToLobbyOf(int32_t actorId, std::string command, WireObject params) {
    mPushes.push_back({RoomPush::To::LobbyOfActor, -1, actorId, std::move(command), std::move(params)});
}

std::vector<RoomPush> RoomOutbox::Take() {
    std::vector<RoomPush> taken;
    // The swap leaves mPushes empty without copying a message, so no message is handed out twice.
    taken.swap(mPushes);
    return taken;
}

}  // namespace tl::backend
