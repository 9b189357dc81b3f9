#include <gtest/gtest.h>

#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaBackgroundRenderer.h"
#include "client/game/arena/renderers/ArenaBorderRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/arena/renderers/WaterLevelMesh.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/primitives/Primitives3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

constexpr int32_t PICTURE_WIDTH = 640;
constexpr int32_t PICTURE_HEIGHT = 360;

class SurroundingsPictureTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(mContext) << error;
        mContext->configureBackBuffer(PICTURE_WIDTH, PICTURE_HEIGHT);
        mScene = New<Scene3D>();
        mScene->setContext(mContext);
        mScene->setFrameDispatcher(nullptr);
        mScene->setAmbientColor(0.45, 0.45, 0.5);
        auto sun = New<Light3D>("sun", 0xFFF6E0, 0.85);
        sun->lookAt(-0.45, -0.8, -0.6);
        mScene->addChild(sun);
        const Ref<CustomCamera3D> camera = mScene->camera();
        camera->setAspectRatio(static_cast<double>(PICTURE_WIDTH) / PICTURE_HEIGHT);
        camera->setFieldOfView(60);
        camera->setFarClip(2800);
        mWorld->pVoxelsConfig = New<VoxelConfig>();
        VoxelConfig& config = *mWorld->pVoxelsConfig;
        config.pGridSize = 16;
        config.pWidthInUnits = 512;
        config.pDepthInUnits = 512;
        config.pHeightInUnits = 512;
        config.pOffsetTileXInUnits = -256;
        config.pOffsetTileZInUnits = -256;
    }

    void TearDown() override {
        if (mScene) {
            mScene->dispose();
        }
        if (mContext) {
            mContext->dispose();
        }
    }

    Ref<GpuContext> mContext;
    Ref<Scene3D> mScene;
    Ref<ChunkManager> mWorld = New<ChunkManager>();
};

TEST_F(SurroundingsPictureTest, SkyLandscapeBankAndWaterAroundAFloor) {
    auto sky = New<SkyDome>();
    sky->setColors({0x89DFFF, 0xFFFFFF});
    mScene->addChild(sky);
    auto landscape = New<ArenaBackgroundRenderer>("arena_landscape", 11);
    landscape->setFootprint(512, 512, 16);
    landscape->Load("world.landscape.meadow.level_meadow");
    mScene->addChild(landscape);
    auto border = New<ArenaBorderRenderer>(mWorld, std::nullopt, true);
    border->LoadTheme("meadow");
    mScene->addChild(border);
    auto floorMaterial = New<Shader3D>("floor", true);
    floorMaterial->addFilter(New<ColorFilter>(0x7CCB5A));
    auto floor = New<Cube3D>("floor", 512, 16, 512, 1, floorMaterial);
    floor->setPosition(0, 8, 0);
    mScene->addChild(floor);
    auto water = New<WaterLevelMesh>(mWorld->pVoxelsConfig);
    water->SetupGameRenderer(mScene);
    water->setHeight(40);
    water->setColor(0x3FC6F0);
    water->setX(600);

    mScene->setFog(true, 900, 2600, 0.63, 0.9, 1.0, 0.85);
    mScene->camera()->setPosition(-520, 260, -620);
    mScene->camera()->lookAt(0, 40, 0);
    sky->Update(0, 16);
    water->Update(0, 16);

    mContext->clear(0, 0, 0, 1);
    mScene->render();
    const Ref<Bitmap> picture = mContext->drawToBitmap();
    test::SaveScreen("arena_surroundings", *picture);
    // The sky fills the top of the picture in a blue, never the clear colour.
    const uint32_t top = static_cast<uint32_t>(picture->getPixel32(PICTURE_WIDTH / 2, 4));
    EXPECT_GT(top & 0xFF, 0xA0u);
}

}  // namespace
}  // namespace tl
