/*
 * Checks when container displayers fill, show, hide and dispose, and how a timed displayer counts
 * down. A small subclass counts the calls its base class makes to the fill and dispose hooks,
 * while a generated layout supplies the container that the displayer finds by name. The timed test
 * moves time by hand through Update(), so it needs no real waiting.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/BaseContainerDisplayer.h"
#include "client/commonui/ui/TimedDisplayer.h"
#include "client/layout/LayoutFixture.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {
namespace {

/// A sub-panel that counts its fills.
class CountingDisplayer final : public BaseContainerDisplayer {
public:
    using BaseContainerDisplayer::BaseContainerDisplayer;
    // Raised only in the overridden hooks, so the numbers show what the base class decided to
    // call.
    int fills = 0;
    int dataFills = 0;
    int disposals = 0;

protected:
    void FillData() override { ++fills; }
    void FillWithData(const Value& /*data*/) override { ++dataFills; }
    void OnDispose() override { ++disposals; }
};

class ContainerDisplayersTest : public LayoutFixture {
protected:
    Ref<PlovetteJSONSprite> layoutWithPanel() {
        auto layout = New<PlovetteJSONSprite>();
        layout->Generate(ParseJson(R"({"children": [{"type": "container", "name": "panel"}]})").value());
        return layout;
    }
};

TEST_F(ContainerDisplayersTest, FillsOnceAndShowsItsContainer) {
    Ref<PlovetteJSONSprite> layout = layoutWithPanel();
    // "panel" must match the name in the generated JSON, as this is how the displayer finds its
    // container.
    auto displayer = New<CountingDisplayer>("panel", layout);
    ASSERT_TRUE(displayer->mainContainer());
    displayer->Show();
    displayer->Show();
    displayer->Hide();
    EXPECT_FALSE(displayer->mainContainer()->visible());
    displayer->Show();
    EXPECT_TRUE(displayer->mainContainer()->visible());
    // Three Show() calls, one of them after a Hide(), still fill only once.
    EXPECT_EQ(1, displayer->fills);
    displayer->Dispose();
    // A second Dispose() must not reach OnDispose() again.
    displayer->Dispose();
    EXPECT_EQ(1, displayer->disposals);
    layout->dispose();
}

TEST_F(ContainerDisplayersTest, DataRefillsEveryTimeAndEndsTheFirstFill) {
    Ref<PlovetteJSONSprite> layout = layoutWithPanel();
    auto displayer = New<CountingDisplayer>("panel", layout);
    displayer->ShowWithData(Value(1));
    displayer->ShowWithData(Value(2));
    // Filling with data counts as the first fill, so a plain Show() afterwards does not call
    // FillData().
    displayer->Show();
    EXPECT_EQ(2, displayer->dataFills);
    EXPECT_EQ(0, displayer->fills);
    displayer->Dispose();
    layout->dispose();
}

TEST_F(ContainerDisplayersTest, AMissingContainerStillFills) {
    Ref<PlovetteJSONSprite> layout = layoutWithPanel();
    // No container has this name, so mainContainer() is empty, and Show() and Hide() have to cope
    // with that.
    auto displayer = New<CountingDisplayer>("no_such_panel", layout);
    displayer->Show();
    displayer->Hide();
    EXPECT_EQ(1, displayer->fills);
    EXPECT_FALSE(displayer->mainContainer());
    displayer->Dispose();
    layout->dispose();
}

TEST_F(ContainerDisplayersTest, TimedContentHidesWhenItsTimeRunsOut) {
    auto content = New<Sprite>();
    content->setVisible(false);
    auto timed = New<TimedDisplayer>(content, 5000);
    // With false the countdown starts but the content stays hidden, so the test makes it visible
    // by hand.
    timed->Show(false);
    EXPECT_FALSE(content->visible());
    EXPECT_TRUE(timed->IsShowing());
    content->setVisible(true);
    // Leaves 5000 - 4000 = 1000, so the content is still shown.
    timed->Update(0, 4000);
    EXPECT_TRUE(content->visible());
    timed->Update(0, 1000);  // exactly at 0
    EXPECT_FALSE(content->visible());
    EXPECT_FALSE(timed->IsShowing());

    content->setVisible(true);
    timed->Update(0, 10000);
    EXPECT_TRUE(content->visible()) << "idle: nothing counts down";
    // Starts the full 5000 again even after the time ran out; the single step of 6000 then goes
    // past the end and must hide the content too.
    timed->Refresh();
    timed->Update(0, 6000);
    EXPECT_FALSE(content->visible());
    timed->Dispose();
}

}  // namespace
}  // namespace tl::test
