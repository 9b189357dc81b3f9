/*
 * Checks how the body and weapon catalogues work with the skin catalogues tied to them: which skin
 * stands for a part, what a part takes from its default skin, and what survives a reload.
 * Hand-built records go into the static catalogues on CatalogsModel and are read back by id,
 * unique id, bundle or recipe; one test loads a single weapon skin directly instead. Skins name
 * their part through ParentUniqueId, so parts are loaded before skins. Because the catalogues
 * outlive a test, those that use them load the data they need rather than rely on what an earlier
 * test left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "client/config/WeaponOffsetConfig.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"

namespace tl {
namespace {

using test::CatalogObject;

// The catalogue may already hold data from an earlier test, so the refresh mark comes before the
// load. The version is "1" on every call and so does not tell one load from the next.
void ReloadRobotCatalog(ILoadeableCatalog& catalog, const Value& object) {
    catalog.MarkToRefresh();
    catalog.LoadFromObject(object, "1");
}

// Skins with the same parent share a BundleId: parent 1 gives "bundle_1", the id used by the
// bundle lookups below. The parent must be the UniqueId of a loaded part, otherwise the skin does
// not reach the catalogue, as the orphan record shows.
Value RobotSkin(const char* id, int32_t uniqueId, int32_t parent, const char* viewId, bool isDefault,
                std::initializer_list<std::pair<std::string, Value>> more = {}) {
    Value skin = CatalogObject({{"Id", id},
                                {"UniqueId", uniqueId},
                                {"BundleId", std::string("bundle_") + std::to_string(parent)},
                                {"ParentUniqueId", parent},
                                {"ViewId", viewId},
                                {"IsDefault", isDefault},
                                {"Purchasable", true}});
    // Extra fields are set last, so an entry whose key is already present above takes the place of
    // the standard value.
    for (const auto& [key, value] : more) {
        skin.set(key, value);
    }
    return skin;
}

/// Two bodies (one the fallback part) with their skins, and a bundle of a body that does not exist.
class RobotPartsCatalogTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture and once more by hand in the reload test. Bodies go in
    // first because skins refer to them by unique id: 1 is body_a, 34 is body_34, and 99 belongs
    // to no body. body_bare gets no skins, so it covers a part without a default skin.
    void SetUp() override {
        ReloadRobotCatalog(
            *CatalogsModel::pVehicleBodyCatalog,
            CatalogObject({
                {"body_a", CatalogObject({{"Id", "body_a"},
                                          {"UniqueId", 1},
                                          {"ViewId", "own_view"},
                                          {"Name", "KT_BODY_A"},
                                          {"BuyCost", "soft:500"},
                                          {"Purchasable", true}})},
                {"body_34", CatalogObject({{"Id", "body_34"}, {"UniqueId", 34}})},
                {"body_bare", CatalogObject({{"Id", "body_bare"}, {"UniqueId", 777}, {"ViewId", "bare"}})},
            }));
        // Several values here drive edge cases further down: the empty ViewId of a_blank, the Tier
        // 7 of a_red, and two ActiveEffects entries that are not a kind and a value joined by a
        // single colon.
        ReloadRobotCatalog(
            *CatalogsModel::pBodySkinsCatalog,
            CatalogObject({
                {"a", Value::MakeList(
                          {RobotSkin("a_default", 10, 1, "a", true, {{"Tier", 2}, {"Type", 4}}),
                           RobotSkin("a_red", 11, 1, "a_red", false,
                                     {{"BuyCost", "soft:70"},
                                      {"Tier", 7},
                                      {"SoundGroupId", "hover"},
                                      {"ActiveEffects", Value::MakeList({"particle:dust", "trail:a:b", "sound"})}}),
                           RobotSkin("a_blank", 12, 1, "", false)})},
                {"classic", Value::MakeList({RobotSkin("classic_default", 40, 34, "classic", true)})},
                {"orphan", Value::MakeList({RobotSkin("orphan_default", 50, 99, "orphan", true)})},
            }));
    }
};

TEST_F(RobotPartsCatalogTest, TheSkinToShowFallsBackAsTheRobotRecordNeeds) {
    struct Case {
        const char* part;
        int32_t skinUniqueId;
        const char* expected;  // null for none
    };
    // For body_a, -1 asks for the default and the unknown 999 ends there too. Skin 12 exists but
    // has an empty ViewId, and that leads to the skin of body_34, not to a_default. body_bare has
    // no skins and gets null, so the fallback part does not stand in for a part without skins.
    const std::vector<Case> cases = {
        {"body_a", -1, "a_default"},       {"body_a", 11, "a_red"},           {"body_a", 999, "a_default"},
        {"body_a", 12, "classic_default"}, {"body_a", 40, "classic_default"}, {"body_bare", -1, nullptr},
        {"no_such_body", -1, nullptr},
    };
    for (const Case& c : cases) {
        const auto skin = CatalogsModel::pBodySkinsCatalog->GetSkinForItem(c.part, c.skinUniqueId);
        if (!c.expected) {
            // The part and the requested id are streamed into each check because the loop would
            // otherwise not show which case failed.
            EXPECT_EQ(skin, nullptr) << c.part << " " << c.skinUniqueId;
        } else {
            // A fatal check, since the next line dereferences the skin.
            ASSERT_NE(skin, nullptr) << c.part << " " << c.skinUniqueId;
            EXPECT_EQ(skin->Id, c.expected) << c.part << " " << c.skinUniqueId;
        }
    }
    // A skin of another part is accepted, and knows its own part.
    EXPECT_EQ(CatalogsModel::pBodySkinsCatalog->GetSkinForItem("body_a", 40)->ParentSkinneableItem->Id, "body_34");
    // Skin 50 names parent 99, which no loaded body has, so it is left out even of the unique id
    // lookup. The count that follows is three skins of body_a plus one of body_34; bundles are not
    // counted.
    EXPECT_EQ(CatalogsModel::pBodySkinsCatalog->GetByUniqueId(50), nullptr);
    EXPECT_EQ(CatalogsModel::pBodySkinsCatalog->valueObjects().size(), 4u);
}

TEST_F(RobotPartsCatalogTest, APartShowsItsDefaultSkinAndTheDefaultSkinCostsWhatThePartCosts) {
    // The record of body_a says "own_view", but its default skin has the view "a", and the skin
    // wins. Both preview ids are built from that same view, and the tier name comes from the Tier
    // 2 of a_default.
    const auto body = CatalogsModel::pVehicleBodyCatalog->GetValueObject("body_a");
    EXPECT_EQ(body->ViewId(), "a");
    EXPECT_EQ(body->Get3DPreviewViewId(), "body.a");
    EXPECT_EQ(body->GetPreviewViewId(true), "body.preview.a");
    EXPECT_EQ(body->GetTierName(), "KT_SKINS_TIER_02");
    // Without a default skin the part keeps the ViewId of its own record, and its tier name is
    // empty.
    const auto bare = CatalogsModel::pVehicleBodyCatalog->GetValueObject("body_bare");
    EXPECT_EQ(bare->ViewId(), "bare");
    EXPECT_EQ(bare->GetTierName(), "");

    const auto defaultSkin = CatalogsModel::pBodySkinsCatalog->GetValueObject("a_default");
    const auto red = CatalogsModel::pBodySkinsCatalog->GetValueObject("a_red");
    // a_default has no BuyCost in its record, so its price is the "soft:500" of body_a. a_red is
    // not a default skin and keeps its own 70.
    EXPECT_EQ(defaultSkin->BuyCost(), body->BuyCost());
    EXPECT_EQ(red->BuyCost()->GetValue("soft"), 70);
    // GetValueObject answers a bundle id with the default skin of the bundle, not with the bundle
    // object; GetBaseValueObject, used further down, returns the bundle itself.
    EXPECT_EQ(CatalogsModel::pBodySkinsCatalog->GetValueObject("bundle_1"), defaultSkin);
    // a_red is loaded with Tier 7, yet the name ends in 00, so the tier number is not simply
    // formatted into the key.
    EXPECT_EQ(red->GetTierName(), "KT_SKINS_TIER_00");
    EXPECT_EQ(red->GetLightColor(), 0x31ACE6u);
}

TEST_F(RobotPartsCatalogTest, ABodySkinReadsItsSoundsAndOnlyWellFormedTrailEffects) {
    const auto red = As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetValueObject("a_red"));
    ASSERT_NE(red, nullptr);
    // The SoundGroupId "hover" appears twice in each path, once as the folder and once as the
    // prefix of the sound name.
    EXPECT_EQ(red->pMoveForwardLoopSoundConfig->pPath, "sound.vehicle.hover.hover_move");
    EXPECT_EQ(red->pMoveSideSoundEnterConfig->pPath, "sound.vehicle.hover.hover_enter_side_move");
    EXPECT_EQ(red->pLandSoundConfig->pPriority, 2);
    // Of the three effects only "particle:dust" splits into exactly two parts. "trail:a:b" has
    // three and "sound" has one, so they fill no field, and they do not spoil the valid entry
    // beside them. That one entry is enough for HasTrailEffects.
    EXPECT_EQ(red->TrailParticleViewId, "dust");
    EXPECT_EQ(red->TrailMeshViewId, "");
    EXPECT_EQ(red->TrailParticleSoundId, "");
    EXPECT_TRUE(red->HasTrailEffects());
    const auto plain =
        As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetValueObject("a_default"));
    EXPECT_FALSE(plain->HasTrailEffects());
    // a_default has no SoundGroupId, so its sound configs are not made; code that plays a jump
    // must expect null here.
    EXPECT_EQ(plain->pJumpSoundConfig, nullptr);
    EXPECT_EQ(plain->Type, 4);
}

// Holders of a body may keep it across a reload and see new values through it, as the price change
// from 500 to 900 shows. Holders of a skin may not: after a reload the same id gives a different
// object, so the old one has to be looked up again.
TEST_F(RobotPartsCatalogTest, AReloadUpdatesAPartInPlaceButMakesNewSkins) {
    const auto body = CatalogsModel::pVehicleBodyCatalog->GetValueObject("body_a");
    const auto skin = CatalogsModel::pBodySkinsCatalog->GetValueObject("a_red");
    ReloadRobotCatalog(
        *CatalogsModel::pVehicleBodyCatalog,
        CatalogObject({{"body_a", CatalogObject({{"Id", "body_a"}, {"UniqueId", 1}, {"BuyCost", "soft:900"}})}}));
    EXPECT_EQ(CatalogsModel::pVehicleBodyCatalog->GetValueObject("body_a"), body);
    EXPECT_EQ(body->BuyCost()->GetValue("soft"), 900);
    // A body missing from the new data stays reachable by unique id only.
    EXPECT_EQ(CatalogsModel::pVehicleBodyCatalog->GetValueObject("body_34"), nullptr);
    // body_34 was absent from the second load, so its id finds nothing, while unique id 34 still
    // finds the object from the first load.
    EXPECT_NE(CatalogsModel::pVehicleBodyCatalog->GetByUniqueId(34), nullptr);
    // Reloads bodies and skins with the same records as before, so a_red differs only in being
    // another object.
    SetUp();
    EXPECT_NE(CatalogsModel::pBodySkinsCatalog->GetValueObject("a_red"), skin);
}

TEST_F(RobotPartsCatalogTest, LookupsAcrossCataloguesShowAPartOrASkinBundleAsItsDefaultSkin) {
    const auto bundle = CatalogsModel::pBodySkinsCatalog->GetBaseValueObject("bundle_1");
    const auto defaultSkin = CatalogsModel::pBodySkinsCatalog->GetValueObject("a_default");
    ASSERT_NE(bundle, nullptr);
    // The bundle and its default skin must be different objects, or the next checks could not tell
    // which of the two a lookup returned.
    ASSERT_NE(bundle, defaultSkin);
    // By space the stored object itself; without a space the skin catalogue's own answer, the default skin.
    EXPECT_EQ(CatalogsModel::GetGameContentBy("bundle_1", &CatalogSpace::CATALOG_SPACE_BODYSKIN), bundle);
    EXPECT_EQ(CatalogsModel::GetGameContent("bundle_1"), defaultSkin);
    EXPECT_EQ(CatalogsModel::GetGameContent("a_red"), CatalogsModel::pBodySkinsCatalog->GetValueObject("a_red"));

    // A recipe that makes a robot part shows the part's default skin.
    const auto recipe = New<CraftingRecipeCatalogItemValueObject>();
    recipe->ContentId = "body_a";
    recipe->ContentCatalogSpace = &CatalogSpace::CATALOG_SPACE_BODY;
    EXPECT_EQ(CatalogsModel::GetGameContentByRecipe(recipe.get()), defaultSkin);
    // body_bare exists but has no default skin, and the answer is null rather than the body, so a
    // caller has to handle a recipe with nothing to show.
    recipe->ContentId = "body_bare";
    EXPECT_EQ(CatalogsModel::GetGameContentByRecipe(recipe.get()), nullptr);
}

// Ownership of the part decides first. classic_default is held but body_34 is not, so it is left
// out. a_default is not in the inventory, yet it is listed because body_a is owned, and it comes
// after the held a_red.
TEST_F(RobotPartsCatalogTest, TheOwnedSkinsAreTheHeldSkinsOfOwnedPartsThenTheirDefaults) {
    test::SignedInPlayer player;
    player.user->Inventory = New<InventoryModel>();
    player.user->Inventory->AddItem("body_a", 1, InventoryModel::TYPE_PERMANENT);
    player.user->Inventory->AddItem("a_red", 1, InventoryModel::TYPE_PERMANENT);
    player.user->Inventory->AddItem("classic_default", 1, InventoryModel::TYPE_PERMANENT);
    std::vector<std::string> ids;
    for (const auto& skin : CatalogsModel::pBodySkinsCatalog->GetOwnedSkins()) {
        ids.push_back(skin->Id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"a_red", "a_default"}));
}

// Loading overrides parts of the record: FireRate 250.7 is cut to 250, Rotate true becomes false,
// and a skin Placement of "all" becomes PLACEMENT_NO_FRONT_BACK. The targeting mode is absent from
// the record and comes out as aim.
TEST(RobotWeaponCatalogTest, WeaponsCutTheirNumbersAndNeverTurnAndTheirSkinsNeverUseFrontOrBack) {
    ReloadRobotCatalog(*CatalogsModel::pVehicleWeaponCatalog,
                       CatalogObject({{"weapon_a", CatalogObject({{"Id", "weapon_a"},
                                                                  {"UniqueId", 3},
                                                                  {"FireRate", 250.7},
                                                                  {"ReloadTime", 400},
                                                                  {"Rotate", true},
                                                                  {"Purchasable", true},
                                                                  {"Name", "KT_ZAPPER"}})}}));
    ReloadRobotCatalog(
        *CatalogsModel::pWeaponSkinsCatalog,
        CatalogObject(
            {{"a", Value::MakeList(
                       {RobotSkin("zap_default", 20, 3, "zap", true,
                                  {{"Placement", "all"}, {"BulletId", "bullet_zap"}, {"FloatingOffset", "u:0.5"}}),
                        RobotSkin("zap_blank", 21, 3, "", false)})}}));
    const auto weapon = CatalogsModel::pVehicleWeaponCatalog->GetValueObject("weapon_a");
    EXPECT_EQ(weapon->FireRate, 250);
    EXPECT_EQ(weapon->TargetingMode, VehicleWeaponCatalogItemValueObject::TARGETING_MODE_AIM);
    EXPECT_FALSE(weapon->Rotate);
    // The view comes from the default skin "zap", as it does for bodies; the weapon record has no
    // ViewId.
    EXPECT_EQ(weapon->Get3DPreviewViewId(), "weapon.zap");
    const auto skin =
        As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetValueObject("zap_default"));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Placement, BaseVoxelMeshCatalogItemValueObject::PLACEMENT_NO_FRONT_BACK);
    EXPECT_FALSE(skin->Rotate);
    EXPECT_EQ(skin->BulletId, "bullet_zap");
    // A FloatingOffset in the record is what makes the skin floating, and it also gives the skin
    // an offset config.
    EXPECT_TRUE(skin->Floating);
    ASSERT_NE(skin->OffsetConfig(), nullptr);
    // The weapon skins have no fallback part: a skin without a model shows nothing.
    EXPECT_EQ(CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem("weapon_a", 21), nullptr);
    // A name search finds a weapon through its skins once.
    test::SignedInPlayer player;
    // The lower-case "kt_zap" matches the name KT_ZAPPER, so case is ignored and part of the name
    // is enough. The weapon has two skins but must be listed once.
    const auto& found = CatalogsModel::pVehicleWeaponCatalog->SearchFor("kt_zap");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front(), weapon);
}

// Loads one skin without a catalogue and checks its placement on each face value. Even with Rotate
// true in the record, each face holds a single composition with no rotation.
TEST(RobotWeaponCatalogTest, AFloatingWeaponSitsOutByItsOffsetsOnEachFaceWithOneOrientationAFace) {
    auto weapon = New<WeaponSkinCatalogItemValueObject>();
    weapon->LoadFromObject(CatalogObject(
        {{"Id", "hover_gun"}, {"Layout", "w:1|d:1|[[1]]"}, {"FloatingOffset", "u:0.5"}, {"Rotate", true}}));
    ASSERT_TRUE(weapon->Floating);
    const auto data = weapon->OrientationData();
    ASSERT_NE(data, nullptr);
    struct Case {
        int32_t face;
        double x, y, z;
        bool mirrored;
    };
    // Only the up offset is given: the top face and face 0 are raised by it, the others sit at the base deltas.
    const Case cases[] = {{0, 0.5, 1, 0.5, false},  {32, 0.5, 1, 0.5, false},  {64, 0.5, 0.5, 0.5, false},
                          {2, 0.5, 0.5, 0.5, true}, {4, 0.5, 0.5, 0.5, false}, {16, 0.5, 0.5, 0.5, false},
                          {8, 0.5, 0.5, 0.5, false}};
    for (const Case& c : cases) {
        ASSERT_NE(data->GetCompositionsPerFace(c.face), nullptr) << c.face;
        EXPECT_EQ(data->GetCompositionsPerFace(c.face)->size(), 1u) << c.face;
        const auto composition = data->GetVoxelComposition(c.face, 0);
        // These values are exact in binary floating point, so the vectors can be compared without
        // a tolerance.
        EXPECT_EQ((std::vector<double>{composition->pOffsetX, composition->pOffsetY, composition->pOffsetZ}),
                  (std::vector<double>{c.x, c.y, c.z}))
            << c.face;
        EXPECT_EQ(composition->pFlippedX, c.mirrored) << c.face;
        EXPECT_EQ((std::vector<double>{composition->pRotX, composition->pRotY, composition->pRotZ}),
                  (std::vector<double>{0, 0, 0}))
            << c.face;
    }
    // The default orientation is separate from the composition index: face 16 has one composition,
    // at index 0, and still reports 2.
    EXPECT_EQ(data->GetDefaultOrientation(16), 2);
}

// Two skins of one part may both carry IsDefault. The last one in the list wins, and both the
// direct lookup and the request with -1 must agree on it.
TEST(RobotWeaponCatalogTest, OfTwoSkinsMarkedDefaultTheLaterIsTheDefaultSkin) {
    ReloadRobotCatalog(*CatalogsModel::pVehicleWeaponCatalog,
                       CatalogObject({{"weapon_b", CatalogObject({{"Id", "weapon_b"}, {"UniqueId", 5}})}}));
    ReloadRobotCatalog(*CatalogsModel::pWeaponSkinsCatalog,
                       CatalogObject({{"b", Value::MakeList({RobotSkin("b_first", 30, 5, "first", true),
                                                             RobotSkin("b_second", 31, 5, "second", true)})}}));
    const auto weapon = CatalogsModel::pVehicleWeaponCatalog->GetValueObject("weapon_b");
    EXPECT_EQ(CatalogsModel::pWeaponSkinsCatalog->GetDefaultSkin(*weapon)->Id, "b_second");
    EXPECT_EQ(CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem("weapon_b", -1)->Id, "b_second");
}

}  // namespace
}  // namespace tl
