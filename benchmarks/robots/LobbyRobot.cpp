/*
 * Acts as one player over two wire connections: the lobby's, which answers queries and hands out
 * rooms, and the room's, which carries moves, shots and pet messages. LogInToLobby has to succeed
 * first, because later requests use the lobby connection without checking for it. The ways into a
 * room all end in enterRoom, which opens the second connection and keeps the room id that goes out
 * with the robot's messages to the room. Entry steps and queries wait for their replies, while
 * moves, shots and pet updates are sent without waiting. What the room relays about players is
 * collected by ReadRoom.
 */
#include "robots/LobbyRobot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/multiplayer/WireTestClient.h"
#include "base/Value.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/extension/join/EnterBattleExchange.h"
#include "client/online/connections/sfs/extension/join/GetBattlesQuickplayExchange.h"
#include "client/online/connections/sfs/extension/join/PlayGameExchange.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "client/online/connections/sfs/extension/pets/PetMessages.h"
#include "client/online/connections/sfs/extension/projectile/CombatMessages.h"
#include "client/online/domain/GameInstanceAggregate.h"

namespace tl::robots {
namespace {

constexpr const char* LOBBY_ZONE = "Tessaloom";
constexpr const char* ROOM_ZONE = "TessaloomBattle";
constexpr const char* SITE = "de";
constexpr const char* COUNTRY = "DE";
/// The lobby scene's room: game mode 1, no level, found again when one exists ("hj" behaviour 1).
constexpr int32_t LOBBY_GAME_MODE = 1;
constexpr bool PUBLIC_ROOM = true;
constexpr int32_t NO_LEVEL = -1;
constexpr int32_t FIND_SIMILAR_ROOM = 1;
constexpr int32_t NO_ROOM = -1;
constexpr const char* FEATURED_ROBOTS = "featured_robot";
constexpr int32_t FEATURED_ROBOTS_TAKEN = 20;
constexpr int32_t ENTRY_WAIT_MS = 10000;
/// Packed coordinates: each plus 1000 in one half of a word.
constexpr int32_t HALF_MASK = 0xFFFF;
constexpr int32_t HALF_BITS = 16;

// The offset lets negative coordinates travel in an unsigned half: -90 is sent as 910 and read
// back as 910 - 1000.
double LowHalf(int32_t word) {
    return (word & HALF_MASK) - EnterBattleExchange::COORDINATE_OFFSET;
}

// Masking after the shift drops the sign bits that a negative word would drag down. In 0x04E2044C
// the high half is 1250, giving 250, and the low half is 1100, giving 100.
double HighHalf(int32_t word) {
    return ((word >> HALF_BITS) & HALF_MASK) - EnterBattleExchange::COORDINATE_OFFSET;
}

// The two XZ words hold x in the low half and z in the high half. The third word holds two heights
// instead: the position's in the low half, the look point's in the high half.
RelayedPlace Unpacked(int32_t userId, int32_t positionXZ, int32_t lookXZ, int32_t positionLookY) {
    RelayedPlace place;
    place.userId = userId;
    place.position = Vec3(LowHalf(positionXZ), LowHalf(positionLookY), HighHalf(positionXZ));
    place.lookAt = Vec3(LowHalf(lookXZ), HighHalf(positionLookY), HighHalf(lookXZ));
    return place;
}

/// The players of an arrival ("ej") or of the entry snapshot ("ouib").
void AddPlayers(const WireObject& params, std::vector<RelayedPlace>& places) {
    for (const WireValue& user : params.getArray("users")) {
        const WireObject& player = user.asObject();
        places.push_back(Unpacked(player.getInt("id"), player.getInt(EnterBattleExchange::KEY_POSITION_XZ),
                                  player.getInt(EnterBattleExchange::KEY_LOOK_XZ),
                                  player.getInt(EnterBattleExchange::KEY_POSITION_LOOK_Y)));
    }
}

/// The moves of a relayed "es": one entry per player in each list.
void AddMoves(const WireObject& params, std::vector<RelayedPlace>& places) {
    const WireValue::Array& users = params.getArray(CharacterPositionReceive::RESULT_USER_IDS);
    const WireValue::Array& positions = params.getArray(CharacterPositionReceive::RESULT_POSITIONS_XZ);
    const WireValue::Array& looks = params.getArray(CharacterPositionReceive::RESULT_LOOKS_XZ);
    const WireValue::Array& heights = params.getArray(CharacterPositionReceive::RESULT_POSITIONS_LOOKS_Y);
    // The lists are parallel, and the shortest one ends the loop: three users with two positions
    // give two moves, and nothing is read past an end.
    for (size_t i = 0; i < users.size() && i < positions.size() && i < looks.size() && i < heights.size(); ++i) {
        places.push_back(Unpacked(users[i].asInt(), positions[i].asInt(), looks[i].asInt(), heights[i].asInt()));
    }
}

// Opens a connection and logs the account into one zone. On failure it returns null, fills `error`
// and leaves `userId` as it was; a caller gets a connection only after LoginOk.
std::unique_ptr<test::WireTestClient> LoggedIn(uint16_t port, const std::string& zone, const RobotAccount& account,
                                               int32_t& userId, std::string& error) {
    WireObject loginObject;
    loginObject.putText("pid", account.profileId);
    loginObject.putText("sre", SITE);
    loginObject.putText("ntk", account.accessToken);
    loginObject.putText("unc", COUNTRY);
    WireObject body;
    body.putText("z", zone);
    body.putText("un", account.name);
    body.putText("pw", "");
    body.putObject("p", loginObject);
    auto connection = std::make_unique<test::WireTestClient>(port);
    connection->Send(WireMessageKind::Login, body);
    // The very next message decides: one of another kind counts as a refusal, just as silence
    // does. Only a message that did arrive adds a code to the error.
    const std::optional<WireMessage> reply = connection->Next(ENTRY_WAIT_MS);
    if (!reply || reply->kind != WireMessageKind::LoginOk) {
        error = account.name + " was not let into " + zone +
                (reply ? ": code " + std::to_string(reply->body.getInt("cd")) : "");
        return nullptr;
    }
    userId = reply->body.getInt("id");
    return connection;
}

}  // namespace

LobbyRobot::LobbyRobot(RobotAccount account, uint16_t multiplayerPort)
    : mAccount(std::move(account)), mPort(multiplayerPort) {}

// The destructor and moves are defined here, where WireTestClient is a complete type, which a
// unique_ptr to it needs in order to destroy or replace a connection.
LobbyRobot::~LobbyRobot() = default;
LobbyRobot::LobbyRobot(LobbyRobot&&) noexcept = default;
LobbyRobot& LobbyRobot::operator=(LobbyRobot&&) noexcept = default;

// The lobby's user id is dropped, as mUserId is filled by the room login alone. Calling this again
// replaces the earlier connection, with null if the new login fails.
bool LobbyRobot::LogInToLobby(std::string& error) {
    int32_t lobbyUserId = -1;
    mLobby = LoggedIn(mPort, LOBBY_ZONE, mAccount, lobbyUserId, error);
    return mLobby != nullptr;
}

// Returns the ids in the order of the reply. A reply that does not come in time gives an empty
// list, which looks the same as a reply without entries.
std::vector<int32_t> LobbyRobot::FeaturedRobots() {
    WireObject query;
    query.putText("k", FEATURED_ROBOTS);
    query.putInt("s", 0);
    query.putInt("t", FEATURED_ROBOTS_TAKEN);
    mLobby->SendExtension("gbc", query);
    std::vector<int32_t> ids;
    if (const std::optional<WireMessage> reply = mLobby->Expect(WireMessageKind::Extension, "gbc", ENTRY_WAIT_MS)) {
        for (const WireValue& entry : reply->body.getObject("p").getArray("c")) {
            ids.push_back(entry.asObject().getInt("r"));
        }
    }
    return ids;
}

bool LobbyRobot::EnterLobbyRoom(int32_t vehicleId, std::string& error) {
    return EnterRoomOfWorld(LOBBY_GAME_MODE, NO_LEVEL, vehicleId, error);
}

// No room id is given here, so the room is described by its mode and level only.
bool LobbyRobot::EnterRoomOfWorld(int32_t gameMode, int32_t levelId, int32_t vehicleId, std::string& error) {
    auto room = New<GameInstanceAggregate>();
    room->Setup(std::nullopt, levelId, NO_LEVEL, SITE, gameMode);
    return enterRoom(room, vehicleId, error);
}

// Takes two lobby requests: the first asks which room is on offer for the mode, the second, in
// enterRoom, asks to play there. The level comes from the offer, not from the caller.
bool LobbyRobot::EnterQuickPlayRoom(int32_t gameMode, int32_t vehicleId, std::string& error) {
    WireObject quickPlay;
    New<GetBattlesQuickplayExchange>()->FillParams(quickPlay, Value::MakeList({Value(gameMode), Value(PUBLIC_ROOM)}));
    mLobby->SendExtension(SFSCommand::GET_BATTLES_QUICKPLAY, quickPlay);
    const std::optional<WireMessage> found =
        mLobby->Expect(WireMessageKind::Extension, SFSCommand::GET_BATTLES_QUICKPLAY, ENTRY_WAIT_MS);
    if (!found) {
        error = mAccount.name + " found no room of game mode " + std::to_string(gameMode);
        return false;
    }
    const WireObject& offered = found->body.getObject("p");
    const std::string uuid = offered.getText(GetBattlesQuickplayExchange::REPLY_UUID);
    auto room = New<GameInstanceAggregate>();
    // An empty id in the offer becomes no id at all, so the request then names a level and mode as
    // EnterRoomOfWorld does.
    room->Setup(uuid.empty() ? std::nullopt : std::optional<std::string>(uuid),
                offered.getInt(GetBattlesQuickplayExchange::REPLY_LEVEL_ID), NO_LEVEL, SITE, gameMode);
    return enterRoom(room, vehicleId, error);
}

// The steps build on each other: the lobby must answer the play request, then the account logs
// into the room zone, then the join message brings the room id that the enter request needs. A
// failure returns at once and does not undo the steps before it.
bool LobbyRobot::enterRoom(const Ref<GameInstanceAggregate>& room, int32_t vehicleId, std::string& error) {
    // The room host request is filled by the client's own request, as the lobby scene's join fills it.
    WireObject host;
    New<PlayGameExchange>()->FillParams(host, Value::MakeList({Value(room), Value(FIND_SIMILAR_ROOM)}));
    mLobby->SendExtension(SFSCommand::PLAY_GAME, host);
    if (!mLobby->Expect(WireMessageKind::Extension, SFSCommand::PLAY_GAME, ENTRY_WAIT_MS)) {
        error = mAccount.name + " was given no room";
        return false;
    }
    mRoom = LoggedIn(mPort, ROOM_ZONE, mAccount, mUserId, error);
    if (!mRoom) {
        return false;
    }
    // Nothing is sent to ask for this message; it is awaited straight after the login.
    const std::optional<WireMessage> joined = mRoom->Expect(WireMessageKind::RoomJoin, "", ENTRY_WAIT_MS);
    if (!joined) {
        error = mAccount.name + " did not join the room";
        return false;
    }
    mRoomId = joined->body.getInt("id");
    WireObject entry;
    entry.putInt(EnterBattleExchange::KEY_VEHICLE_ID, vehicleId);
    mRoom->SendExtension(SFSCommand::ENTER_GAME, entry, mRoomId);
    if (!mRoom->Expect(WireMessageKind::Extension, SFSCommand::ENTER_GAME, ENTRY_WAIT_MS)) {
        error = mAccount.name + " did not enter the room";
        return false;
    }
    return true;
}

// Adopts over the lobby connection and then fetches the pet over the room's, so the robot must
// have entered a room before. A true result means that the fetch was sent, not that the room
// confirmed it.
bool LobbyRobot::BringPet(int32_t kind, const Vec3& at, std::string& error) {
    WireObject adoption;
    adoption.putInt("i", kind);
    adoption.putText("n", mAccount.name + "'s pet");
    mLobby->SendExtension("cp", adoption);
    const std::optional<WireMessage> adopted = mLobby->Expect(WireMessageKind::Extension, "cp", ENTRY_WAIT_MS);
    // Zero stands for no pet, both for a missing reply and for one with id 0. A failed adoption
    // also clears an earlier pet's id, which stops the later pet messages.
    mPetId = adopted ? adopted->body.getObject("p").getInt("id") : 0;
    if (mPetId == 0) {
        error = mAccount.name + " adopted no pet";
        return false;
    }
    WireObject fetch;
    // The second point lies one unit further along z, so the pet has a direction to face: at (10,
    // 0, 5) it looks towards (10, 0, 6).
    New<PetFetchedSend>()->FillParams(fetch, Value::MakeList({Value(mPetId), Value(at.x), Value(at.y), Value(at.z),
                                                              Value(at.x), Value(at.y), Value(at.z + 1)}));
    // The room tells the others of the pet, not its owner.
    mRoom->SendExtension(SFSCommand::FETCH_PET, fetch, mRoomId);
    return true;
}

void LobbyRobot::FulfilNeed(int32_t needId) {
    if (mPetId == 0) {
        return;
    }
    WireObject need;
    New<PetNeedFulfilledSend>()->FillParams(need, Value::MakeList({Value(mPetId), Value(needId)}));
    mRoom->SendExtension(SFSCommand::FULFILL_NEED, need, mRoomId);
}

// Turns the look point into a difference from the position, without normalising it: from (10, 0,
// 10) towards (10, 0, 40) the direction is (0, 0, 30). A robot with a pet sends the pet's place
// right after its own.
void LobbyRobot::SendPosition(const Vec3& position, const Vec3& lookAt, double forwardSpeed, double rotationSpeed) {
    constexpr int32_t NOT_JUMPING = 0;
    constexpr double NO_STRAFE = 0;
    const Vec3 direction(lookAt.x - position.x, lookAt.y - position.y, lookAt.z - position.z);
    WireObject move;
    New<CharacterPositionSend>()->FillParams(
        move, Value::MakeList({Value(position.x), Value(position.y), Value(position.z), Value(direction.x),
                               Value(direction.y), Value(direction.z), Value(forwardSpeed), Value(rotationSpeed),
                               Value(NOT_JUMPING), Value(NO_STRAFE)}));
    mRoom->SendExtension(SFSCommand::UPDATE_POSITION, move, mRoomId);
    if (mPetId != 0) {
        sendPetPosition(position, lookAt);
    }
}

// Places the pet on the ground line behind the robot and has it look at the robot. With the robot
// at (100, 0, 50) facing (100, 0, 80), the length is 30, the way ahead is (0, 1) and the pet
// stands at (100, 0, 26).
void LobbyRobot::sendPetPosition(const Vec3& robot, const Vec3& lookAt) {
    constexpr bool MOVING = true;
    constexpr bool NOT_JUMPING = false;
    constexpr bool NOT_TELEPORTING = false;
    // A pet follows its owner this far behind, on the way the owner faces.
    constexpr double PET_BEHIND = 24;
    double aheadX = lookAt.x - robot.x;
    double aheadZ = lookAt.z - robot.z;
    // The lower bound avoids a division by zero when the look point is the robot's own place or
    // straight above it. The way ahead is then zero and the pet stands where the robot does.
    const double length = std::max(1e-9, std::hypot(aheadX, aheadZ));
    aheadX /= length;
    aheadZ /= length;
    const Vec3 pet(robot.x - aheadX * PET_BEHIND, robot.y, robot.z - aheadZ * PET_BEHIND);
    WireObject move;
    New<PetPositionSend>()->FillParams(
        move, Value::MakeList({Value(pet.x), Value(pet.y), Value(pet.z), Value(robot.x), Value(robot.y), Value(robot.z),
                               Value(MOVING), Value(NOT_JUMPING), Value(NOT_TELEPORTING)}));
    mRoom->SendExtension(SFSCommand::UPDATE_PET_POSITION, move, mRoomId);
}

// The aim goes into the request as given, unlike the look point of SendPosition, which is made
// relative first.
void LobbyRobot::Fire(const Vec3& origin, const Vec3& aim) {
    constexpr int32_t WEAPON_KNOWN_TO_THE_ROOM = 0;
    WireObject shot;
    New<ProjectileFireRequest>()->FillParams(
        shot, Value::MakeList({Value(WEAPON_KNOWN_TO_THE_ROOM), Value(origin.x), Value(origin.y), Value(origin.z),
                               Value(aim.x), Value(aim.y), Value(aim.z)}));
    mRoom->SendExtension(SFSCommand::PROJECTILE_FIRE, shot, mRoomId);
}

// Returns the parameters of the command's answer or of a refusal that names the command, so the
// caller has to tell the two apart. No value means that a wait ran out.
std::optional<WireObject> LobbyRobot::AskLobby(const std::string& command, const WireObject& params) {
    constexpr const char* REFUSAL = "rec";
    mLobby->SendExtension(command, params);
    // Other extension messages read on the way are discarded. Each one starts a new wait, so a
    // busy lobby can hold the call for longer than a single ENTRY_WAIT_MS.
    while (const std::optional<WireMessage> message = mLobby->Expect(WireMessageKind::Extension, "", ENTRY_WAIT_MS)) {
        const std::string& answered = message->body.getText("c");
        const WireObject& answer = message->body.getObject("p");
        if (answered == command || (answered == REFUSAL && answer.getText("cmd") == command)) {
            return answer;
        }
    }
    return std::nullopt;
}

// Both connections get the same clock value, so this needs a room entered as well as the lobby.
void LobbyRobot::KeepAlive(int64_t deviceClockMs) {
    WireObject alive;
    alive.putLong("s", deviceClockMs);
    mLobby->SendExtension(SFSCommand::KEEP_ALIVE, alive);
    mRoom->SendExtension(SFSCommand::KEEP_ALIVE, alive, mRoomId);
}

// Places come in the order the messages arrived, so a player who moved twice is listed twice, the
// newest last. Messages other than moves, arrivals and the entry snapshot are dropped.
std::vector<RelayedPlace> LobbyRobot::ReadRoom() {
    // The lobby connection is read too, so that nothing piles up on it.
    mLobby->Drain();
    std::vector<RelayedPlace> places;
    for (const WireMessage& message : mRoom->Drain()) {
        if (message.kind != WireMessageKind::Extension) {
            continue;
        }
        const std::string& command = message.body.getText("c");
        const WireObject& params = message.body.getObject("p");
        if (command == SFSCommand::UPDATE_POSITION) {
            AddMoves(params, places);
        } else if (command == SFSCommand::OTHER_ENTER_GAME || command == SFSCommand::GAME_INITIAL) {
            AddPlayers(params, places);
        }
    }
    return places;
}

// A connection that was never opened does not count as dropped, so a robot still outside any room
// is judged by its lobby connection alone.
bool LobbyRobot::Dropped() const {
    return (mLobby && mLobby->closed()) || (mRoom && mRoom->closed());
}

}  // namespace tl::robots
