/*
 * Holds the rules that decide who may see, save and delete a creation, and carries a save from
 * request to store. VoxelSave finds or starts the row through CreationToSave, checks name, voxels
 * and allowance, and returns the filled row without storing it. The caller then hands that row to
 * StoreSave or StoreSubmittedSave, which give it a version, a time and, when new, an id. An id of
 * NEW_CONTENT_ID marks a row that is not stored yet, and both the allowance check and the choice
 * between insert and update depend on it.
 */
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/Zlib.h"

namespace tl::backend {
namespace {

constexpr const char* ALLOWANCE_LEVELS_CATALOGUE = "userLevels";

}  // namespace

bool LobbyCreations::IsDecodableChunk(const Bytes& chunk, int32_t chunkVersion) {
    // The versions before this one are the old format, which the client reads as it is.
    constexpr int32_t FIRST_DEFLATED_VERSION = 3;
    // The first byte of a zlib stream with the window that every writer uses.
    constexpr uint8_t ZLIB_HEADER = 0x78;
    // The raw size is limited for every version, before any content is looked at.
    if (chunk.size() > MAX_CHUNK_BYTES) {
        return false;
    }
    // These chunks pass on their size alone. Version 2 is never inflated, and neither is a version
    // 3 chunk that is empty or starts with another byte than 0x78.
    if (chunkVersion < FIRST_DEFLATED_VERSION || chunk.empty() || chunk.front() != ZLIB_HEADER) {
        return true;
    }
    // The inflated bytes are thrown away; only success within the limit counts. The limit is
    // needed here as well, because a small stream can inflate to many times its size.
    return ZlibInflate(chunk, MAX_CHUNK_BYTES).ok();
}

bool LobbyCreations::HasRoomForAnother(LobbyRequest& request, int32_t group) {
    struct Allowance {
        int32_t group;
        const char* levelKey;
    };
    // Groups without a row here, such as photos and pets, have no allowance in this check and
    // always have room.
    static constexpr Allowance ALLOWANCES[] = {
        {LobbyContentGroup::WORLD, "MaxArenas"},         {LobbyContentGroup::ROBOT, "MaxVehicles"},
        {LobbyContentGroup::WORLD_PREFAB, "MaxPrefabs"}, {LobbyContentGroup::ROBOT_PART, "MaxRobotParts"},
        {LobbyContentGroup::HOME, "MaxHomes"},
    };
    const auto allowance = std::find_if(std::begin(ALLOWANCES), std::end(ALLOWANCES),
                                        [group](const Allowance& entry) { return entry.group == group; });
    const auto& levels = request.prices.Catalogue(ALLOWANCE_LEVELS_CATALOGUE);
    // The catalogue's rows are keyed by the level as text, so level 12 is looked up as "12".
    const auto level = levels.find(std::to_string(request.account.level));
    // A pack without levels (a test's) sets no allowance.
    if (allowance == std::end(ALLOWANCES) || level == levels.end()) {
        return true;
    }
    const bool vip = !request.claims.vipTier.empty();
    // Only homes have a VIP allowance of their own: a VIP's home reads "MaxHomesVIP", while the
    // same player's worlds read "MaxArenas" like everyone else's.
    const std::string key = std::string(allowance->levelKey) + (vip && group == LobbyContentGroup::HOME ? "VIP" : "");
    const auto allowed = static_cast<int32_t>(level->second.number(key));
    CreationQuery query;
    query.group = group;
    query.owner = request.account.actorId;
    // Private creations take up room too, so they have to be counted.
    query.publicOnly = false;
    // The limit keeps the query short, as rows beyond the allowance change nothing. With 3
    // allowed, at most 4 are read: 2 found leaves room, 3 or 4 does not. An allowance of 0 refuses
    // every new creation.
    query.take = allowed + 1;
    return static_cast<int32_t>(request.store.FindCreations(query).size()) < allowed;
}

// Length is measured in UTF-16 units, so a character outside the basic plane, such as most emoji,
// counts as two: 32 of them fill a name.
bool LobbyCreations::IsAcceptableName(const std::string& name) {
    return !name.empty() && Text::Utf16Length(name) <= MAX_NAME_UNITS && LobbyTexts::IsAcceptable(name);
}

bool LobbyCreations::IsKeptByTheBackend(const std::string& key) {
    return key == LobbyCreateRateHandlers::VOTES_FIELD || key == LobbyBrowseHandlers::USES_FIELD ||
           key == LobbyModerationHandlers::CATEGORY_FIELD || key == LobbyContentHandlers::SHARED_ON_FIELD;
}

// Works in two passes. The first takes the request's keys but drops the backend's own, so a client
// that sends "crv" cannot set its votes. The second copies those keys from the stored row, so a
// creation with 7 votes still has 7 after a save.
WireObject LobbyCreations::SavedFields(const WireObject& params, std::initializer_list<const char*> columnKeys,
                                       const WireObject& stored) {
    WireObject fields;
    for (const auto& [key, value] : params) {
        bool isColumn = false;
        for (const char* column : columnKeys) {
            isColumn = isColumn || key == column;
        }
        if (!isColumn && !IsKeptByTheBackend(key)) {
            fields.put(key, value);
        }
    }
    for (const auto& [key, value] : stored) {
        if (IsKeptByTheBackend(key)) {
            fields.put(key, value);
        }
    }
    return fields;
}

// An unknown id, a deleted row, another owner and a wrong group all give the same empty result, so
// callers cannot tell them apart. An empty list of groups matches nothing.
std::optional<CreationRow> LobbyCreations::OwnedCreation(LobbyRequest& request, int32_t id,
                                                         std::initializer_list<int32_t> groups) {
    std::optional<CreationRow> creation = request.store.FindCreation(id);
    if (!creation || creation->deleted || creation->owner != request.account.actorId) {
        return std::nullopt;
    }
    for (int32_t group : groups) {
        if (creation->group == group) {
            return creation;
        }
    }
    return std::nullopt;
}

// The group has to match as well as the visibility, so a request for one kind of content cannot
// fetch another by its id.
std::optional<CreationRow> LobbyCreations::VisibleCreation(LobbyRequest& request, int32_t id,
                                                           std::initializer_list<int32_t> groups) {
    std::optional<CreationRow> creation = request.store.FindCreation(id);
    if (!creation) {
        return std::nullopt;
    }
    bool groupMatches = false;
    for (int32_t group : groups) {
        groupMatches = groupMatches || creation->group == group;
    }
    if (!groupMatches || !IsVisibleTo(request, *creation)) {
        return std::nullopt;
    }
    return creation;
}

bool LobbyCreations::IsVisibleTo(const LobbyRequest& request, const CreationRow& creation) {
    return creation.isPublic || creation.owner == request.account.actorId;
}

std::optional<CreationRow> LobbyCreations::CreationToSave(LobbyRequest& request, int32_t id, int32_t newGroup,
                                                          std::initializer_list<int32_t> groups) {
    // A new row takes its owner from the account and not from the request's parameters. Its id is
    // not set here; StoreSave fills it in after the insert.
    if (id == NEW_CONTENT_ID) {
        CreationRow creation;
        creation.group = newGroup;
        creation.owner = request.account.actorId;
        creation.ownerName = request.account.name;
        creation.ownerProfileId = request.account.profileId;
        creation.region = request.account.country;
        creation.createdOn = request.nowMs;
        return creation;
    }
    std::optional<CreationRow> creation = LobbyCreations::OwnedCreation(request, id, groups);
    if (!creation) {
        LogInfo("lobby: actor {} may not save creation {}", request.account.actorId, id);
    }
    return creation;
}

// When the result is empty the request has already failed, so the caller only has to return. When
// there is a row, nothing has been written yet.
std::optional<CreationRow> LobbyCreations::VoxelSave(LobbyRequest& request, int32_t newGroup,
                                                     std::initializer_list<int32_t> groups,
                                                     std::initializer_list<const char*> columnKeys,
                                                     std::initializer_list<const char*> keptKeys) {
    const WireObject& params = request.params;
    std::optional<CreationRow> creation = CreationToSave(request, params.getInt("t"), newGroup, groups);
    // The row is tested first and the voxels last, so a save that is refused for its owner or its
    // name costs no inflating.
    if (!creation || !IsAcceptableName(params.getText("n")) ||
        !IsDecodableChunk(params.getBytes("d"), params.getInt("e"))) {
        request.Fail(LobbyService::ERROR_CONTENT_SAVE_FAILED);
        return std::nullopt;
    }
    // Only a new creation needs room. Saving an existing one goes through even when the player
    // holds as many as the level allows.
    if (creation->id == NEW_CONTENT_ID && !HasRoomForAnother(request, newGroup)) {
        LogInfo("lobby: actor {} keeps as many creations of group {} as level {} allows", request.account.actorId,
                newGroup, request.account.level);
        request.Fail(LobbyService::ERROR_CONTENT_SAVE_FAILED);
        return std::nullopt;
    }
    creation->name = params.getText("n");
    creation->chunk = params.getBytes("d");
    creation->chunkVersion = params.getInt("e");
    // The fields are replaced as a whole: a stored key that the save leaves out disappears unless
    // it is the backend's own or listed in keptKeys. The old fields are still read in the loop
    // below, so they may be overwritten only after it.
    WireObject fields = SavedFields(params, columnKeys, creation->fields);
    for (const char* key : keptKeys) {
        if (creation->fields.containsKey(key)) {
            fields.put(key, creation->fields.get(key));
        }
    }
    creation->fields = std::move(fields);
    return creation;
}

// The caller has to work out isNew before this call, because StoreSave puts the new id into the
// row. Submission comes second, so it sees a creation that is already stored.
void LobbyCreations::StoreSubmittedSave(LobbyRequest& request, CreationRow& creation, bool isNew) {
    StoreSave(request, creation);
    if (isNew) {
        LobbyCreateRateHandlers::Submitted(request, creation);
    }
}

// The passed row is changed too: its version, time and, for a new one, id are current afterwards,
// so a reply can be built from it.
int32_t LobbyCreations::StoreSave(LobbyRequest& request, CreationRow& creation) {
    creation.version += 1;
    creation.modifiedOn = request.service.NextModificationTime(creation.modifiedOn);
    if (creation.id == NEW_CONTENT_ID) {
        creation.id = request.store.InsertCreation(creation);
    } else {
        request.store.UpdateCreation(creation);
    }
    return creation.id;
}

// The row is marked and stays in the store, which is why OwnedCreation tests the deleted flag. A
// refusal is logged, but the request is not failed here.
void LobbyCreations::DeleteOwned(LobbyRequest& request, int32_t id, std::initializer_list<int32_t> groups) {
    if (!LobbyCreations::OwnedCreation(request, id, groups)) {
        LogInfo("lobby: actor {} may not delete creation {}", request.account.actorId, id);
        return;
    }
    request.store.MarkCreationDeleted(id, request.service.NextModificationTime(request.nowMs));
}

}  // namespace tl::backend
