// Sliders and scroll bars that layouts build, moved by real drags and presses.
#include <gtest/gtest.h>

#include <cmath>

#include "LayoutFixture.h"
#include "base/Json.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/commonui/ui/slider/Slider.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {
namespace {

Value TrackLayout(std::string_view json) {
    auto parsed = ParseJson(json);
    EXPECT_TRUE(parsed.ok()) << json;
    return parsed.ok() ? parsed.value() : Value();
}

class ThumbTrackTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        addTexture("track", 200, 20);
        addTexture("thumb", 20, 20);
        addTexture("bar_track", 20, 200);
        addTexture("bar_thumb", 20, 40);
        addTexture("empty_background", 4, 4);
    }
    void TearDown() override {
        if (mReader) {
            mReader->Dispose();
        }
        LayoutFixture::TearDown();
    }
    template <class T>
    Ref<T> build(std::string_view json, std::string_view name) {
        mReader = New<PlovetteJSONSprite>();
        root->pIngameUILayer->addChild(mReader);
        mReader->Generate(TrackLayout(json));
        return mReader->GetComponentByName<T>(name);
    }
    Ref<Slider> slider(double trackWidth = 200) {
        return build<Slider>(R"({"children": [{"type": "slider", "name": "volume", "x": 100, "y": 300,
            "background": {"type": "button", "name": "volume_track", "texture": "track", "width": )" +
                                 std::to_string(trackWidth) + R"(, "height": 20},
            "button": {"type": "button", "name": "volume_thumb", "texture": "thumb"}}]})",
                             "volume");
    }
    /// A finger that lands, moves a pixel (where the thumb measures its hold), moves on in steps and lifts.
    void drag(double fromX, double fromY, double toX, double toY) {
        touch(StageEventType::TOUCH_BEGIN, fromX, fromY);
        frame();
        touch(StageEventType::TOUCH_MOVE, fromX + (toX > fromX ? 1 : 0), fromY + (toY > fromY ? 1 : 0));
        frame();
        for (int32_t step = 1; step <= 4; ++step) {
            touch(StageEventType::TOUCH_MOVE, fromX + (toX - fromX) * step / 4, fromY + (toY - fromY) * step / 4);
            frame();
        }
        touch(StageEventType::TOUCH_END, toX, toY);
        frame();
    }

    Ref<PlovetteJSONSprite> mReader;
};

TEST_F(ThumbTrackTest, ASliderFollowsADragAndJumpsWhereTheTrackIsPressed) {
    Ref<Slider> volume = slider();
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->pContainer->pParent.lock(), mReader);
    std::vector<double> reported;
    volume->pScrollChanged->add(Callback<void(double)>([&](double fraction) { reported.push_back(fraction); }));
    const Ref<BaseButton>& thumb = volume->pScrollButton();

    // The thumb is held where the finger first moved it: 6 pixels into it.
    drag(105, 310, 206, 310);
    EXPECT_DOUBLE_EQ(thumb->x(), 100);
    ASSERT_FALSE(reported.empty());
    EXPECT_DOUBLE_EQ(reported.back(), 100.0 / 190);
    // Beyond the end it stops half a thumb short of the track's end.
    drag(205, 310, 400, 310);
    EXPECT_DOUBLE_EQ(thumb->x(), 190);
    EXPECT_DOUBLE_EQ(reported.back(), 1);

    // A press on the track puts the thumb's centre under the finger: 100 - 11.
    reported.clear();
    touch(StageEventType::TOUCH_BEGIN, 200, 310);
    frame();
    touch(StageEventType::TOUCH_END, 200, 310);
    frame();
    EXPECT_DOUBLE_EQ(thumb->x(), 89);
    ASSERT_FALSE(reported.empty());
    EXPECT_DOUBLE_EQ(reported.front(), 89.0 / 190);
}

TEST_F(ThumbTrackTest, SetScrollIsSilentAndAddScrollReportsOnceWithinRange) {
    Ref<Slider> volume = slider();
    int32_t reports = 0;
    double last = -1;
    volume->pScrollChanged->add(Callback<void(double)>([&](double fraction) {
        ++reports;
        last = fraction;
    }));
    volume->SetScroll(0.5);
    EXPECT_DOUBLE_EQ(volume->pScrollButton()->x(), 95);
    EXPECT_EQ(reports, 0);
    volume->AddScroll(1.5);
    EXPECT_EQ(reports, 1);
    EXPECT_DOUBLE_EQ(last, 1);
    volume->AddScroll(-1);
    EXPECT_DOUBLE_EQ(last, 0);
    volume->SetScroll(std::nan(""));
    EXPECT_DOUBLE_EQ(volume->pScrollButton()->x(), 0);
}

TEST_F(ThumbTrackTest, ASliderWithNoRoomToMoveReportsNothing) {
    // The thumb is wider than the track: the range is empty, and no fraction can be made of it.
    Ref<Slider> cramped = slider(10);
    int32_t reports = 0;
    cramped->pScrollChanged->add(Callback<void(double)>([&](double fraction) {
        ++reports;
        EXPECT_FALSE(std::isnan(fraction));
    }));
    drag(105, 310, 150, 310);
    cramped->AddScroll(0.5);
    EXPECT_EQ(reports, 0);
    EXPECT_DOUBLE_EQ(cramped->pScrollButton()->x(), 0);
}

TEST_F(ThumbTrackTest, AScrollBarSizesItsThumbByTheViewAndFollowsADrag) {
    Ref<ScrollBar> bar = build<ScrollBar>(R"({"children": [{"type": "scroll-bar", "name": "comments_bar",
        "x": 600, "y": 100, "horizontal": false,
        "scrollBarBackground": {"name": "comments_track", "texture": "bar_track", "grid": {"x": 4, "y": 4, "w": 12, "h": 192},
                                "width": 20, "height": 200},
        "scrollBarButton": {"name": "comments_thumb", "texture": "bar_thumb", "grid": {"x": 4, "y": 4, "w": 12, "h": 32},
                            "width": 20, "height": 40}}]})",
                                          "comments_bar");
    ASSERT_TRUE(bar);
    std::vector<double> reported;
    bar->pScrollChanged->add(Callback<void(double)>([&](double fraction) { reported.push_back(fraction); }));

    // Before it is sized the thumb cannot move.
    drag(610, 110, 610, 200);
    EXPECT_TRUE(reported.empty());

    bar->SetSize(100, 200);
    EXPECT_TRUE(bar->pContainer->visible());
    EXPECT_DOUBLE_EQ(bar->thumbHeight(), 100);
    bar->SetSize(100, 10000);
    EXPECT_DOUBLE_EQ(bar->thumbHeight(), 40);  // never shorter than laid out
    bar->SetSize(100, 400);
    EXPECT_DOUBLE_EQ(bar->thumbHeight(), 50);

    drag(610, 110, 610, 186);
    ASSERT_FALSE(reported.empty());
    EXPECT_DOUBLE_EQ(reported.back(), 0.5);

    // Nothing to scroll hides the bar and keeps it silent.
    bar->SetSize(100, 100);
    EXPECT_FALSE(bar->pContainer->visible());
    reported.clear();
    bar->AddScroll(0.5);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace tl::test
