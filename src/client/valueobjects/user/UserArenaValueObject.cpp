/*
 * Gives a world its defaults, its copying rules, its play counts and results, and the check of its
 * placed items against the catalogue limits. Cloning and copying both go through takeWorldFields,
 * so a new world field travels with a copy only if it is added there. Placed items exist as bytes
 * with a format version and as a decoded list, which ensureParsedMeshes fills on demand. The home
 * class reuses this behaviour and replaces the factories and the type name.
 */
#include "client/valueobjects/user/UserArenaValueObject.h"

#include <algorithm>
#include <map>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"

namespace tl {

namespace {

constexpr std::string_view TOTAL_GAMES_PLAYED_STAT = "TotalGamesPlayed";

// The default floor colours of the game parameters, cut to what a floor uses.
std::vector<uint32_t> DefaultFloorColors() {
    // A copy, so that the cut below does not shorten the shared game parameters.
    std::vector<uint32_t> colors = CatalogsModel::pGameParameters->pArenaFloorDefaultColors;
    if (colors.size() > UserArenaValueObject::MAX_FLOOR_COLORS) {
        colors.resize(UserArenaValueObject::MAX_FLOOR_COLORS);
    }
    return colors;
}

// None stays none, which lets takeWorldFields tell a missing set of colours from an empty one.
std::optional<std::vector<uint32_t>> CutFloorColors(std::optional<std::vector<uint32_t>> colors) {
    if (colors && colors->size() > UserArenaValueObject::MAX_FLOOR_COLORS) {
        colors->resize(UserArenaValueObject::MAX_FLOOR_COLORS);
    }
    return colors;
}

}  // namespace

void UserArenaValueObject::FillEmpty(UserArenaValueObject& world) {
    world.ContentId = UNSAVED_CONTENT_ID;
    world.ContentVersion = 0;
    // Without a signed-in player the owner is 0.
    world.OwnerId = GameModels::pUser ? GameModels::pUser->ActorId : 0;
    world.mFloorColors = DefaultFloorColors();
    // Item 0 is looked up because SkydomeUniqueId is set to 0 below; id and colours have to belong
    // together. If the catalogue lacks it, the world has no sky dome colours.
    const Ref<BaseCatalogItemValueObject> skydome = CatalogsModel::pWorldSkydomesCatalog->GetByUniqueId(0);
    world.mSkydomeColors = skydome ? skydome->DefaultColors() : std::nullopt;
    world.LandscapeUniqueId = 0;
    world.SkydomeUniqueId = 0;
    world.FogIntensity = 0;
    // An empty list, not none: ensureParsedMeshes then takes the items as decoded.
    world.ParsedMeshesData.emplace();
    world.LayoutId.reset();
    world.GameModeCompatibility.reset();
}

Ref<UserArenaValueObject> UserArenaValueObject::GetEmpty() {
    auto world = New<UserArenaValueObject>();
    FillEmpty(*world);
    return world;
}

// Clone in the base class creates its copy through this factory, so the copy is a world and the
// cast in OnClone succeeds.
Ref<UserContentValueObject> UserArenaValueObject::newInstance() const {
    return New<UserArenaValueObject>();
}

std::string UserArenaValueObject::contentTypeName() const {
    return localize("KT_WORLD");
}

bool UserArenaValueObject::IsGameModeCompatible(int32_t gameMode) const {
    // A world without a compatibility list suits no mode.
    return GameModeCompatibility && std::ranges::find(*GameModeCompatibility, gameMode) != GameModeCompatibility->end();
}

int32_t UserArenaValueObject::totalGamesPlayed() const {
    if (!Stats) {
        return 0;
    }
    int32_t sum = 0;
    for (std::string_view mode : KeyValue::KEY_CONTENT_GAME_MODES) {
        sum = ToInt32(sum + Stats->GetValue(mode));
    }
    // The total is only a fallback: mode counts of 3 and 4 give 7 whatever the total says, while
    // counts that are all 0 give the stored total.
    return sum != 0 ? sum : ToInt32(Stats->GetValue(TOTAL_GAMES_PLAYED_STAT));
}

Ref<GameInstanceAggregate> UserArenaValueObject::getAggregateForGameMode(int32_t gameMode) const {
    if (!ActiveAggregates) {
        return nullptr;
    }
    for (const Ref<GameInstanceAggregate>& aggregate : *ActiveAggregates) {
        // The list may hold null entries, which are skipped.
        if (aggregate && aggregate->gameMode() == gameMode) {
            return aggregate;
        }
    }
    return nullptr;
}

// Decodes at most once on success. After a failure the list stays none, so the next call tries
// again and callers can tell unreadable items from an empty world.
void UserArenaValueObject::ensureParsedMeshes() {
    if (ParsedMeshesData) {
        return;
    }
    // Having no bytes is a valid state and is stored as an empty list.
    if (!MeshesData || MeshesData->empty()) {
        ParsedMeshesData.emplace();
        return;
    }
    Result<std::vector<Ref<BaseVoxelMeshValueObject>>> parsed = MeshParser::Import(*MeshesData, MeshesDataVersion);
    if (!parsed) {
        // Items that do not read are not counted; the editor that opens the world reads them again and says why.
        LogWarn("world {}: placed items not read: {}", ContentId, parsed.error());
        return;
    }
    ParsedMeshesData = std::move(parsed).value();
}

bool UserArenaValueObject::HasBrokenWorldItemsLimits() {
    ensureParsedMeshes();
    // Items that could not be decoded do not count as breaking a limit.
    if (!ParsedMeshesData) {
        return false;
    }
    // The counts have to be complete before any comparison, hence two passes over the same list.
    // Each item counts once under its own id and once under its type.
    std::map<std::string, int32_t, std::less<>> countById;
    std::map<int32_t, int32_t> countByType;
    for (const Ref<BaseVoxelMeshValueObject>& placed : *ParsedMeshesData) {
        if (!placed || !placed->CatalogId) {
            continue;
        }
        const auto item = CatalogsModel::pWorldItemsCatalog->GetValueObject(*placed->CatalogId);
        // Items the catalogue does not know count towards no limit, not even that of a type.
        if (!item) {
            continue;
        }
        ++countById[*placed->CatalogId];
        ++countByType[item->Type];
    }
    for (const Ref<BaseVoxelMeshValueObject>& placed : *ParsedMeshesData) {
        if (!placed || !placed->CatalogId) {
            continue;
        }
        const auto item = CatalogsModel::pWorldItemsCatalog->GetValueObject(*placed->CatalogId);
        if (!item) {
            continue;
        }
        // A limit of -1 means unlimited. Reaching the limit is allowed: with a limit of 2, two
        // placed items pass and a third makes the result true.
        if (item->Limit != -1 && countById[*placed->CatalogId] > item->Limit) {
            return true;
        }
        if (item->TypeLimit != -1 && countByType[item->Type] > item->TypeLimit) {
            return true;
        }
    }
    return false;
}

void UserArenaValueObject::SetRecord(const Ref<GameUserRecordData>& data) {
    // The collection is created with the first stored result; the reading methods below cope with
    // its absence and do not create it.
    if (!GameModeRecords) {
        GameModeRecords = New<GameUserRecordDataCollection>();
    }
    GameModeRecords->SetRecord(data);
}

void UserArenaValueObject::CompareAndSetTimeRecord(double value, const std::string& type) {
    if (!GameModeRecords) {
        GameModeRecords = New<GameUserRecordDataCollection>();
    }
    GameModeRecords->CompareAndSetTimeRecord(value, type);
}

Ref<GameUserRecordData> UserArenaValueObject::GetRecord(const std::string& type) const {
    return GameModeRecords ? GameModeRecords->GetRecord(type) : nullptr;
}

double UserArenaValueObject::GetTimeRecord(const std::string& type) const {
    return GameModeRecords ? GameModeRecords->GetTimeRecord(type) : GameUserRecordDataCollection::NO_TIME;
}

std::string UserArenaValueObject::GetFormattedTimeRecord(const std::string& type) const {
    return GameModeRecords ? GameModeRecords->GetFormattedTimeRecord(type)
                           : std::string(GameUserRecordDataCollection::NO_TIME_TEXT);
}

void UserArenaValueObject::CleanForCloning() {
    UserVoxelBasedContentValueObject::CleanForCloning();
    // A missing user counts as not VIP. VIP players keep the fog and water of the world they copy.
    const bool vip = GameModels::pUser && GameModels::pUser->Vip->IsVip();
    if (!vip) {
        FogIntensity = 0;
        WaterLevel = 0;
        WaterFogColor = CLONED_WATER_FOG_COLOR;
    }
}

void UserArenaValueObject::DisposeDataFromMemory() {
    UserVoxelBasedContentValueObject::DisposeDataFromMemory();
    // Frees the encoded bytes only. A list decoded earlier stays usable, so anything that needs
    // the items must have them decoded before this call.
    MeshesData.reset();
}

void UserArenaValueObject::takeWorldFields(const UserArenaValueObject& source, bool keepOwnMeshes) {
    // The copy ends up with floor colours even if the source has none, as the defaults step in. A
    // source with five colours passes on its first three.
    mFloorColors = source.mFloorColors ? CutFloorColors(source.mFloorColors) : DefaultFloorColors();
    mSkydomeColors = source.mSkydomeColors;
    SkydomeUniqueId = source.SkydomeUniqueId;
    LandscapeUniqueId = source.LandscapeUniqueId;
    FogIntensity = source.FogIntensity;
    WaterLevel = source.WaterLevel;
    WaterFogColor = source.WaterFogColor;
    OfficalWorldMarker = source.OfficalWorldMarker;
    // The bytes travel with their version, or a later decode would read them in the wrong format.
    if (source.MeshesData || !keepOwnMeshes) {
        MeshesData = source.MeshesData;
        MeshesDataVersion = source.MeshesDataVersion;
    }
    // Taken over even when the own bytes are kept: if the source has no decoded list, this one
    // becomes none and is decoded again on demand. The list is new, but its entries refer to the
    // same mesh objects as the source.
    ParsedMeshesData = source.ParsedMeshesData;
    GameModeCompatibility = source.GameModeCompatibility;
    GameModeClearRate = source.GameModeClearRate;
    // A separate collection, so that a result stored in one world does not appear in the other.
    GameModeRecords = source.GameModeRecords ? source.GameModeRecords->Clone() : nullptr;
    WorldMusicId = source.WorldMusicId;
}

void UserArenaValueObject::OnClone(UserContentValueObject& out) const {
    UserVoxelBasedContentValueObject::OnClone(out);
    // Another kind of content gets only the fields copied by the base classes.
    if (auto* copy = dynamic_cast<UserArenaValueObject*>(&out)) {
        copy->takeWorldFields(*this, false);
    }
}

void UserArenaValueObject::OnCopyFrom(const UserContentValueObject& content) {
    UserVoxelBasedContentValueObject::OnCopyFrom(content);
    if (const auto* source = dynamic_cast<const UserArenaValueObject*>(&content)) {
        // Passing true lets a source without item bytes update this world without wiping the bytes
        // it already holds.
        takeWorldFields(*source, true);
    }
}

// The factory of the base class would create a plain world, so a home needs its own; the defaults
// are shared.
Ref<UserHomeValueObject> UserHomeValueObject::GetEmpty() {
    auto home = New<UserHomeValueObject>();
    FillEmpty(*home);
    return home;
}

Ref<UserContentValueObject> UserHomeValueObject::newInstance() const {
    return New<UserHomeValueObject>();
}

std::string UserHomeValueObject::contentTypeName() const {
    return localize("KT_HOME");
}

}  // namespace tl
