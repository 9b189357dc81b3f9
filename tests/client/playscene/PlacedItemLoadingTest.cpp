#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "base/Json.h"
#include "client/app/GlobalData.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/config/VoxelConfig.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/ModelRetry.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleHandler.h"
#include "client/managers/particles/ParticleRendererSingleDraw.h"
#include "client/managers/particles/ParticleRendererSingleDrawData.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ParticlesCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/particles/Particles3D.h"
#include "platform/Clock.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

using test::PlacedItem;
using test::PlaySceneWorld;

constexpr int32_t GROUND = 3;
constexpr int32_t MOST_FRAMES = 60;
/// Models of the pack that stand in for two views of the item.
constexpr const char* FIRST_MODEL = "mesh.exclamation_mark";
constexpr const char* SECOND_MODEL = "mesh.lightning_bolt";

/// The spawn area that the loading effect's emitters were given, drawing a shared model's placement first.
Vec3 LoadingEffectArea(const Ref<IParticleRenderer>& effect) {
    Ref<IParticleHandler> handler = effect->handler();
    if (const auto placement = As<ParticleRendererSingleDrawData>(effect)) {
        placement->draw();
        handler = placement->pParticleRendererSingleDraw.lock()->handler();
    }
    const auto emitters = As<ParticleHandler>(handler);
    return emitters && !emitters->emitters().empty() ? emitters->emitters().front()->settings.area : Vec3(-1, -1, -1);
}

/// The pack's particle effects, for as long as it lives.
class PackParticles {
public:
    PackParticles() {
        std::ifstream in("content/catalogues/particle.json");
        std::stringstream text;
        text << in.rdbuf();
        Load(ParseJson(text.str()).value());
    }
    ~PackParticles() { Load(Value::MakeMap()); }
    PackParticles(const PackParticles&) = delete;
    PackParticles& operator=(const PackParticles&) = delete;

private:
    static void Load(const Value& entries) {
        CatalogsModel::pParticlesCatalog->MarkToRefresh();
        CatalogsModel::pParticlesCatalog->LoadFromObject(entries, std::nullopt);
    }
};

/// Turns the camera to the item's place in the scene, which a frame has given it.
void LookAt(const VoxelMeshObject& item) {
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    camera->setPosition(item.pPosition.x, item.pPosition.y + 80, item.pPosition.z - 120);
    camera->lookAt(item.pPosition.x, item.pPosition.y, item.pPosition.z);
}

/// Lists the item's model in the registry without giving it: its downloads fail, as when the server is away.
void ListModelThatDoesNotCome(const std::string& catalogId) {
    const auto item = CatalogsModel::pWorldItemsCatalog->GetValueObject(catalogId);
    const std::string model = item->Get3DPreviewViewId();
    ResourceManager::GetInstance()->AddDynamicResource(model, "assets/models/world/item/" + item->ViewId() + ".3d",
                                                       std::string(DynamicMesh::RESOURCE_TYPE));
}

bool FramesUntilReady(PlaySceneWorld& world, const VoxelMeshObject& item) {
    for (int32_t frame = 0; frame < MOST_FRAMES && !item.pIsReady; ++frame) {
        world.frame();
    }
    return item.pIsReady;
}

// The item's own model is listed and never comes, as a model that fails to load while the server is away, and its
// loading effect stays.
TEST(PlacedItemLoadingTest, TheFirstLookLoadsUnderAnEffectTheSizeOfTheItemAndAnotherViewLoadsWithoutOne) {
    PlaySceneWorld world;
    ASSERT_TRUE(world.hasGpu()) << world.gpuError();
    const PackParticles particles;
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow(GROUND - 1));
    ASSERT_TRUE(scene);
    ListModelThatDoesNotCome("world_item_fire_emitter");
    scene->pArena->AddMeshData({PlacedItem("world_item_fire_emitter", 6, GROUND, 6)});
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(6, GROUND, 6);
    ASSERT_TRUE(item);
    world.frame();
    EXPECT_FALSE(item->loadingEffect()) << "neither binding nor a frame in which the camera looks elsewhere loads";

    LookAt(*item);
    world.frame();
    const Ref<IParticleRenderer> effect = item->loadingEffect();
    ASSERT_TRUE(effect) << "seen, the item loads its model under the loading effect";
    const double grid = scene->pArena->pChunkManager->pVoxelsConfig->pGridSize;
    const Ref<VoxelLayoutConfig> layout = item->pVoxelMeshCatalogItem->Layout();
    EXPECT_EQ(LoadingEffectArea(effect), Vec3(layout->pWidth * grid, layout->pHeight * grid, layout->pDepth * grid))
        << "the effect fills the box of the item's cells";
    world.frames(5);
    EXPECT_FALSE(item->pIsReady);
    EXPECT_EQ(item->loadingEffect(), effect) << "the effect stays while no model has come";

    item->ChangeView(FIRST_MODEL);
    ASSERT_TRUE(FramesUntilReady(world, *item)) << "a seen item loads another view at once";
    EXPECT_FALSE(item->loadingEffect()) << "the effect goes when a model is in";
    item->ChangeView(SECOND_MODEL);
    EXPECT_FALSE(item->loadingEffect()) << "a seen item changes its model in place, without the effect";
    ASSERT_TRUE(FramesUntilReady(world, *item));
    EXPECT_EQ(item->viewId(), SECOND_MODEL);
}

// Markers (spawn points, characters' spots, the places of groups of robots) are not drawn in play: seen, they ask for
// no model and show no loading effect, for the whole stay, where an item beside them that is drawn loads its own.
TEST(PlacedItemLoadingTest, AMarkerInPlayAsksForNoModelAndShowsNoLoadingEffect) {
    PlaySceneWorld world;
    ASSERT_TRUE(world.hasGpu()) << world.gpuError();
    const PackParticles particles;
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow(GROUND - 1));
    ASSERT_TRUE(scene);
    ListModelThatDoesNotCome("world_item_fire_emitter");
    const test::RecordLoggedLines log;
    for (const char* marker : {"world_item_spawn_point", "world_item_lobby_robot_npc", "world_item_builders_group",
                               "world_item_anchor_intro_event", "world_item_look_at"}) {
        SCOPED_TRACE(marker);
        scene->pArena->AddMeshData(
            {PlacedItem(marker, 6, GROUND, 6), PlacedItem("world_item_fire_emitter", 7, GROUND, 6)});
        const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(6, GROUND, 6);
        const Ref<VoxelMeshObject> beside = scene->pArena->GetMeshAt(7, GROUND, 6);
        ASSERT_TRUE(item && beside);
        world.frame();
        LookAt(*item);
        world.frames(3);
        EXPECT_TRUE(beside->loadingEffect()) << "the camera sees the place";
        EXPECT_FALSE(item->loadingEffect());
        EXPECT_EQ(item->viewId(), "") << "nothing is asked for";
        scene->pArena->RemoveGameObject(item, true);
        scene->pArena->RemoveGameObject(beside, true);
        world.frame();
    }
    Clock::AdvanceProcessMs(ModelRetry::FIRST_PAUSE_MS);
    world.frames(3);
    for (const char* model : {"world.item.spawn_point", "world.item.lobby_robot_npc", "world.item.builders_group",
                              "world.item.anchor_intro_event", "world.item.look_at"}) {
        EXPECT_TRUE(log.containing(model).empty()) << model << ": a marker's model is neither asked for nor missed";
    }
}

// A model that the pack does not list can never come. In play such an item is left without it from the start, as a
// marker is; a view changed to such a model later leaves the item without one, not under the loading effect, and it
// is not asked for again.
TEST(PlacedItemLoadingTest, AnItemWhoseModelThePackLacksIsLeftWithoutOneAndNotAskedForAgain) {
    PlaySceneWorld world;
    ASSERT_TRUE(world.hasGpu()) << world.gpuError();
    const PackParticles particles;
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow(GROUND - 1));
    ASSERT_TRUE(scene);
    const test::RecordLoggedLines log;
    scene->pArena->AddMeshData({PlacedItem("world_item_jump_pad", 6, GROUND, 6)});
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(6, GROUND, 6);
    ASSERT_TRUE(item);
    world.frame();
    LookAt(*item);
    world.frame();
    EXPECT_FALSE(item->loadingEffect());
    EXPECT_EQ(item->viewId(), "") << "nothing is asked for in play";
    EXPECT_TRUE(log.containing("world.item.jump_pad").empty());

    item->ChangeView("world.item.no_such_view");
    world.frame();
    EXPECT_FALSE(item->loadingEffect()) << "no effect stays over an item whose model cannot come";
    EXPECT_FALSE(item->pIsReady);
    for (int32_t pause = 0; pause < 3; ++pause) {
        Clock::AdvanceProcessMs(ModelRetry::LONGEST_PAUSE_MS);
        world.frames(2);
    }
    EXPECT_EQ(log.containing("world.item.no_such_view").size(), 1u) << "said once, and why";
    EXPECT_EQ(log.containing("not in the content pack").size(), 1u);
    EXPECT_TRUE(log.containing("asking for it again").empty());
}

// The mine's flag is a look-at point with a model of the pack: play draws it.
TEST(PlacedItemLoadingTest, AnItemOfAMarkersKindWithAModelOfThePackShowsItInPlay) {
    PlaySceneWorld world;
    ASSERT_TRUE(world.hasGpu()) << world.gpuError();
    const PackParticles particles;
    test::RegisterCompiledModels("world");
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow(GROUND - 1));
    ASSERT_TRUE(scene);
    scene->pArena->AddMeshData({PlacedItem("world_item_mine_area", 6, GROUND, 6)});
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(6, GROUND, 6);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->viewId(), "world.item.mining_area");
    world.frame();
    LookAt(*item);
    EXPECT_TRUE(FramesUntilReady(world, *item)) << "the flag's model is in";
}

}  // namespace
}  // namespace tl
