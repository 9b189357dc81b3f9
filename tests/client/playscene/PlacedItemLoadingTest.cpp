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
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleHandler.h"
#include "client/managers/particles/ParticleRendererSingleDraw.h"
#include "client/managers/particles/ParticleRendererSingleDrawData.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ParticlesCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/particles/Particles3D.h"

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

bool FramesUntilReady(PlaySceneWorld& world, const VoxelMeshObject& item) {
    for (int32_t frame = 0; frame < MOST_FRAMES && !item.pIsReady; ++frame) {
        world.frame();
    }
    return item.pIsReady;
}

// The fixture serves no world-item models: the item's own model never comes, as a model that fails to load, and its
// loading effect stays.
TEST(PlacedItemLoadingTest, TheFirstLookLoadsUnderAnEffectTheSizeOfTheItemAndAnotherViewLoadsWithoutOne) {
    PlaySceneWorld world;
    ASSERT_TRUE(world.hasGpu()) << world.gpuError();
    const PackParticles particles;
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow(GROUND - 1));
    ASSERT_TRUE(scene);
    scene->pArena->AddMeshData({PlacedItem("world_item_spawn_point", 6, GROUND, 6)});
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(6, GROUND, 6);
    ASSERT_TRUE(item);
    world.frame();
    EXPECT_FALSE(item->loadingEffect()) << "neither binding nor a frame in which the camera looks elsewhere loads";

    // The camera turns to the item's place in the scene.
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    camera->setPosition(item->pPosition.x, item->pPosition.y + 80, item->pPosition.z - 120);
    camera->lookAt(item->pPosition.x, item->pPosition.y, item->pPosition.z);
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

}  // namespace
}  // namespace tl
