/*
 * Checks how the catalogues for editor tools, passive skills, bullets and social items turn raw
 * records into the values that gameplay code reads. Each test loads a catalogue of its own from a
 * few hand-written records and then queries the collection or the item objects in it. Many records
 * are incomplete or carry unknown words on purpose, to pin down the fallback values. The last test
 * also loads a second time and shows that items are updated in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using test::CatalogObject;

// Each call makes a separate catalogue, so the tests share no items and the first load needs no
// mark.
template <class Catalog>
Ref<Catalog> LoadedGameplayCatalog(const Value& object) {
    auto catalog = New<Catalog>();
    catalog->LoadFromObject(object, "1");
    return catalog;
}

TEST(EditorToolsCatalogTest, HotKeysBindOnlyWithBothLayoutsAndKnownCharacters) {
    // The four tools cover the ways a binding can fail: "add" has a usable key in both layouts,
    // "paint" loses its AZERTY key, "half" names one layout only, and "odd" loses its QWERTY key.
    auto tools = LoadedGameplayCatalog<GameEditorToolsCatalogItemCollection>(CatalogObject({
        {"add", CatalogObject({{"Id", "add"}, {"UniqueId", 0}, {"QwertyHotKey", "1"}, {"AzertyHotKey", "1"}})},
        {"paint", CatalogObject({{"Id", "paint"}, {"UniqueId", 2}, {"QwertyHotKey", "W"}, {"AzertyHotKey", "Z"}})},
        {"half", CatalogObject({{"Id", "half"}, {"UniqueId", 3}, {"QwertyHotKey", "E"}})},
        {"odd", CatalogObject({{"Id", "odd"}, {"UniqueId", 4}, {"QwertyHotKey", "P"}, {"AzertyHotKey", "Q"}})},
    }));
    const auto& qwerty = tools->GetQwertyHotKeyBinding();
    const auto& azerty = tools->GetAzertyHotKeyBinding();
    // The maps lead from key code to unique id. Since 0 is a real tool id, a missing binding has
    // to be detected with count or find, not by a value of 0.
    EXPECT_EQ(qwerty.at(49), 0);
    EXPECT_EQ(qwerty.at(87), 2);
    // Code 69 is "E": naming a key for one layout only binds nothing, not even in that layout.
    EXPECT_EQ(qwerty.count(69), 0u);
    EXPECT_EQ(qwerty.count('P'), 0u);
    // Once both keys are given, each layout is judged by itself: "P" is not accepted, but "Q"
    // still binds the same tool in the other layout.
    EXPECT_EQ(azerty.at('Q'), 4);
    EXPECT_EQ(azerty.count('Z'), 0u);
    EXPECT_FALSE(tools->GetValueObject("half")->HasHotKeyBinding());
    // Accepted characters give their character code, so "7" is 55. Others give -1, which is why
    // "8" cannot be bound.
    EXPECT_EQ(GameEditorToolsCatalogItemCollection::KeyCodeOf("8"), -1);
    EXPECT_EQ(GameEditorToolsCatalogItemCollection::KeyCodeOf("7"), 55);
}

TEST(EditorToolsCatalogTest, ToolsOutsideAnEditorAreOnlyThoseForAllEditors) {
    auto tools = LoadedGameplayCatalog<GameEditorToolsCatalogItemCollection>(CatalogObject({
        {"all",
         CatalogObject(
             {{"Id", "all"}, {"Purchasable", true}, {"AvailableEditors", "ALL"}, {"PreviewVideoArena", "all_arena"}})},
        {"arena", CatalogObject({{"Id", "arena"}, {"Purchasable", true}, {"AvailableEditors", "ARENA ONLY"}})},
        {"none", CatalogObject({{"Id", "none"}, {"Purchasable", true}})},
        {"coop", CatalogObject({{"Id", "coop"}, {"Purchasable", true}, {"AvailableEditors", "NO_COOP"}})},
    }));
    // The list starts with two tools that the call with a null scene does not pick itself, to show
    // that it appends to the caller's list and leaves the earlier entries in place.
    BaseCatalogItemCollection::ItemList held = {tools->GetValueObject("none"), tools->GetValueObject("arena")};
    tools->GetToolsByScene(nullptr, held);
    std::vector<std::string> ids;
    for (const auto& tool : held) {
        ids.push_back(tool->Id);
    }
    // "ALL" and "NO_COOP" are added without a scene; "ARENA ONLY" and a missing editor text are
    // not, so those two tools appear just once, from the starting list.
    EXPECT_EQ(ids, (std::vector<std::string>{"none", "arena", "all", "coop"}));
    // The record names an arena video, but with no editor open there is no preview to choose.
    EXPECT_EQ(tools->GetValueObject("all")->videoPreview(), "");
}

TEST(PassiveSkillsCatalogTest, ShieldTotalsDescriptionsAndTheEmptySlot) {
    auto skills = LoadedGameplayCatalog<VehiclePassiveSkillsCatalogItemCollection>(CatalogObject({
        {"small", CatalogObject({{"Id", "small"},
                                 {"UniqueId", 1},
                                 {"Property_1", "shield_amount"},
                                 {"Property_1_Value", 10},
                                 {"Property_2", "max_stacks"},
                                 {"Property_2_Value", 3}})},
        {"big",
         CatalogObject({{"Id", "big"}, {"UniqueId", 2}, {"Property_1", "shield_amount"}, {"Property_1_Value", 25}})},
        {"ring", CatalogObject({{"Id", "ring"},
                                {"UniqueId", 3},
                                {"Property_1", "min_distance"},
                                {"Property_1_Value", 40},
                                {"Description", "Ring of {0} and {0}"}})},
    }));
    // A shield counts once for each stack, and a skill without max_stacks counts once: 10 * 3 + 25
    // = 55.
    EXPECT_EQ(skills->GetMaximumShield(), 55);
    const auto ring = skills->GetValueObject("ring");
    // The distance is converted: the record says 40 and 2.5 comes back. The description then shows
    // it without the fraction, and only the first {0} is replaced.
    EXPECT_EQ(ring->GetPropertyAsNumber("min_distance"), 2.5);
    EXPECT_EQ(ring->GetFormattedDescription(), "Ring of 2 and {0}");
    EXPECT_FALSE(ring->IsEmptySlot());
    BaseCatalogItemCollection::ItemList slots;
    // The call appends an empty slot and returns the same list, so calls can be nested. Both
    // entries are one shared object, so a change made through one slot would show in the other.
    skills->GetNewSkillSlot(skills->GetNewSkillSlot(slots));
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0], slots[1]);
    EXPECT_TRUE(As<VehiclePassiveSkillCatalogItemValueObject>(slots[0])->IsEmptySlot());
    EXPECT_EQ(LoadedGameplayCatalog<VehiclePassiveSkillsCatalogItemCollection>(CatalogObject({}))->GetMaximumShield(),
              0);
}

TEST(BulletsCatalogTest, SoundsRotationOrdersAndSizesAreReadAsWeaponsExpect) {
    auto bullets = LoadedGameplayCatalog<BulletCatalogItemCollection>(CatalogObject({
        {"zap", CatalogObject({{"Id", "zap"},
                               {"ViewId", "zap"},
                               {"SoundGroupId", "laser"},
                               {"SoundQuantity", 3},
                               {"RotationOrder", "z_y_x"},
                               {"RotationX", 12.9},
                               {"MinSize", "nope"}})},
        {"plain",
         CatalogObject({{"Id", "plain"}, {"SoundGroupId", "pop"}, {"SoundQuantity", 1}, {"RotationOrder", "Y_X_Z"}})},
        {"mute", CatalogObject({{"Id", "mute"}})},
    }));
    const auto zap = bullets->GetValueObject("zap");
    ASSERT_EQ(zap->ShotSoundConfig.size(), 3u);
    // The first shot sound has no number and later ones carry their index, so the third of three
    // ends in "_2".
    EXPECT_EQ(zap->ShotSoundConfig[0]->pPath, "sound.weapon.laser.laser_shot");
    EXPECT_EQ(zap->ShotSoundConfig[2]->pPath, "sound.weapon.laser.laser_shot_2");
    EXPECT_EQ(zap->ReloadSoundConfig->pPath, "sound.weapon.laser.laser_reload");
    EXPECT_EQ(zap->ExplosionSoundConfig->pPath, "sound.weapon.laser.laser_collided");
    EXPECT_EQ(zap->ViewId(), "mesh.bullets.zap");
    // The text "z_y_x" is not recognised and falls back to X_Y_Z, without an error. "Y_X_Z" in the
    // next record is taken as written.
    EXPECT_EQ(zap->RotationOrder, BulletCatalogItemValueObject::ROTATION_ORDER_X_Y_Z);
    // The angle is cut to a whole number, and a size that is no number becomes 0.
    EXPECT_EQ(zap->RotationX, 12);
    EXPECT_EQ(zap->MinSize, 0);
    const auto plain = bullets->GetValueObject("plain");
    EXPECT_EQ(plain->ShotSoundConfig.size(), 1u);
    // With a single shot sound there is just one possible answer, so the result can be compared
    // directly.
    EXPECT_EQ(plain->GetShotSoundConfig(), plain->ShotSoundConfig.front());
    EXPECT_EQ(plain->RotationOrder, BulletCatalogItemValueObject::ROTATION_ORDER_Y_X_Z);
    const auto mute = bullets->GetValueObject("mute");
    // Without a sound group there is no shot sound, so callers must expect null.
    EXPECT_EQ(mute->GetShotSoundConfig(), nullptr);
    EXPECT_EQ(mute->ViewId(), "");
    // No record here gives a unique id, and 0 must not find one of them by accident.
    EXPECT_EQ(bullets->GetByUniqueId(0), nullptr);
}

TEST(BulletsCatalogTest, TheOrderOfTheSpinsChangesTheResult) {
    auto bullet = New<BulletCatalogItemValueObject>();
    // Quarter turns about two axes give clearly different results when swapped, which tiny angles
    // would hide. The first pivot uses the order that a new bullet starts with.
    bullet->RotationX = 90;
    bullet->RotationY = 90;
    auto first = New<Pivot3D>();
    auto second = New<Pivot3D>();
    bullet->ApplyRotationToMesh(*first, 1);
    bullet->RotationOrder = BulletCatalogItemValueObject::ROTATION_ORDER_Y_X_Z;
    bullet->ApplyRotationToMesh(*second, 1);
    Vec3 a;
    Vec3 b;
    first->getRotation(a);
    second->getRotation(b);
    // One differing component is enough. The tolerance keeps rounding noise from counting as a
    // difference.
    EXPECT_FALSE(std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.z - b.z) < 1e-6)
        << a.x << "," << a.y << "," << a.z;
}

TEST(SocialItemsCatalogTest, GameModesUsagesAndTextSignsAreReadAsTheBarExpects) {
    auto items = LoadedGameplayCatalog<ZozozaVadmCatalogItemCollection>(CatalogObject({
        {"sign", CatalogObject({{"Id", "sign"},
                                {"UniqueId", 1},
                                {"Type", 10},
                                {"GameModes", "5;9"},
                                {"DefaultColors", Value::MakeList({1, 2})},
                                {"UsageType", Value::MakeList({"place", "text", "odd"})},
                                {"Tags", "room_item"},
                                {"Duration", 30},
                                {"ActivateSound", true},
                                {"ViewId", "sign"},
                                {"Width", 1},
                                {"Height", 2},
                                {"Depth", 1}})},
        {"cake",
         CatalogObject(
             {{"Id", "cake"}, {"UniqueId", 2}, {"GameModes", "5,18"}, {"InteractionEffect", 7}, {"Tags", "party"}})},
        {"nowhere",
         CatalogObject({{"Id", "nowhere"}, {"UniqueId", 3}, {"ActivateSound", false}, {"Layout", "w:1|d:1|[[1]]"}})},
    }));
    const auto sign = items->GetValueObject("sign");
    // Game modes may be separated by semicolons, as here, or by commas, as in "cake".
    EXPECT_EQ(sign->GameModes, (std::vector<int32_t>{5, 9}));
    // The 1 and 2 in the record are not colours themselves; they are resolved to the two colours
    // expected here.
    EXPECT_EQ(*sign->DefaultColors(), (std::vector<uint32_t>{0xFFFFFF, 0x66AFE4}));
    // The unknown usage word "odd" is skipped and does not disturb the known ones beside it.
    EXPECT_TRUE(sign->UsageTypePlace && sign->UsageTypeTextInput);
    EXPECT_FALSE(sign->UsageTypeConfirmation);
    EXPECT_EQ(sign->Duration, 30);
    ASSERT_NE(sign->pActivatedSound, nullptr);
    EXPECT_EQ(sign->pActivatedSound->pPath, "sound.social_items.sign_activated");
    // The record asks for an activation sound only, so the interaction sound stays null.
    EXPECT_EQ(sign->pInteractionSound, nullptr);
    ASSERT_NE(sign->Layout(), nullptr);
    // The layout is built from the width, height and depth of the record.
    EXPECT_EQ(sign->Layout()->pHeight, 2);
    EXPECT_EQ(items->GetValueObject("cake")->GameModes, (std::vector<int32_t>{5, 18}));
    EXPECT_TRUE(items->GetValueObject("nowhere")->GameModes.empty());
    EXPECT_EQ(items->GetValueObject("nowhere")->pActivatedSound, nullptr);
    // Without sizes a social item has no layout, whatever layout text its record carries.
    EXPECT_EQ(items->GetValueObject("nowhere")->Layout(), nullptr);
    // Orientation data depends on the layout, so it is missing as well.
    EXPECT_EQ(items->GetValueObject("nowhere")->OrientationData(), nullptr);

    BaseCatalogItemCollection::ItemList inMode;
    // "sign" and "cake" list mode 5. "nowhere" lists no mode and is left out, so having no modes
    // does not mean fitting them all.
    EXPECT_EQ(items->GetItemsByGameMode(inMode, 5).size(), 2u);
    // "party" is the tag of "cake", whose modes are 5 and 18. Mode 9 belongs to "sign", which
    // lacks that tag, so tag and mode must meet in one item.
    EXPECT_TRUE(items->IsValidCombination({"party"}, 18));
    EXPECT_FALSE(items->IsValidCombination({"party"}, 9));
    // The tag "all" passes even for a mode that no item lists, while an empty tag list fails even
    // for mode 5.
    EXPECT_TRUE(items->IsValidCombination({"all"}, 99));
    EXPECT_FALSE(items->IsValidCombination({}, 5));

    // An item reused by a reload keeps what the new record leaves out.
    const auto cake = items->GetValueObject("cake");
    items->MarkToRefresh();
    items->LoadFromObject(CatalogObject({{"cake", CatalogObject({{"Id", "cake"}, {"UniqueId", 2}})}}), "2");
    // The same object is updated, so references held elsewhere stay current after a reload.
    EXPECT_EQ(items->GetValueObject("cake"), cake);
    EXPECT_EQ(cake->InteractionEffect, 7);
    // "sign" is absent from the second load but can still be found by its unique id.
    EXPECT_NE(items->GetByUniqueId(1), nullptr);
}

}  // namespace
}  // namespace tl
