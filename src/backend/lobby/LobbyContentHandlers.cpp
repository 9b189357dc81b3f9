/*
 * Answers the lobby's requests to save, list, show, rename, publish, share and delete player
 * creations: worlds, homes, robots, prefabs, pets and photos. A handler reads short wire keys from
 * request.params, fetches rows through LobbyCreations or request.store, checks ownership,
 * visibility and holdings, and then sends a WireObject or an error code. Checks come before
 * anything is stored or paid for, so a refusal made here leaves the player's rows and balances as
 * they were. The helpers above the handlers build the shared reply parts and judge whether a robot
 * or pet may be had. Touching, sharing, using a prefab and deleting a robot send no reply from
 * here, whether they succeed or not.
 */
#include "backend/lobby/LobbyHandlers.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "backend/store/CatalogPrices.h"
#include "backend/store/CreationBlobs.h"
#include "backend/store/PlacedItemList.h"
#include "backend/store/RobotDefaultWeapon.h"
#include "backend/store/TemporaryPrefabs.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

// The "lid" with which a caller asks for a player's home without knowing its id;
// GetSelectedHomeDetails answers no other value.
constexpr int32_t NO_HOME_ID = -1;
// Reported as "wdv" for a stored robot whose fields carry no weapon data version of their own.
constexpr int32_t DEFAULT_WEAPON_DATA_VERSION = 1;
// A save whose "t" equals this makes a new creation; any other "t" is no new one.
constexpr int32_t NEW_CONTENT_ID = LobbyCreations::NEW_CONTENT_ID;

// Copies the value untouched, whatever its wire type, and leaves the key out of the target when
// the source lacks it, so the reader can tell "never set" from zero or empty. With a fourth
// argument the value goes out under another key: a robot's "as" is sent as "rsi".
void PutIfPresent(WireObject& target, const WireObject& source, const char* key, const char* as = nullptr) {
    if (source.containsKey(key)) {
        target.put(as ? as : key, source.get(key));
    }
}

// The base fields of a world or home detail, shared by "nf", "ghd" and "gshd".
// The rooms where people play a world now: "u" the room's id, "gm" its game mode, "nop" its players.
WireValue::Array OpenRoomEntries(const LobbyRequest& request, const CreationRow& world) {
    WireValue::Array rooms;
    for (const LobbyOpenRoom& room : request.service.OpenRoomsOn(world.id)) {
        WireObject entry;
        entry.putText("u", room.uuid);
        entry.putInt("gm", room.gameMode);
        entry.putInt("nop", room.players);
        rooms.push_back(WireValue::FromObject(std::move(entry)));
    }
    return rooms;
}

// Extends WorldSummary with the state and statistics that worlds and homes share, then adds rooms,
// owner level and clear rate for worlds alone. Callers have already settled that the requester may
// see the row; nothing is checked here. The home handlers add "se" to the result themselves.
WireObject WorldDetail(const LobbyRequest& request, const CreationRow& world) {
    WireObject reply = LobbyContentHandlers::WorldSummary(world);
    reply.putBool("del", world.deleted);
    reply.putBool("cp", world.isPublic);
    reply.putObject("st", LobbyBrowseHandlers::Statistics(request, world));
    if (world.group == LobbyContentGroup::WORLD) {
        reply.putArray("ag", OpenRoomEntries(request, world));
        const std::optional<AccountRow> owner = request.store.FindAccount(world.owner);
        // An owner whose account is not found is shown at level 1, so the key is sent for every
        // world.
        reply.putInt("ol", owner ? owner->level : 1);
        LobbyParkourHandlers::PutClearRate(request, world, reply);
    }
    return reply;
}

// A page of a player's pets: "d" the entries, "n" whether a further page exists. Others see only the public ones.
WireObject PetsPage(LobbyRequest& request, int32_t ownerId, int32_t skip, int32_t take) {
    // Bounds the page whatever the caller asks for: a take of 500 gives 100 entries, a take of -5
    // gives none.
    constexpr int32_t MAX_PETS_PAGE = 100;
    CreationQuery query;
    query.group = LobbyContentGroup::PET;
    query.owner = ownerId;
    query.publicOnly = ownerId != request.account.actorId;
    query.skip = std::max(skip, 0);
    const int32_t pageSize = std::clamp(take, 0, MAX_PETS_PAGE);
    // One row more than the page is fetched to learn whether another page follows, without a
    // separate count. For a take of 20 the query asks for 21: if 21 come back, the first 20 are
    // listed and "n" is true; if 20 or fewer come back, "n" is false.
    query.take = pageSize + 1;
    std::vector<CreationRow> pets = request.store.FindCreations(query);
    WireValue::Array entries;
    // Stops at the page size so that the extra row is never listed.
    for (size_t index = 0; index < pets.size() && static_cast<int32_t>(index) < pageSize; ++index) {
        const CreationRow& pet = pets[index];
        WireObject entry;
        entry.putInt("lid", pet.id);
        entry.putInt("lv", pet.version);
        entry.putText("ln", pet.name);
        entry.putLong("mo", pet.modifiedOn);
        PutIfPresent(entry, pet.fields, "c");
        entry.putInt("i", pet.fields.getInt("i"));
        entry.putByte("m", static_cast<int8_t>(pet.fields.getInt("m")));
        // Says only whether the "a" list has entries; the list itself is not part of a page.
        entry.putBool("ha", !pet.fields.getArray("a").empty());
        entry.putInt("l", LobbyPetLevel(pet));
        entry.putLong("xp", LobbyPetXp(pet));
        entries.push_back(WireValue::FromObject(std::move(entry)));
    }
    WireObject reply;
    reply.putArray("d", std::move(entries));
    // Compares the fetched rows, not the listed entries, since the entries never exceed the page
    // size. A page size of 0 still fetches one row, so "n" then tells whether there is a pet at
    // that offset at all.
    reply.putBool("n", static_cast<int32_t>(pets.size()) > pageSize);
    return reply;
}

// A pet of a kind that the pets catalogue lists: one that the caller holds (won or granted) is taken from the
// holdings, any other is paid for at the catalogue's price, which moves the balances by the push. False, with
// nothing taken, for no such kind or one that the caller can neither take nor afford.
bool TakePetOfKind(LobbyRequest& request, int32_t kindUniqueId) {
    // Selects the catalogue for the lookup by unique id and for the price, so both must use the
    // same number.
    constexpr int32_t PETS_SPACE = 13;
    // The request names the kind by its numeric unique id, while holdings and prices are keyed by
    // the item's text id; this lookup turns the one into the other.
    const std::optional<std::pair<std::string, const CatalogPrice*>> kind =
        request.prices.FindByUniqueId(std::string(CatalogPrices::CatalogueOfSpace(PETS_SPACE)), kindUniqueId);
    if (!kind) {
        LogInfo("lobby: actor {} asked for a pet of kind {}, which does not exist", request.account.actorId,
                kindUniqueId);
        return false;
    }
    const std::string& itemId = kind->first;
    // Holdings come before the price, so a player who was granted the pet is not charged for it,
    // and can take it even when it is not for sale.
    if (request.store.InventoryAmount(request.account.actorId, itemId) > 0) {
        request.store.AddInventory(request.account.actorId, itemId, -1, request.nowMs);
        return true;
    }
    // The price is the one in force at the time of the request, and it depends on whether the
    // caller's claims name a VIP tier.
    const std::optional<CatalogPrice> price =
        request.prices.FindAt(PETS_SPACE, itemId, request.nowMs, !request.claims.vipTier.empty());
    // The checks run in this order because the later ones read the price that the first proves to
    // exist.
    if (!price || !price->purchasable || !LobbyShopHandlers::CanAfford(request, price->cost)) {
        LogInfo("lobby: actor {} may not have a pet of kind {}", request.account.actorId, itemId);
        return false;
    }
    LobbyShopHandlers::Pay(request, price->cost);
    // Pushed after the payment, so that the values are built from the account once it has paid.
    request.PushToCaller("uvm", LobbyShopHandlers::UserValues(request.account));
    return true;
}

constexpr const char* ROBOT_BODIES_CATALOGUE = "carBodies";
constexpr const char* ROBOT_SKILLS_CATALOGUE = "carPassiveSkills";
constexpr const char* ROBOT_LEVELS_CATALOGUE = "userLevels";
// The number in a level's catalogue entry that tells how many skills a robot may carry at that
// level.
constexpr const char* SKILL_SLOTS_KEY = "PassiveSkillSlot";
constexpr const char* ROBOT_WEAPONS_CATALOGUE = "carWeapons";
constexpr const char* ROBOT_WEAPON_SKINS_CATALOGUE = "carWeaponSkins";
// Holds the unique id of the weapon that a skin belongs to; it is compared with the weapon's
// numeric id, not its text id.
constexpr const char* SKIN_PARENT_KEY = "ParentUniqueId";
// Any value but zero marks the skin that comes with the weapon itself.
constexpr const char* SKIN_DEFAULT_KEY = "IsDefault";

/// The skill slots that a level of the player levels opens; none when the pack has no such level.
std::optional<int32_t> SkillSlotsOfLevel(const LobbyRequest& request, int32_t level) {
    const auto& levels = request.prices.Catalogue(ROBOT_LEVELS_CATALOGUE);
    const auto found = levels.find(std::to_string(level));
    if (found == levels.end()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(found->second.number(SKILL_SLOTS_KEY));
}

/// Whether the owner may mount a weapon of the catalogue in that skin, as the editors judge it: a weapon's default
/// skin is theirs when they hold the weapon, any other skin when they hold the skin itself. No skin (-1), or one that
/// the catalogue lacks, shows the weapon's default skin; a skin of another weapon is never the weapon's.
bool HoldsWeaponInSkin(LobbyRequest& request, const std::string& weaponId, const CatalogPrice& weapon,
                       int32_t skinUniqueId) {
    const int32_t actor = request.account.actorId;
    const auto skin = request.prices.FindByUniqueId(ROBOT_WEAPON_SKINS_CATALOGUE, skinUniqueId);
    // Judged before the holdings: a skin whose parent is 40 is refused on weapon 41 even if the
    // player owns both.
    if (skin && ToInt32(skin->second->number(SKIN_PARENT_KEY)) != weapon.uniqueId) {
        return false;
    }
    // The test for a missing skin must come first, as the default flag can only be read from a
    // skin that was found. When this is false the skin exists, which is what lets the next line
    // use its id.
    const bool defaultSkin = !skin || skin->second->number(SKIN_DEFAULT_KEY) != 0;
    return request.store.InventoryAmount(actor, defaultSkin ? weaponId : skin->first) > 0;
}

/// Every weapon that the robot's placed-weapon list ("l", read as the rooms read it) mounts is one that its owner
/// holds in its skin. Items that name no weapon mount nothing anywhere, nor does a list that does not read: neither
/// is judged. A pack without robot weapons (a test's) judges none.
bool IsRobotOfHeldWeapons(LobbyRequest& request) {
    const auto& weapons = request.prices.Catalogue(ROBOT_WEAPONS_CATALOGUE);
    if (weapons.empty()) {
        return true;
    }
    const WireObject& params = request.params;
    // A save that sends no "wdv" has its list read in the second layout.
    const int32_t version = params.containsKey("wdv") ? params.getInt("wdv") : PlacedItemList::VERSION_2;
    const std::optional<std::vector<PlacedItem>> items = PlacedItemList::Read(params.getBytes("l"), version);
    // A list that does not read becomes an empty one here, so the loop has nothing to refuse.
    for (const PlacedItem& item : items.value_or(std::vector<PlacedItem>())) {
        const auto weapon = weapons.find(item.catalogId);
        if (weapon != weapons.end() && !HoldsWeaponInSkin(request, weapon->first, weapon->second, item.skinId)) {
            LogInfo("lobby: actor {} saves a robot with weapon '{}' in skin {}, which they do not hold",
                    request.account.actorId, item.catalogId, item.skinId);
            return false;
        }
    }
    return true;
}

/// A robot is saved only on a chassis that its owner holds, with weapons that the owner holds, and with no more
/// skills than the owner's level opens, each a skill of the catalogue whose rules the owner passes. A pack without
/// robot bodies or skills (a test's) judges none of them.
bool IsRobotOfHeldParts(LobbyRequest& request) {
    const int32_t actor = request.account.actorId;
    const std::string chassis = request.params.getText("a");
    const bool judgesBodies = !request.prices.Catalogue(ROBOT_BODIES_CATALOGUE).empty();
    // An empty chassis id is refused outright rather than looked up in the holdings.
    if (judgesBodies && (chassis.empty() || request.store.InventoryAmount(actor, chassis) < 1)) {
        LogInfo("lobby: actor {} saves a robot on chassis '{}', which they do not hold", actor, chassis);
        return false;
    }
    if (!IsRobotOfHeldWeapons(request)) {
        return false;
    }
    // Ends before the count as well: without a skills catalogue, neither the skills nor their
    // number are limited.
    if (request.prices.Catalogue(ROBOT_SKILLS_CATALOGUE).empty()) {
        return true;
    }
    int32_t used = 0;
    for (const std::string& entry : Text::Split(request.params.getText("ps"), ",")) {
        const int32_t skill = std::atoi(entry.c_str());
        // An entry of 0, an empty one or one that does not start with a number reads as 0 and
        // takes no slot. "12,0,7" therefore uses two slots, while "12,12" also uses two, since
        // repeats are counted each time.
        if (skill == 0) {
            continue;
        }
        ++used;
        const auto item = request.prices.FindByUniqueId(ROBOT_SKILLS_CATALOGUE, skill);
        // The rules are those that the shop applies to a purchase, so a skill is open to a player
        // by meeting them, without any look at the inventory.
        if (!item || !LobbyShopHandlers::MeetsBuyRules(request, *item->second)) {
            LogInfo("lobby: actor {} saves a robot with skill {}, which is not theirs to use", actor, skill);
            return false;
        }
    }
    const std::optional<int32_t> slots = SkillSlotsOfLevel(request, request.account.level);
    // Using exactly as many skills as there are slots is allowed: with 2 slots, 2 skills pass and
    // 3 are refused.
    if (slots && used > *slots) {
        LogInfo("lobby: actor {} saves a robot with {} skills, more than level {} opens", actor, used,
                request.account.level);
        return false;
    }
    return true;
}

}  // namespace

// Reads only the row's own columns and none of its group-specific fields, which is why
// GetPrefabDetails can build on it for prefabs as well as WorldDetail for worlds and homes.
WireObject LobbyContentHandlers::WorldSummary(const CreationRow& world) {
    WireObject entry;
    entry.putInt("lid", world.id);
    entry.putInt("u", world.owner);
    entry.putText("cn", world.ownerName);
    entry.putText("ln", world.name);
    entry.putLong("mo", world.modifiedOn);
    entry.putLong("co", world.createdOn);
    entry.putText("pd", world.ownerProfileId);
    entry.putInt("lv", world.version);
    entry.putText("sr", world.region);
    return entry;
}

// The wire keys differ from the stored ones: the chassis is stored as "a" and sent as "r", and the
// placed weapons are stored as "l" and sent as "m". The voxels are included without a look at the
// deleted flag, so callers must rule out deleted robots first, as GetVehicle does.
WireObject LobbyContentHandlers::RobotEntry(const LobbyRequest& request, const CreationRow& robot) {
    const WireObject& fields = robot.fields;
    WireObject entry;
    entry.putInt("f", robot.id);
    entry.putInt("a", robot.owner);
    entry.putText("pd", robot.ownerProfileId);
    entry.putText("k", robot.region);
    entry.putText("r", fields.getText("a"));
    PutIfPresent(entry, fields, "as", "rsi");
    entry.putBytes("h", robot.chunk);
    entry.putInt("j", robot.chunkVersion);
    entry.putText("n", robot.name);
    entry.putInt("vv", robot.version);
    entry.putInt("wdv", fields.containsKey("wdv") ? fields.getInt("wdv") : DEFAULT_WEAPON_DATA_VERSION);
    entry.putBytes("m", fields.getBytes("l"));
    entry.putBytes("bc", fields.getBytes("bc"));
    entry.putBytes("wc", fields.getBytes("wc"));
    PutIfPresent(entry, fields, "ps");
    entry.putText("laid", fields.getText("laid"));
    entry.putLong("mo", robot.modifiedOn);
    entry.putLong("co", robot.createdOn);
    PutIfPresent(entry, fields, "is");
    PutIfPresent(entry, fields, "ebc");
    PutIfPresent(entry, fields, "ecd");
    entry.putBool("cp", robot.isPublic);
    entry.putObject("st", LobbyBrowseHandlers::Statistics(request, robot));
    return entry;
}

void LobbyContentHandlers::SaveWorld(LobbyRequest& request) {
    const WireObject& params = request.params;
    // The world's start-up entry ("se") stays as it was: a save does not send it.
    std::optional<CreationRow> world = LobbyCreations::VoxelSave(request, LobbyContentGroup::WORLD,
                                                                 {LobbyContentGroup::WORLD, LobbyContentGroup::HOME},
                                                                 {"t", "d", "e", "n", "pb"}, {"se"});
    if (!world) {
        return;
    }
    // A save without "pb" leaves the world as public or private as it was.
    world->isPublic = params.containsKey("pb") ? params.getBool("pb") : world->isPublic;
    // Comes before the reply is filled, so that the id, version and times sent back are those of
    // the row after the save.
    LobbyCreations::StoreSave(request, *world);
    WireObject reply;
    reply.putInt("y", world->id);
    reply.putInt("v", world->version);
    reply.putInt("j", world->owner);
    reply.putText("c", world->region);
    reply.putLong("n", world->createdOn);
    reply.putLong("m", world->modifiedOn);
    reply.putInt("u", world->chunkVersion);
    request.Reply(std::move(reply));
}

void LobbyContentHandlers::SaveRobot(LobbyRequest& request) {
    // Judged before the save is prepared, so a robot with parts that the player does not hold
    // never reaches the store.
    if (!IsRobotOfHeldParts(request)) {
        request.Fail(LobbyService::ERROR_CONTENT_SAVE_FAILED);
        return;
    }
    std::optional<CreationRow> robot =
        LobbyCreations::VoxelSave(request, LobbyContentGroup::ROBOT, {LobbyContentGroup::ROBOT}, {"t", "d", "e", "n"});
    if (!robot) {
        return;
    }
    LobbyCreations::StoreSubmittedSave(request, *robot, request.params.getInt("t") == NEW_CONTENT_ID);
    // The robot just saved becomes the selected one, whether it is new or an update of an older
    // one.
    request.store.UpdateSelectedRobot(request.account.actorId, robot->id);
    WireObject reply;
    reply.putInt("y", robot->id);
    reply.putInt("v", robot->version);
    reply.putInt("j", robot->owner);
    reply.putText("c", robot->region);
    reply.putInt("u", robot->chunkVersion);
    reply.putLong("m", robot->modifiedOn);
    reply.putLong("n", robot->createdOn);
    request.Reply(std::move(reply));
}

// Saves robot parts and world prefabs alike. The two differ only in the group they are stored
// under and share the rest of the path, including the reply.
void LobbyContentHandlers::SavePrefab(LobbyRequest& request) {
    const WireObject& params = request.params;
    // Any "g" other than the world prefab's is taken as a robot part rather than refused;
    // CreateTemporaryPrefab, in contrast, fails on a group it does not know.
    const int32_t group = params.getInt("g") == LobbyContentGroup::WORLD_PREFAB ? LobbyContentGroup::WORLD_PREFAB
                                                                                : LobbyContentGroup::ROBOT_PART;
    std::optional<CreationRow> prefab = LobbyCreations::VoxelSave(
        request, group, {LobbyContentGroup::ROBOT_PART, LobbyContentGroup::WORLD_PREFAB}, {"t", "d", "e", "n"});
    if (!prefab) {
        return;
    }
    LobbyCreations::StoreSubmittedSave(request, *prefab, params.getInt("t") == NEW_CONTENT_ID);
    WireObject reply;
    reply.putInt("lid", prefab->id);
    reply.putInt("lv", prefab->version);
    reply.putInt("a", prefab->owner);
    reply.putText("c", prefab->region);
    reply.putLong("ct", prefab->createdOn);
    reply.putLong("mt", prefab->modifiedOn);
    reply.putInt("j", prefab->chunkVersion);
    request.Reply(std::move(reply));
}

// Stores a prefab in the temporary table instead of among the player's creations, tied to the
// level it was made for. It bypasses the LobbyCreations save path, so the name, the group and the
// voxel data are all checked here.
void LobbyContentHandlers::CreateTemporaryPrefab(LobbyRequest& request) {
    // A layout id is a catalogue id; anything longer is no layout of the pack.
    constexpr size_t MAX_LAYOUT_BYTES = 64;
    const WireObject& params = request.params;
    const int32_t group = params.getInt("g");
    const Bytes& chunk = params.getBytes("d");
    // The conditions short-circuit from cheap to costly: the voxel data is only read once the id,
    // group, layout and name have passed. Every failure gives the same error.
    if (params.getInt("t") != NEW_CONTENT_ID ||
        (group != LobbyContentGroup::WORLD_PREFAB && group != LobbyContentGroup::ROBOT_PART) ||
        params.getText("pl").size() > MAX_LAYOUT_BYTES || !LobbyCreations::IsAcceptableName(params.getText("n")) ||
        !TemporaryPrefabsTable::IsReadable(chunk, params.getInt("e"))) {
        request.Fail(LobbyService::ERROR_CONTENT_SAVE_FAILED);
        return;
    }
    TemporaryPrefabRow row;
    row.ownerActorId = request.account.actorId;
    row.levelId = params.getInt("lvl");
    row.name = params.getText("n");
    row.layoutId = params.getText("pl");
    row.contentGroup = group;
    row.chunkVersion = params.getInt("e");
    row.chunk = chunk;
    // This id comes from the temporary table, so it is to be looked up with GetTemporaryPrefab and
    // not as a creation id.
    const int32_t id = TemporaryPrefabsTable(request.store.database()).Insert(row, request.nowMs);
    WireObject reply;
    reply.putInt("lid", id);
    // This handler only inserts, so what it reports is a first version, with the creation and
    // modification times both set to the time of the request.
    reply.putInt("pv", 1);
    reply.putInt("a", request.account.actorId);
    reply.putLong("ct", request.nowMs);
    reply.putLong("mt", request.nowMs);
    reply.putInt("j", row.chunkVersion);
    request.Reply(std::move(reply));
}

// Finding the row takes both its id and the level it was stored with. The time of the request is
// passed to the lookup, so that a prefab past its lifetime is not found.
void LobbyContentHandlers::GetTemporaryPrefab(LobbyRequest& request) {
    const int32_t id = request.params.getInt("i");
    std::optional<TemporaryPrefabRow> prefab = TemporaryPrefabsTable(request.store.database()).Find(id, request.nowMs);
    // A wrong level gets the same answer as a missing or expired prefab, so the caller cannot tell
    // that the id exists elsewhere.
    if (!prefab || prefab->levelId != request.params.getInt("lvl")) {
        LogInfo("lobby: actor {} asked for temporary prefab {}, which no room of its world made in the last day",
                request.account.actorId, id);
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply;
    reply.putInt("i", prefab->id);
    // The data is moved out rather than copied, so the chunk must not be read from the row after
    // this line; the other columns stay usable.
    reply.putBytes("d", std::move(prefab->chunk));
    reply.putInt("e", prefab->chunkVersion);
    reply.putText("n", prefab->name);
    reply.putText("pl", prefab->layoutId);
    reply.putInt("g", prefab->contentGroup);
    request.Reply(std::move(reply));
}

void LobbyContentHandlers::CreatePet(LobbyRequest& request) {
    const WireObject& params = request.params;
    // The name must be judged before TakePetOfKind, which uses up a held pet or charges the
    // player. The other way round, a refused name would cost them the pet.
    if (!LobbyCreations::IsAcceptableName(params.getText("n"))) {
        request.Fail(LobbyService::ERROR_CONTENT_SAVE_FAILED);
        return;
    }
    if (!TakePetOfKind(request, params.getInt("i"))) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    WireObject reply;
    reply.putInt("id", StoreNewPet(request));
    request.Reply(std::move(reply));
}

// Neither checks the name nor takes payment, so the caller must have done both, as CreatePet does.
// Returns the id of the stored pet.
int32_t LobbyContentHandlers::StoreNewPet(LobbyRequest& request) {
    std::optional<CreationRow> pet =
        LobbyCreations::CreationToSave(request, NEW_CONTENT_ID, LobbyContentGroup::PET, {LobbyContentGroup::PET});
    pet->name = request.params.getText("n");
    // An adoption gives the pet its kind and colours alone: level and experience are earned in rooms, and
    // accessories are put on by an update, from the holdings.
    pet->fields.putInt("i", request.params.getInt("i"));
    // Colours are optional: without "c" the pet has no such field, and PetsPage leaves the key out
    // of its entry.
    if (request.params.containsKey("c")) {
        pet->fields.put("c", request.params.get("c"));
    }
    return LobbyCreations::StoreSave(request, *pet);
}

// "s" is the number of pets to skip and "p" the page size; PetsPage brings both into range.
void LobbyContentHandlers::GetOwnPets(LobbyRequest& request) {
    WireObject reply =
        PetsPage(request, request.account.actorId, request.params.getInt("s"), request.params.getInt("p"));
    request.Reply(std::move(reply));
}

void LobbyContentHandlers::GetPlayersPets(LobbyRequest& request) {
    const int32_t ownerId = request.params.getInt("ai");
    // Looked up before the page, so that an unknown player gives an error instead of an empty
    // list. The account also supplies the owner details added to the reply.
    std::optional<AccountRow> owner = request.store.FindAccount(ownerId);
    if (!owner) {
        request.Fail(LobbyService::ERROR_USER_NOT_FOUND);
        return;
    }
    // PetsPage compares the owner with the caller itself, so players who ask for their own id here
    // also see their private pets.
    WireObject reply = PetsPage(request, ownerId, request.params.getInt("s"), request.params.getInt("p"));
    reply.putInt("ai", owner->actorId);
    reply.putText("on", owner->name);
    reply.putText("pd", owner->profileId);
    reply.putInt("ol", owner->level);
    reply.putText("g", owner->country);
    request.Reply(std::move(reply));
}

void LobbyContentHandlers::Rename(LobbyRequest& request) {
    const WireObject& params = request.params;
    std::optional<CreationRow> creation = request.store.FindCreation(params.getInt("ci"));
    // The creation must be present before its columns are read, hence the order. A missing,
    // deleted or foreign creation, a group that does not match and an unacceptable name all end in
    // an ordinary reply with "cnr" false, not in an error.
    const bool accepted = creation && !creation->deleted && creation->owner == request.account.actorId &&
                          creation->group == params.getInt("cg") &&
                          LobbyCreations::IsAcceptableName(params.getText("cn"));
    if (accepted) {
        creation->name = params.getText("cn");
        // The new time is worked out from the row's previous modification time instead of being
        // copied from the request's clock.
        creation->modifiedOn = request.service.NextModificationTime(creation->modifiedOn);
        request.store.UpdateCreation(*creation);
    }
    WireObject reply;
    reply.putBool("cnr", accepted);
    request.Reply(std::move(reply));
}

// Works for a creation of any group, as only ownership and deletion are checked. Publishing one
// that is already public succeeds again, and the modification time stays as it was.
void LobbyContentHandlers::Publish(LobbyRequest& request) {
    std::optional<CreationRow> creation = request.store.FindCreation(request.params.getInt("ci"));
    if (!creation || creation->deleted || creation->owner != request.account.actorId) {
        request.Fail(LobbyService::ERROR_CONTENT_SAVE_FAILED);
        return;
    }
    creation->isPublic = true;
    request.store.UpdateCreation(*creation);
    request.Reply(WireObject());
}

// Changes nothing but the modification time, and simply returns when the creation is missing,
// deleted or not the caller's.
void LobbyContentHandlers::TouchModifiedOn(LobbyRequest& request) {
    std::optional<CreationRow> creation = request.store.FindCreation(request.params.getInt("ci"));
    if (!creation || creation->deleted || creation->owner != request.account.actorId) {
        return;
    }
    creation->modifiedOn = request.service.NextModificationTime(creation->modifiedOn);
    request.store.UpdateCreation(*creation);
}

// The group list keeps this to worlds; homes are not deleted by this request.
void LobbyContentHandlers::DeleteWorld(LobbyRequest& request) {
    LobbyCreations::DeleteOwned(request, request.params.getInt("yt"), {LobbyContentGroup::WORLD});
}

// Does not go through DeleteOwned like the other deletions, because it must also keep the last
// robot and move the selection.
void LobbyContentHandlers::DeleteRobot(LobbyRequest& request) {
    const int32_t robotId = request.params.getInt("vid");
    if (!LobbyCreations::OwnedCreation(request, robotId, {LobbyContentGroup::ROBOT})) {
        LogInfo("lobby: actor {} may not delete creation {}", request.account.actorId, robotId);
        return;
    }
    // A player always keeps one robot to drive; the two latest tell whether another one is left.
    CreationQuery query;
    query.group = LobbyContentGroup::ROBOT;
    query.owner = request.account.actorId;
    query.publicOnly = false;
    // Two rows are enough, since at most one of them is the robot to delete. With robots 9 and 8
    // as the latest, deleting 9 leaves 8 and deleting 8 leaves 9; if only 9 comes back, there is
    // no other and the deletion is refused.
    query.take = 2;
    const std::vector<CreationRow> latest = request.store.FindCreations(query);
    const auto other =
        std::find_if(latest.begin(), latest.end(), [robotId](const CreationRow& robot) { return robot.id != robotId; });
    if (other == latest.end()) {
        LogInfo("lobby: actor {} may not delete their last robot {}", request.account.actorId, robotId);
        return;
    }
    // The row is marked, not removed, so the details of a deleted robot can still be asked for.
    request.store.MarkCreationDeleted(robotId, request.service.NextModificationTime(request.nowMs));
    if (request.account.selectedRobot == robotId) {
        // The selection moves to the latest robot left.
        request.store.UpdateSelectedRobot(request.account.actorId, other->id);
        // The account held by the request is changed along with the store, so that later steps of
        // the same request do not see the deleted robot as selected.
        request.account.selectedRobot = other->id;
    }
}

void LobbyContentHandlers::DeletePrefab(LobbyRequest& request) {
    LobbyCreations::DeleteOwned(request, request.params.getInt("pid"),
                                {LobbyContentGroup::ROBOT_PART, LobbyContentGroup::WORLD_PREFAB});
}

void LobbyContentHandlers::DeletePhoto(LobbyRequest& request) {
    LobbyCreations::DeleteOwned(request, request.params.getInt("phid"), {LobbyContentGroup::PHOTO});
}

// Accepts worlds and homes and sends no voxels, only the names, version, records and clear rate. A
// deleted level is still answered, with "del" set.
void LobbyContentHandlers::GetBattleLevel(LobbyRequest& request) {
    std::optional<CreationRow> world = LobbyCreations::VisibleCreation(
        request, request.params.getInt("d"), {LobbyContentGroup::WORLD, LobbyContentGroup::HOME});
    if (!world) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply;
    reply.putInt("lid", world->id);
    reply.putInt("u", world->owner);
    reply.putText("ln", world->name);
    reply.putInt("lv", world->version);
    reply.putText("sr", world->region);
    reply.putBool("del", world->deleted);
    reply.putLong("mo", world->modifiedOn);
    // Records are asked for by id and version together, so the ones sent belong to the version
    // reported in "lv".
    reply.putObject("gr", LobbyParkourHandlers::WorldRecords(request, world->id, world->version));
    LobbyParkourHandlers::PutClearRate(request, *world, reply);
    request.Reply(std::move(reply));
}

void LobbyContentHandlers::GetWorldDetails(LobbyRequest& request) {
    std::optional<CreationRow> world =
        LobbyCreations::VisibleCreation(request, request.params.getInt("lid"), {LobbyContentGroup::WORLD});
    if (!world) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    request.Reply(WorldDetail(request, *world));
}

void LobbyContentHandlers::GetHomeDetails(LobbyRequest& request) {
    std::optional<CreationRow> home =
        LobbyCreations::VisibleCreation(request, request.params.getInt("lid"), {LobbyContentGroup::HOME});
    if (!home) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply = WorldDetail(request, *home);
    // Here the flag comes from the home's own fields, unlike in GetSelectedHomeDetails, which sets
    // it without reading them.
    reply.putBool("se", home->fields.getBool("se"));
    request.Reply(std::move(reply));
}

// Finds a home by its owner "a" instead of by its id. The first home that the query returns is
// taken as the selected one, and other players are only offered a public one.
void LobbyContentHandlers::GetSelectedHomeDetails(LobbyRequest& request) {
    const int32_t homeId = request.params.getInt("lid");
    CreationQuery query;
    query.group = LobbyContentGroup::HOME;
    query.owner = request.params.getInt("a");
    query.publicOnly = query.owner != request.account.actorId;
    query.take = 1;
    // Any "lid" but NO_HOME_ID skips the query and leaves the list empty, which ends in the
    // not-found error below.
    std::vector<CreationRow> homes =
        homeId == NO_HOME_ID ? request.store.FindCreations(query) : std::vector<CreationRow>();
    if (homes.empty()) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply = WorldDetail(request, homes.front());
    // The home was chosen as the selected one by this request, so it is reported as such whatever
    // its fields say.
    reply.putBool("se", true);
    request.Reply(std::move(reply));
}

// Shows one robot with its owner and statistics. It sends much the same data as RobotEntry under
// different keys, for instance the chassis as "bdc" and the weapons as "wd", so a field added to
// one is not thereby in the other.
void LobbyContentHandlers::GetVehicleDetails(LobbyRequest& request) {
    std::optional<CreationRow> robot =
        LobbyCreations::VisibleCreation(request, request.params.getInt("vid"), {LobbyContentGroup::ROBOT});
    if (!robot) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    const WireObject& fields = robot->fields;
    WireObject reply;
    reply.putInt("vid", robot->id);
    reply.putText("vn", robot->name);
    reply.putText("bdc", fields.getText("a"));
    PutIfPresent(reply, fields, "as", "rsi");
    // A deleted robot is named, not shown: its voxels and weapons went with it, as its blob did.
    if (!robot->deleted) {
        reply.putBytes("cnd", robot->chunk);
    }
    reply.putInt("j", robot->chunkVersion);
    reply.putBytes("bc", fields.getBytes("bc"));
    reply.putBytes("wc", fields.getBytes("wc"));
    PutIfPresent(reply, fields, "ebc");
    reply.putInt("vv", robot->version);
    reply.putInt("wdv", fields.containsKey("wdv") ? fields.getInt("wdv") : DEFAULT_WEAPON_DATA_VERSION);
    if (!robot->deleted) {
        reply.putBytes("wd", fields.getBytes("l"));
    }
    PutIfPresent(reply, fields, "ps");
    reply.putInt("oid", robot->owner);
    reply.putText("on", robot->ownerName);
    reply.putInt("hr", request.prices.RegionNumber(robot->region));
    std::optional<AccountRow> owner = request.store.FindAccount(robot->owner);
    // As with worlds, an owner without an account is shown at level 1.
    reply.putInt("ol", owner ? owner->level : 1);
    reply.putText("pd", robot->ownerProfileId);
    reply.putBool("del", robot->deleted);
    reply.putObject("st", LobbyBrowseHandlers::Statistics(request, *robot));
    reply.putText("laid", fields.getText("laid"));
    reply.putLong("mo", robot->modifiedOn);
    reply.putLong("co", robot->createdOn);
    PutIfPresent(reply, fields, "ecd");
    request.Reply(std::move(reply));
}

void LobbyContentHandlers::GetVehicle(LobbyRequest& request) {
    std::optional<CreationRow> robot =
        LobbyCreations::VisibleCreation(request, request.params.getInt("d"), {LobbyContentGroup::ROBOT});
    // A deleted robot is refused here because this reply exists to hand over its voxels and
    // weapons; GetVehicleDetails still names it.
    if (!robot || robot->deleted) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply = RobotEntry(request, *robot);
    // The region goes out twice, as RobotEntry has already put it under "k".
    reply.putText("c", robot->region);
    // A robot fetched for a battle ("w") that carries no weapon fights with the starter weapon.
    if (request.params.getBool("w")) {
        if (const std::optional<PlacedItem> weapon = RobotDefaultWeapon::For(*robot, request.prices)) {
            // The single weapon is viewed as a list of one and written in the placed-item layout,
            // in place of the list that RobotEntry put there.
            reply.putBytes("m", PlacedItemList::Write(std::span(&*weapon, 1)));
            // Must change together with "m": the entry still carries the robot's stored version,
            // or 1 if it has none, and the new bytes would be read in the wrong layout under it.
            reply.putInt("wdv", PlacedItemList::VERSION_2);
        }
    }
    request.Reply(std::move(reply));
}

void LobbyContentHandlers::GetPrefabDetails(LobbyRequest& request) {
    std::optional<CreationRow> prefab = LobbyCreations::VisibleCreation(
        request, request.params.getInt("lid"), {LobbyContentGroup::ROBOT_PART, LobbyContentGroup::WORLD_PREFAB});
    if (!prefab) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply = WorldSummary(*prefab);
    reply.putInt("g", prefab->group);
    reply.putText("pl", prefab->fields.getText("pl"));
    // A deleted prefab is named, not shown, as its blob is no longer served.
    if (!prefab->deleted) {
        reply.putBytes("d", prefab->chunk);
    }
    reply.putInt("j", prefab->chunkVersion);
    reply.putBool("del", prefab->deleted);
    reply.putBool("cp", prefab->isPublic);
    reply.putObject("st", LobbyBrowseHandlers::Statistics(request, *prefab));
    request.Reply(std::move(reply));
}

// The short form of GetPrefabDetails, with just the voxels and what is needed to read them. As
// there is nothing else to show, a deleted prefab counts as not found.
void LobbyContentHandlers::GetPrefabChunkData(LobbyRequest& request) {
    std::optional<CreationRow> prefab = LobbyCreations::VisibleCreation(
        request, request.params.getInt("lid"), {LobbyContentGroup::ROBOT_PART, LobbyContentGroup::WORLD_PREFAB});
    if (!prefab || prefab->deleted) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply;
    reply.putInt("lid", prefab->id);
    reply.putBytes("d", prefab->chunk);
    reply.putInt("j", prefab->chunkVersion);
    request.Reply(std::move(reply));
}

// Open to the robot's owner alone. A robot with no stored item bar gets a reply that holds only
// its id, not an error.
void LobbyContentHandlers::GetRobotItemBar(LobbyRequest& request) {
    const int32_t id = request.params.getInt("vid");
    std::optional<CreationRow> robot = LobbyCreations::OwnedCreation(request, id, {LobbyContentGroup::ROBOT});
    if (!robot) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply;
    reply.putInt("vid", robot->id);
    PutIfPresent(reply, robot->fields, "is");
    request.Reply(std::move(reply));
}

// Counts one use, by anyone who may see the prefab, its owner included. The modification time is
// left alone, so being used does not make a prefab look edited.
void LobbyContentHandlers::UsePrefab(LobbyRequest& request) {
    std::optional<CreationRow> prefab = LobbyCreations::VisibleCreation(
        request, request.params.getInt("pid"), {LobbyContentGroup::ROBOT_PART, LobbyContentGroup::WORLD_PREFAB});
    if (!prefab || prefab->deleted) {
        return;
    }
    prefab->fields.putInt(LobbyBrowseHandlers::USES_FIELD, prefab->fields.getInt(LobbyBrowseHandlers::USES_FIELD) + 1);
    request.store.UpdateCreation(*prefab);
}

// Gives the same not-found answer to each request, without reading its parameters.
void LobbyContentHandlers::GetBlockPaintingDetails(LobbyRequest& request) {
    request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
}

void LobbyContentHandlers::ShareContent(LobbyRequest& request) {
    const int32_t id = request.params.getInt("ci");
    std::optional<CreationRow> creation = LobbyCreations::OwnedCreation(
        request, id,
        {LobbyContentGroup::ROBOT_PART, LobbyContentGroup::WORLD_PREFAB, LobbyContentGroup::WORLD,
         LobbyContentGroup::ROBOT, LobbyContentGroup::PHOTO, LobbyContentGroup::PET, LobbyContentGroup::HOME});
    // Ownership is tested first, so the permission is only asked about for a creation that the
    // caller owns.
    if (!creation || !LobbyPermissionHandlers::IsAllowed(request, LobbyPermissionHandlers::FEATURE_SHARING)) {
        LogInfo("lobby: actor {} may not share creation {}", request.account.actorId, id);
        return;
    }
    // Keeps just the latest time: sharing the same creation again overwrites the earlier one.
    creation->fields.putLong(SHARED_ON_FIELD, request.nowMs);
    request.store.UpdateCreation(*creation);
}

}  // namespace tl::backend
