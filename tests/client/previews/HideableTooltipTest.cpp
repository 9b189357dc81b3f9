/*
 * Checks how a tooltip pops in and collapses by scaling its container, using a small subclass with
 * a test layout. The fixture registers the layout, hangs the tooltip on a 3D anchor and runs two
 * frames before handing it over. From there the tests call the enabling and hiding methods and
 * tick the tween manager, reading the container scale between ticks.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "client/commonui/tooltips/BaseHideableTooltip.h"
#include "client/previews/PreviewFixture.h"
#include "client/utils/tween/TweenManager.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl::test {
namespace {

constexpr const char* TOOLTIP_LAYOUT = "hideable_tooltip_test_json_sprite";

/// A hideable tooltip of a test layout, counting its clicks.
class CountingTooltip final : public BaseHideableTooltip {
public:
    // The delay is set on construction, so it is in place before any pop-in can start.
    CountingTooltip(const Ref<Pivot3D>& anchor, double delay) : BaseHideableTooltip(anchor) { mPopInDelay = delay; }
    // Must be the name under which the fixture adds the layout document, or the tooltip would find
    // no content.
    std::optional<std::string> resourceId() const override { return TOOLTIP_LAYOUT; }
    void OnClick(const Ref<Object>& /*ref*/) override { ++clicks; }
    int clicks = 0;
};

class HideableTooltipTest : public PreviewFixture {
protected:
    // Adds the document before creating the tooltip that asks for it. The content type is spliced
    // into the JSON, so the same child can be a plain quad or a real button.
    Ref<CountingTooltip> tooltip(const std::string& contentType = "quad", double delay = 0) {
        addDocument(TOOLTIP_LAYOUT, ParseJson(R"({"children": [{"type": ")" + contentType +
                                              R"(", "name": "content_button", "width": 80, "height": 40}]})")
                                        .value());
        auto anchor = New<Pivot3D>("anchor");
        scene->addChild(anchor);
        auto made = New<CountingTooltip>(anchor, delay);
        root->addChild(made);
        frames(2);
        return made;
    }
    void advance(double ms) {
        for (double passed = 0; passed < ms; passed += 10) {
            sClock += 10;
            TweenManager::GetInstance()->Update(sClock, 10);
        }
    }
};

TEST_F(HideableTooltipTest, AFreshTooltipIsCollapsedAndEnablingItDoesNothingUntilHidden) {
    Ref<CountingTooltip> made = tooltip();
    ASSERT_TRUE(made->content());
    EXPECT_TRUE(made->enabled());
    // A fresh tooltip already counts as enabled although its scale is 0, so this call has nothing
    // to change. HideNow() is what makes the next Enable() start a pop-in.
    made->Enable();
    advance(300);
    EXPECT_EQ(0, made->ContainerScale());
    made->HideNow();
    made->Enable();
    EXPECT_TRUE(made->IsCurrentlyScaling());
    // Two ticks more than the 250 ms pop-in, enough for the scale to land on exactly 1.
    advance(270);
    EXPECT_EQ(1, made->ContainerScale());
    EXPECT_FALSE(made->IsCurrentlyScaling());
    made->Dispose();
}

TEST_F(HideableTooltipTest, ACollapseStartsFromThePresentScaleAndEndsHidden) {
    Ref<CountingTooltip> made = tooltip();
    made->HideNow();
    made->Enable();
    advance(60);
    const double halfway = made->ContainerScale();
    EXPECT_GT(halfway, 0.3);
    EXPECT_LT(halfway, 1);
    made->Disable();
    // A repeated call must neither restart the collapse nor upset it.
    made->Disable();
    EXPECT_FALSE(made->enabled());
    advance(20);
    // A collapse that started from the full scale would jump above the present value here.
    EXPECT_LE(made->ContainerScale(), halfway);
    EXPECT_GT(made->ContainerScale(), 0);
    // Brings the collapse to 280 ms. Only at its end is the tooltip made invisible.
    advance(260);
    EXPECT_EQ(0, made->ContainerScale());
    EXPECT_FALSE(made->visible());
    made->Dispose();
}

TEST_F(HideableTooltipTest, HideNowStopsAPopInAndADelayHoldsItBack) {
    Ref<CountingTooltip> made = tooltip("quad", 500);
    made->HideNow();
    made->Enable();
    advance(450);
    EXPECT_EQ(0, made->ContainerScale()) << "still waiting";
    // At 600 ms the 500 ms delay is over and the pop-in has run for about 100 ms, so hiding now
    // interrupts a running tween.
    advance(150);
    EXPECT_GT(made->ContainerScale(), 0);
    made->HideNow();
    EXPECT_EQ(0, made->ContainerScale());
    // Longer than the rest of the pop-in, so a tween that survived HideNow() would have raised the
    // scale again.
    advance(400);
    EXPECT_EQ(0, made->ContainerScale());
    EXPECT_FALSE(made->IsCurrentlyScaling());
    made->Dispose();
}

// A negative delay counts as none: the pop-in starts at once and takes its 250 ms.
TEST_F(HideableTooltipTest, ANegativeDelayPopsInAtOnce) {
    Ref<CountingTooltip> made = tooltip("quad", -300);
    made->HideNow();
    made->Enable();
    advance(60);
    EXPECT_GT(made->ContainerScale(), 0);
    EXPECT_TRUE(made->IsCurrentlyScaling());
    advance(220);
    EXPECT_EQ(1, made->ContainerScale());
    made->Dispose();
}

TEST_F(HideableTooltipTest, AButtonContentReportsItsClicks) {
    Ref<CountingTooltip> made = tooltip("button");
    Ref<BaseButton> button = As<BaseButton>(made->content());
    ASSERT_TRUE(button);
    // Dispatches the button's signal directly, so the test covers the link from the content to
    // OnClick() without any touch handling.
    button->triggeredSignal()->dispatch(button);
    EXPECT_EQ(1, made->clicks);
    made->Dispose();
}

}  // namespace
}  // namespace tl::test
