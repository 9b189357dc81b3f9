/*
 * Builds, copies, compares and clears room descriptors, and turns them into world records. A
 * descriptor starts blank and is filled from a reply, a world record, another descriptor or Setup.
 * Each of these writes its own subset of the fields and the others keep what they held, so the
 * choice of filler matters on a descriptor that is used again. The room id and the mode then
 * decide whether it counts as a room and as a game.
 */
#include "client/online/domain/GameInstanceAggregate.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// A mode that the catalogue does not know comes back null and counts as not purchasable. The
// catalogue itself must exist before this is called.
bool IsPurchasableGameMode(int32_t gameMode) {
    Ref<GameModeCatalogItemValueObject> mode = CatalogsModel::pGameModeCatalog->GetValueObject(gameMode);
    return mode && mode->Purchasable;
}

// One body for both world records, which share these field names. A missing name, country or owner
// profile id becomes an empty string, while the layout id is handed over as it is, none included.
// Room id, mode and player count are not carried over.
template <class Record>
Ref<Record> RoomRecordOf(const GameInstanceAggregate& room) {
    auto record = New<Record>();
    record->ContentId = room.levelId();
    record->ContentName = room.levelName().value_or("");
    record->ContentVersion = room.levelVersion();
    record->LayoutId = room.layoutId();
    record->ContentSocialRegion = room.levelCountry().value_or("");
    record->OwnerId = room.ownerId();
    record->OwnerProfileId = room.ownerProfileId().value_or("");
    return record;
}

}  // namespace

GameInstanceAggregate::GameInstanceAggregate() : pServerInfo(New<ServerInfo>()) {}

std::vector<Ref<GameInstanceAggregate>> GameInstanceAggregate::GetEmptyAggregates() {
    std::vector<Ref<GameInstanceAggregate>> rooms;
    for (const Ref<GameModeCatalogItemValueObject>& mode : CatalogsModel::pGameModeCatalog->valueObjects()) {
        if (mode->Purchasable) {
            auto room = New<GameInstanceAggregate>();
            room->mGameMode = mode->UniqueId;
            rooms.push_back(room);
        }
    }
    return rooms;
}

Ref<GameInstanceAggregate> GameInstanceAggregate::FromSfsObject(const WireObject& object) {
    // Owner, public flag and host are not read from the reply, so they keep their defaults: owner
    // -1, public, and a server record of its own.
    auto room = New<GameInstanceAggregate>();
    room->mCountry = object.getOptionalText(COUNTRY);
    room->mUuid = object.getOptionalText(UUID);
    room->mLevelId = object.getInt(LEVEL_ID);
    room->mLevelVersion = object.getInt(LEVEL_VERSION);
    room->mNumberActivePlayers = object.getInt(ACTIVE_PLAYERS);
    room->mLevelName = object.getOptionalText(LEVEL_NAME);
    room->mGameMode = object.getInt(LEVEL_GAME_MODE);
    if (object.containsKey(RESULT_LAST_GAME_LAYOUT_ID)) {
        room->mLayoutId = object.getOptionalText(RESULT_LAST_GAME_LAYOUT_ID);
    }
    return room;
}

bool GameInstanceAggregate::HasRoomInformation() const {
    return mUuid && !mUuid->empty();
}

bool GameInstanceAggregate::HasGame() const {
    // A descriptor with room id "r1" and mode 8 has room information but no game.
    return HasRoomInformation() && IsPurchasableGameMode(mGameMode) && mGameMode != MINING_GAME_MODE;
}

bool GameInstanceAggregate::IsEquals(const Ref<GameInstanceAggregate>& other) const {
    // Version, names, layout, owners and player count are left out, so a room still equals its
    // earlier descriptor after players come or go.
    return other && mUuid == other->mUuid && mLevelId == other->mLevelId && mGameMode == other->mGameMode &&
           mPublicMode == other->mPublicMode;
}

void GameInstanceAggregate::Setup(std::optional<std::string> uuid, int32_t levelId, int32_t levelVersion,
                                  std::optional<std::string> levelSocialRegion, int32_t gameMode,
                                  std::optional<std::string> levelName, std::optional<std::string> layoutId) {
    // Leaving out the name or the layout resets it to none. Owners, public flag, player count and
    // host stay as they were.
    mUuid = std::move(uuid);
    mLevelId = levelId;
    mLevelVersion = levelVersion;
    mCountry = std::move(levelSocialRegion);
    mGameMode = gameMode;
    mLevelName = std::move(levelName);
    mLayoutId = std::move(layoutId);
}

void GameInstanceAggregate::SetupFromValueObject(const Ref<UserArenaValueObject>& world, int32_t gameMode) {
    mLevelId = world->ContentId;
    mLevelVersion = world->ContentVersion;
    mLevelName = world->ContentName;
    mLayoutId = world->LayoutId;
    mOwnerActorId = world->OwnerId;
    mOwnerProfileId = world->OwnerProfileId;
    mCountry = world->ContentSocialRegion;
    // Written even when the caller leaves the mode out, which sets it to -1. The room id is not
    // touched.
    mGameMode = gameMode;
}

// Unlike SetupFromValueObject, this keeps the mode and the owner's game id already held.
void GameInstanceAggregate::CopyFromVO(const Ref<UserArenaValueObject>& world) {
    mCountry = world->ContentSocialRegion;
    mLayoutId = world->LayoutId;
    mLevelId = world->ContentId;
    mLevelName = world->ContentName;
    mLevelVersion = world->ContentVersion;
    mOwnerProfileId = world->OwnerProfileId;
}

Ref<GameInstanceAggregate> GameInstanceAggregate::Clone() const {
    auto copy = New<GameInstanceAggregate>();
    // CopyFrom takes a non-const reference, hence the cast; it only reads from its argument.
    copy->CopyFrom(Ref<GameInstanceAggregate>(const_cast<GameInstanceAggregate*>(this)));
    copy->mOwnerActorId = -1;
    return copy;
}

void GameInstanceAggregate::CopyFrom(const Ref<GameInstanceAggregate>& other) {
    mUuid = other->mUuid;
    mLevelId = other->mLevelId;
    mLevelVersion = other->mLevelVersion;
    mCountry = other->mCountry;
    mGameMode = other->mGameMode;
    mLevelName = other->mLevelName;
    mLayoutId = other->mLayoutId;
    mNumberActivePlayers = other->mNumberActivePlayers;
    mPublicMode = other->mPublicMode;
    mOwnerProfileId = other->mOwnerProfileId;
    // Shares the record instead of duplicating it: a host set through one descriptor shows in the
    // other. The owner's game id is the one field not taken over.
    pServerInfo = other->pServerInfo;
}

void GameInstanceAggregate::Clean() {
    if (pServerInfo) {
        // Clears the host inside the shared record, so clones and copies holding the same record
        // lose it too.
        pServerInfo->pHost.clear();
    }
    mUuid.reset();
    mLevelName.reset();
    mLayoutId.reset();
    mCountry.reset();
    mLevelId = -1;
    mLevelVersion = -1;
    mGameMode = -1;
    // A cleared descriptor has -1 players, while a new one starts at 0.
    mNumberActivePlayers = -1;
}

Ref<UserArenaValueObject> GameInstanceAggregate::ToUserArenaValueObject() const {
    return RoomRecordOf<UserArenaValueObject>(*this);
}

Ref<UserHomeValueObject> GameInstanceAggregate::ToUserHomeValueObject() const {
    return RoomRecordOf<UserHomeValueObject>(*this);
}

std::string GameInstanceAggregate::levelTrackId() const {
    std::string country = mCountry.value_or("");
    // Lowers ASCII letters only, so the result does not depend on the locale. Country "DE" with
    // level 42 gives "de_42"; with no country it is "_42".
    for (char& c : country) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return country + "_" + std::to_string(mLevelId);
}

}  // namespace tl
