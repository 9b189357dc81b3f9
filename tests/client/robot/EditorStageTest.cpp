// The round stage that the robot and pet editors stand their model on: a model of cylinders, which must show their
// outsides to a camera above them.
#include <gtest/gtest.h>

#include "RobotTestSupport.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/TransparentMesh.h"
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
/// Half the width of the robot's shadow in the picture, short of its faint rim; the darkening may dip by a level
/// between the shadow's rings.
constexpr int32_t SHADOW_HALF_WIDTH = 8;
constexpr int32_t SHADOW_STEP_SLACK = 2;

uint32_t Channel(uint32_t rgba, int32_t shift) {
    return (rgba >> shift) & 0xFF;
}

class EditorStageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.hasGpu());
        world.RegisterModels("mesh");
        stage->Load(VehicleCreatorScene::STAGE_MODEL);
        world.scene()->addChild(stage);
        world.camera()->setPosition(0, 40, -70);
        world.camera()->lookAt(0, 0, 0);
    }
    void TearDown() override {
        for (const Ref<DynamicMesh>& mesh : {Ref<DynamicMesh>(stage), Ref<DynamicMesh>(shadow)}) {
            mesh->removeFromParent();
            mesh->Dispose();
        }
    }
    /// The scene, then the far-to-near pass, as a frame of the editors draws them.
    GpuPixels Picture(const std::string& name) {
        world.context()->clear(0.55, 0.8, 1.0, 1);
        world.scene()->render(world.camera());
        KorvaneRendererAlphaList::GetInstance()->Render();
        world.scene()->endFrame();
        test::SaveShownScreen(name, *world.context()->drawToBitmap());
        return world.context()->drawToPixels();
    }

    test::RobotWorld world;
    Ref<DynamicMesh> stage = New<DynamicMesh>("stage", VehicleCreatorScene::STAGE_LAYER);
    Ref<ShadowMesh> shadow = New<ShadowMesh>("shadow");
};

// Drawn inside out, the stage showed the unlit inside of its far walls and bottom, dark, and its bottom lay in the
// editors' backdrop floor, whose colour combed through the base's side in stripes.
TEST_F(EditorStageTest, TheEditorsStageShowsItsLitTopAndBaseFromAbove) {
    const GpuPixels pixels = Picture("editor_stage");
    const uint32_t top = pixels.at(TOP_X, TOP_Y);
    for (const int32_t shift : {24, 16, 8}) {
        EXPECT_GE(Channel(top, shift), LIT_TOP_CHANNEL) << std::hex << "top 0x" << top;
    }
    const uint32_t base = pixels.at(TOP_X, BASE_FRONT_Y);
    EXPECT_GE(Channel(base, 8), LIT_BASE_BLUE) << std::hex << "base 0x" << base;
}

// The robot editor lays the robot's shadow on the stage at the robot's feet, just above the origin: a top above it
// hid the shadow, or fought it in depth in dark combed lines round the feet.
TEST_F(EditorStageTest, TheShadowOfTheModelOnTheStageLiesWholeOnItsTop) {
    const GpuPixels bare = Picture("editor_stage_bare");
    shadow->Load(std::string(ShadowMesh::SHADOW_PREFIX) + "shadow_type_01");
    world.scene()->addChild(shadow);
    KorvaneRendererAlphaList::GetInstance()->Add(shadow);
    const GpuPixels shaded = Picture("editor_stage_shadow");
    KorvaneRendererAlphaList::GetInstance()->Remove(shadow);
    // Along the shadow's middle row it darkens the top, more towards its middle, at every pixel.
    int32_t previous = 0;
    for (int32_t x = TOP_X - SHADOW_HALF_WIDTH; x <= TOP_X; ++x) {
        const int32_t darkening = static_cast<int32_t>(Channel(bare.at(x, TOP_Y), 16)) -
                                  static_cast<int32_t>(Channel(shaded.at(x, TOP_Y), 16));
        EXPECT_GT(darkening, 0) << "at x " << x;
        EXPECT_GE(darkening, previous - SHADOW_STEP_SLACK) << "at x " << x;
        previous = darkening;
    }
}

}  // namespace
}  // namespace tl
