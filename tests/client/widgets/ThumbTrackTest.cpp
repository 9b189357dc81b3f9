// Sliders and scroll bars that layouts build, moved by real drags and presses.
#include <gtest/gtest.h>

#include <cmath>

#include "LayoutFixture.h"
#include "base/Json.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/commonui/ui/slider/Slider.h"
#include "client/config/OSConfig.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/PlatformDescription.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {
namespace {

Value TrackLayout(std::string_view json) {
    auto parsed = ParseJson(json);
    EXPECT_TRUE(parsed.ok()) << json;
    return parsed.ok() ? parsed.value() : Value();
}

/// A row of 200 x 50 that a pointer finds.
class ThumbTrackTestRow final : public ItemRenderer {
public:
    ThumbTrackTestRow() {
        setForceWidth(200);
        setForceHeight(50);
        addChild(New<Quad>(200, 50));
    }
};

/// A list of rows 200 wide and 100 high at (100, 100) and its vertical bar beside it, 200 long with a thumb of 40.
constexpr const char* LIST_WITH_BAR = R"({"children": [
    {"type": "item-list", "name": "rows", "x": 100, "y": 100, "width": 200, "height": 100, "horizontal": false,
     "itemRenderer": "ThumbTrackTestRow"},
    {"type": "scroll-bar", "name": "rows_bar", "x": 320, "y": 100, "horizontal": false,
     "scrollBarBackground": {"name": "rows_track", "texture": "bar_track", "grid": {"x": 4, "y": 4, "w": 12, "h": 192},
                             "width": 20, "height": 200},
     "scrollBarButton": {"name": "rows_thumb", "texture": "bar_thumb", "grid": {"x": 4, "y": 4, "w": 12, "h": 32},
                         "width": 20, "height": 40}}]})";

Value Rows(int32_t count) {
    Value rows = Value::MakeList();
    for (int32_t index = 0; index < count; ++index) {
        rows.push(Value(index));
    }
    return rows;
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

TEST_F(ThumbTrackTest, ABarOnAListSizesItsThumbByTheViewAndFollowsTheListBothWays) {
    PlovetteJSONSprite::RegisterAliasClass("ThumbTrackTestRow", ClassOf<Object>::Of<ThumbTrackTestRow>());
    Ref<ScrollBar> bar = build<ScrollBar>(LIST_WITH_BAR, "rows_bar");
    const Ref<ItemList> list = mReader->GetComponentByName<ItemList>("rows");
    const Ref<BaseButton> thumb = mReader->GetComponentByName<BaseButton>("rows_thumb");
    ASSERT_TRUE(bar && list && list->scrollProvider() && thumb);

    // Two rows fit the view: nothing to scroll hides the bar.
    list->FillWithData(Rows(2));
    bar->AttachToItemList(list);
    EXPECT_FALSE(bar->pContainer->visible());

    // Four rows, twice the view: a thumb of half the track.
    list->FillWithData(Rows(4));
    ASSERT_EQ(list->maxScroll(), 100);
    int32_t reports = 0;
    bar->pScrollChanged->add(Callback<void(double)>([&](double) { ++reports; }));
    bar->AttachToItemList(list);
    bar->AttachToItemList(list);  // attached again: it still hears the list once
    EXPECT_TRUE(bar->pContainer->visible());
    EXPECT_DOUBLE_EQ(bar->thumbHeight(), 100);

    // The list scrolled to its middle puts the thumb in the middle of its travel, silently.
    list->scrollProvider()->MoveToScrollPosition(50, true);
    EXPECT_DOUBLE_EQ(thumb->y(), 50);
    EXPECT_EQ(reports, 0);
    // The bar moved to its end takes the list there.
    bar->AddScroll(1);
    EXPECT_EQ(reports, 1);
    EXPECT_DOUBLE_EQ(list->scrollProvider()->GetScrollPercent(), 1);
    EXPECT_DOUBLE_EQ(thumb->y(), 100);
}

TEST_F(ThumbTrackTest, TheWheelOverTheListMovesTheThumbTwoPixelsAStep) {
    PlovetteJSONSprite::RegisterAliasClass("ThumbTrackTestRow", ClassOf<Object>::Of<ThumbTrackTestRow>());
    Ref<ScrollBar> bar = build<ScrollBar>(LIST_WITH_BAR, "rows_bar");
    const Ref<ItemList> list = mReader->GetComponentByName<ItemList>("rows");
    const Ref<BaseButton> thumb = mReader->GetComponentByName<BaseButton>("rows_thumb");
    ASSERT_TRUE(bar && list && thumb);
    // Forty rows: the thumb keeps its laid-out 40 and travels 160.
    list->FillWithData(Rows(40));
    bar->AttachToItemList(list);
    bar->SetScroll(0.5);
    ASSERT_DOUBLE_EQ(thumb->y(), 80);
    const auto wheel = [this](double x, double y, int32_t delta) {
        StageEvent event;
        event.type = StageEventType::MOUSE_WHEEL;
        event.stageX = x;
        event.stageY = y;
        event.delta = delta;
        stage->dispatchEvent(event);
    };
    // Turned away from the player over the rows: up by 3 x 2 pixels.
    wheel(150, 150, 3);
    EXPECT_DOUBLE_EQ(thumb->y(), 74);
    EXPECT_NEAR(list->scrollProvider()->GetScrollPercent(), 74.0 / 160, 1e-9);
    wheel(150, 150, -5);
    EXPECT_DOUBLE_EQ(thumb->y(), 84);
    // Beside the list the wheel is another's.
    wheel(600, 500, 3);
    EXPECT_DOUBLE_EQ(thumb->y(), 84);
}

TEST_F(ThumbTrackTest, OnAPhoneTheBarShowsWhileItMovesAndFadesOutASecondAfter) {
    PlatformDescription phone;
    phone.os = "android";
    phone.playerType = "desktop";
    phone.screenDpi = 400;
    PlatformDescription::Set(phone);
    OSConfig::Initialize();
    ASSERT_TRUE(OSConfig::IsMobile());
    Ref<ScrollBar> bar = build<ScrollBar>(LIST_WITH_BAR, "rows_bar");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->pContainer->touchable) << "on a phone the bar never takes a touch";
    EXPECT_DOUBLE_EQ(bar->pContainer->alpha(), 0);
    bar->SetSize(100, 400);

    // Moving all the time, it stays opaque.
    for (int32_t step = 1; step <= 10; ++step) {
        bar->SetScroll(step * 0.1);
        bar->Update(0, 200);
        EXPECT_DOUBLE_EQ(bar->pContainer->alpha(), 1) << step;
    }
    // Still: a second at full after the last move, then half a second of fading to nothing.
    const struct {
        double after;
        double alpha;
    } moments[] = {{800, 1}, {1000, 1}, {1250, 0.5}, {1500, 0}, {2000, 0}};
    double elapsed = 200;  // the last move's frame
    for (const auto& moment : moments) {
        bar->Update(0, moment.after - elapsed);
        elapsed = moment.after;
        EXPECT_NEAR(bar->pContainer->alpha(), moment.alpha, 1e-9) << moment.after;
    }
    mReader->Dispose();
    mReader = nullptr;
    PlatformDescription::Reset();
    OSConfig::Initialize();
}

}  // namespace
}  // namespace tl::test
