// The layout container that lines up or circles its visible children.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "plovettecustom/display/Quad.h"

namespace tl::test {
namespace {

struct Placed {
    double x;
    double y;
};

// Builds a list of quads, one for each width and all of the same height. Nothing is positioned
// until the test calls PlaceItems(), and the caller disposes the list.
Ref<DisplayObjectList> ListOf(const std::vector<double>& widths, double height = 20) {
    Ref<DisplayObjectList> list = New<DisplayObjectList>();
    for (double width : widths) {
        list->addChild(New<Quad>(width, height));
    }
    return list;
}

void ExpectPlaces(DisplayObjectList& list, const std::vector<Placed>& places) {
    // Stops before the loop if the counts differ, so no child is asked for beyond the list's end.
    ASSERT_EQ(static_cast<size_t>(list.pNumChildren), places.size());
    for (size_t index = 0; index < places.size(); ++index) {
        const Ref<DisplayObject>& child = list.getChildAt(static_cast<int32_t>(index));
        // Compared with a small tolerance because places on a circle are not exact in floating
        // point.
        EXPECT_NEAR(child->x(), places[index].x, 1e-9) << "child " << index;
        EXPECT_NEAR(child->y(), places[index].y, 1e-9) << "child " << index;
    }
}

TEST(DisplayObjectListTest, ALineClosesTheGapOfAHiddenChildAndMeasuresOnlyVisibleOnes) {
    Ref<DisplayObjectList> list = ListOf({50, 30, 40});
    list->setPadding(10);
    list->PlaceItems();
    // Each child starts after the previous width plus the padding: 50 + 10 = 60, then 60 + 30 + 10
    // = 100. The last one is 40 wide, so the list measures 140, with no padding after it.
    ExpectPlaces(*list, {{0, 0}, {60, 0}, {100, 0}});
    EXPECT_EQ(list->width(), 140);

    list->getChildAt(1)->setVisible(false);
    // The third child moves up to 50 + 10 = 60 and the width becomes 60 + 40 = 100.
    list->PlaceItems();
    EXPECT_EQ(list->getChildAt(2)->x(), 60);
    EXPECT_EQ(list->totalItems(), 2);
    EXPECT_EQ(list->width(), 100);
    list->Dispose();
}

TEST(DisplayObjectListTest, AllHiddenChildrenGiveNoSize) {
    Ref<DisplayObjectList> list = ListOf({50, 30});
    for (int32_t index = 0; index < list->pNumChildren; ++index) {
        list->getChildAt(index)->setVisible(false);
    }
    list->PlaceItems();
    EXPECT_EQ(list->width(), 0);
    EXPECT_EQ(list->height(), 0);
    EXPECT_EQ(list->totalItems(), 0);
    list->Dispose();
}

TEST(DisplayObjectListTest, VerticalLinesReverseFillsAndOffsetsAccumulate) {
    Ref<DisplayObjectList> vertical = ListOf({10, 10}, 25);
    vertical->setHorizontal(false);
    vertical->setPadding(5);
    vertical->PlaceItems();
    // The height of 25 plus the padding of 5 puts the second child at 30.
    ExpectPlaces(*vertical, {{0, 0}, {0, 30}});
    vertical->Dispose();

    Ref<DisplayObjectList> reversed = ListOf({100, 100});
    reversed->setForceWidth(300);
    reversed->setReverse(true);
    reversed->setPadding(10);
    reversed->PlaceItems();
    // A reversed line fills from the right edge of the forced width: 300 - 100 = 200, then 200 -
    // 10 - 100 = 90.
    ExpectPlaces(*reversed, {{200, 0}, {90, 0}});
    reversed->Dispose();

    Ref<DisplayObjectList> offset = ListOf({10, 10, 10});
    offset->getChildAt(0)->offsetX = 4;
    offset->PlaceItems();
    // The offset of the first child also pushes the later ones along: 4, 4 + 10 = 14, 14 + 10 =
    // 24.
    ExpectPlaces(*offset, {{4, 0}, {14, 0}, {24, 0}});
    offset->Dispose();
}

TEST(DisplayObjectListTest, ACircleGoesClockwiseFromItsOffsetAndIgnoresDisplayOffsets) {
    Ref<DisplayObjectList> circle = ListOf({10, 10, 10, 10});
    circle->setCircular(true);
    circle->setRadius(100);
    // On a circle the padding is the angle between children in degrees, so 90 spreads four of them
    // over a full turn.
    circle->setPadding(90);
    circle->getChildAt(0)->offsetX = 7;
    circle->PlaceItems();
    // The first child stays at 100, not 107, despite its offset.
    ExpectPlaces(*circle, {{100, 0}, {0, 100}, {-100, 0}, {0, -100}});

    circle->setReverse(true);
    circle->PlaceItems();
    // Reversing hands out the same four places from the last child to the first, so the first
    // child gets the one at 270 degrees.
    ExpectPlaces(*circle, {{0, -100}, {-100, 0}, {0, 100}, {100, 0}});
    circle->Dispose();
}

TEST(DisplayObjectListTest, DisposingTakesTheChildrenDownOnce) {
    Ref<DisplayObjectList> list = ListOf({10, 10});
    // This reference keeps the child alive past the list's disposal, so its flag can still be
    // read.
    Ref<DisplayObject> first = list->getChildAt(0);
    list->Dispose();
    EXPECT_EQ(list->pNumChildren, 0);
    EXPECT_TRUE(first->hasBeenDisposed);
    // A second call on an already emptied list must do no harm.
    list->Dispose();
}

}  // namespace
}  // namespace tl::test
