#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/WireValue.h"

namespace tl::backend {

/// One message that a room's rules want sent: to one player of the room, to all of them, or to the lobby
/// connections of an account.
struct RoomPush {
    enum class To : uint8_t {
        Player,        // the room connection of `userId`
        Room,          // every entered player of the room
        RoomExcept,    // every entered player but `userId`
        LobbyOfActor,  // every lobby connection of the account `actorId` ("uvm" after a grant)
    };

    To to = To::Room;
    int32_t userId = -1;
    int32_t actorId = -1;
    std::string command;
    WireObject params;
};

/// What the rules of one room have said since the world last sent it. The rules never touch a socket: the world
/// takes the messages after each call into the rules and delivers them in order.
class RoomOutbox final {
public:
    void ToPlayer(int32_t userId, std::string command, WireObject params);
    void ToRoom(std::string command, WireObject params);
    void ToRoomExcept(int32_t userId, std::string command, WireObject params);
    void ToLobbyOf(int32_t actorId, std::string command, WireObject params);

    bool empty() const { return mPushes.empty(); }
    /// The messages in the order said; the outbox is empty afterwards.
    std::vector<RoomPush> Take();
    const std::vector<RoomPush>& pending() const { return mPushes; }

private:
    std::vector<RoomPush> mPushes;
};

}  // namespace tl::backend
