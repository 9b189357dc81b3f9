/*
 * Exercises layout, ordering, lookup, copying and flattening of overlay items on small trees built
 * in memory. Two helpers build the trees from solid red pictures and named groups, and each test
 * then calls the static utilities and reads back positions, order, flags or pixels. Sizes and
 * offsets are small enough for the expected numbers to be worked out by hand. No state is shared
 * between the tests, since each builds its own overlay or group.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/utils/display/NativeDisplayUtils.h"
#include "platform/image/Bitmap.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayGroup.h"
#include "platform/overlay/OverlayPicture.h"
#include "platform/overlay/OverlayProgressBar.h"

namespace tl {
namespace {

// The bitmap is opaque red and as large as the item, so the picture starts out unscaled and a
// pixel test can tell drawing from empty space.
Ref<OverlayPicture> Picture(int32_t width, int32_t height, double y = 0, const char* name = "") {
    auto picture = New<OverlayPicture>(New<Bitmap>(width, height, true, 0xFFFF0000));
    picture->setSize(width, height);
    picture->setPosition(0, y);
    picture->setName(name);
    return picture;
}

Ref<OverlayGroup> Group(const char* name, std::initializer_list<Ref<OverlayItem>> children) {
    auto group = New<OverlayGroup>();
    group->setName(name);
    for (const auto& child : children) {
        group->addChild(child);
    }
    return group;
}

TEST(NativeDisplayUtilsTest, FitScalesUniformlyAndCentresTheDrawing) {
    auto overlay = New<Overlay>(200, 100);
    auto logo = Picture(100, 100);
    // The 20 is taken off each dimension as a whole, 10 per side. The height limits the scale:
    // min(180/100, 80/100) = 0.8 gives 80 by 80, centred at (200 - 80) / 2 = 60 and (100 - 80) / 2
    // = 10.
    NativeDisplayUtils::FitDisplayObject(logo, overlay, 20, true);
    EXPECT_EQ(logo->width(), 80);
    EXPECT_EQ(logo->height(), 80);
    EXPECT_EQ(logo->x(), 60);
    EXPECT_EQ(logo->y(), 10);
    EXPECT_EQ(overlay->items().size(), 1u);
    // Fitting again must neither shrink the item further nor add it to the overlay a second time.
    NativeDisplayUtils::FitDisplayObject(logo, overlay, 20, true);
    EXPECT_EQ(logo->width(), 80);
    EXPECT_EQ(overlay->items().size(), 1u);

    // A group whose drawing starts away from its origin is scaled and moved so that the drawing is centred.
    auto inner = Picture(50, 25);
    inner->setPosition(-10, 30);
    auto badge = Group("badge", {inner});
    NativeDisplayUtils::FitDisplayObject(badge, overlay, 0, true);
    // Both directions allow the same factor, 200/50 = 100/25 = 4. The inner offset (-10, 30) grows
    // to (-40, 120), so the group itself has to move by (40, -120) for the drawing to start at 0,
    // 0.
    EXPECT_EQ(badge->scale(), 4);
    const OverlayRect drawn = badge->bounds();
    EXPECT_EQ(drawn.x, 0);
    EXPECT_EQ(drawn.y, 0);
    EXPECT_EQ(drawn.width, 200);
    EXPECT_EQ(drawn.height, 100);
}

TEST(NativeDisplayUtilsTest, OrderOfAGroup) {
    auto overlay = New<Overlay>(100, 100);
    // Added out of order on purpose; middle and tie share y = 30, so their order after sorting
    // shows whether equal positions keep the order in which they were added.
    auto low = Picture(1, 1, 50, "low"), high = Picture(1, 1, 10, "high"), middle = Picture(1, 1, 30, "middle");
    auto tie = Picture(1, 1, 30, "tie");
    for (const auto& item : {low, high, middle, tie}) {
        overlay->add(item);
    }
    const Ref<OverlayGroup>& root = overlay->root();
    NativeDisplayUtils::sortDisplayObjectsByPositionY(root);
    EXPECT_EQ(overlay->items(), (std::vector<Ref<OverlayItem>>{high, middle, tie, low}));
    NativeDisplayUtils::bringToFront(root, high);
    // The end of the item list is the front of the display, and its start is the back.
    EXPECT_EQ(overlay->items().back(), high);
    NativeDisplayUtils::sendToBack(root, low);
    EXPECT_EQ(overlay->items().front(), low);
    // Neither a picture that is not in the group nor a null group changes anything: the count
    // stays at 4.
    NativeDisplayUtils::bringToFront(root, Picture(1, 1));
    NativeDisplayUtils::bringToFront(nullptr, high);
    EXPECT_EQ(overlay->items().size(), 4u);
    NativeDisplayUtils::removeChilds(root);
    EXPECT_TRUE(overlay->items().empty());
    // Removal also clears the child's link to its parent, not just the group's list.
    EXPECT_FALSE(high->parent());
}

TEST(NativeDisplayUtilsTest, LookUpByDottedNamesAndCountSubtrees) {
    auto leaf = Picture(1, 1, 0, "c");
    auto root = Group("root", {Picture(1, 1, 0, "picture"), Group("a", {Group("b", {leaf, Picture(1, 1, 0, "d")})})});
    EXPECT_EQ(NativeDisplayUtils::getChildByName(root, "a.b.c"), leaf);
    EXPECT_EQ(NativeDisplayUtils::getChildByName(root, "picture")->name(), "picture");
    EXPECT_FALSE(NativeDisplayUtils::getChildByName(root, "picture.c"));  // a picture is no group
    EXPECT_FALSE(NativeDisplayUtils::getChildByName(root, "a.x.c"));
    EXPECT_FALSE(NativeDisplayUtils::getChildByName(nullptr, "a"));
    // Each direct child gives one line: its name, its number of direct children, and the size of
    // its subtree with itself included. For a these are 1 (b) and 4 (a, b, c, d).
    EXPECT_EQ(NativeDisplayUtils::getChildCount(root), "picture | 0 | 1\na | 1 | 4\n");
}

TEST(NativeDisplayUtilsTest, StopsNestedAnimationsAndSwitchesTheMouseOff) {
    auto outer = New<OverlayProgressBar>();
    auto nested = New<OverlayProgressBar>();
    auto deep = Group("deep", {nested});
    // The second bar lies two groups below the root, so stopping just the direct children would
    // leave it playing.
    auto root = Group("root", {outer, Group("middle", {deep})});
    outer->play();
    nested->play();
    NativeDisplayUtils::stopAllChilds(root);
    EXPECT_FALSE(outer->isPlaying());
    EXPECT_FALSE(nested->isPlaying());

    NativeDisplayUtils::displayListKillMouse(root);
    EXPECT_FALSE(root->mouseEnabled());
    EXPECT_FALSE(root->mouseChildren());
    // The switch reaches nested groups as well, and turns off both flags on each.
    EXPECT_FALSE(deep->mouseEnabled());
    EXPECT_FALSE(deep->mouseChildren());
}

TEST(NativeDisplayUtilsTest, GlobalPositionThroughScaledGroups) {
    auto overlay = New<Overlay>(100, 100);
    auto dot = Picture(1, 1, 5);
    dot->setPosition(4, 5);
    auto inner = Group("inner", {dot});
    inner->setPosition(10, 10);
    inner->setScale(2);
    auto outer = Group("outer", {inner});
    outer->setPosition(100, 0);
    overlay->add(outer);
    auto other = Group("other", {});
    other->setPosition(20, 20);
    other->setScale(0.5);
    overlay->add(other);
    const DisplayPoint inRoot = NativeDisplayUtils::getGlobalPosition(dot, overlay->root());
    EXPECT_EQ(inRoot.x, 118);  // 100 + 10 + 4 * 2
    EXPECT_EQ(inRoot.y, 20);   // 0 + 10 + 5 * 2
    const DisplayPoint inOther = NativeDisplayUtils::getGlobalPosition(dot, other);
    // The point goes up to the common root first and then down into the other group, by
    // subtracting its position and dividing by its scale: 98 / 0.5 = 196, and (20 - 20) / 0.5 = 0
    // for y.
    EXPECT_EQ(inOther.x, (118 - 20) / 0.5);
    EXPECT_EQ(inOther.y, 0);
}

TEST(NativeDisplayUtilsTest, DuplicatesSharePixelsAndCopyChildren) {
    auto picture = Picture(4, 4, 3, "p");
    auto group = Group("g", {picture, Group("inner", {Picture(2, 2, 0, "q")})});
    group->setScale(3);
    auto root = Group("root", {group});
    auto copy = As<OverlayGroup>(NativeDisplayUtils::duplicateDisplayObject(group, true));
    ASSERT_TRUE(copy);
    // The copy joins the parent of the original as its last child, which is why the group is put
    // under a root first.
    EXPECT_EQ(root->children().back(), copy);
    EXPECT_EQ(copy->scale(), 3);
    EXPECT_EQ(copy->name(), "g");
    auto copiedPicture = As<OverlayPicture>(NativeDisplayUtils::getChildByName(copy, "p"));
    ASSERT_TRUE(copiedPicture);
    EXPECT_NE(copiedPicture, picture);
    // Comparing the bitmap references shows that the pixels are shared, although the picture
    // objects differ.
    EXPECT_EQ(copiedPicture->bitmap(), picture->bitmap());
    EXPECT_EQ(copiedPicture->y(), 3);
    EXPECT_TRUE(NativeDisplayUtils::getChildByName(copy, "inner.q"));
    EXPECT_EQ(picture->parent(), group);  // the original stays where it was
}

TEST(NativeDisplayUtilsTest, FlattenRoundsSidesUpByTheirLowBits) {
    const struct {
        int32_t side;
        int32_t flattened;
    } cases[] = {{10, 11}, {12, 15}, {64, 71}, {100, 103}};
    // The growth follows the low bits of the side and not its size: 10 gains 1, 12 and 100 gain 3,
    // and 64 gains 7.
    for (const auto& c : cases) {
        auto item = Picture(c.side, c.side, 5);
        auto flat = NativeDisplayUtils::flatten(item, false, true);
        ASSERT_TRUE(flat->bitmap());
        EXPECT_EQ(flat->bitmap()->width(), c.flattened) << c.side;
        EXPECT_EQ(flat->y(), 5);
        EXPECT_EQ(item->y(), 5);
    }
    auto flat = NativeDisplayUtils::flatten(Picture(10, 10), true, true);
    EXPECT_TRUE(flat->pixelSnapping());
    EXPECT_EQ(flat->bitmap()->getPixel32(0, 0), 0xFFFF0000u);
    // Pixel (10, 10) lies in the strip added by rounding 10 up to 11, which stays transparent.
    EXPECT_EQ(flat->bitmap()->getPixel32(10, 10), 0u);

    // A group's picture starts where its drawing starts, not at its origin.
    auto inner = Picture(10, 10);
    inner->setPosition(7, 9);
    auto group = Group("g", {inner});
    group->setPosition(1, 1);
    auto groupFlat = NativeDisplayUtils::flatten(group, false, true);
    // The group's position and the inner offset add up: 1 + 7 = 8 and 1 + 9 = 10.
    EXPECT_EQ(groupFlat->x(), 8);
    EXPECT_EQ(groupFlat->y(), 10);
    EXPECT_EQ(groupFlat->bitmap()->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(groupFlat->bitmap()->getPixel32(9, 9), 0xFFFF0000u);
}

TEST(NativeDisplayUtilsTest, GridConversionsTruncateTowardZero) {
    // -5 / 4 is -1.25 and becomes -1, where rounding down would give -2. In the same way 2.5 * 3 =
    // 7.5 becomes 7.
    EXPECT_EQ(NativeDisplayUtils::convertScreenToGrid(-5, 4), -1);
    EXPECT_EQ(NativeDisplayUtils::convertScreenToGrid(9, 4), 2);
    EXPECT_EQ(NativeDisplayUtils::convertGridToScreen(2.5, 3), 7);
}

}  // namespace
}  // namespace tl
