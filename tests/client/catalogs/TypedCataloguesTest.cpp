/*
 * Checks the catalogues that turn loaded records into typed objects: categories, game modes,
 * cameras, colours, mesh animations, particles, prefabs and vehicle templates. Each test makes its
 * own catalogue, so no state passes between tests and their order does not matter. The recurring
 * questions are what an absent field becomes as opposed to a zero or empty one, how numbers are
 * cut, in which order items come out, and whether a failed lookup gives null or an empty list.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "CatalogTestSupport.h"
#include "base/ByteArray.h"
#include "base/Zlib.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/ColorPickerCatalogItemCollection.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/online/catalogs/ParticlesCatalogItemCollection.h"
#include "client/online/catalogs/PrefabsCatalogItemCollection.h"
#include "client/online/catalogs/VehicleTemplatesItemCollection.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ColorPickerGroupValueObject.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/MeshAnimationCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

using test::CatalogObject;

// A fresh catalogue needs no refresh mark before its first load. The template test below, which
// loads a second time, marks the catalogue and passes a new version.
template <class Catalog>
Ref<Catalog> Loaded(const Value& object) {
    auto catalog = New<Catalog>();
    catalog->LoadFromObject(object, "1");
    return catalog;
}

// The shop orders 10, 2 and 1 arrive unsorted and must come out as 1, 2, 10; sorted as text, 10
// would come before 2. A category may sit under several owners, as "ten" does under A and B.
TEST(CategoryCatalogTest, OwnerListsAreInNumericShopOrderAndMissingOwnersAreNone) {
    auto categories = Loaded<CategoryCatalogItemCollection>(CatalogObject({
        {"ten", CatalogObject({{"Id", "ten"}, {"ShopOrder", 10}, {"Owners", Value::MakeList({"A", "B"})}})},
        {"two", CatalogObject({{"Id", "two"}, {"ShopOrder", 2}, {"Owners", Value::MakeList({"A"})}})},
        {"one",
         CatalogObject({{"Id", "one"}, {"ShopOrder", 1}, {"Owners", Value::MakeList({"A"})}, {"BackgroundColor", 0}})},
        {"loose", CatalogObject({{"Id", "loose"}, {"ShopOrder", 5}})},
    }));
    std::vector<std::string> underA;
    for (const auto& category : *categories->GetCategoriesByOwner("A")) {
        underA.push_back(category->Id);
    }
    EXPECT_EQ(underA, (std::vector<std::string>{"one", "two", "ten"}));
    EXPECT_EQ(categories->GetCategoriesByOwner("B")->size(), 1u);
    // An unknown owner gives null, not an empty list, so callers must check before they iterate.
    // "loose" has no owners and is reachable only through the full list or its id.
    EXPECT_EQ(categories->GetCategoriesByOwner("nobody"), nullptr);
    EXPECT_EQ(categories->valueObjects().size(), 4u);
    // A colour of 0 is a real value and is kept; only an absent BackgroundColor becomes white.
    EXPECT_EQ(categories->GetValueObject("one")->BackgroundColor, 0u);
    EXPECT_EQ(categories->GetValueObject("two")->BackgroundColor, 0xFFFFFFu);
    // The list starts with one entry to show that GetItemsByIds appends. It keeps the order of the
    // requested ids and skips the missing one without leaving a null.
    CategoryCatalogItemCollection::CategoryList out = {categories->GetValueObject("loose")};
    categories->GetItemsByIds({"ten", "missing", "one"}, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1]->Id, "ten");
    EXPECT_EQ(out[2]->Id, "one");
}

TEST(GameModeCatalogTest, ModesAreKnownByTheirNumericId) {
    auto modes = Loaded<GameModesCatalogItemCollection>(CatalogObject({
        {"parkour", CatalogObject({{"Id", "4"}, {"UniqueId", 99}, {"ArenaSoundPath", "battle_01"}, {"ShopOrder", 2}})},
        {"lobby", CatalogObject({{"Id", "1"}, {"ShopOrder", 1}})},
    }));
    ASSERT_NE(modes->GetValueObject(4), nullptr);
    // The Id text "4" becomes the unique id and replaces the 99 of the record, so 99 finds
    // nothing.
    EXPECT_EQ(modes->GetValueObject(4)->UniqueId, 4);
    EXPECT_EQ(modes->GetValueObject(4)->ArenaSoundPath, "music.battle_01");
    // The "music." prefix is added only to a path that is present; a mode without one keeps an
    // empty string instead of a bare prefix.
    EXPECT_EQ(modes->GetValueObject(1)->ArenaSoundPath, "");
    // An absent delay is NaN, which does not compare equal even to itself, so code must test it
    // with isnan.
    EXPECT_TRUE(std::isnan(modes->GetValueObject(1)->MovementUpdateDelay));
    EXPECT_EQ(modes->valueObjects().front()->UniqueId, 1);
    EXPECT_EQ(modes->GetValueObject(99), nullptr);
    for (int32_t mode : {3, 4, 5, 7, 8, 9, 10}) {
        EXPECT_TRUE(GameModeCatalogItemValueObject::IsGameRelated(mode)) << mode;
    }
    for (int32_t mode : {-1, 1, 2, 6}) {
        EXPECT_FALSE(GameModeCatalogItemValueObject::IsGameRelated(mode)) << mode;
    }
    // Modes 4 and 8 are both game related, yet they are not equal, while 7 counts as 4. IsEqual is
    // therefore narrower than IsGameRelated.
    EXPECT_TRUE(GameModeCatalogItemValueObject::IsEqual(7, 4));
    EXPECT_FALSE(GameModeCatalogItemValueObject::IsEqual(4, 8));
}

TEST(CameraCatalogTest, WholeNumbersAreCutAndSnapshotsFollowKindAndLayout) {
    auto cameras = Loaded<CameraCatalogItemCollection>(CatalogObject({
        {"arena_snapshot_camera_layout_02",
         CatalogObject({{"Id", "arena_snapshot_camera_layout_02"}, {"FieldOfView", 45.9}, {"Near", 0.5}})},
        {"robot_part_snapshot_camera_layout_02", CatalogObject({{"Id", "robot_part_snapshot_camera_layout_02"}})},
        {"vehicle_snapshot_camera_layout_01", CatalogObject({{"Id", "vehicle_snapshot_camera_layout_01"}})},
    }));
    const auto preset = cameras->GetValueObject("arena_snapshot_camera_layout_02");
    // Numbers are cut, not rounded: 45.9 gives 45 and 0.5 gives 0. The zoom distance is absent
    // from the record and stays NaN.
    EXPECT_EQ(preset->pFieldOfView, 45);
    EXPECT_EQ(preset->pNear, 0);
    EXPECT_TRUE(std::isnan(preset->pZoomMaxDistance));
    // The preset depends on the kind of content as well as its layout. A world with
    // world_layout_06 gets the arena preset, but a photo with the same layout gets none, and a
    // world with world_layout_08 gets null.
    auto world = New<UserArenaValueObject>();
    world->LayoutId = "world_layout_06";
    EXPECT_EQ(cameras->GetAutomaticSnapshotCameraConfig(world.get()), preset);
    world->LayoutId = "world_layout_08";
    EXPECT_EQ(cameras->GetAutomaticSnapshotCameraConfig(world.get()), nullptr);
    auto part = New<UserPrefabValueObject>();
    part->LayoutId = "prefab_layout_05";
    EXPECT_NE(cameras->GetAutomaticSnapshotCameraConfig(part.get()), nullptr);
    auto photo = New<UserPhotoValueObject>();
    photo->LayoutId = "world_layout_06";
    EXPECT_EQ(cameras->GetAutomaticSnapshotCameraConfig(photo.get()), nullptr);
    // The vehicle is given no layout here and still finds a preset.
    EXPECT_NE(cameras->GetAutomaticSnapshotCameraConfig(New<UserVehicleValueObject>().get()), nullptr);
}

TEST(CameraCatalogTest, SetupPlacesTheCameraAndAimsItAtThePresetsPoint) {
    auto cameras = Loaded<CameraCatalogItemCollection>(CatalogObject({
        {"editor", CatalogObject({{"Id", "editor"},
                                  {"StartX", 0},
                                  {"StartY", 100},
                                  {"StartZ", -100},
                                  {"LookX", 0},
                                  {"LookY", 0},
                                  {"LookZ", 0},
                                  {"FieldOfView", 60},
                                  {"Near", 2},
                                  {"Far", 3000}})},
    }));
    auto camera = New<CustomCamera3D>();
    const std::string initialName = camera->name;
    // An unknown preset leaves the camera as it was; the name serves as the sign, since a
    // successful setup changes it to the preset id.
    cameras->SetupCamera(camera.get(), "missing");
    EXPECT_EQ(camera->name, initialName);
    cameras->SetupCamera(camera.get(), "editor");
    EXPECT_EQ(camera->name, "editor");
    EXPECT_EQ(camera->fieldOfView(), 60);
    EXPECT_EQ(camera->nearClip(), 2);
    EXPECT_EQ(camera->farClip(), 3000);
    EXPECT_NEAR(camera->y(), 100, 1e-9);
    EXPECT_NEAR(camera->z(), -100, 1e-9);
    Vec3 rotation;
    camera->getRotation(rotation);
    // From (0, 100, -100) to the origin the camera drops 100 over a distance of 100, which is a
    // pitch of 45 degrees. The sign is left open by the absolute value. Both points have x = 0, so
    // there is no turn about y.
    EXPECT_NEAR(std::abs(rotation.x), 45, 1e-6);
    EXPECT_NEAR(rotation.y, 0, 1e-6);
    // A null camera must be accepted without a crash; there is no result to check.
    cameras->SetupCamera(nullptr, "editor");
}

TEST(ColorPickerCatalogTest, OnlyExactPaletteColoursAreLegal) {
    // The palette is part of the catalogue itself, so it is usable without a load.
    auto palette = New<ColorPickerCatalogItemCollection>();
    EXPECT_EQ(palette->LegalizeColor(0x29CC3C), 0x29CC3Cu);
    EXPECT_EQ(palette->LegalizeColor(0x000080), 0xFFFFFFu);
    // The high byte is not stripped: 0xFF000000 would otherwise be black, which is legal, but it
    // is turned into white. Plain 0 is kept and does not mean "no colour".
    EXPECT_EQ(palette->LegalizeColor(0xFF000000), 0xFFFFFFu);
    EXPECT_EQ(palette->LegalizeColor(0x000000), 0u);
    std::vector<uint32_t> colors = {0xFF0000, 0x808080};
    // The vector is corrected in place, and false reports that at least one colour was replaced.
    // An empty vector has nothing to replace and gives true.
    EXPECT_FALSE(palette->LegalizeColorVector(colors));
    EXPECT_EQ(colors, (std::vector<uint32_t>{0xFF0000, 0xFFFFFF}));
    std::vector<uint32_t> none;
    EXPECT_TRUE(palette->LegalizeColorVector(none));
    EXPECT_EQ(palette->GetGroupByColor(0xFF0000)->ShopOrder, 1);
    EXPECT_EQ(palette->GetGroupByColor(0xFFFF00)->ShopOrder, 2);
    EXPECT_EQ(palette->GetGroupByColor(0x808080), nullptr);
    std::set<uint32_t> all;
    for (const auto& group : palette->valueObjects()) {
        // A main colour must be one of the colours of its own group, or it would be a colour that
        // is offered but not legal.
        EXPECT_NE(std::find(group->Colors.begin(), group->Colors.end(), group->MainColor), group->Colors.end());
        all.insert(group->Colors.begin(), group->Colors.end());
    }
    // The set drops repeats, so this counts distinct colours over all groups.
    EXPECT_EQ(all.size(), 144u);
    // The draw is random, so many draws are checked against the full palette instead of one
    // against a fixed result.
    for (int draw = 0; draw < 500; ++draw) {
        EXPECT_TRUE(all.contains(palette->RandomColor()));
    }
}

TEST(MeshAnimationCatalogTest, ClipsCountSixtyFramesASecondAndAreFoundByWholeName) {
    // Leaves FrameRate out of the record when no rate is passed, so the default is tested against
    // an absent field rather than a null one.
    auto clip = [](std::string name, int32_t end, Value frameRate = Value()) {
        Value object = CatalogObject({{"Name", name}, {"Start", 0}, {"End", end}});
        if (!frameRate.isNull()) {
            object.set("FrameRate", frameRate);
        }
        return object;
    };
    auto clips = Loaded<MeshAnimationCatalogItemCollection>(CatalogObject({
        {"tank", Value::MakeList({clip("fire_1", 45), clip("fire_2", 10), clip("idle", 45, 30)})},
        {"empty", Value::MakeList()},
    }));
    // Duration is in milliseconds at 60 frames a second: 45 frames give 45 * 1000 / 60 = 750, and
    // 10 frames give 166.67, cut to 166. "idle" states 30 frames a second, which its label keeps,
    // but its duration is still 750 and not 1500.
    EXPECT_EQ(clips->GetAnimationFor("tank", "fire_1")->Duration, 750);
    EXPECT_EQ(clips->GetAnimationFor("tank", "fire_2")->Duration, 166);
    EXPECT_EQ(clips->GetAnimationFor("tank", "idle")->Duration, 750);
    EXPECT_EQ(clips->GetAnimationFor("tank", "idle")->Label.frameRate, 30);
    EXPECT_EQ(clips->GetAnimationFor("tank", "fire_1")->Label.frameRate, 60);
    // One clip is found only by its full name, while the amount counts fire_1 and fire_2 under
    // "fire".
    EXPECT_EQ(clips->GetAnimationFor("tank", "fire"), nullptr);
    EXPECT_EQ(clips->GetAnimationsAmountFor("tank", "fire"), 2);
    EXPECT_EQ(clips->GetAnimationsAmountFor("nobody", "fire"), 0);
    // A known model without clips has an empty list; an unknown model has null.
    ASSERT_NE(clips->GetAnimationsFor("empty"), nullptr);
    EXPECT_TRUE(clips->GetAnimationsFor("empty")->empty());
    EXPECT_EQ(clips->GetAnimationsFor("nobody"), nullptr);
}

TEST(ParticlesCatalogTest, BoundsDefaultTo64OnlyWhenAbsent) {
    auto effects = Loaded<ParticlesCatalogItemCollection>(
        CatalogObject({{"spark", CatalogObject({{"Id", "spark"}})},
                       {"flat", CatalogObject({{"Id", "flat"}, {"Bounds", 0}, {"AreaType", ""}})}}));
    // The default of 64 replaces an absent Bounds only, so an explicit 0 must not be taken as
    // missing.
    EXPECT_EQ(effects->GetValueObject("spark")->Bounds, 64);
    EXPECT_EQ(effects->GetValueObject("flat")->Bounds, 0);
    EXPECT_EQ(effects->GetValueObject("flat")->AreaType, "");
}

TEST(PrefabsCatalogTest, PrefabsAreOrderedByShopOrderAndFoundByContentIdAndTags) {
    auto prefabs = Loaded<PrefabsCatalogItemCollection>(CatalogObject({
        {"tree", CatalogObject({{"Id", "tree"}, {"ShopOrder", 5}, {"Tags", "nature;big"}})},
        {"rock", CatalogObject({{"Id", "rock"}, {"ShopOrder", 1}, {"Tags", "nature"}})},
        {"lamp", CatalogObject({{"Id", "lamp"}, {"ShopOrder", 3}})},
    }));
    std::vector<std::string> order;
    for (const auto& prefab : prefabs->valueObjects()) {
        order.push_back(prefab->GameContentId);
        EXPECT_TRUE(prefab->IsGameContent);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"rock", "lamp", "tree"}));
    // Prefabs get negative unique ids, here -9998 for "rock", and the plain number 1 finds
    // nothing.
    EXPECT_EQ(prefabs->GetPrefabByUniqueId(-9999 + 1)->GameContentId, "rock");
    EXPECT_EQ(prefabs->GetPrefabByUniqueId(1), nullptr);
    EXPECT_FALSE(prefabs->GetByTags({}).has_value());
    // The tag text is split at the semicolon, and one shared tag is enough: "rock" has only
    // "nature" and still counts. "tree" matches both tags but appears once, which makes two. An
    // empty request gives no value at all rather than an empty list.
    EXPECT_EQ(prefabs->GetByTags({"nature", "big"})->size(), 2u);
}

// Builds the stored form by hand: the colour count, then the colours, compressed with zlib and
// written as hexadecimal after "0x".
TEST(VehicleTemplatesCatalogTest, WeaponColoursDecodeFromTheirHexadecimalZlibForm) {
    ByteArray plain;
    plain.writeInt(2);
    plain.writeUnsignedInt(0xFF8800);
    plain.writeUnsignedInt(0x0044CC);
    std::string text = "0x";
    for (uint8_t byte : ZlibDeflate(plain.bytes())) {
        // Two digits with a leading zero for every byte, or bytes below 16 would shift all the
        // digits after them.
        text += fmt::format("{:02X}", byte);
    }
    EXPECT_EQ(VehicleTemplatesItemCollection::DecodeWeaponColors(text), (std::vector<uint32_t>{0xFF8800, 0x0044CC}));
    EXPECT_EQ(VehicleTemplatesItemCollection::DecodeWeaponColors(""), std::nullopt);
    auto templates = Loaded<VehicleTemplatesItemCollection>(CatalogObject(
        {{"starter", CatalogObject({{"Id", "Starter"}, {"bodyCatalogId", "body_wheels"}, {"weaponColors", text}})},
         {"runner", CatalogObject({{"Id", "Runner"}, {"bodyCatalogId", "body_legs"}})}}));
    const auto& robots = templates->valueObjects();
    ASSERT_EQ(robots.size(), 2u);
    // The name comes from the Id "Starter", not from the record key "starter". The layout, passive
    // skills and chassis colours are absent and take defaults, the last being a single white.
    EXPECT_EQ(robots[0]->ContentName, "Starter");
    EXPECT_EQ(robots[0]->LayoutId, "vehicle_layout_01");
    EXPECT_EQ(robots[0]->WeaponColors()->size(), 2u);
    EXPECT_EQ(robots[0]->ParsedPassiveSkills, robots[1]->ParsedPassiveSkills);
    EXPECT_EQ(*robots[1]->ChassisColors(), std::vector<uint32_t>{0xFFFFFF});
    // Decoded once a load: a second read leaves what the records hold, the next load decodes its own records.
    robots[0]->setWeaponColors(std::nullopt);
    EXPECT_FALSE(templates->valueObjects()[0]->WeaponColors().has_value());
    templates->MarkToRefresh();
    templates->LoadFromObject(CatalogObject({{"starter", CatalogObject({{"Id", "Starter"}, {"weaponColors", text}})}}),
                              "2");
    // The list is read from the catalogue again, because the earlier reference belongs to the load
    // before this one.
    ASSERT_EQ(templates->valueObjects().size(), 1u);
    EXPECT_EQ(templates->valueObjects()[0]->WeaponColors()->size(), 2u);
}

// Pairs a list written by MeshParser, read back at version 2, with three bytes that do not parse
// and a template with no weapon data. The last two both give an empty list.
TEST(VehicleTemplatesCatalogTest, WeaponListsDecodeAtTheirVersionAndAListThatDoesNotReadGivesNoWeapons) {
    auto cannon = New<BaseVoxelMeshValueObject>();
    cannon->CatalogId = "weapon_cannon";
    cannon->GridX = 3;
    const Bytes weapons = MeshParser::ExportRecords({cannon});
    auto templates = Loaded<VehicleTemplatesItemCollection>(CatalogObject({
        {"armed", CatalogObject({{"Id", "Armed"}, {"weaponData", Value(weapons)}, {"weaponDataVersion", 2}})},
        {"broken", CatalogObject({{"Id", "Broken"}, {"weaponData", Value(Bytes{1, 2, 3})}, {"weaponDataVersion", 2}})},
        {"bare", CatalogObject({{"Id", "Bare"}})},
    }));
    const auto& robots = templates->valueObjects();
    ASSERT_EQ(robots.size(), 3u);
    for (const auto& robot : robots) {
        // The parsed list is present for every template, even after a failed read, so callers can
        // iterate without a null check.
        ASSERT_TRUE(robot->ParsedWeaponData) << robot->ContentName;
        if (robot->ContentName == "Armed") {
            ASSERT_EQ(robot->ParsedWeaponData->size(), 1u);
            EXPECT_EQ((*robot->ParsedWeaponData)[0]->CatalogId, "weapon_cannon");
            EXPECT_EQ((*robot->ParsedWeaponData)[0]->GridX, 3);
        } else {
            EXPECT_TRUE(robot->ParsedWeaponData->empty()) << robot->ContentName;
        }
    }
}

}  // namespace
}  // namespace tl
