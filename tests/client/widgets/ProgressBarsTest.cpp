// Progress bars of a texture, of a nine-slice and of a ring, with their animation and colours by ratio.
#include <gtest/gtest.h>

#include <memory>

#include "LayoutFixture.h"
#include "client/commonui/ui/ProgressBar9Slice.h"
#include "client/commonui/ui/progressbar/ProgressBar.h"
#include "client/commonui/ui/progressbar/RadialBarSegment.h"
#include "client/commonui/ui/progressbar/RadialProgressBar.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Scale9Image.h"

namespace tl::test {
namespace {

class ProgressBarsTest : public LayoutFixture {
protected:
    Ref<ProgressBar> textureBar() {
        auto bar = New<ProgressBar>(addTexture("bar_fill", 200, 20));
        root->pIngameUILayer->addChild(bar);
        return bar;
    }
};

TEST_F(ProgressBarsTest, TheRatioIsClampedAndARepeatDoesNothing) {
    Ref<ProgressBar> bar = textureBar();
    const struct {
        double set;
        double shown;
    } cases[] = {{1.4, 1}, {-2, 0}, {0.25, 0.25}};
    for (const auto& c : cases) {
        bar->setRatio(c.set);
        EXPECT_DOUBLE_EQ(bar->ratio(), c.shown);
    }
    // A quarter bar is a quarter as wide and shows the left quarter of its texture, not all of it squeezed.
    EXPECT_DOUBLE_EQ(bar->pImage()->scaleX(), 0.25);
    // Corner 1 is at the right edge and corner 0 at the left. Scaling alone would squeeze the
    // whole texture into the quarter, so the right texture coordinate has to move along with the
    // width.
    EXPECT_DOUBLE_EQ(bar->pImage()->getTexCoords(1).x, 0.25);
    EXPECT_DOUBLE_EQ(bar->pImage()->getTexCoords(0).x, 0);
    bar->setColorRatios({0x111111});
    // The bar already stands at 0.25 from the last case. The new colours therefore wait for a
    // ratio that differs.
    bar->setRatio(0.25);
    EXPECT_EQ(bar->pCurrentColor, BaseProgressBar::DEFAULT_COLOR);  // the same ratio again draws nothing
    bar->Dispose();
}

TEST_F(ProgressBarsTest, AnAnimatedBarMovesOnItsOwnUpdateAndRestartsFromWhereItStands) {
    Ref<ProgressBar> bar = textureBar();
    bar->setImmediate(false);
    bar->setRatio(0.5);
    EXPECT_DOUBLE_EQ(bar->ratio(), 0);
    // A move takes 1000 ms whatever its distance: after 400 ms the bar has covered 0.4 of the way
    // to 0.5, which is 0.2.
    bar->Update(0, 400);
    EXPECT_NEAR(bar->ratio(), 0.2, 1e-9);
    // The new move starts at 0.2 with a full 1000 ms of its own, so halfway it stands at 0.2 + 0.6
    // / 2 = 0.5. Nothing jumps when the target changes on the way.
    bar->setRatio(0.8);
    bar->Update(0, 500);
    EXPECT_NEAR(bar->ratio(), 0.5, 1e-9);
    bar->Update(0, 500);
    EXPECT_DOUBLE_EQ(bar->ratio(), 0.8);
    EXPECT_FALSE(bar->animating());
    bar->Clean();
    EXPECT_DOUBLE_EQ(bar->ratio(), 0);
    bar->Dispose();
}

TEST_F(ProgressBarsTest, ColoursFollowTheRatioInEvenShares) {
    Ref<ProgressBar> bar = textureBar();
    bar->setColorRatios({0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00});
    // With four colours each has a quarter of the range: 0.74 * 4 = 2.96 still gives the third. A
    // ratio of 1 would give a fifth and is held at the last.
    const struct {
        double ratio;
        uint32_t color;
    } cases[] = {{0.1, 0xFF0000}, {0.5, 0x0000FF}, {0.74, 0x0000FF}, {1, 0xFFFF00}};
    for (const auto& c : cases) {
        bar->setRatio(c.ratio);
        EXPECT_EQ(bar->pCurrentColor, c.color) << c.ratio;
    }
    // The channels are kept apart as well, and have to agree with the packed colour 0xFFFF00.
    EXPECT_EQ(bar->pCurrentColorRed, 0xFFu);
    EXPECT_EQ(bar->pCurrentColorGreen, 0xFFu);
    EXPECT_EQ(bar->pCurrentColorBlue, 0u);
    EXPECT_EQ(bar->pImage()->color(), 0xFFFF00u);
    bar->Dispose();
}

TEST_F(ProgressBarsTest, ANineSliceBarKeepsItsEndsAndShowsItsRoundEndOnlyWhenFull) {
    auto image =
        New<Scale9Image>(addTexture("bar_slice", 40, 20), std::make_shared<Rectangle>(Rectangle{10, 5, 20, 10}));
    auto bar = New<ProgressBar9Slice>(image, 300, 20);
    root->pIngameUILayer->addChild(bar);
    // A bar is hidden until it gets a ratio.
    EXPECT_FALSE(image->visible());
    // A hidden column keeps a trace of alpha.
    const auto roundEndShown = [&image] {
        return image->getQuadAlpha(Scale9Image::INDEX_TR) > 0.5;
    };
    const struct {
        double ratio;
        double width;
        bool shown;
    } cases[] = {{0.5, 150, true}, {0.05, 40, true}, {0.999, 299.7, true}, {1, 300, true}, {0, 40, false}};
    // The width is the ratio times 300 but never below 40, the width of the texture, so the ends
    // are not squeezed: 0.05 would give 15 and stays at 40. At 0 the width is 40 too, so the bar
    // is hidden instead. Even 0.999 is not full and lacks the round end.
    for (const auto& c : cases) {
        bar->setRatio(c.ratio);
        EXPECT_NEAR(image->width(), c.width, 1e-9) << c.ratio;
        EXPECT_EQ(image->visible(), c.shown) << c.ratio;
        EXPECT_EQ(roundEndShown(), c.ratio == 1) << "the round end, at " << c.ratio;
    }
    // Without round ends the right column always shows.
    bar->setRatio(0.5);
    // Switching the round end takes effect at once, without a new ratio.
    bar->setIsRound(false);
    EXPECT_TRUE(roundEndShown());
    bar->setIsRound(true);
    EXPECT_FALSE(roundEndShown());
    bar->Dispose();
}

TEST_F(ProgressBarsTest, ARingFillsWholeSegmentsAndThePartOfTheNext) {
    auto ring = New<RadialProgressBar>(nullptr, 16, 40, 60);
    ASSERT_EQ(ring->segments().size(), 16u);
    const auto states = [&ring] {
        std::vector<double> progress;
        for (const Ref<RadialBarSegment>& segment : ring->segments()) {
            progress.push_back(segment->progress());
        }
        return progress;
    };
    // 0.53 * 16 = 8.48, so eight segments are full, the ninth is at 0.48 and the rest are empty.
    ring->setRatio(0.53);
    std::vector<double> shown = states();
    for (size_t index = 0; index < 8; ++index) {
        EXPECT_DOUBLE_EQ(shown[index], 1);
    }
    EXPECT_NEAR(shown[8], 0.48, 1e-9);
    EXPECT_DOUBLE_EQ(shown[9], 0);
    // A full ring has no next segment to take a part, so all 16 stand at exactly 1.
    ring->setRatio(1);
    EXPECT_EQ(states(), std::vector<double>(16, 1));
    // 0.0625 is one sixteenth: the first segment is exactly full and the second gets nothing.
    // Coming down from 1, the others have to be emptied again.
    ring->setRatio(0.0625);
    EXPECT_DOUBLE_EQ(states()[0], 1);
    EXPECT_DOUBLE_EQ(states()[1], 0);
    // The first segment starts at the top of the ring and the next lies clockwise on screen.
    const Rectangle first = ring->segments()[0]->pSegment()->getBounds(ring.get());
    EXPECT_LT(first.y, -39);
    EXPECT_GE(first.x, -1e-9);
    ring->Dispose();
}

TEST_F(ProgressBarsTest, ARingFillsOneSegmentAfterAnotherOnItsUpdate) {
    auto ring = New<RadialProgressBar>(nullptr, 4, 40, 60);
    ring->setRatio(0);
    ring->Start();
    double time = 0;
    // The limit of 100 steps ends the loop for a ring that does not complete, and the check after
    // it then fails instead of the test hanging.
    for (int32_t step = 0; step < 100 && ring->state() != RadialProgressBar::STATE_COMPLETE; ++step) {
        time += 10;
        // The ring is given the running time, not the time since the last update, so time has to
        // keep growing.
        ring->Update(time);
        // Segments complete in order: none ahead of an unfinished one.
        bool open = false;
        for (const Ref<RadialBarSegment>& segment : ring->segments()) {
            // Once a segment below 1 was met, open stays true for the rest of the pass, and any
            // later segment with progress fails.
            EXPECT_FALSE(open && segment->progress() > 0);
            open = open || segment->progress() < 1;
        }
    }
    EXPECT_EQ(ring->state(), RadialProgressBar::STATE_COMPLETE);
    ring->Dispose();
}

}  // namespace
}  // namespace tl::test
