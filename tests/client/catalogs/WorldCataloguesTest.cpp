/*
 * Checks the catalogues that furnish a player's world: placeable items, voxel layouts, skydomes,
 * themes and music. A test builds rows as nested key-value objects, loads them into a collection
 * and reads the typed value objects back, by Id or by unique id. ReloadWorldCatalog is the common
 * way in, both for a first load and for a reload over existing objects. The skydome tests differ
 * from the others: they fill the collection held by CatalogsModel, which outlives a single test,
 * while the rest create a local collection. The mesh tests work without a collection, on static
 * cell functions and on one value object loaded directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CatalogTestSupport.h"
#include "client/config/VoxelConfig.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldThemesCatalogItemCollection.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"

namespace tl {
namespace {

using test::CatalogObject;

// The version text is "1" on each call, so a second load cannot be told from the first by its
// version. The mark has to come before the load, as it is what announces that the same collection
// is to take new rows.
void ReloadWorldCatalog(ILoadeableCatalog& catalog, const Value& object) {
    catalog.MarkToRefresh();
    catalog.LoadFromObject(object, "1");
}

// Two loads go into one collection. The first gives the door all its keys, the second gives it
// three, which shows what a reload overwrites, what it leaves alone and which lookups still find a
// row that has gone.
TEST(WorldItemCatalogTest, AWorldItemOccupiesTheFullBoxAndKeepsOptionalKeysAcrossReloads) {
    auto items = New<WorldItemCatalogItemCollection>();
    ReloadWorldCatalog(
        *items,
        CatalogObject({{"door", CatalogObject({{"Id", "door"},
                                               {"UniqueId", 85},
                                               {"Type", 85},
                                               {"Width", 2},
                                               {"Height", 3},
                                               {"Depth", 1},
                                               {"Layout", "ignored"},
                                               {"GameMode", 4},
                                               {"HasTooltip", true},
                                               {"TriggerId", "front_door"},
                                               {"Limit", 2},
                                               {"TypeLimit", 5},
                                               {"Placement", "top-only"}})},
                       {"flat", CatalogObject({{"Id", "flat"}, {"UniqueId", 2}, {"Layout", "w:1|d:1|[[1]]"}})}}));
    // This reference is held across the reload further down, where it serves to show that the
    // existing object is updated in place and not replaced.
    const auto door = items->GetValueObject("door");
    ASSERT_NE(door->Layout(), nullptr);
    // The size comes from Width, Height and Depth. The text in Layout is no layout at all, so a
    // world item that tried to read it could not arrive at 2 by 3 by 1.
    EXPECT_EQ(door->Layout()->pWidth, 2);
    EXPECT_EQ(door->Layout()->pHeight, 3);
    EXPECT_EQ(door->Layout()->pDepth, 1);
    EXPECT_EQ(door->Limit, 2);
    // Limit takes the 2 of the row, but the 5 under TypeLimit does not reach the field, which
    // stays at -1.
    EXPECT_EQ(door->TypeLimit, -1);
    // With "top-only" the face 32 is accepted and 0, which stands for no face, is refused. The
    // mesh item test below has the opposite result for 0, as its placement text is not a known
    // one.
    EXPECT_TRUE(door->IsFaceValidForPlacement(32));
    EXPECT_FALSE(door->IsFaceValidForPlacement(0));
    EXPECT_EQ(door->Get3DPreviewViewId(), "");
    // Without sizes a world item has no layout, whatever layout text its record carries.
    EXPECT_EQ(items->GetValueObject("flat")->Layout(), nullptr);
    // Orientation data depends on the layout, so callers have to expect null here for any item
    // without sizes.
    EXPECT_EQ(items->GetValueObject("flat")->OrientationData(), nullptr);
    // -1 is the value of a row that never had a GameMode. It has to be seen on "flat", because the
    // door keeps its earlier 4 once that key disappears.
    EXPECT_EQ(items->GetValueObject("flat")->GameMode, -1);

    // The new row for the door leaves out GameMode, HasTooltip and TriggerId, and "flat" is
    // missing altogether.
    ReloadWorldCatalog(*items,
                       CatalogObject({{"door", CatalogObject({{"Id", "door"}, {"UniqueId", 85}, {"Type", 85}})}}));
    EXPECT_EQ(items->GetValueObject("door"), door);
    // An absent key is not handled alike for all fields: GameMode and HasTooltip keep what the
    // first load gave them, while TriggerId loses "front_door".
    EXPECT_EQ(door->GameMode, 4);
    EXPECT_TRUE(door->HasTooltip);
    EXPECT_EQ(door->TriggerId, "");
    EXPECT_EQ(items->GetValueObject("flat"), nullptr);
    // The lookup by unique id still knows the dropped row although the lookup by Id returns null.
    // Code that needs to know whether an item is in the current catalogue has to ask by Id.
    EXPECT_NE(items->GetByUniqueId(2), nullptr);
}

// The expected cells are a fixed table per angle and must not be replaced by general rotation
// formulas, which would give other results for some of these cases.
TEST(VoxelMeshItemTest, CellTransformsAreTheStoredMappings) {
    using Mesh = BaseVoxelMeshCatalogItemValueObject;
    const Mesh::Cells one = {{1, 0, 0}};
    // A quarter turn about Z takes (x, y) to (y, -x), so (1, 0) becomes (0, -1). At 270 it is (-y,
    // x), which gives (0, 1).
    EXPECT_EQ(Mesh::RotateAroundZ(one, 90), (Mesh::Cells{{0, -1, 0}}));
    EXPECT_EQ(Mesh::RotateAroundZ(one, 270), (Mesh::Cells{{0, 1, 0}}));
    // 180 about Z returns the cells as they came in, where a geometric half turn would give (-1,
    // 0, 0).
    EXPECT_EQ(Mesh::RotateAroundZ(one, 180), one);
    const Mesh::Cells cell = {{1, 2, 3}};
    // About Y, x and z change places with no change of sign. About X, (y, z) becomes (z, -y), so
    // (2, 3) turns into (3, -2).
    EXPECT_EQ(Mesh::RotateAroundY(cell, 90), (Mesh::Cells{{3, 2, 1}}));
    EXPECT_EQ(Mesh::RotateAroundX(cell, 90), (Mesh::Cells{{1, 3, -2}}));
    // An angle that is no quarter turn leaves the cells untouched.
    EXPECT_EQ(Mesh::RotateAroundX(cell, 45), cell);
    EXPECT_EQ(Mesh::FlipY(cell), (Mesh::Cells{{1, -2, 3}}));
}

TEST(VoxelMeshItemTest, AOneCellLayoutTextSitsHalfACellInOnEverySideAndIsBuiltOnce) {
    auto item = New<BaseVoxelMeshCatalogItemValueObject>();
    item->LoadFromObject(CatalogObject({{"Id", "lamp"}, {"Layout", "w:1|d:1|[[1]]"}, {"Placement", "sideways"}}));
    // Calling this before the null check below would dereference a missing orientation. Defining
    // it first is harmless, since the body runs only when it is called.
    const auto offsetOf = [&item](int32_t face) {
        const auto composition = item->OrientationData()->GetVoxelComposition(face, 0);
        return std::vector<double>{composition->pOffsetX, composition->pOffsetY, composition->pOffsetZ};
    };
    ASSERT_NE(item->OrientationData(), nullptr);
    // Half a cell is 0.5 on every axis; the axis that belongs to the face gets 1 instead, x for
    // face 2 and z for face 8.
    EXPECT_EQ(offsetOf(2), (std::vector<double>{1, 0.5, 0.5}));
    EXPECT_EQ(offsetOf(8), (std::vector<double>{0.5, 0.5, 1}));
    // A placement text outside the three allows every face, no face included.
    for (int32_t face : {0, 2, 4, 8, 16, 32, 64}) {
        EXPECT_TRUE(item->IsFaceValidForPlacement(face)) << face;
    }
    // A later load changes the layout text but not the layout already built.
    const auto layout = item->Layout();
    // The value object is loaded a second time itself, with no collection in between, so the same
    // instance gets the new text.
    item->LoadFromObject(CatalogObject({{"Id", "lamp"}, {"Layout", "w:2|d:2|[[1-1-1-1]]"}}));
    EXPECT_EQ(item->RawLayout, "w:2|d:2|[[1-1-1-1]]");
    // Comparing the pointers shows that the layout is kept and not rebuilt to equal content. The
    // width of 1 belongs to the first text; the second one asks for 2.
    EXPECT_EQ(item->Layout(), layout);
    EXPECT_EQ(item->Layout()->pWidth, 1);
}

// The three rows differ in Type and Purchasable, the two properties that decide which layouts a
// content group offers.
TEST(VoxelLayoutCatalogTest, ALayoutCarriesItsGridAndChoosesItsPreviewByContentGroup) {
    auto layouts = New<VoxelsLayoutsCatalogItemCollection>();
    ReloadWorldCatalog(*layouts,
                       CatalogObject({
                           {"world_big", CatalogObject({{"Id", "world_big"},
                                                        {"UniqueId", 4},
                                                        {"Type", 3},
                                                        {"ShopOrder", 2},
                                                        {"ViewId", "big"},
                                                        {"Purchasable", true},
                                                        {"ChunkGridSize", 16},
                                                        {"ChunksPerWidth", 4},
                                                        {"ChunksWidthInUnits", 256},
                                                        {"OffsetXInUnits", 16},
                                                        {"CameraConfigId", "arena_cam"},
                                                        {"AllowsBackground", true}})},
                           {"world_small", CatalogObject({{"Id", "world_small"}, {"Type", 3}, {"ShopOrder", 1}})},
                           {"robot", CatalogObject({{"Id", "robot"}, {"Type", 4}, {"Purchasable", true}})},
                       }));
    const auto big = layouts->GetValueObject("world_big");
    ASSERT_NE(big->pVoxelConfig, nullptr);
    // 256 units of width plus the 16 of the X offset make 272.
    EXPECT_EQ(big->pVoxelConfig->pWorldWidthWithOffset, 272);
    // Exact comparison of doubles works here because 1/16 is a power of two and has an exact
    // binary form.
    EXPECT_EQ(big->pVoxelConfig->pGridSizeInv, 1.0 / 16);
    EXPECT_EQ(big->pCameraConfigId, "arena_cam");
    EXPECT_TRUE(big->AllowsBackground);
    EXPECT_EQ(big->GetPreviewPrefix(), "arena.layout.");
    // The tile's view id is the preview prefix followed by the ViewId of the row: "arena.layout."
    // and "big".
    EXPECT_EQ(big->ToCategoryCatalogItemValueObject()->ViewId(), "arena.layout.big");
    // Being purchasable is not enough for a tile: a layout of Type 4 gives null, so callers that
    // build menus have to check the result.
    EXPECT_EQ(layouts->GetValueObject("robot")->ToCategoryCatalogItemValueObject(), nullptr);
    // The not purchasable small world is no default, although it comes first.
    EXPECT_EQ(layouts->GetDefaultLayoutForContentGroup(*ContentGroup::CONTENT_GROUP_LEVEL), big);
    // One layout is left of three: "world_small" is not purchasable and "robot" has another Type.
    EXPECT_EQ(layouts->GetLayoutsForContentGroup(*ContentGroup::CONTENT_GROUP_LEVEL).size(), 1u);
    EXPECT_EQ(layouts->GetDefaultLayoutForContentGroup(*ContentGroup::CONTENT_GROUP_HOME), nullptr);
    // The row does carry UniqueId 4, yet this collection does not find it that way. Layouts have
    // to be looked up by Id.
    EXPECT_EQ(layouts->GetByUniqueId(4), nullptr);
}

// The size menus mark with the crown only the sizes whose buy rules ask for VIP membership.
TEST(VoxelLayoutCatalogTest, OnlyALayoutThatNeedsVipGivesACrownedTile) {
    auto layouts = New<VoxelsLayoutsCatalogItemCollection>();
    ReloadWorldCatalog(
        *layouts,
        CatalogObject({
            {"free", CatalogObject({{"Id", "free"}, {"Type", 2}, {"Purchasable", true}})},
            {"levelled",
             CatalogObject({{"Id", "levelled"}, {"Type", 3}, {"Purchasable", true}, {"BuyRules", "level:6"}})},
            {"crowned", CatalogObject({{"Id", "crowned"}, {"Type", 3}, {"Purchasable", true}, {"BuyRules", "vip"}})},
        }));
    // "levelled" is the case that matters most: it has a buy rule, so a check for the mere
    // presence of rules would crown it too.
    for (const auto& [id, vip] :
         std::vector<std::pair<std::string, bool>>{{"free", false}, {"levelled", false}, {"crowned", true}}) {
        const auto tile = layouts->GetValueObject(id)->ToCategoryCatalogItemValueObject();
        // The assertion guards the dereference below it and ends the whole test at the first
        // missing tile; the id in the message tells which one it was.
        ASSERT_NE(tile, nullptr) << id;
        EXPECT_EQ(tile->Vip, vip) << id;
    }
}

// Loads the shared skydome catalogue afresh before each test. Nothing is cleared afterwards, so
// the rows stay in CatalogsModel until another load replaces them.
class SkydomeByTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Value skydomes = Value::MakeMap();
        int32_t uniqueId = 100;
        // Four skies for the parts of the day and "03", the one shown when a skydome has no entry
        // for the hour.
        for (const char* part : {"a", "b", "c", "d", "03"}) {
            // The conversion to std::string is needed, as two character pointers cannot be added.
            const std::string id = std::string("world_skydome_") + part;
            // The counter is raised before use, so the ids run from 101 to 105 and stay clear of
            // the 19 and 20 given below.
            skydomes.set(id, CatalogObject({{"Id", id}, {"UniqueId", ++uniqueId}, {"ThemeSet", part}}));
        }
        // "e" has no row of its own. None of the hours tested leads to this fifth entry.
        skydomes.set("timed", CatalogObject({{"Id", "timed"},
                                             {"UniqueId", 19},
                                             {"DynamicIds", Value::MakeList({"a", "b", "c", "d", "e"})},
                                             {"DefaultColors", Value::MakeList({0x123456})}}));
        // With a single entry, the later parts of the day lie past the end of the list.
        skydomes.set("short",
                     CatalogObject({{"Id", "short"}, {"UniqueId", 20}, {"DynamicIds", Value::MakeList({"a"})}}));
        ReloadWorldCatalog(*CatalogsModel::pWorldSkydomesCatalog, skydomes);
    }
};

TEST_F(SkydomeByTimeTest, EachHourShowsTheSkyOfItsPartOfTheDay) {
    const auto timed = CatalogsModel::pWorldSkydomesCatalog->GetValueObject("timed");
    // The hours stand in pairs on both sides of a change: 3 and 4, 6 and 7, 15 and 16, 20 and 21.
    // The entries therefore cover 4 to 6, 7 to 15, 16 to 20, and 21 to 3, the last one running
    // over midnight, which hour 0 confirms.
    const std::vector<std::pair<int32_t, const char*>> hours = {
        {3, "d"}, {4, "a"}, {6, "a"}, {7, "b"}, {15, "b"}, {16, "c"}, {20, "c"}, {21, "d"}, {0, "d"},
    };
    for (const auto& [hour, theme] : hours) {
        ASSERT_NE(timed->GetSkydomeBasedOnHour(hour), nullptr) << hour;
        EXPECT_EQ(timed->GetSkydomeBasedOnHour(hour)->ThemeSet, theme) << hour;
    }
    const auto fewer = CatalogsModel::pWorldSkydomesCatalog->GetValueObject("short");
    // Hour 12 asks for the second entry, which "short" lacks, so the "03" sky takes its place and
    // the result is not null.
    EXPECT_EQ(fewer->GetSkydomeBasedOnHour(12)->ThemeSet, "03");
    // The fog takes the colour listed in DefaultColors; a row without that list gets white.
    EXPECT_EQ(timed->FogColor, 0x123456);
    EXPECT_EQ(fewer->FogColor, 0xFFFFFF);
    EXPECT_EQ(timed->RotationSpeed, 0);
    EXPECT_EQ(CatalogsModel::pWorldSkydomesCatalog->GetValueObjectByThemeSet("c")->Id, "world_skydome_c");
    EXPECT_EQ(CatalogsModel::pWorldSkydomesCatalog->GetValueObject("world_skydome_b")->Get3DPreviewViewId(),
              "world.skydome.b.skydome_b");
}

TEST(WorldThemesCatalogTest, ThemesOfferTheirLayoutsAndFilterByContentGroup) {
    // Created before the catalogue is loaded and queried, and in place until the end of the test.
    test::SignedInPlayer player;
    auto themes = New<WorldThemesCatalogItemCollection>();
    ReloadWorldCatalog(
        *themes,
        CatalogObject({
            {"semi", CatalogObject({{"Id", "semi"},
                                    {"ViewId", "isle"},
                                    {"Layouts", "l1;l2"},
                                    {"ContentGroup", "TYPE_ARENA"},
                                    {"Purchasable", true}})},
            {"comma",
             CatalogObject(
                 {{"Id", "comma"}, {"Layouts", "l1,l2"}, {"ContentGroup", "TYPE_HOME"}, {"Purchasable", true}})},
            {"hidden", CatalogObject({{"Id", "hidden"}, {"ContentGroup", "TYPE_ARENA"}})},
            {"none", CatalogObject({{"Id", "none"}, {"Purchasable", true}})},
        }));
    // Semicolon and comma both separate layout ids, so the two spellings end in the same list.
    EXPECT_EQ(themes->GetValueObject("semi")->CategoryIds, (std::vector<std::string>{"l1", "l2"}));
    EXPECT_EQ(themes->GetValueObject("comma")->CategoryIds, (std::vector<std::string>{"l1", "l2"}));
    EXPECT_TRUE(themes->GetValueObject("none")->CategoryIds.empty());
    // The ViewId appears twice, once as a folder and once in the name, where the layout id follows
    // it: "isle" and "l2" give "isle.isle_l2".
    EXPECT_EQ(themes->GetValueObject("semi")->GetArenaUrl("l2"), "theme.arena.isle.isle_l2");
    BaseCatalogItemCollection::ItemList worlds;
    // The matches are written to the list passed in. "comma" belongs to another group, "hidden" is
    // not purchasable and "none" names no group, which leaves "semi".
    themes->GetContentGroupSpecific(*ContentGroup::CONTENT_GROUP_LEVEL, worlds);
    ASSERT_EQ(worlds.size(), 1u);
    EXPECT_EQ(worlds.front()->Id, "semi");
}

// The row order contradicts both the ShopOrder and the alphabet, so sorting by either would put
// "a_song" first and fail the last check.
TEST(WorldMusicCatalogTest, MusicKeepsTheCatalogueOrderAndSharesOnePicture) {
    auto music = New<WorldMusicCatalogItemCollection>();
    ReloadWorldCatalog(
        *music, CatalogObject(
                    {{"z_song", CatalogObject({{"Id", "z_song"}, {"UniqueId", 2}, {"ShopOrder", 9}, {"ViewId", "zz"}})},
                     {"a_song", CatalogObject({{"Id", "a_song"}, {"UniqueId", 0}, {"ShopOrder", 1}})}}));
    // The cast is needed to reach Config, which belongs to the music type.
    const auto song = As<WorldMusicCatalogItemValueObject>(music->GetByUniqueId(2));
    ASSERT_NE(song, nullptr);
    // The sound path is derived from ViewId and not from Id, hence "zz" and not "z_song".
    EXPECT_EQ(song->Config->pPath, "world.music.zz");
    EXPECT_EQ(song->Config->pGroup, SoundConfig::GROUP_MUSIC);
    // The two songs have different rows, one even without a ViewId, and still give the same
    // preview.
    EXPECT_EQ(song->GetPreviewViewId(true), music->GetValueObject("a_song")->GetPreviewViewId(true));
    EXPECT_EQ(music->valueObjects().front()->Id, "z_song");
}

}  // namespace
}  // namespace tl
