#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/AccessTokens.h"
#include "backend/multiplayer/RelayAllowance.h"
#include "protocol/WireFrame.h"

namespace tl::backend {

/// An effect of a social item on a player's robot, as the room lists it for the others.
struct PeerEffect {
    int32_t uniqueId = 0;
    bool session = false;
    int64_t endMs = 0;
};

/// One client connection as the rooms see it: who it is, where it is, and how to reach it.
class MultiplayerPeer {
public:
    virtual ~MultiplayerPeer() = default;

    /// Queues one frame; a peer whose queue is over its bound is closed instead.
    virtual void Send(WireMessageKind kind, const WireObject& body) = 0;
    /// Queues a frame already encoded, shared by every receiver of one push.
    virtual void SendFrame(const std::shared_ptr<const Bytes>& frame) = 0;
    /// Announces the reason, when there is one, and closes the connection.
    virtual void Close(const std::string& reason) = 0;

    int32_t userId = -1;
    bool helloReceived = false;
    bool loggedIn = false;
    std::string zone;
    std::string userName;
    AccessClaims claims;
    int32_t roomId = -1;
    bool entered = false;
    int64_t lastMessageMs = 0;
    // What "ir" and "es" said, for the snapshots of those who come later.
    int32_t vehicleId = 0;
    int32_t packedPositionXZ = 0;
    int32_t packedLookXZ = 0;
    int32_t packedPositionLookY = 0;
    // What the lobby knows of the account, for the other players: its name, level and region number (-1 for
    // none), and the record of the robot driven (none while the lobby does not know it).
    std::string accountName;
    int32_t level = 0;
    int32_t regionNumber = -1;
    std::optional<WireObject> robot;
    // The effects on the player's robot: the timed ones that the lobby keeps, and the session ones, which last
    // while the player stays in the room.
    std::vector<PeerEffect> effects;
    // The own pet fetched into the room (0 for none), what the lobby keeps of it (its kind, colours, mood, level
    // and experience, as "fp" tells them) and where "fp" put it.
    int32_t petId = 0;
    WireObject pet;
    float petX = 0;
    float petY = 0;
    float petZ = 0;
    // The effects of social items on that pet, which last while it stays in the room.
    std::vector<PeerEffect> petEffects;
    // When the room took the player's latest chat lines, oldest first, for its bound on how many come in a while.
    std::deque<int64_t> chatLinesMs;
    // What is left of the player's allowances of relays to the others: of its movements and activities, and of its
    // robot changes.
    RelayAllowance relays = RelayAllowance::ForMovements();
    RelayAllowance robotChanges = RelayAllowance::ForRobotChanges();
};

}  // namespace tl::backend
