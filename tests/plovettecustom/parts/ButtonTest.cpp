/*
 * Plays touches on buttons of the 2D layer and checks which signals come, in which order, and how
 * the button looks meanwhile. Each button goes through add(), which places it, hooks its four
 * signals to one shared record and keeps it for disposal at the end. A test then sends down, move
 * and up, runs a frame and compares the record, clearing it before the next case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "fingrelcustom/PlovetteGestureFixture.h"
#include "fingrelcustom/buttons/Button.h"
#include "fingrelcustom/buttons/Scale9Button.h"
#include "fingrelcustom/gestures/LongPressGesture.h"
#include "platform/gpu/GpuContext.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

/// A 100 x 40 button at (200, 300) on the 2D layer, and the order of its signals.
class ButtonTest : public PlovetteGestureFixture {
protected:
    void SetUp() override {
        PlovetteGestureFixture::SetUp();
        upTexture = Texture::fromColor(100, 40, 0x3366CC);
        downTexture = Texture::fromColor(100, 40, 0x224488);
        button = add(New<Button>(upTexture, "", downTexture));
    }

    // Disposes each button that add() noted before the base fixture is torn down, so a test that
    // makes a button without add() must dispose of it itself.
    void TearDown() override {
        for (const Ref<BaseButton>& made : buttons) {
            made->dispose();
        }
        PlovetteGestureFixture::TearDown();
    }

    // Every button gets the same place, so a test that touches a second one has to move it away
    // first. The listeners write to one record that does not say which button spoke.
    Ref<BaseButton> add(const Ref<BaseButton>& made) {
        made->setX(200);
        made->setY(300);
        top->addChild(made);
        buttons.push_back(made);
        made->triggerStarted()->add([this](const Ref<BaseButton>&) { heard.push_back("started"); });
        made->triggerReleased()->add([this](const Ref<BaseButton>&) { heard.push_back("released"); });
        made->triggeredSignal()->add([this](const Ref<BaseButton>&) { heard.push_back("triggered"); });
        made->triggerChanged()->add([this](double x, double y) {
            heard.push_back("changed " + std::to_string(static_cast<int>(x)) + "," +
                            std::to_string(static_cast<int>(y)));
        });
        return made;
    }

    // Presses at the button's centre, (200 + 50, 300 + 20), whatever the arguments: x and y place
    // only the release.
    void tap(double x, double y) {
        down(1, 250, 320);
        frame();
        up(1, x, y);
        frame();
    }

    Ref<Texture> upTexture;
    Ref<Texture> downTexture;
    Ref<BaseButton> button;
    std::vector<Ref<BaseButton>> buttons;
    std::vector<std::string> heard;
};

// The button ends at x = 300. Releases at 340 and 360 bracket the margin: it reaches at least 40
// units past the edge but not 60. Moves add a "changed" entry, the release itself adds none.
TEST_F(ButtonTest, AReleaseWithinTheMarginTriggersAndOneBeyondItOnlyReleases) {
    down(1, 250, 320);
    EXPECT_TRUE(button->isDown());
    EXPECT_TRUE(button->downStateDisp()->visible());
    move(1, 330, 320);
    up(1, 340, 320);  // 40 beyond the right edge
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "changed 330,320", "released", "triggered"}));
    EXPECT_TRUE(button->upStateDisp()->visible());

    heard.clear();
    down(1, 250, 320);
    move(1, 300, 320);
    move(1, 360, 320);
    up(1, 360, 320);  // a drag that ends 60 beyond the edge
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "changed 300,320", "changed 360,320", "released"}));
    EXPECT_TRUE(button->upStateDisp()->visible());
    EXPECT_FALSE(button->downStateDisp()->visible());
}

TEST_F(ButtonTest, ThePressedLookShrinksAboutTheCentreAndTheDownColourSwitchesIt) {
    // A down colour takes the place of the shrinking, so the scale goes to 1; NO_COLOR brings back
    // 0.9.
    button->setDownColor(0xFFFFFF);
    EXPECT_EQ(button->scaleWhenDown(), 1);
    button->setDownColor(BaseButton::NO_COLOR);
    EXPECT_EQ(button->scaleWhenDown(), 0.9);

    Ref<BaseButton> wide = add(New<Button>(Texture::fromColor(200, 80, 0xFFCC00)));
    wide->setScaleWhenDown(0.9);
    wide->setY(500);
    // At 0.9 a 200 x 80 button leaves 20 and 8 units free; half of each, 10 and 4, moves the
    // contents so that the centre stays put. The look changes with the press itself, before any
    // frame.
    down(2, 300, 540);
    EXPECT_DOUBLE_EQ(wide->contents()->x(), 10);
    EXPECT_DOUBLE_EQ(wide->contents()->y(), 4);
    EXPECT_DOUBLE_EQ(wide->contents()->scaleX(), 0.9);
    up(2, 300, 540);
    frame();
    EXPECT_DOUBLE_EQ(wide->contents()->scaleX(), 1);
}

TEST_F(ButtonTest, ASelectableButtonLockedAtSelectedIgnoresTapsUntilCleared) {
    // This alone makes the selected button ignore taps; the test sets no lock of its own.
    button->setSelectable(true);
    tap(250, 320);
    EXPECT_TRUE(button->selected());
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "released", "triggered"}));
    heard.clear();
    tap(250, 320);
    EXPECT_TRUE(heard.empty());
    // A drag still reports where the touch is, though the locked button ignores the press itself.
    down(1, 250, 320);
    frame();
    move(1, 262, 331);
    frame();
    up(1, 262, 331);
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"changed 262,331"}));
    button->setSelected(false);
    tap(250, 320);
    EXPECT_TRUE(button->selected());
}

TEST_F(ButtonTest, CancelledPressesRestoreTheUpLookAndFireNothing) {
    button->CancelTapGesture();  // not pressed: nothing
    down(1, 250, 320);
    // The look comes back at once, without a frame, and the later release finds no press to end:
    // neither "released" nor "triggered" follows the "started" already sent.
    button->CancelTapGesture();
    EXPECT_TRUE(button->upStateDisp()->visible());
    up(1, 250, 320);
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));

    // A selectable button that a cancel cuts short does not stay pressed.
    heard.clear();
    button->setSelectable(true);
    down(1, 250, 320);
    EXPECT_TRUE(button->downStateDisp()->visible());
    button->CancelTapGesture();
    EXPECT_TRUE(button->upStateDisp()->visible());
    EXPECT_FALSE(button->downStateDisp()->visible());
    EXPECT_FALSE(button->selected());
    up(1, 250, 320);
    frame();

    // Disabling a pressed button cancels the press and dims it.
    heard.clear();
    button->setSelectable(false);
    down(1, 250, 320);
    button->setEnabled(false);
    EXPECT_EQ(button->contents()->alpha(), 0.5);
    EXPECT_TRUE(button->upStateDisp()->visible());
    up(1, 250, 320);
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
    tap(250, 320);
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
}

TEST_F(ButtonTest, AGreyButtonIsDesaturatedWhileDisabledAndKeepsItsAlpha) {
    button->setGrayScaleAtDisabled(true);
    button->setEnabled(false);
    ASSERT_TRUE(button->filter());
    EXPECT_EQ(button->contents()->alpha(), 1);
    frame();
    // In the up texture's 0x3366CC red is 0x33 and green 0x66, so equal bytes show that the filter
    // ran.
    const uint32_t shown = context->drawToPixels().at(250, 320);
    EXPECT_EQ((shown >> 24) & 0xFF, (shown >> 16) & 0xFF);  // grey: red equals green
    button->setEnabled(true);
    EXPECT_FALSE(button->filter());
}

TEST_F(ButtonTest, TextsKeepTheirFieldAndIconsShowHideAndScaleByFactors) {
    button->setText("Play");
    const Ref<TextField> field = button->textfield();
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->parent());
    EXPECT_EQ(field->width(), 100);
    // An empty text takes the field off the button but keeps the object, so the next text uses the
    // same field again.
    button->setText("");
    EXPECT_EQ(button->textfield(), field);
    EXPECT_FALSE(field->parent());
    button->setText("Again");
    EXPECT_EQ(field->parent(), button->contents().get());

    button->setIconVisible(false);
    EXPECT_FALSE(button->icon()) << "hiding no icon makes one";
    button->setIconUpState(Texture::fromColor(20, 20, 0xFFFFFF));
    ASSERT_TRUE(button->icon());
    button->setIconVisible(false);
    EXPECT_FALSE(button->icon()->visible());
    button->setIconVisible(true);
    EXPECT_TRUE(button->icon()->visible());
    const double width = button->icon()->width();
    button->setIconScaleX(0.5);
    // The factor applies to the present scale, not to the original: 0.5 twice gives 0.25, a
    // quarter of the width.
    button->setIconScaleX(0.5);
    EXPECT_DOUBLE_EQ(button->icon()->width(), width / 4);
}

TEST_F(ButtonTest, ANineSliceButtonFitsItsTextToItsSizeButKeepsItsSlop) {
    Ref<Texture> panel = Texture::fromColor(60, 40, 0x44AA44);
    panel->name = "button-panel-test";
    Ref<Scale9Button> slices = New<Scale9Button>(panel, std::make_shared<Rectangle>(Rectangle{10, 10, 40, 20}), "Go");
    add(slices);
    const double slop = slices->pTapGesture->slop;
    slices->setWidth(180);
    slices->setHeight(50);
    EXPECT_EQ(slices->textBounds().width, 180);
    EXPECT_EQ(slices->textfield()->width(), 180);
    EXPECT_EQ(slices->pTapGesture->slop, slop);
    // Bounds narrower than the button do not follow its width: after the step from 180 to 200 they
    // read 100, which is 100.7 without its fraction.
    slices->setTextBoundsRaw(5, 5, 100.7, 30);
    slices->setWidth(200);
    EXPECT_EQ(slices->textBounds().width, 100);
}

}  // namespace
}  // namespace tl::test
