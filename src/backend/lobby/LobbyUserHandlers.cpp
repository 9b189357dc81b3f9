/*
 * Serves the player's own data, the public profile of another player, and the small reports that
 * the client sends about settings, tutorial steps and scene times. GetUserData gathers one large
 * reply from the account row, the store and the other lobby handlers, then pushes the permissions.
 * The reports are bounded before they are stored, get no reply here, and come back to the client
 * in the next user data. A few further requests get a fixed answer, because the lobby keeps
 * nothing for them.
 */
#include "backend/lobby/LobbyHandlers.h"

#include <set>

#include "backend/store/CatalogPrices.h"
#include "base/ByteArray.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// Bounds of what one report may carry; more is refused as a whole.
constexpr size_t MAX_SETTINGS_PER_REPORT = 64;
// Applies to the name and to the value separately, in bytes rather than characters; a longer one
// drops that setting, not the report.
constexpr size_t MAX_SETTING_BYTES = 256;
constexpr size_t MAX_TUTORIAL_STEPS_PER_REPORT = 512;
// Bounds of what a player keeps, far above what the game reports (one setting, a few dozen tutorial steps): a
// report beyond them changes what is kept but adds nothing new.
constexpr size_t MAX_SETTINGS_PER_PLAYER = MAX_SETTINGS_PER_REPORT;
// Equal to the limit of one report, so a single full report can fill an empty record but not
// exceed it.
constexpr size_t MAX_TUTORIAL_STEPS_PER_PLAYER = MAX_TUTORIAL_STEPS_PER_REPORT;
/// The scene ids that the client's scene manager names, the only ones whose time is kept.
constexpr int32_t FIRST_SCENE_ID = 0;
// Inclusive, so 19 different scenes can have a time.
constexpr int32_t LAST_SCENE_ID = 18;
// The query needs a number of rows to take; this one stands for all, and an owner with more robots
// would see no more than this many.
constexpr int32_t ALL_ROBOTS = 1000;
constexpr const char* EVENTS_CATALOGUE = "events";
/// An event with a title for its notice is announced while it runs.
constexpr const char* ANNOUNCEMENT_TITLE = "PopupTitle";

// The settings as "gud" carries them: name and value, each an int32 byte length and UTF-8 bytes.
Bytes SettingsBytes(const std::vector<std::pair<std::string, std::string>>& settings) {
    // The pairs follow each other with no count in front, so a reader goes on until the bytes end.
    // The name "a" with the value "1" takes 4 + 1 + 4 + 1 = 10 bytes.
    ByteArray bytes;
    for (const auto& [name, value] : settings) {
        bytes.writeInt(static_cast<int32_t>(name.size()));
        bytes.writeUTFBytes(name);
        bytes.writeInt(static_cast<int32_t>(value.size()));
        bytes.writeUTFBytes(value);
    }
    return bytes.bytes();
}

// A setting's value as the settings model reads it back: every value is text.
std::string SettingText(const WireValue& value) {
    // Numbers become decimal text, so 3 is kept as "3"; a null becomes empty text, which is still
    // stored as a value.
    switch (value.type()) {
    case WireType::Bool:
        return value.asBool() ? "true" : "false";
    case WireType::Text:
        return value.asText();
    case WireType::Null:
        return std::string();
    default:
        return std::to_string(value.asLong());
    }
}

std::vector<CreationRow> OwnRobots(LobbyRequest& request) {
    CreationQuery query;
    query.group = LobbyContentGroup::ROBOT;
    query.owner = request.account.actorId;
    // The owner also has to see robots that are not public.
    query.publicOnly = false;
    query.take = ALL_ROBOTS;
    return request.store.FindCreations(query);
}

// The running events with an announcement; the client tells each player of one once, and remembers that.
WireValue::Array EventsToAnnounce(LobbyRequest& request) {
    // The VIP status goes into the check of whether an event runs, so two players can get
    // different lists at the same moment.
    const bool vip = !request.claims.vipTier.empty();
    WireValue::Array events;
    for (const auto& [id, event] : request.prices.Catalogue(EVENTS_CATALOGUE)) {
        const auto title = event.texts.find(ANNOUNCEMENT_TITLE);
        // The iterator is tested before the title is read; an event with no title, or an empty
        // one, runs without a notice.
        if (title != event.texts.end() && !title->second.empty() &&
            CatalogPrices::EventRuns(event, request.nowMs, vip)) {
            events.push_back(WireValue::Int(event.uniqueId));
        }
    }
    return events;
}

}  // namespace

// The short keys are the contract with the client, and several handlers write into this same
// reply, so a new key must not repeat one that they or this method use.
void LobbyUserHandlers::GetUserData(LobbyRequest& request) {
    const AccountRow& account = request.account;
    LobbyStore& store = request.store;
    WireObject reply;
    reply.putInt("a", account.actorId);
    reply.putLong("jtmp", account.joinTime);
    reply.putLong("mo", account.modifiedOn);
    WireValue::Array inventory;
    for (const InventoryRow& row : store.Inventory(account.actorId)) {
        WireObject entry;
        entry.putText("euid", row.catalogId);
        entry.putLong("go", row.gottenOn);
        entry.putLong("uo", row.usedOn);
        entry.putInt("c", row.amount);
        inventory.push_back(WireValue::FromObject(std::move(entry)));
    }
    reply.putArray("i", std::move(inventory));
    reply.putInt("l", account.level);
    reply.putLong("x", account.xp);
    reply.putInt("pl", account.previousLevel);
    reply.putInt("s", account.soft);
    reply.putInt("h", account.hard);
    reply.putLong("xpt", LobbyRewardHandlers::LastXpGiftTime(request));
    // Settings travel as one packed block, unlike the lists around them, which are arrays of
    // numbers or objects.
    reply.putBytes("usv", SettingsBytes(store.Settings(account.actorId)));
    WireValue::Array steps;
    for (int32_t step : store.TutorialSteps(account.actorId)) {
        steps.push_back(WireValue::Int(step));
    }
    reply.putArray("ts", std::move(steps));
    WireValue::Array sceneTimes;
    for (const auto& [scene, seconds] : store.SceneTimes(account.actorId)) {
        WireObject entry;
        entry.putInt("i", scene);
        entry.putInt("t", seconds);
        sceneTimes.push_back(WireValue::FromObject(std::move(entry)));
    }
    reply.putArray("sst", std::move(sceneTimes));
    WireValue::Array robots;
    for (const CreationRow& robot : OwnRobots(request)) {
        WireObject entry = LobbyContentHandlers::RobotEntry(request, robot);
        // The selected robot appears twice, under "lv" and in the "vl" list. It has to be put
        // under "lv" before the entry is moved into the list, since a moved-from entry can no
        // longer be relied on. If the selected id matches none of the robots, "lv" is left out.
        if (robot.id == account.selectedRobot) {
            reply.putObject("lv", entry);
        }
        robots.push_back(WireValue::FromObject(std::move(entry)));
    }
    reply.putArray("vl", std::move(robots));
    // These five counts cover the player's creations by kind, one query each; robots are counted
    // here too, apart from the list above.
    reply.putInt("hcl", store.CountCreations(account.actorId, LobbyContentGroup::WORLD));
    reply.putInt("hcp", store.CountCreations(account.actorId, LobbyContentGroup::WORLD_PREFAB));
    reply.putInt("hcv", store.CountCreations(account.actorId, LobbyContentGroup::ROBOT));
    reply.putInt("hcr", store.CountCreations(account.actorId, LobbyContentGroup::ROBOT_PART));
    reply.putInt("hch", store.CountCreations(account.actorId, LobbyContentGroup::HOME));
    reply.putInt("pa", LobbyPetAndPhotoHandlers::PhotosTakenToday(request));
    // The Put calls write their own keys straight into the reply, while the handlers around them
    // return a value that is placed under a key here.
    LobbyCreateRateHandlers::PutState(request, reply);
    LobbyQuestHandlers::PutQuestData(request, reply);
    reply.putObject("wh", LobbyWheelHandlers::WheelState(request));
    reply.putObject("vau", LobbyRewardHandlers::VideoAdUses(request));
    reply.putArray("cg", LobbyRewardHandlers::ClaimedGifts(request));
    reply.putArray("pe", LobbyEffectHandlers::EffectList(request));
    LobbyParkourHandlers::PutLives(request, reply);
    reply.putArray("uvr", LobbyShopHandlers::UnclaimedVipItems(request));
    reply.putArray("aets", EventsToAnnounce(request));
    request.Reply(std::move(reply));
    // The feature permissions follow the player's data, so that the client knows them from the start.
    request.PushToCaller("pm", LobbyPermissionHandlers::Permissions(request));
}

// Gives the same robot entries as the user data, but without marking the selected one.
void LobbyUserHandlers::GetUserVehicles(LobbyRequest& request) {
    WireValue::Array robots;
    for (const CreationRow& robot : OwnRobots(request)) {
        robots.push_back(WireValue::FromObject(LobbyContentHandlers::RobotEntry(request, robot)));
    }
    WireObject reply;
    reply.putArray("d", std::move(robots));
    request.Reply(std::move(reply));
}

void LobbyUserHandlers::UpdateSettings(LobbyRequest& request) {
    const WireValue::Array& names = request.params.getArray("k");
    const WireValue::Array& values = request.params.getArray("v");
    // Names and values are matched by position, so lists of different length cannot be paired and
    // the whole report is dropped. The loop below relies on this when it indexes both.
    if (names.size() != values.size() || names.size() > MAX_SETTINGS_PER_REPORT) {
        LogInfo("lobby: a settings report of actor {} is refused", request.account.actorId);
        return;
    }
    // The names already stored are loaded first, to tell a change of a setting from a new one.
    std::set<std::string> kept;
    for (auto& [name, value] : request.store.Settings(request.account.actorId)) {
        kept.insert(std::move(name));
    }
    for (size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index].asText();
        const std::string value = SettingText(values[index]);
        // A known name may always be changed, even at the limit. With 63 names kept, a report of
        // two new ones stores the first and skips the second.
        const bool fits = kept.contains(name) || kept.size() < MAX_SETTINGS_PER_PLAYER;
        // An unfit entry is skipped alone and the rest of the report still counts.
        if (name.empty() || name.size() > MAX_SETTING_BYTES || value.size() > MAX_SETTING_BYTES || !fits) {
            continue;
        }
        request.store.PutSetting(request.account.actorId, name, value);
        // Counts the new name at once, so the limit also holds within one report and a name
        // repeated in it is treated as known.
        kept.insert(name);
    }
}

void LobbyUserHandlers::UpdateTutorialSteps(LobbyRequest& request) {
    const WireValue::Array& steps = request.params.getArray("s");
    if (steps.size() > MAX_TUTORIAL_STEPS_PER_REPORT) {
        return;
    }
    // Steps are only added, never removed, so the stored ones are the starting point for the limit
    // and for spotting repeats.
    const std::vector<int32_t> done = request.store.TutorialSteps(request.account.actorId);
    std::set<int32_t> kept(done.begin(), done.end());
    for (const WireValue& step : steps) {
        // Tested before each insertion: with 511 steps kept, one new step is stored and the loop
        // then stops.
        if (kept.size() >= MAX_TUTORIAL_STEPS_PER_PLAYER) {
            break;
        }
        // The insertion tells whether the step is new, so one that is already stored or repeated
        // in the report causes no write.
        if (kept.insert(step.asInt()).second) {
            request.store.AddTutorialStep(request.account.actorId, step.asInt());
        }
    }
}

void LobbyUserHandlers::UpdateSceneTime(LobbyRequest& request) {
    // The client sends the scene's running total, which it read from the user data and added to.
    const int32_t scene = request.params.getInt("i");
    const int32_t seconds = request.params.getInt("t");
    // A total of zero says nothing worth keeping, and an id outside the known scenes would create
    // a record that no scene uses.
    if (seconds <= 0 || scene < FIRST_SCENE_ID || scene > LAST_SCENE_ID) {
        return;
    }
    request.store.KeepSceneTime(request.account.actorId, scene, seconds);
}

void LobbyUserHandlers::UpdateCurrentScene(LobbyRequest&) {
    // Only the room and activity pushes would use it; the lobby keeps nothing of it.
}

void LobbyUserHandlers::GetUserProfile(LobbyRequest& request) {
    // The player is found by the profile id from the request, so everything below must read from
    // this row and not from the caller's account.
    std::optional<AccountRow> player = request.store.FindAccountByProfile(request.params.getText("pid"));
    if (!player) {
        request.Fail(LobbyService::ERROR_USER_NOT_FOUND);
        return;
    }
    WireObject reply;
    reply.putInt("aid", player->actorId);
    reply.putText("un", player->name);
    reply.putInt("l", player->level);
    reply.putText("c", player->country);
    reply.putLong("jt", player->joinTime);
    reply.putLong("mo", player->modifiedOn);
    reply.putText("pid", player->profileId);
    // The robot is optional in the reply: "luv" is left out if none is found under the selected id
    // or if it has been deleted.
    if (std::optional<CreationRow> robot = request.store.FindCreation(player->selectedRobot);
        robot && !robot->deleted) {
        reply.putObject("luv", LobbyContentHandlers::RobotEntry(request, *robot));
    }
    // The lookup gets the caller's claims along with the profile id; without a room the profile
    // simply has no "gi".
    if (const std::optional<LobbyPlayerRoom> room = request.service.RoomOfFriend(request.claims, player->profileId)) {
        reply.putObject("gi", RoomEntry(request, *room));
    }
    request.Reply(std::move(reply));
}

WireObject LobbyUserHandlers::RoomEntry(LobbyRequest& request, const LobbyPlayerRoom& room) {
    WireObject entry;
    entry.putText("uid", room.uuid);
    entry.putInt("gm", room.gameMode);
    entry.putInt("lid", room.levelId);
    entry.putInt("ap", room.players);
    // The room's own values are always present, but name, version and region come from the stored
    // level. They are missing when no such level is found or it is deleted, so the client must
    // cope without them.
    if (const std::optional<CreationRow> level = request.store.FindCreation(room.levelId); level && !level->deleted) {
        entry.putText("ln", level->name);
        entry.putInt("lv", level->version);
        entry.putText("laf", level->region);
    }
    return entry;
}

// Always reports 0; the completed steps travel in the user data under "ts" instead.
void LobbyUserHandlers::GetTutorialProgress(LobbyRequest& request) {
    WireObject reply;
    reply.putInt("tpr", 0);
    request.Reply(std::move(reply));
}

void LobbyUserHandlers::ValidateVipAction(LobbyRequest& request) {
    WireObject reply;
    // The same test as in the shop: any non-empty tier in the caller's claims counts as VIP,
    // whatever its name.
    reply.putBool("r", !request.claims.vipTier.empty());
    request.Reply(std::move(reply));
}

// An empty list, in agreement with HasCollects, which answers false, and ClaimCollects, which
// grants nothing; the three have to change together.
void LobbyUserHandlers::GetCollects(LobbyRequest& request) {
    WireObject reply;
    reply.putArray("i", {});
    request.Reply(std::move(reply));
}

void LobbyUserHandlers::HasCollects(LobbyRequest& request) {
    WireObject reply;
    reply.putBool("ha", false);
    request.Reply(std::move(reply));
}

void LobbyUserHandlers::ClaimCollects(LobbyRequest& request) {
    // Nothing waits, so claiming any type succeeds and grants nothing.
    WireObject reply;
    reply.putBool("r", true);
    request.Reply(std::move(reply));
}

}  // namespace tl::backend
