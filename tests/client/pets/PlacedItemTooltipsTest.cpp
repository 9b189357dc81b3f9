// The pack's tooltips over placed social items: a polaroid's shows its photo, larger than the polaroid, over its
// button; the plain button of any other item keeps its picture place empty.
#include <gtest/gtest.h>

#include <memory>

#include "../hud/HudFixture.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/socialitems/tooltips/ZozozaVadmTooltips.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

constexpr uint32_t PHOTO_COLOUR = 0xFF3FA9F5;
constexpr int32_t PHOTO_WIDTH = 64;
constexpr int32_t PHOTO_HEIGHT = 48;
/// Where the tooltips' anchors are put on the stage.
constexpr double ANCHOR_X = 512;
constexpr double ANCHOR_Y = 600;
constexpr int32_t LOADING_FRAMES = 60;

class PlacedItemTooltipsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        preload({ZozozaVadmInteractionTooltip::LAYOUT, ZozozaVadmBitmapTooltip::LAYOUT});
    }
    void TearDown() override {
        for (const Ref<ZozozaVadmTooltipBase>& tooltip : mTooltips) {
            tooltip->Dispose();
        }
        if (mItem) {
            mItem->Dispose();
        }
        HudFixture::TearDown();
    }

    /// A placed item whose record holds `photo`'s bytes, when given.
    Ref<VoxelMeshObject> Placed(const Ref<Bitmap>& photo) {
        auto record = New<BaseVoxelMeshValueObject>();
        record->ExtraData = New<MeshExtraData>();
        if (photo) {
            record->ExtraData->pBinaryData =
                std::make_shared<Bytes>(ImageProcessor::Encode(*photo, ImageProcessor::FORMAT_IMAGE_C));
        }
        mItem = New<VoxelMeshObject>();
        mItem->pVO = record;
        return mItem;
    }

    /// A tooltip opened on the stage at the anchor's place, as the tooltip layer puts it.
    template <class Tooltip>
    Ref<Tooltip> Shown(const Ref<VoxelMeshObject>& item) {
        auto tooltip = New<Tooltip>(item, New<Pivot3D>("anchor"));
        EXPECT_TRUE(tooltip->hasBeenCreated());
        mTooltips.push_back(tooltip);
        tooltip->setX(ANCHOR_X);
        tooltip->setY(ANCHOR_Y);
        root->addChild(tooltip);
        tooltip->HideNow();
        tooltip->Enable();
        // The tooltip layer shows a tooltip whose anchor is in view; here nothing projects one.
        tooltip->setVisible(true);
        tooltip->setAlpha(1);
        EXPECT_TRUE(runUntil([&] { return tooltip->ContainerScale() == 1; }));
        // The layout's pictures come in over the next frames.
        run(LOADING_FRAMES);
        frame();
        return tooltip;
    }

    Ref<VoxelMeshObject> mItem;
    std::vector<Ref<ZozozaVadmTooltipBase>> mTooltips;
};

TEST_P(PlacedItemTooltipsTest, APolaroidsTooltipShowsItsPhotoLargerThanThePhotoOverTheButton) {
    const auto photo = New<Bitmap>(PHOTO_WIDTH, PHOTO_HEIGHT, false, PHOTO_COLOUR);
    const Ref<ZozozaVadmBitmapTooltip> tooltip = Shown<ZozozaVadmBitmapTooltip>(Placed(photo));
    const Ref<DynamicImage> picture = tooltip->GetComponentByName<DynamicImage>(ZozozaVadmBitmapTooltip::BUTTON_IMAGE);
    const Ref<DisplayObject> button = tooltip->GetComponentByName<DisplayObject>("content_button");
    ASSERT_TRUE(picture && button);
    ASSERT_TRUE(picture->texture());
    EXPECT_EQ(picture->texture()->width(), PHOTO_WIDTH) << "the photo that the record holds";
    const Rectangle shown = picture->getBounds(root.get());
    const Rectangle pressed = button->getBounds(root.get());
    EXPECT_GT(shown.width, PHOTO_WIDTH * 2) << "larger than the photo";
    EXPECT_LE(shown.bottom(), pressed.y) << "over the button";
    save("pets-polaroid-tooltip");
    const Ref<Bitmap> screen = context->drawToBitmap();
    ASSERT_TRUE(screen);
    const uint32_t middle = screen->getPixel32(static_cast<int32_t>(shown.x + shown.width / 2),
                                               static_cast<int32_t>(shown.y + shown.height / 2));
    EXPECT_EQ(middle & 0xFFFFFFU, PHOTO_COLOUR & 0xFFFFFFU) << "the photo is drawn";
}

/// The column of pixels above a button's middle, up to this far, holds what a world portal's picture shows.
constexpr int32_t PICTURE_ROOM = 80;

TEST_P(PlacedItemTooltipsTest, APlainItemsButtonLeavesThePicturePlaceEmpty) {
    const Ref<ZozozaVadmInteractionTooltip> tooltip = Shown<ZozozaVadmInteractionTooltip>(Placed(nullptr));
    const Ref<DynamicImage> picture =
        tooltip->GetComponentByName<DynamicImage>(ZozozaVadmWorldPortalTooltip::BUTTON_IMAGE);
    ASSERT_TRUE(picture) << "a world portal loads its game mode's picture here";
    const Ref<DisplayObject> button = tooltip->GetComponentByName<DisplayObject>("content_button");
    ASSERT_TRUE(button);
    const Rectangle pressed = button->getBounds(root.get());
    ASSERT_GT(pressed.width, 0);
    const Ref<Bitmap> screen = context->drawToBitmap();
    ASSERT_TRUE(screen);
    const auto x = static_cast<int32_t>(pressed.x + pressed.width / 2);
    for (int32_t y = static_cast<int32_t>(pressed.y) - PICTURE_ROOM; y < static_cast<int32_t>(pressed.y) - 2; ++y) {
        ASSERT_EQ(screen->getPixel32(x, y) & 0xFFFFFFU, 0U) << "nothing is drawn over the button, at y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlacedItemTooltipsTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

}  // namespace
}  // namespace tl::test
