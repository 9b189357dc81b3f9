/*
 * Signs a player in to a running backend and adds a robot to that player's collection, or puts a
 * bought effect on the player in a room. Both kinds of robot go through one routine that runs the
 * client's own services in order (settings, lobby login, user data, robot list, save) and differ
 * just in the copier handed to it, which turns the first robot into the new one. The effect goes
 * another way: it speaks wire messages directly, first to the lobby zone and then over a second
 * connection to the game zone. Each public function stops at the first step that fails and returns
 * a sentence naming it; an empty string means success. Nothing done before a failure is undone, so
 * a purchase stays made even if the room then refuses the player.
 */
#include "AccountRobots.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "backend/multiplayer/WireTestClient.h"
#include "backend/store/RobotBodyTop.h"
#include "backend/store/RobotDefaultWeapon.h"
#include "base/Json.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/UserService.h"
#include "client/online/services/VehicleService.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/social/PlatformClientSupport.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl::test {
namespace {

using RobotCopier = std::function<Ref<UserVehicleValueObject>(const UserVehicleValueObject&)>;

// Bounds each wait of a robot save on its own. There are four in turn (login, user data, robot
// list, save), so a slow backend can hold the caller for close to four minutes before the last one
// gives up.
constexpr int LOBBY_WAIT_MS = 60000;
/// The country sent with the lobby login; an existing account keeps its own.
constexpr const char* SITE = "de";
/// The version of the endpoint file that the backend serves.
constexpr const char* ENDPOINT_FILE = "/endpoint/server_endpoint_1.json";

// What both later logins need: the profile id says who the player is, and the access token goes
// with it to the lobby or to a zone.
struct PlatformTokens {
    std::string accessToken;
    std::string profileId;
};

// Gives none when the platform refuses the name or password, so that callers can report that apart
// from a failed lobby login.
std::optional<PlatformTokens> PlatformLogIn(const std::string& backend, const std::string& name,
                                            const std::string& password, const std::filesystem::path& folder) {
    PlatformClient platform(backend, folder);
    const auto [tokens, refused] = platform.Tokens(name, password);
    if (refused) {
        return std::nullopt;
    }
    return PlatformTokens{tokens.get("access_token").asText(), tokens.get("profileId").asText()};
}

// A backend that cannot be reached and a status other than 200 both come back as an empty string,
// so the caller learns of a failure when it tries to use the text.
std::string Fetch(const std::string& backend, const std::string& path) {
    httplib::Client http(backend);
    httplib::Result reply = http.Get(path);
    return reply && reply->status == 200 ? reply->body : std::string();
}

// The client's start-up steps that the lobby login needs: the settings and the endpoint file.
bool ReadServerSettings(const std::string& backend) {
    BackendAddresses::SetBackend(backend);
    if (!ServiceManager::pConfigService->ApplyConfigData(Fetch(backend, "/app/appsettings.json"))) {
        return false;
    }
    Result<Value> endpoint = ParseJson(Fetch(backend, ENDPOINT_FILE));
    // The endpoint file is handed on only when it parsed; the value of a failed parse is never
    // read.
    return endpoint && SFSConfig::LoadFromObject(endpoint.value());
}

// The free default skins of two chassis, so that a copy can always stand on another one than its original.
constexpr const char* TREADS = "body_treads";
// Belongs to the chassis named just above it. Chassis and skin are switched as a pair, so a change
// to one needs its partner changed too.
constexpr int32_t TREADS_DEFAULT_SKIN = 104;
constexpr const char* WHEELS = "body_wheels";
constexpr int32_t WHEELS_DEFAULT_SKIN = 101;
// The one colour that the caller gives is repeated this many times, so the copy is painted in a
// single colour throughout.
constexpr size_t CHASSIS_COLOURS = 2;

// A robot on body_treads comes out on body_wheels with skin 101. A robot on anything else,
// body_wheels included, comes out on body_treads with skin 104, so the copy's chassis always
// differs from the original's.
Ref<UserVehicleValueObject> CopyOnAnotherChassis(const UserVehicleValueObject& robot, uint32_t colour) {
    auto copy = As<UserVehicleValueObject>(robot.Clone());
    // The clone brings the original's id along. Setting it to 0 makes the save one of a new robot
    // instead of a save over the original.
    copy->ContentId = 0;
    copy->ContentName = robot.ContentName + " II";
    const bool onTreads = robot.ChassisCatalogId == TREADS;
    copy->ChassisCatalogId = onTreads ? WHEELS : TREADS;
    copy->ChassisSkinUniqueId = onTreads ? WHEELS_DEFAULT_SKIN : TREADS_DEFAULT_SKIN;
    copy->setChassisColors(std::vector<uint32_t>(CHASSIS_COLOURS, colour));
    return copy;
}

/// The weapon's record on top of the body's highest column, where the game itself mounts a first weapon.
Ref<BaseVoxelMeshValueObject> WeaponOnTop(const UserVehicleValueObject& robot, const RobotWeapon& weapon) {
    // A robot with no chunk data is read as an empty chunk, so the search below has something to
    // work on without touching a null pointer.
    const std::span<const uint8_t> chunk =
        robot.ChunkData ? std::span<const uint8_t>(*robot.ChunkData) : std::span<const uint8_t>();
    // A body in which no highest cell is found falls back to a default cell, and the weapon is
    // then placed just above that one.
    const backend::GridCell top =
        backend::RobotBodyTop::HighestCell(chunk, robot.ChunkDataVersion).value_or(backend::GridCell{});
    auto record = New<BaseVoxelMeshValueObject>();
    record->CatalogId = weapon.catalogId;
    record->UniqueId = weapon.uniqueId;
    record->MeshSkinId = weapon.skinUniqueId;
    record->Face = backend::RobotDefaultWeapon::FACE_TOP;
    record->GridX = top[0];
    // One up from the top cell, so that the weapon stands on the body and not inside it: a top of
    // (4, 9, 6) gives a weapon at (4, 10, 6).
    record->GridY = top[1] + 1;
    record->GridZ = top[2];
    // The record claims a single tile, the very cell it is mounted at. The list is built from the
    // grid fields, so they must be set first.
    record->TileList = std::vector<Ref<IntVector>>{New<IntVector>(record->GridX, record->GridY, record->GridZ)};
    return record;
}

// Keeps the body and chassis and replaces the equipment: the exported records hold the new weapon
// alone, so the original's weapons are not carried over, and the given skills take the place of
// the original's. An empty skill list leaves the copy with none.
Ref<UserVehicleValueObject> ArmedCopy(const UserVehicleValueObject& robot, const RobotWeapon& weapon,
                                      const std::vector<int32_t>& skills) {
    auto copy = As<UserVehicleValueObject>(robot.Clone());
    copy->ContentId = 0;
    copy->ContentName = robot.ContentName + " II";
    copy->TempWeaponData = MeshParser::ExportRecords({WeaponOnTop(robot, weapon)});
    // Drops the parsed weapons that the clone may have brought from the original, which would
    // otherwise disagree with the records just exported.
    copy->ParsedWeaponData.reset();
    copy->ParsedPassiveSkills = std::make_shared<std::vector<int32_t>>(skills);
    return copy;
}

// The multiplayer server's zones, and where the shop lists social items.
constexpr const char* LOBBY_ZONE = "Tessaloom";
constexpr const char* GAME_ZONE = "TessaloomBattle";
constexpr int32_t SOCIAL_ITEMS_SPACE = 10;
/// A private chat room of its own, so that nobody in the lobby sees the item used.
constexpr int32_t CHAT_ROOM_MODE = 3;
constexpr int32_t ANY_LEVEL = -1;
// Bounds each awaited wire message separately, not the whole exchange.
constexpr int WIRE_WAIT_MS = 10000;

/// A zone login with the platform's tokens, as the game's connections send it; none when it is refused.
std::unique_ptr<WireTestClient> ZoneLogIn(uint16_t port, const char* zone, const PlatformTokens& tokens) {
    // The profile id travels twice, as the user name of the login and again in its parameters
    // beside the access token; both come from the same platform login.
    WireObject loginObject;
    loginObject.putText("pid", tokens.profileId);
    loginObject.putText("sre", SITE);
    loginObject.putText("ntk", tokens.accessToken);
    WireObject body;
    body.putText("z", zone);
    body.putText("un", tokens.profileId);
    body.putText("pw", "");
    body.putObject("p", loginObject);
    auto client = std::make_unique<WireTestClient>(port);
    client->Send(WireMessageKind::Login, body);
    std::optional<WireMessage> reply = client->Next(WIRE_WAIT_MS);
    // The first message to arrive decides. Silence, or a message of another kind than LoginOk,
    // gives null, and the client is destroyed with this call; on success the caller owns the open
    // connection.
    return reply && reply->kind == WireMessageKind::LoginOk ? std::move(client) : nullptr;
}

/// The parameters of a zone's next message of a command; none within the wait.
std::optional<WireObject> Answer(WireTestClient& client, const std::string& command) {
    std::optional<WireMessage> message = client.Expect(WireMessageKind::Extension, command, WIRE_WAIT_MS);
    return message ? std::optional<WireObject>(message->body.getObject("p")) : std::nullopt;
}

}  // namespace

namespace {

/// Saves a copy of the player's first robot that `copier` makes, as the game saves a new robot: see the header.
std::string SaveCopyOfFirstRobot(const std::string& backend, const std::string& name, const std::string& password,
                                 const std::filesystem::path& folder, const RobotCopier& copier) {
    const std::optional<PlatformTokens> tokens = PlatformLogIn(backend, name, password, folder);
    if (!tokens) {
        return "the platform refused the player's name and password";
    }
    // Every wait below runs frames in this world, so it has to last until the function returns.
    ConnectionWorld world;
    // The replies' creations are read by their kind, as the game's start-up sets the readers up.
    UserContentParser::Initialize();
    if (!ReadServerSettings(backend)) {
        return "no settings or endpoint file from the backend";
    }
    // The signed-in user is filled in from the platform's tokens before the connection is asked
    // for; the robot list is later read from this same model.
    const Ref<UserModel>& user = GameModels::pUser;
    user->UserName = name;
    user->Halvane->ProfileId = tokens->profileId;
    user->Halvane->AccessToken = tokens->accessToken;
    bool connected = false;
    Ref<ServerError> failure;
    // One callback serves all four steps. An error that arrives as null is replaced by Unknown,
    // because the waits look for a non-null failure and would otherwise run out their full time.
    // The failure is never cleared, so one reported after its step had succeeded still cuts the
    // next wait short.
    const Callback<void(const Ref<ServerError>&)> failed(
        [&failure](const Ref<ServerError>& error) { failure = error ? error : ServerError::Unknown; });
    persistentConnection()->ConnectToLobby(name, SITE, tokens->accessToken, tokens->profileId,
                                           Callback<void()>([&connected] { connected = true; }), failed);
    // The wait ends on success, on failure or on time running out. The second test is what tells
    // success from failure, since both end the wait early; the steps below use the same pattern.
    if (!world.frameUntil([&] { return connected || failure; }, LOBBY_WAIT_MS) || !connected) {
        return "the lobby login failed";
    }
    bool loaded = false;
    New<UserService>()->GetUserData(name, Callback<void()>([&loaded] { loaded = true; }), failed);
    if (!world.frameUntil([&] { return loaded || failure; }, LOBBY_WAIT_MS) || !loaded) {
        return "the player's data did not come";
    }
    bool listed = false;
    New<UserService>()->GetUserVehicles(Callback<void()>([&listed] { listed = true; }), failed);
    if (!world.frameUntil([&] { return listed || failure; }, LOBBY_WAIT_MS) || !listed) {
        return "the player's robots did not come";
    }
    // The request above put the robots into the user's model, so they are read from there and not
    // from the callback. An empty list gives a null robot, reported just below.
    const auto& robots = user->Content->Vehicles->list();
    const Ref<UserVehicleValueObject> first = robots.empty() ? nullptr : As<UserVehicleValueObject>(robots.front());
    if (!first) {
        return "the player has no robot to copy";
    }
    bool saved = false;
    // The copier runs here, once the original has been loaded. The reply's value is ignored, so
    // callers learn that the robot was saved but not its new id.
    New<VehicleService>()->CreateVehicle(copier(*first), false,
                                         VehicleService::SuccessCallback([&saved](const Value&) { saved = true; }),
                                         VehicleService::ErrorCallback(failed));
    if (!world.frameUntil([&] { return saved || failure; }, LOBBY_WAIT_MS) || !saved) {
        return "the robot was not saved";
    }
    return {};
}

}  // namespace

std::string SaveRobotOnAnotherChassis(const std::string& backend, const std::string& name, const std::string& password,
                                      uint32_t colour, const std::filesystem::path& folder) {
    return SaveCopyOfFirstRobot(backend, name, password, folder, [colour](const UserVehicleValueObject& robot) {
        return CopyOnAnotherChassis(robot, colour);
    });
}

std::string SaveArmedRobot(const std::string& backend, const std::string& name, const std::string& password,
                           const RobotWeapon& weapon, const std::vector<int32_t>& skills,
                           const std::filesystem::path& folder) {
    // Capturing by reference is sound because the copier is called before SaveCopyOfFirstRobot
    // returns, while the arguments still exist.
    return SaveCopyOfFirstRobot(backend, name, password, folder,
                                [&](const UserVehicleValueObject& robot) { return ArmedCopy(robot, weapon, skills); });
}

// The item is named in two ways: the shop sells it by `itemId`, and the room uses it by
// `uniqueId`. The caller must pass two ids of the same item, or the room is asked for something
// other than what was bought. Each call asks for a purchase, even if the player already holds the
// item.
std::string PutEffectOnRobot(const std::string& backend, const std::string& name, const std::string& password,
                             const std::string& itemId, int32_t uniqueId, const std::filesystem::path& folder) {
    const std::optional<PlatformTokens> tokens = PlatformLogIn(backend, name, password, folder);
    if (!tokens) {
        return "the platform refused the player's name and password";
    }
    Result<Value> settings = ParseJson(Fetch(backend, "/app/appsettings.json"));
    // Settings that did not parse count as port 0, which the check below turns away before the
    // number is narrowed to 16 bits.
    const int32_t port = settings ? settings.value()["configs"]["multiplayer_port"].asInt() : 0;
    if (port <= 0) {
        return "the backend announced no multiplayer port";
    }
    std::unique_ptr<WireTestClient> lobby = ZoneLogIn(static_cast<uint16_t>(port), LOBBY_ZONE, *tokens);
    if (!lobby) {
        return "the lobby login failed";
    }
    WireObject buy;
    buy.putText("ls", itemId);
    buy.putInt("cs", SOCIAL_ITEMS_SPACE);
    lobby->SendExtension("ah", buy);
    const std::optional<WireObject> bought = Answer(*lobby, "ah");
    // An answer of 0 in "z" means bought. A player who cannot pay gets 2, for instance, and stops
    // here.
    if (!bought || bought->getInt("z") != 0) {
        return "the shop did not sell " + itemId;
    }
    // The room is reserved over the lobby connection, which stays open while the second connection
    // plays in it.
    WireObject host;
    host.putInt("a", ANY_LEVEL);
    host.putInt("b", CHAT_ROOM_MODE);
    host.putInt("c", 1);
    host.putBool("p", true);
    lobby->SendExtension("hj", host);
    if (!Answer(*lobby, "hj")) {
        return "no room was reserved";
    }
    // This login names the zone but no room. The server sends the room join unasked, and the
    // reservation has to come before it for there to be a room to join.
    std::unique_ptr<WireTestClient> room = ZoneLogIn(static_cast<uint16_t>(port), GAME_ZONE, *tokens);
    if (!room || !room->Expect(WireMessageKind::RoomJoin, "", WIRE_WAIT_MS)) {
        return "the room login failed";
    }
    // The item is used only after the room has answered this entry.
    room->SendExtension("ir", WireObject(), 1);
    if (!Answer(*room, "ir")) {
        return "the room was not entered";
    }
    WireObject use;
    use.putInt("u", uniqueId);
    room->SendExtension("upe", use, 1);
    const std::optional<WireObject> used = Answer(*room, "upe");
    if (!used || used->getInt("r") != 0) {
        return "the room did not put the effect on";
    }
    // No answer is awaited, as the room has already confirmed the effect. Both connections'
    // clients are destroyed on return.
    room->SendExtension("dn", WireObject(), 1);
    return {};
}

}  // namespace tl::test
