// Markers in the world editor: play draws nothing at a spawn point, but the builder of a world sees where it stands,
// with the model that the pack ships for it, until the world is tried out or pictured.
#include "EditorSceneFixture.h"
#include "client/app/GlobalData.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl::test {
namespace {

constexpr int32_t ON_THE_MEADOW = 2;
constexpr int32_t MOST_FRAMES = 60;

using EditorMarkersTest = EditorSceneFixture;

TEST_F(EditorMarkersTest, AMarkerShowsItsOwnModelInTheEditor) {
    RegisterCompiledModels("world");
    scene->pArena->AddMeshData({PlacedItem("world_item_spawn_point", 6, ON_THE_MEADOW, 6)});
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(6, ON_THE_MEADOW, 6);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->viewId(), "world.item.spawn_point");

    // A frame places the item in the world; the camera then looks at it.
    world.frame();
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    camera->setPosition(item->pPosition.x, item->pPosition.y + 80, item->pPosition.z - 120);
    camera->lookAt(item->pPosition.x, item->pPosition.y, item->pPosition.z);
    for (int32_t frame = 0; frame < MOST_FRAMES && !item->pIsReady; ++frame) {
        world.frame();
    }
    EXPECT_TRUE(item->pIsReady) << "the spawn point's model is in";
    EXPECT_FALSE(item->loadingEffect());
    EXPECT_TRUE(item->GetDynamicMesh()->visible());

    // Beside it, for the picture, the sign of a lobby's area, which is drawn everywhere.
    scene->pArena->AddMeshData({PlacedItem("world_item_lobby_builders_yard", 8, ON_THE_MEADOW, 6)});
    camera->setPosition(item->pPosition.x + 16, item->pPosition.y + 30, item->pPosition.z - 50);
    camera->lookAt(item->pPosition.x + 16, item->pPosition.y + 8, item->pPosition.z);
    const Ref<VoxelMeshObject> sign = scene->pArena->GetMeshAt(8, ON_THE_MEADOW, 6);
    ASSERT_TRUE(sign);
    for (int32_t frame = 0; frame < MOST_FRAMES && !sign->pIsReady; ++frame) {
        world.frame();
    }
    EXPECT_TRUE(sign->pIsReady);
    world.frame();
    world.save("editor_spawn_point_and_area_sign");

    scene->pArena->setEditMode(false);
    EXPECT_FALSE(item->GetDynamicMesh()->visible()) << "tried out or pictured, the world shows it as play does";
    scene->pArena->setEditMode(true);
    EXPECT_TRUE(item->GetDynamicMesh()->visible()) << "back to the editing";
}

}  // namespace
}  // namespace tl::test
