#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/math/Vec3.h"
#include "protocol/WireValue.h"
#include "robots/RobotBackend.h"

namespace tl::test {
class WireTestClient;
}

namespace tl {
class GameInstanceAggregate;
}

namespace tl::robots {

/// Where a player of the room stands and looks, as the room relayed it.
struct RelayedPlace {
    int32_t userId = -1;
    Vec3 position;
    Vec3 lookAt;
};

/// One robot in the lobby's room, connected as a player's client is: logged in to the lobby, given the room that
/// the lobby scene asks for, logged in to that room and entered with a robot. It then sends its position as the
/// client's position sender does and reads whatever the room sends it.
class LobbyRobot final {
public:
    LobbyRobot(RobotAccount account, uint16_t multiplayerPort);
    ~LobbyRobot();
    LobbyRobot(LobbyRobot&&) noexcept;
    LobbyRobot& operator=(LobbyRobot&&) noexcept;

    /// Logs in to the lobby zone; false with the reason.
    bool LogInToLobby(std::string& error);
    /// The ids of the featured robots, asked on the lobby connection; empty when there are none.
    std::vector<int32_t> FeaturedRobots();
    /// Asks the lobby for its room, logs in to it and enters with the robot `vehicleId`.
    bool EnterLobbyRoom(int32_t vehicleId, std::string& error);
    /// Asks the lobby for the room of `gameMode` in the world `levelId` (-1: the mode's own place), as a scene that
    /// joins its room by itself does (the VIP lobby with no level, the world editor's co-building room with the
    /// player's own world), logs in to it and enters with the robot `vehicleId`.
    bool EnterRoomOfWorld(int32_t gameMode, int32_t levelId, int32_t vehicleId, std::string& error);
    /// Asks for a room of `gameMode` by quick play, as the lobby's portals do, and enters it with the robot
    /// `vehicleId`: the open room with the most players, or a new one in the mode's world (a deathmatch in the
    /// starter arena, a chat room in the hazard park).
    bool EnterQuickPlayRoom(int32_t gameMode, int32_t vehicleId, std::string& error);

    /// Adopts a pet of the kind on the lobby connection ("cp"), as the pet shop does, and fetches it into the room
    /// ("fp") at the point; false with the reason when no pet was adopted.
    bool BringPet(int32_t kind, const Vec3& at, std::string& error);
    /// Tells the room that the robot's pet had a need fulfilled ("fn"), as the game's need checker does; the room
    /// gives the pet its experience.
    void FulfilNeed(int32_t needId);
    /// Sends the position and look-at point, moving at the given speeds; the robot's pet, when it has one, sends
    /// that it walks a little behind, as the own pet's position sender does.
    void SendPosition(const Vec3& position, const Vec3& lookAt, double forwardSpeed, double rotationSpeed);
    /// Fires the robot's weapon from `origin` at `aim` ("prf"), as the game's ranged weapons do; the room decides
    /// whether the shot leaves.
    void Fire(const Vec3& origin, const Vec3& aim);
    /// Asks the lobby `command` and waits for its answer: the reply's parameters, or for a refused request the
    /// "rec" parameters with its error code under "cd"; none when no answer came in time or the connection is gone.
    std::optional<WireObject> AskLobby(const std::string& command, const WireObject& params);
    /// Tells both connections that the robot is still there, as the game does every minute.
    void KeepAlive(int64_t deviceClockMs);
    /// Reads what has arrived on both connections: the places that the room relayed, arrivals and moves alike.
    std::vector<RelayedPlace> ReadRoom();
    /// Whether the server has closed either connection.
    bool Dropped() const;

    int32_t userId() const { return mUserId; }
    int32_t petId() const { return mPetId; }
    const std::string& name() const { return mAccount.name; }

private:
    /// Reserves the room of `room` through the lobby's room-host request, logs in to it and enters it.
    bool enterRoom(const Ref<GameInstanceAggregate>& room, int32_t vehicleId, std::string& error);
    void sendPetPosition(const Vec3& robot, const Vec3& lookAt);

    RobotAccount mAccount;
    uint16_t mPort = 0;
    int32_t mUserId = -1;
    int32_t mRoomId = -1;
    int32_t mPetId = 0;
    std::unique_ptr<test::WireTestClient> mLobby;
    std::unique_ptr<test::WireTestClient> mRoom;
};

}  // namespace tl::robots
