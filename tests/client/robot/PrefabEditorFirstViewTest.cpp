// The prefab editor's first view of each prefab and robot-part box, at both screen shapes: the box framed as the first
// box is, and the editors' backdrop round it filling the whole view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "RobotTestSupport.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

/// A clear colour that the backdrop's blues never come near: any pixel left in it shows what lies beyond the tube.
constexpr double CLEAR_RED = 1;
constexpr double CLEAR_GREEN = 0;
constexpr double CLEAR_BLUE = 1;
constexpr uint32_t CLEAR_RGB = 0xFF00FF;
/// The prefab editor's box stands at least this far from the wall, in box widths, as the scene asks.
constexpr double BOX_REACH = 1.1;

/// How far the share of the view's height that a box fills may stray from the first box's.
constexpr double FRAMING_SLACK = 0.15;
constexpr double DEGREES = std::numbers::pi / 180;

struct ScreenShape {
    const char* name;
    int32_t width;
    int32_t height;
};

/// The two reference sizes, 1024 x 768 and 1920 x 1080, at a sixth of the wide one's width.
constexpr ScreenShape SHAPES[] = {{"4x3", 320, 240}, {"16x9", 320, 180}};

class PrefabEditorFirstViewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.hasGpu());
        world.RegisterModels("mesh");
        const std::string text =
            test::RobotReadText(test::ROBOT_SOURCE / "content" / "catalogues" / "cameraConfig.json");
        CatalogsModel::pCameraCatalog->MarkToRefresh();
        CatalogsModel::pCameraCatalog->LoadFromObject(ParseJson(text).value(), std::nullopt);
        backdrop = New<EditorBackgroundMesh>();
        world.scene()->addChild(backdrop);
    }
    void TearDown() override {
        if (!backdrop) {
            return;
        }
        backdrop->removeFromParent();
        backdrop->Dispose();
        world.context()->configureBackBuffer(test::RobotWorld::VIEW_WIDTH, test::RobotWorld::VIEW_HEIGHT);
    }

    /// The camera as the prefab editor first places it for a layout, and the backdrop round it.
    void Frame(const VoxelsLayoutCatalogItemValueObject& layout) {
        const Ref<CameraConfigCatalogItemValueObject> preset =
            CatalogsModel::pCameraCatalog->GetValueObject(layout.pCameraConfigId);
        ASSERT_TRUE(preset) << layout.Id;
        CatalogsModel::pCameraCatalog->SetupCamera(world.camera().get(), preset->Id);
        const Vec3 first = PrefabCreatorScene::CameraFirstPlace(*preset);
        world.camera()->setPosition(first.x, first.y, first.z);
        world.camera()->lookAt(0, preset->pLookY, 0);
        backdrop->PlaceRoundView(first.x, first.z, BOX_REACH * layout.pVoxelConfig->pWidthInUnits);
    }

    /// The layouts of the prefab editor: world prefabs and robot parts.
    static std::vector<Ref<VoxelsLayoutCatalogItemValueObject>> PrefabLayouts() {
        std::vector<Ref<VoxelsLayoutCatalogItemValueObject>> layouts;
        for (const Ref<ContentGroup>& group :
             {ContentGroup::CONTENT_GROUP_LEVEL_PREFAB, ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB}) {
            for (const Ref<VoxelsLayoutCatalogItemValueObject>& layout :
                 CatalogsModel::pVoxelsLayoutsCatalog->GetLayoutsForContentGroup(*group)) {
                layouts.push_back(layout);
            }
        }
        return layouts;
    }

    /// The share of the view's height that the box of a layout fills in the first view: its corners seen from the
    /// camera's first place, with the preset's vertical field of view.
    static double BoxShareOfTheViewsHeight(const VoxelsLayoutCatalogItemValueObject& layout) {
        const Ref<CameraConfigCatalogItemValueObject> preset =
            CatalogsModel::pCameraCatalog->GetValueObject(layout.pCameraConfigId);
        const Vec3 camera = PrefabCreatorScene::CameraFirstPlace(*preset);
        Vec3 forward(-camera.x, preset->pLookY - camera.y, -camera.z);
        forward.normalize(forward);
        Vec3 right(forward.z, 0, -forward.x);
        right.normalize(right);
        const Vec3 up(forward.y * right.z - forward.z * right.y, forward.z * right.x - forward.x * right.z,
                      forward.x * right.y - forward.y * right.x);
        const VoxelConfig& box = *layout.pVoxelConfig;
        const double half = box.pWidthInUnits / 2;
        double lowest = 1;
        double highest = -1;
        for (int32_t corner = 0; corner < 8; ++corner) {
            const Vec3 at((corner & 1) ? half : -half, (corner & 2) ? box.pHeightInUnits : 0,
                          (corner & 4) ? half : -half);
            const Vec3 seen(at.x - camera.x, at.y - camera.y, at.z - camera.z);
            const double ahead = seen.x * forward.x + seen.y * forward.y + seen.z * forward.z;
            const double height =
                (seen.x * up.x + seen.y * up.y + seen.z * up.z) / ahead / std::tan(preset->pFieldOfView * DEGREES / 2);
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
        }
        return (std::abs(highest - lowest)) / 2;
    }

    /// How many pixels of the view show the clear colour.
    int32_t PixelsBeyondTheTube(const ScreenShape& shape, const std::string& name) {
        world.context()->configureBackBuffer(shape.width, shape.height);
        world.context()->clear(CLEAR_RED, CLEAR_GREEN, CLEAR_BLUE, 1);
        world.scene()->render(world.camera());
        world.scene()->endFrame();
        test::SaveShownScreen(name, *world.context()->drawToBitmap());
        const GpuPixels pixels = world.context()->drawToPixels();
        int32_t beyond = 0;
        for (int32_t y = 0; y < pixels.height; ++y) {
            for (int32_t x = 0; x < pixels.width; ++x) {
                beyond += (pixels.at(x, y) >> 8) == CLEAR_RGB ? 1 : 0;
            }
        }
        return beyond;
    }

    test::RobotWorld world;
    Ref<EditorBackgroundMesh> backdrop;
};

// The tube was sized by the box alone: the camera, several box widths away, stood outside it and saw the black
// beyond its floor along the picture's foot and in both lower corners, and on a wide screen beyond its wall's ends.
TEST_F(PrefabEditorFirstViewTest, ThePrefabEditorsBackdropFillsTheFirstViewOfEveryBoxAtBothScreenShapes) {
    const auto layouts = PrefabLayouts();
    ASSERT_GT(layouts.size(), 1U);
    for (const Ref<VoxelsLayoutCatalogItemValueObject>& layout : layouts) {
        Frame(*layout);
        for (const ScreenShape& shape : SHAPES) {
            const std::string name = "editor_backdrop_" + layout->Id + "_" + shape.name;
            EXPECT_EQ(PixelsBeyondTheTube(shape, name), 0) << name;
        }
    }
}

// The smaller boxes took the presets of boxes two to sixteen times their width: a robot part's box stood in the
// first view as a speck of a twenty-fifth of its height.
TEST_F(PrefabEditorFirstViewTest, TheFirstViewOfEveryBoxFramesItAsTheFirstBoxIsFramed) {
    const Ref<VoxelsLayoutCatalogItemValueObject> first =
        CatalogsModel::pVoxelsLayoutsCatalog->GetDefaultLayoutForContentGroup(
            *ContentGroup::CONTENT_GROUP_LEVEL_PREFAB);
    ASSERT_TRUE(first);
    const double framed = BoxShareOfTheViewsHeight(*first);
    EXPECT_GT(framed, 0.5);
    EXPECT_LT(framed, 0.9);
    for (const Ref<VoxelsLayoutCatalogItemValueObject>& layout : PrefabLayouts()) {
        EXPECT_NEAR(BoxShareOfTheViewsHeight(*layout), framed, FRAMING_SLACK) << layout->Id;
    }
}

}  // namespace
}  // namespace tl
