#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/WireValue.h"

namespace tl {

/// The events of the multiplayer client, each with its own listeners.
enum class MultiplayerEventType : uint8_t {
    Connection,      // `success`
    ConnectionLost,  // `reason`: "manual" after `disconnect`, "unknown" for a dropped socket, else the server's
    Login,           // `data`
    LoginError,      // `errorCode`, `errorMessage`
    Logout,
    SocketError,        // `errorMessage`
    ConfigLoadFailure,  // never raised: the client reads no configuration file
    RoomJoin,           // `roomId`
    RoomJoinError,      // `errorCode`
    UserEnterRoom,      // `userId`, `userName`, `roomId`
    UserExitRoom,       // `userId`, `roomId`
    ExtensionResponse,  // `command`, `params`
};

constexpr size_t MULTIPLAYER_EVENT_TYPE_COUNT = static_cast<size_t>(MultiplayerEventType::ExtensionResponse) + 1;

/// One event of the multiplayer client; only the fields of its type are filled.
struct MultiplayerEvent {
    MultiplayerEventType type = MultiplayerEventType::Connection;
    bool success = false;
    std::string reason;
    int32_t errorCode = 0;
    std::string errorMessage;
    WireObject data;
    std::string command;
    WireObject params;
    int32_t userId = -1;
    std::string userName;
    int32_t roomId = -1;
};

/// A user as the client knows it: the id that the server gave it on this connection.
struct MultiplayerUser {
    int32_t id = -1;
    std::string name;
};

/// A room that the client has joined, with the users in it.
struct MultiplayerRoom {
    int32_t id = -1;
    std::string name;
    bool isJoined = false;
    std::vector<MultiplayerUser> users;
};

}  // namespace tl
