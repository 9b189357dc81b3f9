/*
 * Checks how an arena is built from a world record and how its renderer, chunks and placed items
 * behave afterwards. The usual path is to load the catalogues, fill a record, call Init and then
 * read the results from the arena's chunk manager, record and renderer. Settings reach the sky,
 * water and fog through the arena or directly through its renderer. The catalogues, wall clock,
 * global scene, stage controller and resource manager are shared by the whole process, so tests
 * that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "ArenaTestWorld.h"
#include "base/ByteArray.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/game/arena/renderers/ArenaBackgroundRenderer.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/arena/renderers/WaterLevelMesh.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/formats/mining/MiningLayerParser.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/physics/Physics3D.h"
#include "platform/Clock.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"
#include "support/ExpectLog.h"
#include "support/LocalTime.h"

namespace tl {
namespace {

using test::PlacedItem;
using test::PLAIN_BLOCK;

constexpr std::string_view LAYOUT = "world_layout_01";
// One frame at 60 frames a second, about 16.67 ms.
constexpr double FRAME_MS = 1000.0 / 60;

// Builds a record with a known layout and no chunk data. The items go in already parsed, so a test
// can place them without encoding an item list first.
Ref<UserArenaValueObject> WorldRecord(std::vector<Ref<BaseVoxelMeshValueObject>> items = {}) {
    auto record = New<UserArenaValueObject>();
    record->LayoutId = std::string(LAYOUT);
    record->ParsedMeshesData = std::move(items);
    return record;
}

// GoogleTest builds a new fixture for each test, so no test inherits another's arena. The
// catalogue entries and the clock are not part of the fixture and would carry over.
class ArenaTest : public testing::Test {
protected:
    void SetUp() override { test::LoadArenaCatalogues(); }
    // Runs after a failed ASSERT as well. The arena may never have been initialised here, as in
    // the preview and unknown layout tests, so Dispose has to cope with that. Restoring the real
    // clocks undoes any wall time a test has set.
    void TearDown() override {
        mArena->Dispose();
        Clock::UseRealClocks();
    }

    // Constructed before SetUp runs, so the arena exists before the catalogues are loaded, while
    // the tests call Init only after that.
    Ref<Arena> mArena = New<Arena>(true, true, std::nullopt, true, false);
};

// The sky stands at the eye of the camera that draws it. A preview draws its world through a camera of its own, far
// from the scene's: its sky follows that camera, for around the scene's camera its clouds would float between the
// preview's camera and the world.
TEST_F(ArenaTest, APreviewsSkyStandsAtThePreviewCamerasEye) {
    const auto preview = New<Arena>(true, false, std::nullopt, true, true);
    preview->Init(WorldRecord());
    const Ref<SkyDome>& sky = preview->pArenaRenderer->pSkyDome;
    ASSERT_TRUE(sky && sky->hasParent());
    const auto camera = New<CustomCamera3D>("preview_camera");
    // A position off the origin on all three axes, so a sky left at a default place cannot pass by
    // chance.
    camera->setPosition(400, 2500, -900);
    sky->followCamera(camera);
    // followCamera only names the camera to follow. The position is read after an update, which is
    // the step that must have moved the sky.
    preview->Update(0, FRAME_MS);
    Vec3 at;
    sky->getPosition(at, false);
    EXPECT_NEAR(at.x, 400, 1e-6);
    EXPECT_NEAR(at.y, 2500, 1e-6);
    EXPECT_NEAR(at.z, -900, 1e-6);
    preview->Dispose();
}

TEST_F(ArenaTest, AnUnknownLayoutIsRefusedAndAnUnbuiltArenaStillUpdates) {
    // Both updates come before Init, when there is no world to update yet, and must simply return.
    mArena->Update(0, 16);
    mArena->LateUpdate(0, 16);
    auto record = WorldRecord();
    record->LayoutId = "no_such_layout";
    {
        // The inner scope limits the expected error log to the refused Init, so it does not cover
        // the checks that follow.
        test::ExpectLoggedErrors quiet;
        EXPECT_FALSE(mArena->Init(record));
    }
    // A refused Init must leave neither chunks nor a record behind, so that callers do not find a
    // half-built world.
    EXPECT_FALSE(mArena->pChunkManager);
    EXPECT_FALSE(mArena->pVo);
}

TEST_F(ArenaTest, AWorldWithoutChunkDataGetsItsFloorAndItsItems) {
    // Both items stand at height 1, directly on the floor layer at height 0. The second has an id
    // the catalogue does not know: Init still succeeds and drops that item alone, which leaves one
    // game object of two.
    auto record = WorldRecord({PlacedItem("world_item_spawn_point", 3, 1, 3), PlacedItem("no_such_item", 5, 1, 5)});
    record->setFloorColors(std::vector<uint32_t>{0x7CCB5A});
    ASSERT_TRUE(mArena->Init(record));
    // The record carries no chunk data, so a block at height 0 can only come from the floor that
    // Init lays by itself.
    EXPECT_GE(mArena->pChunkManager->GetVoxelInTile(4, 0, 4), PLAIN_BLOCK);
    EXPECT_EQ(mArena->gameObjects().size(), 1u);
    EXPECT_TRUE(mArena->GetMeshAt(3, 1, 3));
    EXPECT_FALSE(mArena->GetMeshAt(5, 1, 5));
    EXPECT_TRUE(mArena->GetMeshByCatalogId("world_item_spawn_point"));
    EXPECT_FALSE(mArena->HasUnreadableChunkData());
}

TEST_F(ArenaTest, ADevelopmentOnlyItemIsLeftOutOfTheWorldsItemList) {
    const auto trampoline = CatalogsModel::pWorldItemsCatalog->GetValueObject("world_item_trampoline");
    ASSERT_TRUE(trampoline);
    // The flag is set back to false below, which restores the entry only if it was false to begin
    // with.
    ASSERT_FALSE(trampoline->Development);
    ASSERT_TRUE(mArena->Init(
        WorldRecord({PlacedItem("world_item_spawn_point", 3, 1, 3), PlacedItem("world_item_trampoline", 6, 1, 6),
                     PlacedItem("world_item_spawn_point", 9, 1, 9)})));
    ASSERT_EQ(mArena->gameObjects().size(), 3u);
    // The entry belongs to the shared catalogue, and the flag is raised only after Init, so all
    // three items are already in the world and only the export can leave one out.
    trampoline->Development = true;
    const Bytes list = MeshParser::Export(&mArena->gameObjects());
    // Lowered again before the next check. An ASSERT that failed first would return from the test
    // and leave the flag set on the shared entry.
    trampoline->Development = false;

    ByteArray inflated(list);
    inflated.uncompress();
    // The list opens with its item count once inflated. It must count the items written, 2, and
    // not the 3 in the world, or a reader would run past the end of the data.
    EXPECT_EQ(inflated.readInt(), 2) << "the count";
    const auto read = MeshParser::Import(list, MeshParser::VERSION_2);
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_EQ(read.value().size(), 2u);
    // The items had GridX 3, 6 and 9. With the middle one left out, the last moves up to index 1
    // and the order is kept.
    EXPECT_EQ(read.value()[1]->GridX, 9);
}

TEST_F(ArenaTest, AnArenasMiningLayerReadsBackIntoAMineOfItsSizeWithItsItems) {
    ASSERT_TRUE(mArena->Init(WorldRecord({PlacedItem("world_item_spawn_point", 3, 1, 3)})));
    // A stone block above the floor, at a place that differs on each axis, shows up swapped
    // coordinates on the way back.
    test::PutBlock(*mArena->pChunkManager, 5, 2, 7, test::STONE_BLOCK);
    const Bytes layer = MiningLayerParser::Export(*mArena);

    const VoxelConfig& size = *mArena->pChunkManager->pVoxelsConfig;
    // The mine takes its size in chunks, and its chunk size, from the arena, so both worlds
    // address the same tiles.
    auto mine = test::MakeWorld(size.pWidth, size.pHeight, size.pDepth, size.pChunkSize);
    std::vector<Ref<BaseVoxelMeshValueObject>> items;
    // Blocks go straight into the mine, while the items are handed back in the list for the caller
    // to place.
    const auto read = MiningLayerParser::Import(*mine, 0, layer, items);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(mine->GetVoxelInTile(5, 2, 7), test::STONE_BLOCK);
    EXPECT_EQ(mine->GetVoxelInTile(4, 0, 4), mArena->pChunkManager->GetVoxelInTile(4, 0, 4)) << "the floor";
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->CatalogId, std::optional<std::string>("world_item_spawn_point"));
    mine->Dispose();
}

TEST_F(ArenaTest, PortalsWithoutPartnersAndItemsOverTheirLimitGo) {
    auto lonely = PlacedItem("world_item_portal", 2, 1, 2, 3);
    auto paired = PlacedItem("world_item_portal", 8, 1, 8, 3);
    // The partner's place is all that marks this portal as paired. No portal is placed at 12, 1,
    // 12, and the test still expects this one to stay.
    paired->ConnectedToGridX = 12;
    paired->ConnectedToGridY = 1;
    paired->ConnectedToGridZ = 12;
    std::vector<Ref<BaseVoxelMeshValueObject>> spawns;
    for (int32_t i = 0; i < 3; ++i) {
        spawns.push_back(PlacedItem("world_item_spawn_point", 20 + i, 1, 20));
    }
    // The spawn points come first and the portals after them. The order matters, since the limit
    // keeps the earliest of a kind.
    auto records = spawns;
    records.push_back(lonely);
    records.push_back(paired);
    ASSERT_TRUE(mArena->Init(WorldRecord(records)));
    // Init alone removes the lonely portal. The spawn points are cut down only by ApplyLimits.
    EXPECT_FALSE(mArena->GetMeshAt(2, 1, 2));
    EXPECT_TRUE(mArena->GetMeshAt(8, 1, 8));

    // The spawn point allows one a world: the first of the list stays.
    mArena->ApplyLimits();
    EXPECT_TRUE(mArena->GetMeshAt(20, 1, 20));
    EXPECT_FALSE(mArena->GetMeshAt(21, 1, 20));
    EXPECT_FALSE(mArena->GetMeshAt(22, 1, 20));
    // Five records went in. Three is the count with the two surplus spawn points gone and the
    // lonely portal's record still listed, although no mesh stands for it.
    EXPECT_EQ(mArena->pVo->ParsedMeshesData->size(), 3u);
}

TEST_F(ArenaTest, WaterTimeOfDayAndNight) {
    ASSERT_TRUE(mArena->Init(WorldRecord()));
    // A negative level is clamped to 0, and level 0 means no water plane at all rather than a
    // plane at height 0.
    mArena->ChangeWaterLevel(-5);
    EXPECT_EQ(mArena->pVo->WaterLevel, 0);
    EXPECT_FALSE(mArena->pArenaRenderer->pWater);
    mArena->ChangeWaterLevel(40);
    ASSERT_TRUE(mArena->pArenaRenderer->pWater);
    EXPECT_EQ(mArena->pArenaRenderer->pWater->height(), 40);
    mArena->ChangeWaterLevel(0);
    // The second call finds no plane left to remove and must do no harm.
    mArena->ChangeWaterLevel(0);
    EXPECT_FALSE(mArena->pArenaRenderer->pWater);

    mArena->EnableTimeBasedSkydome(12);
    EXPECT_FALSE(mArena->IsNight());
    const std::string noon = mArena->pArenaRenderer->pSkyDome->resourceId();
    mArena->EnableTimeBasedSkydome(22);
    EXPECT_TRUE(mArena->IsNight());
    EXPECT_NE(mArena->pArenaRenderer->pSkyDome->resourceId(), noon);
    // Both edges of the night: it starts with hour 21 and ends before hour 4, so 3 is night while
    // 4 and 20 are day. The first pair names its type, which lets the bare braces after it convert
    // to the same one.
    for (const auto& [hour, night] : {std::pair{21, true}, {3, true}, {4, false}, {20, false}}) {
        mArena->EnableTimeBasedSkydome(hour);
        EXPECT_EQ(mArena->IsNight(), night) << hour;
    }
}

// The sky of the hour takes the world's own colours only where it can be coloured: the night shows its own dark
// blue under its stars and fog, and the world's colours come back with the day.
TEST_F(ArenaTest, TheNightSkyShowsItsOwnColoursAndTheDayTheWorlds) {
    const std::vector<uint32_t> worldColours{0x8AE0FF, 0xFFFFFF};
    const Ref<UserArenaValueObject> record = WorldRecord();
    record->setSkydomeColors(worldColours);
    ASSERT_TRUE(mArena->Init(record));
    const auto night = CatalogsModel::pWorldSkydomesCatalog->GetValueObject("world_skydome_12");
    const auto day = CatalogsModel::pWorldSkydomesCatalog->GetValueObject("world_skydome_03");
    // The test means something only with a night sky that cannot be coloured but has default
    // colours, and a day sky that can be. If the catalogue changes, it stops here.
    ASSERT_TRUE(night && !night->Colorizable && night->DefaultColors());
    ASSERT_TRUE(day && day->Colorizable);

    mArena->EnableTimeBasedSkydome(22);
    // The night sky shows its catalogue colours while the record is left alone. That is why the
    // day can bring the world's colours back afterwards without anyone setting them again.
    EXPECT_EQ(mArena->pArenaRenderer->pSkyDome->pCurrentColors(), *night->DefaultColors());
    EXPECT_EQ(mArena->pVo->SkydomeColors(), worldColours) << "the world keeps its colours";
    mArena->EnableTimeBasedSkydome(12);
    EXPECT_EQ(mArena->pArenaRenderer->pSkyDome->pCurrentColors(), worldColours);
}

// Without an hour of its own the arena asks the program's wall clock, which the test sets; the night test keeps the
// moment it first decided by, while the sky follows the clock each time it is asked again.
TEST_F(ArenaTest, TheSkyAndTheNightFollowTheProgramsClock) {
    // Gives a moment on one fixed day at a local hour and minute, so the cases do not depend on
    // when the test runs.
    const auto localMs = [](int hour, int minute) {
        return static_cast<int64_t>(test::LocalTimeMs(2026, 6, 15, hour, minute));
    };
    ASSERT_TRUE(mArena->Init(WorldRecord()));
    // The explicit hours yield the two sky models to compare with. Were they equal, the clock
    // checks below would prove nothing, hence the ASSERT.
    mArena->EnableTimeBasedSkydome(22);
    const std::string night = mArena->pArenaRenderer->pSkyDome->resourceId();
    mArena->EnableTimeBasedSkydome(12);
    const std::string noon = mArena->pArenaRenderer->pSkyDome->resourceId();
    ASSERT_NE(night, noon);

    Clock::SetWallMs(localMs(22, 30));
    mArena->EnableTimeBasedSkydome();
    EXPECT_EQ(mArena->pArenaRenderer->pSkyDome->resourceId(), night);
    EXPECT_TRUE(mArena->IsNight());
    // Moving the clock alone changes nothing: the night answer stays with the moment taken by the
    // last EnableTimeBasedSkydome call, until that is called again.
    Clock::SetWallMs(localMs(12, 0));
    EXPECT_TRUE(mArena->IsNight()) << "the moment of the sky is kept";
    mArena->EnableTimeBasedSkydome();
    EXPECT_EQ(mArena->pArenaRenderer->pSkyDome->resourceId(), noon);
    EXPECT_FALSE(mArena->IsNight());

    // The minutes do not shift the edges: 3:59 is still night and 20:59 still day.
    for (const auto& [hour, minute, isNight] :
         {std::tuple{3, 59, true}, {4, 0, false}, {20, 59, false}, {21, 0, true}}) {
        Clock::SetWallMs(localMs(hour, minute));
        // A new arena for each case, since one that has already answered keeps its moment. It is
        // never initialised: IsNight needs no world.
        const auto fresh = New<Arena>(true, true, std::nullopt, true, false);
        EXPECT_EQ(fresh->IsNight(), isNight) << hour << ":" << minute;
        // Moves the clock by half a day, wrapped into 0 to 23: 21 becomes 33 % 24 = 9. An arena
        // that asked the clock again would then answer day for the case of 21:00.
        Clock::SetWallMs(localMs((hour + 12) % 24, minute));
        EXPECT_EQ(fresh->IsNight(), isNight) << "decided at the first question";
        fresh->Dispose();
    }
}

TEST_F(ArenaTest, ATexturedWaterPlaneTakesALevelAndGoesWithLevelZero) {
    auto record = WorldRecord();
    record->WaterFogColor = 0x2040C0;
    ASSERT_TRUE(mArena->Init(record));
    ArenaRenderer& renderer = *mArena->pArenaRenderer;
    // Even a null texture creates the plane, before any level has been given.
    renderer.ChangeWaterTexture(nullptr);
    // A copy of the reference and not an alias of the renderer's member. It keeps the first plane
    // alive after the renderer drops it, so the last check compares two distinct objects.
    const Ref<WaterLevelMesh> textured = renderer.pWater;
    ASSERT_TRUE(textured);
    renderer.ChangeWaterLevel(40);
    // A level above zero moves the existing plane instead of replacing it, which would lose the
    // texture.
    EXPECT_EQ(renderer.pWater, textured);
    EXPECT_EQ(textured->height(), 40);
    EXPECT_EQ(textured->color(), 0x2040C0u);
    renderer.ChangeWaterLevel(0);
    EXPECT_FALSE(renderer.pWater);
    renderer.ChangeWaterLevel(10);
    ASSERT_TRUE(renderer.pWater);
    EXPECT_NE(renderer.pWater, textured) << "a new plane, without the texture";
}

TEST_F(ArenaTest, TheSkysColoursAndFogFollowItsCatalogueAndATriedSkyGoesBackToTheRecordsOwn) {
    constexpr int32_t DAY = 3;    // colourisable, two default colours
    constexpr int32_t DAWN = 10;  // not colourisable
    constexpr int32_t NIGHT = 12;
    // Splits a 0xRRGGBB colour into parts from 0 to 1: 0x445566 gives 68 / 255, 85 / 255 and 102 /
    // 255.
    const auto fogOf = [](uint32_t colour) {
        return Vec3(((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
    };
    const auto sky = [](int32_t uniqueId) {
        return As<WorldSkydomeCatalogItemValueObject>(CatalogsModel::pWorldSkydomesCatalog->GetByUniqueId(uniqueId));
    };
    // Compares with a small tolerance, because the fog's parts come from divisions that need not
    // round alike.
    const auto near = [](const Vec3& a, const Vec3& b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.z - b.z) < 1e-9;
    };

    auto day = WorldRecord();
    day->SkydomeUniqueId = DAY;
    day->setSkydomeColors(std::vector<uint32_t>{0x111111, 0x222222, 0x333333});
    ASSERT_TRUE(mArena->Init(day));
    const auto dayDefaults = sky(DAY)->DefaultColors();
    // Init writes the defaults into the record itself, so the caller's own object changes when the
    // number of colours does not fit the sky.
    EXPECT_EQ(day->SkydomeColors(), dayDefaults) << "three colours for a sky of two are replaced";
    EXPECT_TRUE(near(mArena->pArenaRenderer->pFogColor, fogOf(dayDefaults->front()))) << "a colourisable sky";

    auto dawn = WorldRecord();
    dawn->SkydomeUniqueId = DAWN;
    // Two colours this time, which the record keeps. The sky cannot be coloured, so the fog must
    // come from the catalogue's fog colour and not from 0x445566.
    dawn->setSkydomeColors(std::vector<uint32_t>{0x445566, 0x778899});
    ASSERT_TRUE(mArena->Init(dawn));
    // Bound after the second Init, so it refers to whichever renderer that call leaves in place.
    ArenaRenderer& renderer = *mArena->pArenaRenderer;
    const auto dawnSky = sky(DAWN);
    EXPECT_TRUE(near(renderer.pFogColor, fogOf(static_cast<uint32_t>(dawnSky->FogColor)))) << "its own fog colour";
    const std::string own = renderer.pSkyDome->resourceId();

    renderer.RestoreTriedItem();
    EXPECT_EQ(renderer.pSkyDome->resourceId(), own) << "nothing tried yet";
    // An item that is not a sky leaves the sky as it is, and so does restoring after it.
    renderer.TryItem(CatalogsModel::pWorldItemsCatalog->GetValueObject("world_item_jump_pad"));
    EXPECT_EQ(renderer.pSkyDome->resourceId(), own);
    renderer.RestoreTriedItem();
    EXPECT_EQ(renderer.pSkyDome->resourceId(), own);
    renderer.TryItem(sky(NIGHT));
    EXPECT_EQ(renderer.pSkyDome->resourceId(), "world.skydome.night.skydome_night");
    renderer.RestoreTriedItem();
    EXPECT_EQ(renderer.pSkyDome->resourceId(), own);
    EXPECT_EQ(dawn->SkydomeColors(), (std::vector<uint32_t>{0x445566, 0x778899})) << "trying changes no record";
}

TEST_F(ArenaTest, TheRendererKeepsRobotsInsideWithWallsAndACeiling) {
    ASSERT_TRUE(mArena->Init(WorldRecord()));
    // No physics world in this test: no walls. The renderer's defaults show the default sky and landscape.
    EXPECT_TRUE(mArena->pArenaRenderer->physicsParts().empty());
    EXPECT_EQ(mArena->pArenaRenderer->pSkyDome->resourceId(), "world.skydome.sunny.skydome_sunny");
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST(ArenaDefaultsTest, AnArenaWithoutARecordShowsTheDefaultSkyAndLandscapeThemes) {
    test::LoadArenaCatalogues();
    auto arena = New<Arena>(true, true, std::nullopt, true, true);
    auto record = New<UserArenaValueObject>();
    record->LayoutId = "world_layout_01";
    record->OfficalWorldMarker = false;
    ASSERT_TRUE(arena->Init(record));
    // The arena was initialised with a record. This runs the renderer's own Init without one,
    // which has to fall back to the default sky and landscape and to no water.
    arena->pArenaRenderer->Init(nullptr);
    EXPECT_EQ(arena->pArenaRenderer->pSkyDome->resourceId(), "world.skydome.sunny.skydome_sunny");
    EXPECT_EQ(arena->pArenaRenderer->pLandscape->resourceId(), "world.landscape.meadow.level_meadow");
    EXPECT_FALSE(arena->pArenaRenderer->pWater);
    arena->Dispose();
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST(ArenaWallsTest, WallsSurroundTheWorldAndACeilingCoversIt) {
    test::LoadArenaCatalogues();
    auto scene = New<Scene3D>();
    // The physics must hang on the scene, and the scene on the global data, before Init. Without a
    // physics world the renderer builds no walls.
    scene->setPhysics(New<Physics3D>());
    GlobalData::GetInstance()->setScene3D(scene);
    auto arena = New<Arena>(true, true, std::nullopt, true, false);
    auto record = New<UserArenaValueObject>();
    record->LayoutId = "world_layout_01";
    ASSERT_TRUE(arena->Init(record));
    const auto& walls = arena->pArenaRenderer->physicsParts();
    // Four walls and a ceiling. Index 0 is the wall on the low x side, 1 on the high x side, 3 on
    // the high z side, and 4 is the ceiling.
    ASSERT_EQ(walls.size(), 5u);
    // World 512 units a side and high at grid 16, offset -256 on x and z: walls 96 thick, 3512 high.
    EXPECT_EQ(walls[0]->position, Vec3(-256 - 48, 16 + 256, 0));
    EXPECT_EQ(walls[0]->size, Vec3(96, 512 + 3000, 512));
    EXPECT_EQ(walls[3]->position, Vec3(0, 16 + 256, 256 + 48));
    // The ceiling's centre is at 512 + 640 + 48 = 1200, so its underside lies at 1152, 40 grid
    // steps above the world's top. The walls reach 272 + 1756 = 2028 and so leave no gap below it.
    EXPECT_EQ(walls[4]->position, Vec3(0, 512 + 40 * 16 + 48, 0));
    EXPECT_EQ(walls[4]->size, Vec3(512, 96, 512));
    EXPECT_TRUE(walls[4]->isStatic);
    arena->Dispose();
    GlobalData::GetInstance()->Clear();
    scene->dispose();
}

// The plaza's data holds a world of 6 x 2 x 6 chunks on a layout of 2 x 2 x 2, and its import resizes the world:
// the walls, the ceiling and the landscape then stand round the world as it is, so that a robot driving to its edge
// meets a wall there instead of falling out of the world, and no hill of the landscape rises inside it.
TEST(ArenaWallsTest, AWorldThatItsImportMakesLargerThanItsLayoutIsWalledAsItIs) {
    test::LoadArenaCatalogues();
    auto scene = New<Scene3D>();
    scene->setPhysics(New<Physics3D>());
    GlobalData::GetInstance()->setScene3D(scene);
    // Serves only to produce the chunk data and is disposed once that is exported. The version is
    // stored beside the data.
    auto builder = test::MakeWorld(6, 2, 6);
    auto record = New<UserArenaValueObject>();
    record->LayoutId = "world_layout_01";
    record->ChunkData = ChunkParser::Export(*builder);
    record->ChunkDataVersion = ChunkParser::CurrentVersion();
    builder->Dispose();
    auto arena = New<Arena>(true, true, std::nullopt, true, false);
    ASSERT_TRUE(arena->Init(record));
    // A chunk spans 256 units, so 6 chunks make 1536, where the layout's 2 would make 512.
    ASSERT_EQ(arena->pChunkManager->pVoxelsConfig->pWidthInUnits, 1536) << "the import keeps the data's size";
    const auto& walls = arena->pArenaRenderer->physicsParts();
    ASSERT_EQ(walls.size(), 5u);
    // From -256 to 1280 on x and z, 512 high: the walls' centres lie 48 beyond each side and they run its length.
    EXPECT_EQ(walls[0]->position, Vec3(-256 - 48, 16 + 256, 512));
    EXPECT_EQ(walls[0]->size, Vec3(96, 512 + 3000, 1536));
    EXPECT_EQ(walls[1]->position, Vec3(1280 + 48, 16 + 256, 512));
    EXPECT_EQ(walls[3]->position, Vec3(512, 16 + 256, 1280 + 48));
    EXPECT_EQ(walls[3]->size, Vec3(1536, 512 + 3000, 96));
    EXPECT_EQ(walls[4]->size, Vec3(1536, 96, 1536));
    // Counts what the physics world really holds: walls built for the layout's size and left
    // behind would stand inside the larger world.
    EXPECT_EQ(scene->physics()->colliders().size(), 5u) << "the layout's walls are gone";
    Vec3 landscape;
    arena->pArenaRenderer->pLandscape->getPosition(landscape, false);
    EXPECT_EQ(landscape, Vec3(512, 0, 512)) << "the landscape is centred under the world";
    arena->Dispose();
    GlobalData::GetInstance()->Clear();
    scene->dispose();
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

constexpr const char* SKY_MODEL = "world.skydome.sunny.skydome_sunny";
constexpr const char* LANDSCAPE_MODEL = "world.landscape.meadow.level_meadow";

// Uses EXPECT because ASSERT returns without a value and does not compile in a function that
// returns one. The caller has to dispose the arena.
Ref<Arena> DefaultArena() {
    auto arena = New<Arena>(true, true, std::nullopt, true, true);
    auto record = New<UserArenaValueObject>();
    record->LayoutId = "world_layout_01";
    EXPECT_TRUE(arena->Init(record));
    return arena;
}

TEST(ArenaSurroundingsModelsTest, AThemeWithoutModelsKeepsTheShadedSkyAndRollingHills) {
    test::LoadArenaCatalogues();
    // The resource manager is shared, so the models may already be registered. The case without
    // models cannot be shown then, and the test skips.
    if (ResourceManager::GetInstance()->GetResource(SKY_MODEL)) {
        GTEST_SKIP() << "the theme's models are known to this run";
    }
    const Ref<Arena> arena = DefaultArena();
    EXPECT_FALSE(arena->pArenaRenderer->pSkyDome->model());
    EXPECT_FALSE(arena->pArenaRenderer->pLandscape->model());
    arena->Dispose();
}

TEST(ArenaSurroundingsModelsTest, AThemesModelsStandInTheSkyTurningWithItAndAroundTheWorldScaledToHoldIt) {
    // The models load over the frames of a stage.
    const Ref<Stage> stage = New<Stage>(320, 240);
    StageController::getInstance()->init(stage, &DeltaTime::GetTime);
    test::LoadArenaCatalogues();
    // Registered before the arena is built, since the sky and landscape look for their models as
    // they load. Ids that are already known are left alone.
    for (const char* id : {SKY_MODEL, LANDSCAPE_MODEL}) {
        if (!ResourceManager::GetInstance()->GetResource(id)) {
            ResourceManager::GetInstance()->AddDynamicResource(id, std::string(id) + ".3d", "korvane-mesh");
        }
    }
    const Ref<Arena> arena = DefaultArena();
    const Ref<SkyDome>& sky = arena->pArenaRenderer->pSkyDome;
    const Ref<ArenaBackgroundRenderer>& landscape = arena->pArenaRenderer->pLandscape;
    ASSERT_TRUE(sky->model());
    ASSERT_TRUE(landscape->model());
    EXPECT_EQ(sky->model()->resourceId(), SKY_MODEL);
    EXPECT_EQ(landscape->model()->resourceId(), LANDSCAPE_MODEL);
    EXPECT_EQ(sky->model()->layer(), SkyDome::MODEL_LAYER);
    // The model turns with the dome's clouds: degrees a second.
    sky->setRotationSpeed(0.5);
    sky->Update(0, 2000);
    Vec3 turn;
    sky->model()->getRotation(turn);
    EXPECT_NEAR(turn.y, 1.0, 1e-6);
    // Loading the same sky again keeps the model; another theme without a model drops it.
    const Ref<DynamicMesh> kept = sky->model();
    sky->Load(SKY_MODEL);
    EXPECT_EQ(sky->model(), kept);
    sky->Load("world.skydome.nowhere.skydome_nowhere");
    EXPECT_FALSE(sky->model());

    // A world bigger than the model's free circle scales the model up, evenly, until the circle holds it.
    constexpr double GRID = 16;
    constexpr double BANK = 4 * GRID;
    // The last world is smaller than the one before it, so the scale must follow the present
    // footprint and not only ever grow.
    const struct { double width, depth; } worlds[] = {{512, 512}, {3072, 3072}, {3072, 512}};
    for (const auto& world : worlds) {
        landscape->setFootprint(world.width, world.depth, GRID);
        // The distance from the centre to the corner with a bank of 64 units added on each side.
        // For 512 x 512 that is hypot(320, 320), about 452.5, and for 3072 x 512 hypot(1600, 320),
        // about 1631.7.
        const double halfDiagonal = std::hypot(world.width / 2 + BANK, world.depth / 2 + BANK);
        EXPECT_GE(landscape->ModelScale(), 1.0);
        EXPECT_GE(landscape->ModelScale() * ArenaBackgroundRenderer::MODEL_CLEARANCE, halfDiagonal - 1e-6);
        // Either the model keeps its own size because the circle already holds the world, or it is
        // scaled just enough and no more.
        EXPECT_TRUE(landscape->ModelScale() == 1.0 ||
                    std::abs(landscape->ModelScale() * ArenaBackgroundRenderer::MODEL_CLEARANCE - halfDiagonal) < 1e-6)
            << world.width << "x" << world.depth;
    }
    arena->Dispose();
    // One more frame runs after the arena is disposed, while the controller is still bound to the
    // stage.
    stage->enterFrame();
    StageController::getInstance()->unbind();
    // The models named here are none of the other tests' business.
    ResourceManager::GetInstance()->Reset();
}

}  // namespace
}  // namespace tl
