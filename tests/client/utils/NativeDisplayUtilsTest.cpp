#include <gtest/gtest.h>

#include <vector>

#include "client/utils/display/NativeDisplayUtils.h"
#include "platform/image/Bitmap.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayPicture.h"

namespace tl {
namespace {

Ref<OverlayPicture> Picture(int32_t width, int32_t height, double y = 0) {
    auto picture = New<OverlayPicture>(New<Bitmap>(width, height, true, 0xFFFF0000));
    picture->setSize(width, height);
    picture->setPosition(0, y);
    return picture;
}

TEST(NativeDisplayUtilsTest, FitScalesUniformlyAndCentres) {
    auto overlay = New<Overlay>(200, 100);
    auto logo = Picture(100, 100);
    NativeDisplayUtils::FitDisplayObject(logo, overlay, 20, true);
    EXPECT_EQ(logo->width(), 80);
    EXPECT_EQ(logo->height(), 80);
    EXPECT_EQ(logo->x(), 60);
    EXPECT_EQ(logo->y(), 10);
    EXPECT_EQ(overlay->items().size(), 1u);
    NativeDisplayUtils::FitDisplayObject(logo, overlay, 20, true);
    EXPECT_EQ(logo->width(), 80);
    EXPECT_EQ(overlay->items().size(), 1u);
}

TEST(NativeDisplayUtilsTest, OrderOfTheLayer) {
    auto overlay = New<Overlay>(100, 100);
    auto low = Picture(1, 1, 50), high = Picture(1, 1, 10), middle = Picture(1, 1, 30);
    for (const auto& item : {low, high, middle}) {
        overlay->add(item);
    }
    NativeDisplayUtils::sortDisplayObjectsByPositionY(overlay);
    EXPECT_EQ(overlay->items(), (std::vector<Ref<OverlayItem>>{high, middle, low}));
    NativeDisplayUtils::bringToFront(overlay, high);
    EXPECT_EQ(overlay->items().back(), high);
    NativeDisplayUtils::sendToBack(overlay, low);
    EXPECT_EQ(overlay->items().front(), low);
    NativeDisplayUtils::bringToFront(overlay, Picture(1, 1));
    NativeDisplayUtils::bringToFront(nullptr, high);
    EXPECT_EQ(overlay->items().size(), 3u);
    EXPECT_EQ(NativeDisplayUtils::getChildCount(overlay),
              "OverlayPicture | 0 | 1\nOverlayPicture | 1 | 1\nOverlayPicture | 2 | 1\n");
    NativeDisplayUtils::removeChilds(overlay);
    EXPECT_TRUE(overlay->items().empty());
}

TEST(NativeDisplayUtilsTest, FlattenRoundsSidesUpByTheirLowBits) {
    const struct {
        int32_t side;
        int32_t flattened;
    } cases[] = {{10, 11}, {12, 15}, {64, 71}, {100, 103}};
    for (const auto& c : cases) {
        auto item = Picture(c.side, c.side, 5);
        auto flat = NativeDisplayUtils::flatten(item, true);
        ASSERT_TRUE(flat->bitmap());
        EXPECT_EQ(flat->bitmap()->width(), c.flattened) << c.side;
        EXPECT_EQ(flat->y(), 5);
        EXPECT_EQ(item->y(), 5);
    }
    auto flat = NativeDisplayUtils::flatten(Picture(10, 10), true);
    EXPECT_EQ(flat->bitmap()->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(flat->bitmap()->getPixel32(10, 10), 0u);
}

TEST(NativeDisplayUtilsTest, GridConversionsTruncateTowardZero) {
    EXPECT_EQ(NativeDisplayUtils::convertScreenToGrid(-5, 4), -1);
    EXPECT_EQ(NativeDisplayUtils::convertScreenToGrid(9, 4), 2);
    EXPECT_EQ(NativeDisplayUtils::convertGridToScreen(2.5, 3), 7);
}

}  // namespace
}  // namespace tl
