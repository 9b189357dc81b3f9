/*
 * Checks the records for player creations (worlds, homes, photos, pets, robots, prefabs and
 * paintings) and the rows for best times. Much of it pins down what Clone and CopyFrom carry over,
 * what they share and what they leave alone, since the two differ. Other tests cover lazy decoding
 * of stored bytes, limits, statistics and loaded states. Some tests change the shared catalogs and
 * game parameters, so those that replace a parameter put it back or clear it at the end.
 */
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/Utils.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// An accessory without a colour list differs from one with a list, and the colour bytes must
// preserve that difference.
Ref<BasePetAccessoryMeshValueObject> Accessory(int32_t uniqueId, std::optional<std::vector<uint32_t>> colors) {
    auto accessory = New<BasePetAccessoryMeshValueObject>();
    accessory->UniqueId = uniqueId;
    accessory->Colors = std::move(colors);
    return accessory;
}

Ref<UserPetValueObject> PetWearing(std::vector<Ref<BasePetAccessoryMeshValueObject>> accessories) {
    auto pet = New<UserPetValueObject>();
    pet->Accessories = std::move(accessories);
    return pet;
}

TEST(ContentRecordBase, CloneCopiesTheCreationButNotItsOwnerDetails) {
    auto world = New<UserArenaValueObject>();
    world->ContentId = 42;
    world->OwnerName = "ann";
    world->OwnerProfileId = "p-ann";
    world->OwnerLevel = 9;
    world->SubmitCreateRate = true;
    world->Stats->SetKeyValue("Likes", 3);
    world->setEditorBackgroundColors(std::vector<uint32_t>{1, 2});
    world->ChunkData = Bytes{1, 2, 3};

    // Clone blanks the owner's name and profile id and resets the rating flag, but the owner's
    // level comes along. The statistics are a new object with equal values, so later changes to
    // the copy don't reach the original.
    const auto copy = As<UserArenaValueObject>(world->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ContentId, 42);
    EXPECT_EQ(copy->OwnerLevel, 9);
    EXPECT_TRUE(copy->OwnerName.empty());
    EXPECT_TRUE(copy->OwnerProfileId.empty());
    EXPECT_FALSE(copy->SubmitCreateRate);
    EXPECT_EQ(copy->Stats->GetValue("Likes"), 3);
    EXPECT_NE(copy->Stats, world->Stats);
    EXPECT_EQ(copy->ChunkData, world->ChunkData);

    // The getter hands out its own list, so the pushed third colour is lost unless it is set back.
    // Code that edits colours has to call the setter.
    auto colors = copy->EditorBackgroundColors();
    colors->push_back(3);
    EXPECT_EQ(copy->EditorBackgroundColors()->size(), 2u) << "the colours read are a copy";
}

TEST(ContentRecordBase, CopyFromKeepsTheTargetsOwnerAndItsItemBar) {
    auto target = New<UserVehicleValueObject>();
    target->OwnerName = "kept";
    target->OwnerLevel = 4;
    target->ItemSelectorData = Bytes{9};
    auto source = New<UserVehicleValueObject>();
    source->ContentId = 7;
    source->OwnerLevel = 30;
    source->ChunkDataVersion = 3;
    // Unlike Clone, which carries the owner's level over, CopyFrom works on a record that already
    // has an owner: name and level 4 stay, while the content id and data version come from the
    // source. The item bar stays too, here with a source that has none set.
    target->CopyFrom(*source);
    EXPECT_EQ(target->ContentId, 7);
    EXPECT_EQ(target->OwnerName, "kept");
    EXPECT_EQ(target->OwnerLevel, 4);
    EXPECT_EQ(target->ItemSelectorData, Bytes{9});
    EXPECT_EQ(target->ChunkDataVersion, 3);
}

TEST(ContentRecordBase, EqualityNeedsASavedCreationOfTheSameKindAndSite) {
    auto world = New<UserArenaValueObject>();
    auto home = New<UserHomeValueObject>();
    auto photo = New<UserPhotoValueObject>();
    auto otherPhoto = New<UserPhotoValueObject>();
    // All four records get the same id and region, so that only their kind can tell them apart at
    // first.
    for (const Ref<UserContentValueObject>& record :
         {Ref<UserContentValueObject>(world), Ref<UserContentValueObject>(home), Ref<UserContentValueObject>(photo),
          Ref<UserContentValueObject>(otherPhoto)}) {
        record->ContentId = 5;
        record->ContentSocialRegion = "de";
    }
    // IsEquals is the strict comparison: kind, id and region must agree, and the creation must be
    // saved. Equals is looser, as it matches a world with a home of the same id and also two
    // unsaved worlds.
    EXPECT_FALSE(world->IsEquals(home));
    EXPECT_TRUE(photo->IsEquals(otherPhoto));
    EXPECT_TRUE(world->Equals(home));
    otherPhoto->ContentSocialRegion = "dk";
    EXPECT_FALSE(photo->IsEquals(otherPhoto));

    auto unsaved = New<UserArenaValueObject>();
    auto otherUnsaved = New<UserArenaValueObject>();
    EXPECT_FALSE(unsaved->IsEquals(otherUnsaved));
    EXPECT_TRUE(unsaved->Equals(otherUnsaved));
}

TEST(ContentRecordBase, StatisticsApplyOnlyWholeChanges) {
    auto held = New<UserVehicleValueObject>();
    held->Stats->SetKeyValue("Likes", 3);
    held->Stats->SetKeyValue("Uses", 8);
    auto fresher = New<UserVehicleValueObject>();
    // A fraction doesn't count as a change: 3.7 is still 3 in whole likes, so nothing is applied
    // and the result is false. At 4 the value is taken over. Keys that the fresher record lacks,
    // such as Uses, keep their held value.
    fresher->Stats->SetKeyValue("Likes", 3.7);
    EXPECT_FALSE(held->CompareAndApplyStats(fresher));
    fresher->Stats->SetKeyValue("Likes", 4);
    EXPECT_TRUE(held->CompareAndApplyStats(fresher));
    EXPECT_EQ(held->Stats->GetValue("Likes"), 4);
    EXPECT_EQ(held->Stats->GetValue("Uses"), 8);
}

TEST(ContentRecordBase, KindsAnswerTheirModerationIdentity) {
    struct PrefabCase {
        int32_t group;
        int32_t entity;
        std::optional<std::string> type;
        std::string location;
    };
    // The content group decides how a prefab is reported: 2 as a prefab, 1 as a robot part. Group
    // 0 has no report type and gives -1 as its entity, yet still answers with the prefab location.
    for (const PrefabCase& row : {PrefabCase{2, 113, "tessaloom-prefab-report", "VMR_NamePrefab"},
                                  PrefabCase{1, 114, "tessaloom-robotpart-report", "VMR_NameKestrimoPart"},
                                  PrefabCase{0, -1, std::nullopt, "VMR_NamePrefab"}}) {
        auto prefab = New<UserPrefabValueObject>();
        prefab->ActualContentGroup = row.group;
        EXPECT_EQ(prefab->ModerationEntityId(), row.entity) << row.group;
        EXPECT_EQ(prefab->ModerationEntityType(), row.type) << row.group;
        EXPECT_EQ(prefab->ModerationLocation(), row.location) << row.group;
    }
    auto home = New<UserHomeValueObject>();
    EXPECT_EQ(home->ModerationEntityId(), 112);
    EXPECT_EQ(home->ModerationEntityType(), "tessaloom-home-report");
    auto photo = New<UserPhotoValueObject>();
    EXPECT_EQ(photo->ModerationLocation(), "VMR_NamePet");
    auto pet = New<UserPetValueObject>();
    EXPECT_FALSE(pet->canBeLiked());
    EXPECT_FALSE(pet->IsClonable());
    EXPECT_TRUE(pet->IsEditable());
}

TEST(ContentRecordBase, VoxelRecordsReadChunkDataUpToVersionThree) {
    auto robot = New<UserVehicleValueObject>();
    EXPECT_FALSE(robot->IsFullyLoaded());
    // Empty chunk data still counts as loaded; what matters is whether the bytes are present at
    // all. DisposeDataFromMemory takes them away again, so the record then reads as not loaded.
    robot->ChunkData = Bytes{};
    EXPECT_TRUE(robot->IsFullyLoaded());
    robot->ChunkDataVersion = 3;
    EXPECT_TRUE(robot->IsContentCompatible());
    robot->ChunkDataVersion = 4;
    EXPECT_FALSE(robot->IsContentCompatible());
    robot->DisposeDataFromMemory();
    EXPECT_FALSE(robot->IsFullyLoaded());
}

TEST(WorldRecord, CopiesTakeThePlacedItemsWithTheirVersion) {
    auto source = New<UserArenaValueObject>();
    source->MeshesData = Bytes{4, 5};
    source->MeshesDataVersion = 2;
    const auto copy = As<UserArenaValueObject>(source->Clone());
    EXPECT_EQ(copy->MeshesData, source->MeshesData);
    EXPECT_EQ(copy->MeshesDataVersion, 2);

    auto target = New<UserArenaValueObject>();
    target->MeshesData = Bytes{1};
    target->MeshesDataVersion = 1;
    // The bytes and their version have to travel together, because the version tells how the bytes
    // are to be read. Here 4, 5 arrives with version 2 and replaces both. A source without bytes
    // leaves both alone, so the target never ends up with its old bytes under a foreign version.
    target->CopyFrom(*source);
    EXPECT_EQ(target->MeshesData, (Bytes{4, 5}));
    EXPECT_EQ(target->MeshesDataVersion, 2);

    auto withoutItems = New<UserArenaValueObject>();
    target->CopyFrom(*withoutItems);
    EXPECT_EQ(target->MeshesData, (Bytes{4, 5})) << "a source without placed items keeps the target's";
    EXPECT_EQ(target->MeshesDataVersion, 2);
}

TEST(WorldRecord, FloorColoursAreCutToThree) {
    // Five defaults are set so that the cut to three shows. The shared list must keep its five
    // entries afterwards, which proves that the cut is made on a copy.
    CatalogsModel::pGameParameters->pArenaFloorDefaultColors = {1, 2, 3, 4, 5};
    const auto empty = UserArenaValueObject::GetEmpty();
    EXPECT_EQ(empty->FloorColors(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(CatalogsModel::pGameParameters->pArenaFloorDefaultColors.size(), 5u);
    EXPECT_EQ(empty->ContentId, -1);

    auto four = New<UserArenaValueObject>();
    four->setFloorColors(std::vector<uint32_t>{9, 8, 7, 6});
    // Clone cuts a longer list too: 9, 8, 7, 6 becomes 9, 8, 7. A world without floor colours of
    // its own gets the first three defaults when cloned.
    EXPECT_EQ(As<UserArenaValueObject>(four->Clone())->FloorColors(), (std::vector<uint32_t>{9, 8, 7}));
    EXPECT_EQ(As<UserArenaValueObject>(New<UserArenaValueObject>()->Clone())->FloorColors(),
              (std::vector<uint32_t>{1, 2, 3}));
    // The parameters are shared by all tests in the program, so the defaults set above must not
    // outlive this one.
    CatalogsModel::pGameParameters->pArenaFloorDefaultColors.clear();
}

TEST(WorldRecord, GamesPlayedAddTheModesOrFallBackToTheTotal) {
    auto world = New<UserArenaValueObject>();
    world->Stats->SetKeyValue("deathmatch", 2);
    world->Stats->SetKeyValue("chatmode", 0);
    world->Stats->SetKeyValue("parkourmode", 5);
    world->Stats->SetKeyValue("TotalGamesPlayed", 99);
    // The modes add up to 2 + 0 + 5 = 7, and the stored total of 99 is ignored. That total is used
    // once the modes sum to zero, as after the two resets below.
    EXPECT_EQ(world->totalGamesPlayed(), 7);
    world->Stats->SetKeyValue("deathmatch", 0);
    world->Stats->SetKeyValue("parkourmode", 0);
    EXPECT_EQ(world->totalGamesPlayed(), 99);
}

TEST(WorldRecord, CloningByAPlayerWithoutVipDropsFogAndWater) {
    // The player models must exist before the cleaning, whose result depends on whether the
    // current player has VIP. This fresh player has none.
    GameModels::Create();
    auto world = New<UserArenaValueObject>();
    world->ContentId = 12;
    world->FogIntensity = 3;
    world->WaterLevel = 40;
    world->WaterFogColor = 255;
    world->Stats->SetKeyValue("Likes", 1);
    // Cleaning turns the record into a new, unsaved creation: the id becomes -1 and the likes go.
    // Fog and water level drop to 0, and the water fog colour is set to a fixed constant, not to
    // 0.
    world->CleanForCloning();
    EXPECT_EQ(world->ContentId, -1);
    EXPECT_EQ(world->FogIntensity, 0);
    EXPECT_EQ(world->WaterLevel, 0);
    EXPECT_EQ(world->WaterFogColor, UserArenaValueObject::CLONED_WATER_FOG_COLOR);
    EXPECT_FALSE(world->Stats->HasKey("Likes"));
}

TEST(RecordRows, BestTimesKeepTheLowestPerKind) {
    auto records = New<GameUserRecordDataCollection>();
    const std::string kind(GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST);
    EXPECT_EQ(records->GetFormattedTimeRecord(kind), "--:--:--");
    // The first time is stored as it is, since the kind has no row yet. After that a time replaces
    // the stored one only if it is lower, so 60000 leaves 50000 in place.
    records->CompareAndSetTimeRecord(50000, kind);
    EXPECT_EQ(records->GetTimeRecord(kind), 50000);
    records->CompareAndSetTimeRecord(60000, kind);
    EXPECT_EQ(records->GetTimeRecord(kind), 50000);
    // 83450 ms is 1 minute, 23 seconds and 450 ms, shown as minutes, seconds and hundredths:
    // 01:23:45.
    records->CompareAndSetTimeRecord(83450, std::string(GameUserRecordData::TYPE_PARKOUR_DAILY_TIME_BEST));
    EXPECT_EQ(records->GetFormattedTimeRecord(std::string(GameUserRecordData::TYPE_PARKOUR_DAILY_TIME_BEST)),
              "01:23:45");
    auto replacement = New<GameUserRecordData>();
    replacement->RelatedKey = kind;
    replacement->RawValue = 40000;
    // SetRecord replaces the row of the same kind without comparing times. Two rows remain, one
    // per kind, but the order changes, so a position in the raw list isn't a lasting handle.
    records->SetRecord(replacement);
    EXPECT_EQ(records->rawList().size(), 2u);
    EXPECT_EQ(records->rawList().back(), replacement) << "a replaced kind moves to the end";

    const auto clone = records->Clone();
    // The clone has its own list but the same row objects, so writing to a row through the clone
    // changes the original's time as well.
    clone->GetRecord(kind)->RawValue = 1;
    EXPECT_EQ(records->GetTimeRecord(kind), 1) << "clones share their rows";
}

TEST(RecordRows, RowsMatchByPlayerAndTheValuesBothKnow) {
    WireObject message;
    message.putInt("aid", 3);
    message.putText("an", "ann");
    message.putText("lp", "1.");
    // Without "lv" the raw value stays at -1 and "lp" is skipped even though the message has it.
    // The same message is read again below once the value has been added.
    const auto withoutValue = GameUserRecordData::FromSfsObject(message, "weekly");
    EXPECT_TRUE(withoutValue->FormattedPosition.empty()) << "the position is read only with a value";
    EXPECT_EQ(withoutValue->RawValue, -1);
    message.putText("lv", "120");
    const auto withValue = GameUserRecordData::FromSfsObject(message, "weekly");
    EXPECT_EQ(withValue->FormattedPosition, "1.");
    // The raw values here are 120 and -1, but a value that one side lacks doesn't prevent a match.
    // The kind works alike: weekly and daily differ, while an empty kind matches daily.
    EXPECT_TRUE(withValue->equals(withoutValue));
    const auto otherKind = GameUserRecordData::FromSfsObject(message, "daily");
    EXPECT_FALSE(withValue->equals(otherKind));
    const auto noKind = GameUserRecordData::FromSfsObject(message, "");
    EXPECT_TRUE(noKind->equals(otherKind));
}

TEST(PetRecord, AccessoryColoursRoundTripInOrder) {
    const auto pet = PetWearing({Accessory(1, std::vector<uint32_t>{0xFF0000, 0x00FF00}), Accessory(2, std::nullopt)});
    const Bytes bytes = pet->GetColorsAsByteArray().bytes();

    // Both accessories start with other colours, so the restored ones can't be mistaken for
    // leftovers. The second had no colours when the bytes were written, and reading them back
    // clears its 8 to no list at all.
    const auto same = PetWearing({Accessory(1, std::vector<uint32_t>{7}), Accessory(2, std::vector<uint32_t>{8})});
    EXPECT_TRUE(same->SetColorsFromByteArray(bytes));
    EXPECT_EQ((*same->Accessories)[0]->Colors, (std::vector<uint32_t>{0xFF0000, 0x00FF00}));
    EXPECT_EQ((*same->Accessories)[1]->Colors, std::nullopt);

    // The bytes describe two accessories but this pet wears one. The surplus entry is ignored and
    // the call still succeeds.
    const auto fewer = PetWearing({Accessory(1, std::nullopt)});
    EXPECT_TRUE(fewer->SetColorsFromByteArray(bytes));
    EXPECT_EQ((*fewer->Accessories)[0]->Colors, (std::vector<uint32_t>{0xFF0000, 0x00FF00}));
}

TEST(PetRecord, BadAccessoryColourBytesChangeNothing) {
    const auto pet = PetWearing({Accessory(1, std::vector<uint32_t>{5}), Accessory(2, std::vector<uint32_t>{6})});
    ByteArray good = PetWearing({Accessory(1, std::vector<uint32_t>{1})})->GetColorsAsByteArray();
    struct BadCase {
        const char* what;
        Bytes bytes;
    };
    // The data starts with a byte for the number of entries, and each entry is a length followed
    // by a zlib block. This one announces 2147483647 bytes and then ends, so the length has to be
    // checked against what is left before it is used.
    ByteArray huge;
    huge.writeByte(1);
    huge.writeInt(0x7FFFFFFF);
    ByteArray notZlib;
    notZlib.writeByte(1);
    notZlib.writeInt(3);
    notZlib.writeBytes(Bytes{1, 2, 3});
    Bytes cut = good.bytes();
    cut.pop_back();
    for (const BadCase& row : {BadCase{"a length beyond the data", huge.bytes()},
                               BadCase{"a block that is not zlib", notZlib.bytes()}, BadCase{"a cut block", cut}}) {
        // A failed read must leave the pet as it was: the result is false and the first accessory
        // keeps its 5.
        EXPECT_FALSE(pet->SetColorsFromByteArray(row.bytes)) << row.what;
        EXPECT_EQ((*pet->Accessories)[0]->Colors, (std::vector<uint32_t>{5})) << row.what;
    }
    ByteArray none;
    // Zero entries is valid input: the call succeeds and no colour changes.
    none.writeByte(0);
    EXPECT_TRUE(pet->SetColorsFromByteArray(none.bytes()));
    EXPECT_EQ((*pet->Accessories)[0]->Colors, (std::vector<uint32_t>{5}));
}

TEST(PetRecord, FullyLoadedNeedsANameAndTheWornAccessories) {
    auto pet = New<UserPetValueObject>();
    EXPECT_FALSE(pet->IsFullyLoaded());
    pet->ContentName = "Rex";
    EXPECT_TRUE(pet->IsFullyLoaded());
    // The flag says that the pet wears something, so the list must be there before the pet counts
    // as loaded. An empty list is enough, because only its presence is checked.
    pet->HasAccessories = true;
    EXPECT_FALSE(pet->IsFullyLoaded());
    pet->Accessories.emplace();
    EXPECT_TRUE(pet->IsFullyLoaded());
}

TEST(RobotRecord, StatsComeFromTheBaseParameters) {
    // The base values are a shared object behind a global pointer, so the old one is kept here and
    // put back at the end.
    auto saved = CatalogsModel::pGameParameters->pRobotStatsBaseValue;
    auto base = New<KeyValueCollection>();
    base->AddValue("Armor", 10);
    base->AddValue("Speed", 0);
    base->AddValue("Health", 100);
    CatalogsModel::pGameParameters->pRobotStatsBaseValue = base;
    auto robot = New<UserVehicleValueObject>();
    EXPECT_EQ(robot->ChassisSkinUniqueId, -1);
    EXPECT_EQ(robot->WeaponDataVersion, 2);
    // Calculating twice shows that the values are set and not added up: Armor stays 10 and doesn't
    // become 20. Damage appears as 0 although the base has no such key.
    robot->CalculateStats();
    robot->CalculateStats();
    EXPECT_EQ(robot->CurrentStats->ToString(), "Damage:0;Armor:10;Speed:0;Health:100");
    CatalogsModel::pGameParameters->pRobotStatsBaseValue = saved;
}

TEST(RobotRecord, ClonesOwnTheirWeaponsAndCopiesShareThem) {
    auto source = New<UserVehicleValueObject>();
    auto weapon = New<BaseVoxelMeshValueObject>();
    weapon->GridX = 1;
    source->ParsedWeaponData.emplace({weapon});
    source->setWeaponColors(std::vector<uint32_t>{3});
    // Clone makes new weapon objects, so moving the clone's weapon to 9 leaves the original at 1.
    // CopyFrom below puts the very same weapon object into the target, so a change through either
    // record would show in both.
    const auto clone = As<UserVehicleValueObject>(source->Clone());
    (*clone->ParsedWeaponData)[0]->GridX = 9;
    EXPECT_EQ(weapon->GridX, 1);

    auto target = New<UserVehicleValueObject>();
    target->CopyFrom(*source);
    EXPECT_EQ((*target->ParsedWeaponData)[0], weapon);
    // Clean leaves an empty weapon list in place instead of no list, so code that reads it
    // afterwards still finds one.
    target->Clean();
    ASSERT_TRUE(target->ParsedWeaponData.has_value());
    EXPECT_TRUE(target->ParsedWeaponData->empty());
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

Ref<BaseVoxelMeshValueObject> Placed(const std::string& catalogId, int32_t x) {
    auto placed = New<BaseVoxelMeshValueObject>();
    placed->CatalogId = catalogId;
    placed->GridX = x;
    return placed;
}

TEST(WorldRecord, ItemLimitsAreCheckedAgainstTheDecodedPlacedItems) {
    Value items = Value::MakeMap();
    // A lamp may be placed twice, counted per item. Torch and candle share type 4 with a type
    // limit of 1, so one of each already breaks it, although neither appears twice.
    items.set("lamp", Value::MakeMap({{"Id", "lamp"}, {"UniqueId", 1}, {"Type", 3}, {"Limit", 2}}));
    items.set("torch", Value::MakeMap({{"Id", "torch"}, {"UniqueId", 2}, {"Type", 4}, {"TypeLimit", 1}}));
    items.set("candle", Value::MakeMap({{"Id", "candle"}, {"UniqueId", 3}, {"Type", 4}, {"TypeLimit", 1}}));
    CatalogsModel::pWorldItemsCatalog->LoadFromObject(items, std::nullopt);
    struct LimitCase {
        std::vector<std::string> placed;
        bool broken;
    };
    // Two lamps are just within the limit and three are over it. An item missing from the catalog
    // isn't counted against any limit, so the torch beside it stays alone in its type.
    for (const LimitCase& row : {LimitCase{{"lamp", "lamp"}, false}, LimitCase{{"lamp", "lamp", "lamp"}, true},
                                 LimitCase{{"torch", "candle"}, true}, LimitCase{{"torch", "unknown"}, false}}) {
        MeshParser::Records records;
        for (const std::string& id : row.placed) {
            // The number of records so far serves as x, which gives each item a grid cell of its
            // own: 0, 1, 2.
            records.push_back(Placed(id, static_cast<int32_t>(records.size())));
        }
        auto world = New<UserArenaValueObject>();
        world->MeshesData = MeshParser::ExportRecords(records);
        world->MeshesDataVersion = MeshParser::CURRENT_VERSION;
        // The limit check itself decodes the stored bytes and leaves the result in
        // ParsedMeshesData. The size is therefore read after it, and it includes the unknown item.
        EXPECT_EQ(world->HasBrokenWorldItemsLimits(), row.broken) << row.placed.size() << " " << row.placed.front();
        EXPECT_EQ(world->ParsedMeshesData->size(), row.placed.size());
    }
}

TEST(RobotRecord, ChunkColoursAreDecodedOnceUntilCleaned) {
    auto robot = New<UserVehicleValueObject>();
    robot->ChunkData = Bytes{1, 2, 3};
    robot->ChunkDataVersion = 5;
    robot->ParseColorData();
    EXPECT_FALSE(robot->ParsedColorData) << "a version this client does not read gives none";
    // Colours are planted by hand, since the bytes above can't be decoded. If the next parse
    // didn't stop at colours already present, it would drop or replace this object.
    robot->ParsedColorData = New<ChunkColorData>();
    const Ref<ChunkColorData> decoded = robot->ParsedColorData;
    robot->ParseColorData();
    EXPECT_EQ(robot->ParsedColorData, decoded);
    const auto copy = As<UserVehicleValueObject>(robot->Clone());
    EXPECT_TRUE(copy->ParsedColorData);
    // The clone gets its own colour object, so cleaning the original below doesn't take the
    // clone's colours away.
    EXPECT_NE(copy->ParsedColorData, decoded);
    robot->CleanParsedColorData();
    EXPECT_FALSE(robot->ParsedColorData);
}

TEST(PrefabRecord, ANewPaintingStartsWithAnEmptyCompositionAndCopiesOwnTheirs) {
    auto painting = New<UserBlockPaintingValueObject>();
    painting->CreateFrom(5, nullptr, 1);
    ASSERT_TRUE(painting->PrefabVoxelComposition);
    EXPECT_EQ(painting->OwnerId, 5);
    EXPECT_EQ(painting->ContentId, -1);
    // Clone builds a second composition, while CopyFrom makes the target point to the same one, so
    // drawing on the shared painting would also change its source.
    const auto copy = As<UserBlockPaintingValueObject>(painting->Clone());
    EXPECT_TRUE(copy->PrefabVoxelComposition);
    EXPECT_NE(copy->PrefabVoxelComposition, painting->PrefabVoxelComposition);
    auto shared = New<UserBlockPaintingValueObject>();
    shared->CopyFrom(*painting);
    EXPECT_EQ(shared->PrefabVoxelComposition, painting->PrefabVoxelComposition);

    auto readyMade = New<UserPrefabValueObject>();
    readyMade->IsGameContent = true;
    readyMade->GameContentViewId = "rock";
    // The preview id is a fixed prefix followed by the view id. A clone of ready-made content is
    // no longer marked as game content.
    EXPECT_EQ(readyMade->GetPreviewViewId(), "world.prefab.preview.rock");
    EXPECT_FALSE(As<UserPrefabValueObject>(readyMade->Clone())->IsGameContent);
}

}  // namespace
}  // namespace tl
