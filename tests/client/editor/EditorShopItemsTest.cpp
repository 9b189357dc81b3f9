// The gadgets that the world shop sells, placed in the world editor: each shows the model that the pack ships for
// it, side by side on the meadow, seen from the side that they face.
#include "EditorSceneFixture.h"
#include "client/app/GlobalData.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "engine3d/CustomCamera3D.h"

#include <algorithm>
#include <array>

namespace tl::test {
namespace {

// Places the gadgets one by one into the arena of the fixture's editor scene and reads each back
// by its cell. The view id is checked at once, but the visible mesh only after a loop of frames,
// since a model may need several frames to become ready. At the end the view is saved as a
// picture.
constexpr int32_t ON_THE_MEADOW = 2;
constexpr int32_t ROW_Z = 6;
constexpr int32_t FIRST_X = 2;
constexpr int32_t MOST_FRAMES = 120;
constexpr float CELL = 16;

constexpr std::array<const char*, 10> GADGETS = {"healing_tower", "jump_pad",     "magnet",           "laser_emitter",
                                                 "bear_trap",     "auto_turret",  "particle_emitter", "black_hole",
                                                 "music_emitter", "sound_emitter"};

using EditorShopItemsTest = EditorSceneFixture;

TEST_F(EditorShopItemsTest, EachGadgetShowsItsModel) {
    RegisterCompiledModels("world");
    std::vector<Ref<VoxelMeshObject>> placed;
    for (size_t index = 0; index < GADGETS.size(); ++index) {
        // Every second cell is used, so the ten gadgets stand at x 2, 4 and so on up to 20, within
        // the 32 cells of the fixture's two chunks and just above the meadow's rows 0 and 1.
        const int32_t x = FIRST_X + static_cast<int32_t>(index) * 2;
        scene->pArena->AddMeshData({PlacedItem(std::string("world_item_") + GADGETS[index], x, ON_THE_MEADOW, ROW_Z)});
        placed.push_back(scene->pArena->GetMeshAt(x, ON_THE_MEADOW, ROW_Z));
        ASSERT_TRUE(placed.back()) << GADGETS[index];
        EXPECT_EQ(placed.back()->viewId(), std::string("world.item.") + GADGETS[index]);
    }

    world.frame();
    const Ref<VoxelMeshObject>& middle = placed[placed.size() / 2];
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    // The middle entry is index 5 at x 12; one cell less gives 11, the centre of a row from 2 to
    // 20.
    camera->setPosition(middle->pPosition.x - CELL, middle->pPosition.y + 60, middle->pPosition.z + 230);
    camera->lookAt(middle->pPosition.x - CELL, middle->pPosition.y + 6, middle->pPosition.z);
    auto allReady = [&placed] {
        return std::all_of(placed.begin(), placed.end(), [](const auto& item) { return item->pIsReady; });
    };
    // The bound ends the wait for a model that never becomes ready, so the checks below can name
    // its gadget.
    for (int32_t frame = 0; frame < MOST_FRAMES && !allReady(); ++frame) {
        world.frame();
    }
    for (size_t index = 0; index < placed.size(); ++index) {
        EXPECT_TRUE(placed[index]->pIsReady) << GADGETS[index] << "'s model is in";
        EXPECT_FALSE(placed[index]->loadingEffect()) << GADGETS[index];
        ASSERT_TRUE(placed[index]->GetDynamicMesh()) << GADGETS[index];
        EXPECT_TRUE(placed[index]->GetDynamicMesh()->visible()) << GADGETS[index];
    }
    world.frame();
    world.save("editor_shop_gadgets");
}

}  // namespace
}  // namespace tl::test
