// The round stage that the robot and pet editors stand their model on: a model of cylinders, which must show their
// outsides to a camera above them.
#include <gtest/gtest.h>

#include "RobotTestSupport.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

/// Where the stage's top middle and the front of its base fall in the picture from above and in front.
constexpr int32_t TOP_X = 160;
constexpr int32_t TOP_Y = 165;
constexpr int32_t BASE_FRONT_Y = 222;
/// The cream top in the light is near white; the blue base's lit front keeps its blue.
constexpr uint32_t LIT_TOP_CHANNEL = 0xE0;
constexpr uint32_t LIT_BASE_BLUE = 0xC0;

uint32_t Channel(uint32_t rgba, int32_t shift) {
    return (rgba >> shift) & 0xFF;
}

// Drawn inside out, the stage showed the unlit inside of its far walls and bottom, dark, and its bottom lay in the
// editors' backdrop floor, whose colour combed through the base's side in stripes.
TEST(EditorStageTest, TheEditorsStageShowsItsLitTopAndBaseFromAbove) {
    test::RobotWorld world;
    ASSERT_TRUE(world.hasGpu());
    world.RegisterModels("mesh");
    auto stage = New<DynamicMesh>("stage", VehicleCreatorScene::STAGE_LAYER);
    stage->Load(VehicleCreatorScene::STAGE_MODEL);
    world.scene()->addChild(stage);
    world.camera()->setPosition(0, 40, -70);
    world.camera()->lookAt(0, 0, 0);
    world.Draw();
    const GpuPixels pixels = world.context()->drawToPixels();
    test::SaveScreen("editor_stage", *world.context()->drawToBitmap());
    const uint32_t top = pixels.at(TOP_X, TOP_Y);
    for (const int32_t shift : {24, 16, 8}) {
        EXPECT_GE(Channel(top, shift), LIT_TOP_CHANNEL) << std::hex << "top 0x" << top;
    }
    const uint32_t base = pixels.at(TOP_X, BASE_FRONT_Y);
    EXPECT_GE(Channel(base, 8), LIT_BASE_BLUE) << std::hex << "base 0x" << base;
    stage->removeFromParent();
    stage->Dispose();
}

}  // namespace
}  // namespace tl
