// The mark that a moderator's "offending part" leaves in a world, as the moderator sees it: a see-through box around
// the cells that the lobby names, drawn over the blocks inside it. Saved as
// build/screens/menus-moderator_offender_mark.
#include <gtest/gtest.h>

#include <cstdlib>

#include "client/app/GlobalData.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationContentModerator.h"
#include "client/config/PrefabAreaConfig.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/voxel/VoxelAtlases.h"
#include "client/voxel/VoxelTestWorld.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr int32_t PICTURE_WIDTH = 960;
constexpr int32_t PICTURE_HEIGHT = 540;
constexpr int32_t GRASS = 58;
constexpr int32_t BRICK = 11;
constexpr int32_t WORLD_CELLS = 16;
/// The lobby's box: four cells an edge from its lower corner, around a little brick tower.
constexpr int32_t MARK_X = 6;
constexpr int32_t MARK_Z = 6;
constexpr int32_t MARK_SIZE = 4;
constexpr int32_t MARK_LOADING_FRAMES = 10;
/// The box covers a good part of the picture; a few pixels apart would be noise.
constexpr double MARK_SHARE = 0.01;
constexpr int32_t CHANNEL_STEPS_APART = 8;

/// The share of the pixels of two pictures of one size that differ by more than a few steps in some channel.
double ShareOfPixelsApart(const Bitmap& before, const Bitmap& after) {
    int64_t apart = 0;
    for (int32_t y = 0; y < before.height(); ++y) {
        for (int32_t x = 0; x < before.width(); ++x) {
            const uint32_t a = before.getPixel32(x, y);
            const uint32_t b = after.getPixel32(x, y);
            for (int32_t shift = 0; shift < 24; shift += 8) {
                const int32_t difference =
                    static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF);
                if (std::abs(difference) > CHANNEL_STEPS_APART) {
                    ++apart;
                    break;
                }
            }
        }
    }
    return static_cast<double>(apart) / (static_cast<double>(before.width()) * before.height());
}

TEST(ModeratorMarkPictureTest, TheOffendingPartOfAWorldStandsInASeeThroughBox) {
    std::string error;
    const Ref<GpuContext> context = GpuContext::CreateOffscreen(error);
    ASSERT_TRUE(context) << error;
    context->configureBackBuffer(PICTURE_WIDTH, PICTURE_HEIGHT);
    const auto scene = New<Scene3D>();
    scene->setContext(context);
    scene->setFrameDispatcher(nullptr);
    const auto camera = New<CustomCamera3D>();
    camera->setFieldOfView(55);
    camera->setFarClip(2800);
    camera->setAspectRatio(static_cast<double>(PICTURE_WIDTH) / PICTURE_HEIGHT);
    scene->setCamera(camera);
    auto sun = New<Light3D>("sun", 0xFFF4E0, 0.62);
    sun->setPosition(-300, 800, -400);
    sun->lookAt(0, 0, 0);
    scene->addChild(sun);
    scene->setAmbientColor(0.42, 0.44, 0.48);
    GlobalData::GetInstance()->Setup(scene, nullptr);
    LoadStarterBlocks();
    LoadBlockAtlases();
    RegisterCompiledModels("mesh");

    const auto node = New<Pivot3D>("world");
    scene->addChild(node);
    const auto world = New<ChunkManager>(node);
    world->pVoxelsConfig = WorldConfig(1, 1, 1);
    world->Init();
    for (int32_t x = 0; x < WORLD_CELLS; ++x) {
        for (int32_t z = 0; z < WORLD_CELLS; ++z) {
            PutBlock(*world, x, 0, z, GRASS);
        }
    }
    for (int32_t y = 1; y <= 3; ++y) {
        for (int32_t x = MARK_X + 1; x < MARK_X + 3; ++x) {
            for (int32_t z = MARK_Z + 1; z < MARK_Z + 3; ++z) {
                PutBlock(*world, x, y, z, BRICK);
            }
        }
    }
    world->OnContext3DReady();
    MarkWorldArea(*world, PrefabAreaConfig(MARK_X, 1, MARK_Z, MARK_SIZE, 0));
    const Ref<Pivot3D> marker = node->getChildByName(ChoiceOverlayConfigurationContentModerator::OFFENDER_MARKER);
    ASSERT_TRUE(marker) << "the mark stands in the world's own node";

    camera->setPosition(-120, 190, -160);
    camera->lookAt(128, 40, 128);
    const auto draw = [&] {
        context->clear(0.55, 0.8, 1, 1);
        scene->render(camera);
        KorvaneRendererAlphaList::GetInstance()->Render();
        scene->endFrame();
    };
    for (int32_t frame = 0; frame < MARK_LOADING_FRAMES; ++frame) {
        draw();
    }
    const Ref<Bitmap> picture = context->drawToBitmap();
    SaveScreen("menus-moderator_offender_mark", *picture);
    marker->hide();
    draw();
    const Ref<Bitmap> unmarked = context->drawToBitmap();
    EXPECT_GT(ShareOfPixelsApart(*unmarked, *picture), MARK_SHARE) << "the box shows over the world";

    KorvaneRendererAlphaList::GetInstance()->Clean();
    world->Dispose();
    GlobalData::GetInstance()->Clear();
    scene->dispose();
    context->dispose();
}

}  // namespace
}  // namespace tl::test
