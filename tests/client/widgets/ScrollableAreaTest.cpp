// The scroll value that pans on an area make: finger tracking, resistance past the ends, coasting and springing back.
#include <gtest/gtest.h>

#include <cmath>

#include "LayoutFixture.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/ui/ScrollableArea.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {
namespace {

class ScrollableAreaTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        mContent = New<Sprite>();
        mContent->addChild(New<Quad>(400, 400));
        root->pIngameUILayer->addChild(mContent);
    }
    void TearDown() override {
        for (const Ref<ScrollableArea>& area : mAreas) {
            area->Dispose();
        }
        ItemListScrollProvider::pScrollingInstance = nullptr;
        mContent->removeFromParent(true);
        LayoutFixture::TearDown();
    }
    Ref<ScrollableArea> make(bool allowOverflow = true) {
        auto area = New<ScrollableArea>(mContent, ScrollableArea::VERTICAL, allowOverflow);
        area->Setup(1000.7);
        mAreas.push_back(area);
        return area;
    }
    /// A frame of the game, and the owner's update of the area after it.
    void step(const Ref<ScrollableArea>& area) {
        frame();
        area->Update(sClock, FRAME_MS);
    }
    /// A finger that lands at y and moves up by `up` in moves of `each`, updating the area after every move.
    void pan(const Ref<ScrollableArea>& area, double y, double up, double each) {
        touch(StageEventType::TOUCH_BEGIN, 200, y);
        step(area);
        for (double moved = each; moved <= up + 1e-9; moved += each) {
            touch(StageEventType::TOUCH_MOVE, 200, y - moved);
            step(area);
        }
    }
    void lift(const Ref<ScrollableArea>& area, double y) {
        touch(StageEventType::TOUCH_END, 200, y);
        step(area);
    }

    Ref<Sprite> mContent;
    std::vector<Ref<ScrollableArea>> mAreas;
};

TEST_F(ScrollableAreaTest, TheContentFollowsTheFingerAndCoastsWhenItLifts) {
    Ref<ScrollableArea> area = make();
    EXPECT_EQ(area->maxScroll(), 1000);
    std::vector<double> heard;
    area->pOnScrollChangedSignal->add(Callback<void(double)>([&](double scroll) { heard.push_back(scroll); }));
    // The pan begins once the finger passed the slop; from then on the scroll follows one to one.
    pan(area, 300, 60, 10);
    const double followed = area->scroll();
    EXPECT_GT(followed, 0);
    EXPECT_NEAR(std::fmod(followed, 10), 0, 1e-9);
    EXPECT_EQ(ItemListScrollProvider::pScrollingInstance.lock(), area);
    lift(area, 240);
    // The last step of 10 carries on at 95 % an update; the finger slot is given back.
    EXPECT_NEAR(area->scroll(), followed + 9.5, 1e-9);
    EXPECT_EQ(ItemListScrollProvider::pScrollingInstance.lock(), nullptr);
    area->Update(sClock, FRAME_MS);
    EXPECT_NEAR(area->scroll(), followed + 9.5 + 9.025, 1e-9);
    EXPECT_DOUBLE_EQ(heard.back(), area->scroll());
}

TEST_F(ScrollableAreaTest, AnOvershootShrinksByThirtyPercentAndSnapsIntoRange) {
    Ref<ScrollableArea> area = make();
    area->setScroll(1010);
    const double expected[] = {1007, 1004.9, 1003.43};
    for (double value : expected) {
        area->Update(sClock, FRAME_MS);
        EXPECT_NEAR(area->scroll(), value, 1e-9);
    }
    for (int32_t update = 0; update < 40; ++update) {
        area->Update(sClock, FRAME_MS);
    }
    EXPECT_DOUBLE_EQ(area->scroll(), 1000);
}

TEST_F(ScrollableAreaTest, PastTheStartTheFingerMovesTheContentLessAndLess) {
    Ref<ScrollableArea> area = make();
    // Pulled 40 past the start a move of 10 counts 6.75; 80 past and beyond, 3.5.
    const struct {
        double start;
        double moved;
    } cases[] = {{-40, -6.75}, {-80, -3.5}, {-200, -3.5}, {500, -10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        pan(area, 300, 20, 20);  // began, finger down
        area->setScroll(c.start);
        touch(StageEventType::TOUCH_MOVE, 200, 290);  // 10 down: towards the start
        step(area);
        EXPECT_NEAR(area->scroll() - c.start, c.moved, 1e-9);
        lift(area, 290);
    }
}

TEST_F(ScrollableAreaTest, WithoutOverflowTheContentStopsHardAtTheEnds) {
    Ref<ScrollableArea> area = make(false);
    area->setScroll(-50);
    EXPECT_DOUBLE_EQ(area->scroll(), 0);
    area->setScroll(std::nan(""));
    EXPECT_DOUBLE_EQ(area->scroll(), 0);
    pan(area, 100, 0, 10);
    for (double y = 110; y <= 400; y += 10) {
        touch(StageEventType::TOUCH_MOVE, 200, y);
        step(area);
        EXPECT_GE(area->scroll(), 0);
    }
    lift(area, 400);
}

TEST_F(ScrollableAreaTest, ADragIsIgnoredWhileAnotherScrollerHoldsTheFinger) {
    Ref<ScrollableArea> area = make();
    auto list = New<Sprite>();
    ItemListScrollProvider::pScrollingInstance = Weak<Object>(Ref<Object>(list));
    pan(area, 300, 60, 10);
    EXPECT_DOUBLE_EQ(area->scroll(), 0);
    lift(area, 240);

    // Nothing to scroll: the drag changes nothing, while the setter still sets and tells.
    ItemListScrollProvider::pScrollingInstance = nullptr;
    area->Setup(0);
    int32_t heard = 0;
    area->pOnScrollChangedSignal->add(Callback<void(double)>([&](double) { ++heard; }));
    pan(area, 300, 60, 10);
    lift(area, 240);
    EXPECT_EQ(heard, 0);
    area->setScroll(12);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace tl::test
