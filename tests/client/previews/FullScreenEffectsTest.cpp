/*
 * Checks the two effects that cover the whole screen: a colour overlay, which can also tint
 * bitmaps, and a white camera flash. The overlay is tested through the pixels it changes while
 * shown or hidden. The flash is driven by ticking the tween manager, and its callbacks are counted
 * to see when each phase ends and that an interrupted one stays silent.
 */
#include <gtest/gtest.h>

#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/layout/LayoutFixture.h"
#include "client/utils/tween/TweenManager.h"
#include "platform/image/Bitmap.h"

namespace tl::test {
namespace {

class FullScreenEffectsTest : public LayoutFixture {
protected:
    // Moves the inherited clock in ticks of 10 ms and passes the same time to the tweens.
    void advance(double ms) {
        for (double passed = 0; passed < ms; passed += 10) {
            sClock += 10;
            TweenManager::GetInstance()->Update(sClock, 10);
        }
    }
};

TEST_F(FullScreenEffectsTest, TheOverlayWashesPicturesInItsColourOnly) {
    const Ref<ColorOverlayEffect>& overlay = root->pColorOverlay;
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->quad(), root->getChildAt(0)) << "under every 2D layer";
    Bitmap photo(4, 4, false, 0xFF000000);
    overlay->ApplyColorsToBitmapdata(photo);
    EXPECT_EQ(0xFF000000u, photo.getPixel32(1, 1)) << "hidden: untouched";
    overlay->Show(0x0000FF);
    overlay->ApplyColorsToBitmapdata(photo);
    // The black picture's blue byte goes from 0x00 to about 0x80, so roughly half of the overlay
    // colour is mixed in.
    EXPECT_NEAR(0x80, static_cast<int>(photo.getPixel32(1, 1) & 0xFF), 2);
    overlay->Hide();
    overlay->Show();
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_EQ(0x0000FFu, overlay->color().value_or(0)) << "shown again in the last colour";
    Bitmap white(2, 2, false, 0xFF102030);
    overlay->Show(0xFFFFFF);
    overlay->ApplyColorsToBitmapdata(white);
    EXPECT_EQ(0xFF102030u, white.getPixel32(0, 0)) << "a white overlay leaves pictures alone";
    overlay->Hide();
}

TEST_F(FullScreenEffectsTest, TheFlashBlocksTheScreenUntilItIsFadedAway) {
    // The full screen effects are read from the root only after this call.
    root->Init();
    ASSERT_TRUE(root->pFullScreenEffects);
    const Ref<CameraSnapshotEffect>& flash = root->pFullScreenEffects->pCameraSnapshotEffect;
    int white = 0;
    int gone = 0;
    flash->ShowUntilBlock([&] { ++white; });
    EXPECT_TRUE(flash->IsVisible());
    advance(200);
    EXPECT_EQ(0, white);
    advance(100);
    EXPECT_EQ(1, white);
    EXPECT_EQ(1, flash->quad()->alpha());
    advance(1000);
    EXPECT_TRUE(flash->IsVisible()) << "a block stays white";
    // A block has no end of its own: only this call, or another that hides the flash, takes it
    // off.
    flash->HideFromBlock([&] { ++gone; });
    EXPECT_FALSE(flash->IsVisible());
    advance(450);
    EXPECT_EQ(1, gone);
    EXPECT_FALSE(flash->quad()->parent());

    // The latest call wins: an interrupted flash never calls back.
    int flashed = 0;
    flash->Play([&] { ++flashed; });
    advance(100);
    // Hides the flash 100 ms into its run; the following 1000 ms would be enough for a full flash,
    // which calls back within 850 ms.
    flash->Hide();
    advance(1000);
    EXPECT_EQ(0, flashed);
    flash->Play([&] { ++flashed; });
    advance(850);
    EXPECT_EQ(1, flashed);
}

}  // namespace
}  // namespace tl::test
