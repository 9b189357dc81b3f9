// Where the platform entry stands over the 2D layer, how large it is, and its frozen picture.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "client/commonui/ui/inputtext/DesktopNativeText.h"
#include "client/commonui/ui/inputtext/NativeText.h"
#include "platform/overlay/OverlayGroup.h"
#include "platform/textinput/TextEntry.h"
#include "platform/textinput/TextEntryFocus.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {
namespace {

// Entries from make() are remembered and disposed of before the layout is torn down, so a test
// that uses it need not clean up after itself, even when an assertion ends it early.
class NativeTextTest : public LayoutFixture {
protected:
    void TearDown() override {
        for (const Ref<NativeText>& entry : mEntries) {
            entry->Dispose();
        }
        LayoutFixture::TearDown();
    }
    Ref<NativeText> make(uint32_t lines = 1) {
        auto entry = New<NativeText>(lines);
        // All entries share one font size, which makes their heights comparable between tests.
        entry->setFontSize(20);
        mEntries.push_back(entry);
        return entry;
    }
    std::vector<Ref<NativeText>> mEntries;
};

TEST_F(NativeTextTest, TheViewportKeepsItsSizeInsideThePlatformLimits) {
    struct Case {
        double x;
        double width;
        double border;
        double left;
        double viewportWidth;
    };
    // The limits are -8192 and 8191. An entry at 8150 with a width of 100 would end at 8250, so it
    // moves to 8091, where 8091 + 100 meets the limit. The width stays as it was: the viewport is
    // moved, not cut.
    const Case cases[] = {
        {-9000, 100, 0, -8192, 100},  // moved right to the lower limit
        {8150, 100, 0, 8091, 100},    // moved left so that its right edge meets the upper limit
        {10, 100, 1, 11, 98},         // 97.5 rounds up
        {10, 100, 0, 10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Ref<NativeText> entry = make();
        entry->setBorderThickness(c.border);
        entry->setWidth(c.width);
        entry->setX(c.x);
        EXPECT_DOUBLE_EQ(entry->viewport().x, c.left);
        EXPECT_DOUBLE_EQ(entry->viewport().width, c.viewportWidth);
    }
}

TEST_F(NativeTextTest, TheHeightFollowsTheFontAndTheLines) {
    Ref<NativeText> one = make(1);
    Ref<NativeText> three = make(3);
    // The height asked for is ignored, since it is worked out from the font and the number of
    // lines.
    one->setHeight(500);
    EXPECT_LT(one->height(), 50);
    EXPECT_GT(one->height(), 20);
    // Four pixels of room and the border come once; the lines add up.
    const double line = one->height() - 4;
    EXPECT_NEAR(three->height(), 3 * line + 4, 1);
    EXPECT_TRUE(three->multiline());
    EXPECT_FALSE(one->multiline());
}

TEST_F(NativeTextTest, TheBorderTakesTheTextColourOfItsMoment) {
    Ref<NativeText> entry = make();
    entry->setColor(0x112233);
    entry->setBorder(true);
    entry->setColor(0x445566);
    EXPECT_DOUBLE_EQ(entry->borderThickness(), 1);
    // Hidden, the field goes while its sprite stays.
    entry->setVisible(false);
    // entry() is the text field inside and view() the sprite around it. Hiding acts on the field
    // alone.
    EXPECT_FALSE(entry->entry()->visible());
    EXPECT_TRUE(entry->view()->visible());
}

TEST_F(NativeTextTest, ItFollowsItsContainerButNotAnAncestorUntilRefreshed) {
    auto outer = New<Sprite>();
    auto container = New<Sprite>();
    outer->addChild(container);
    Ref<NativeText> entry = make();
    entry->setPlovetteParent(container);
    entry->setX(5);
    entry->setY(6);
    // Without a parent of its own the container stands for nothing: the local place is used.
    EXPECT_DOUBLE_EQ(entry->x(), 5);

    root->pIngameUILayer->addChild(outer);
    outer->setX(100);
    outer->setY(50);
    // Moving the container makes the entry work out its place again, and this also picks up the
    // earlier moves of outer: 100 + 20 + 5 = 125 across and 50 + 6 = 56 down.
    container->setX(20);
    EXPECT_DOUBLE_EQ(entry->x(), 125);
    EXPECT_DOUBLE_EQ(entry->y(), 56);

    outer->setX(200);
    // A move further up the tree goes unnoticed, so the old place stays until refreshPosition()
    // adds it up anew: 200 + 20 + 5 = 225. Code that moves an ancestor has to call it.
    EXPECT_DOUBLE_EQ(entry->x(), 125);
    entry->refreshPosition();
    EXPECT_DOUBLE_EQ(entry->x(), 225);
    outer->removeFromParent(true);
}

TEST_F(NativeTextTest, AFrozenEntryShowsAStillPictureInItsPlace) {
    Ref<NativeText> entry = make();
    entry->setWidth(200);
    entry->setText("still");
    entry->freeze();
    EXPECT_TRUE(entry->frozen());
    EXPECT_FALSE(entry->entry()->view()->visible());
    // The second child is the still picture, which stands in for the hidden field. Unfreezing
    // takes it out again.
    EXPECT_EQ(As<OverlayGroup>(entry->view())->numChildren(), 2);
    entry->unfreeze();
    EXPECT_FALSE(entry->frozen());
    EXPECT_TRUE(entry->entry()->view()->visible());
    EXPECT_EQ(As<OverlayGroup>(entry->view())->numChildren(), 1);
}

TEST_F(NativeTextTest, TakingTheFocusFromAnEntryThatHasItNotLeavesAnotherEntrysFocus) {
    // The focus is kept in a static shared by all entries, so it is attached to this test's stage
    // first and detached at the end.
    TextEntryFocus::Attach(stage, nullptr);
    Ref<NativeText> typing = make();
    Ref<NativeText> idle = make();
    typing->assignFocus();
    ASSERT_EQ(TextEntryFocus::Focused(), typing->entry());
    // An entry gives up the focus only if it holds it; otherwise closing one field would interrupt
    // typing in another.
    idle->removeFocus();
    EXPECT_EQ(TextEntryFocus::Focused(), typing->entry()) << "the player goes on typing where they were";
    typing->removeFocus();
    EXPECT_EQ(TextEntryFocus::Focused(), nullptr);
    TextEntryFocus::Detach();
}

TEST_F(NativeTextTest, TheBrowserEntryIsAsLargeAsItIsToldAndOutsideTheLimits) {
    // This one is not made through make(), so the test disposes of it itself. Unlike the entries
    // above it keeps the height of 500 and the place at -9000.
    auto entry = New<DesktopNativeText>(1);
    entry->setWidth(200);
    entry->setHeight(500);
    entry->setX(-9000);
    EXPECT_DOUBLE_EQ(entry->height(), 500);
    EXPECT_DOUBLE_EQ(entry->viewport().height, 500);
    EXPECT_DOUBLE_EQ(entry->viewport().x, -9000);
    EXPECT_DOUBLE_EQ(entry->viewport().width, 200);
    entry->setText(std::nullopt);
    // A null text is stored as an empty one, so text() can be compared without a check for null.
    EXPECT_EQ(entry->text(), "");
    entry->Dispose();
}

}  // namespace
}  // namespace tl::test
