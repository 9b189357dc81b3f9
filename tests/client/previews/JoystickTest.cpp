/*
 * Checks the virtual joystick from its arithmetic up to the battle controls built around it. The
 * first test feeds coordinates straight to the angle calculation. The next ones register JSON
 * layouts, put the controls on the root and send touches, running a frame after each so that the
 * knob, the axes and the input scheme can be read. The last test sets the joystick's state by hand
 * and calls its update directly to follow the alpha step by step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Json.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/layout/LayoutFixture.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl::test {
namespace {

// A square area of 200 has radius 100 and centre (100, 100), so an offset of 60 pixels reads as
// 0.6 on an axis.
constexpr double AREA = 200;
constexpr double RADIUS = AREA / 2;
constexpr double CENTRE = AREA / 2;

class JoystickTest : public LayoutFixture {
protected:
    // The names are the ones the joystick looks up. The 80 wide knob sits in its own container
    // above the ring, and the hit area is transparent but still takes touches.
    void addJoystickLayout() {
        addDocument("input_virtual_joystick_json_sprite", ParseJson(R"({"children": [
            {"type": "quad", "name": "hit_area", "forceWidth": 200, "forceHeight": 200, "width": 200, "height": 200,
             "alpha": 0},
            {"type": "quad", "name": "hit_area_circle", "forceWidth": 200, "forceHeight": 200, "width": 200,
             "height": 200, "color": "0x445566"},
            {"type": "container", "name": "hit_area_circle_container", "children": [
                {"type": "quad", "name": "knob", "width": 80, "height": 80, "color": "0x3fa9f5"}]}]})")
                                                              .value());
    }
    // The layout has to be registered before the joystick is created; the frames then let it
    // settle on the stage.
    Ref<VirtualJoystickDisplayer> joystick() {
        addJoystickLayout();
        auto made = New<VirtualJoystickDisplayer>();
        root->addChild(made);
        frames(2);
        return made;
    }
};

TEST_F(JoystickTest, AnglesAxesAndTheKnobFollowTheTouch) {
    auto stick = New<VirtualJoystickDisplayer>();
    // One touch position with the axes and the angle expected from it.
    struct Case {
        const char* name;
        double x;
        double y;
        double fixedX;
        double fixedY;
        double angle;  // NAN: not checked
    };
    // A diagonal offset of 35.36 on each axis lies 50 from the centre, half the radius, and gives
    // 0.354 per axis.
    const double half = RADIUS / 2 / std::sqrt(2.0);
    // Screen y grows downwards while fixedY is positive upwards, so up is angle 270 and up right
    // is 315. In the sideways case the 0.1 of x is dropped and y keeps its 0.8. In the forward
    // case the touch is pulled back to the rim, so y becomes 2 / sqrt(0.2^2 + 2^2) = 0.995, and
    // the small x is zeroed too.
    const std::vector<Case> cases{
        {"straight up", CENTRE, CENTRE - 60, 0, 0.6, 270},
        {"straight right", CENTRE + 60, CENTRE, 0.6, 0, NAN},
        {"half the radius up and right", CENTRE + half, CENTRE - half, 0.354, 0.354, 315},
        {"a small sideways offset zeroes that axis", CENTRE + 10, CENTRE - 80, 0, 0.8, NAN},
        {"two radii up, a little right: the forward window", CENTRE + 0.2 * RADIUS, CENTRE - 2 * RADIUS, 0, 0.995, 278},
    };
    for (const Case& each : cases) {
        // Each result is checked before the next call, so no check relies on an earlier result
        // staying unchanged.
        const auto& result = stick->GetAngleByCoords(CENTRE, CENTRE, each.x, each.y, AREA, AREA);
        EXPECT_NEAR(each.fixedX, result.fixedX, 0.005) << each.name;
        EXPECT_NEAR(each.fixedY, result.fixedY, 0.005) << each.name;
        if (!std::isnan(each.angle)) {
            EXPECT_NEAR(each.angle, result.angle, 0.6) << each.name;
        }
    }
    const auto& right = stick->GetAngleByCoords(CENTRE, CENTRE, CENTRE + 60, CENTRE, AREA, AREA);
    // Straight right lies on the seam of the circle, where rounding may give an angle just above 0
    // or just below 360.
    EXPECT_TRUE(right.angle < 1 || right.angle > 359);
    const auto& far = stick->GetAngleByCoords(CENTRE, CENTRE, CENTRE + 300, CENTRE + 300, AREA, AREA);
    EXPECT_NEAR(1, std::hypot(far.x - CENTRE, far.y - CENTRE) / RADIUS, 1e-9) << "the knob stops at the rim";
    // A touch on the very centre has length 0 and no direction; it must give zero axes and leave
    // the knob in place.
    const auto& centre = stick->GetAngleByCoords(CENTRE, CENTRE, CENTRE, CENTRE, AREA, AREA);
    EXPECT_EQ(0, centre.fixedX);
    EXPECT_EQ(0, centre.fixedY);
    EXPECT_EQ(CENTRE, centre.x);
    // A tall area still normalises both axes by half its width; the knob's height follows half its height.
    const auto& tall = stick->GetAngleByCoords(CENTRE, CENTRE, CENTRE, CENTRE - 50, AREA, 2 * AREA);
    // An offset of 50 over half the width, 100, gives 0.5. The knob then moves 0.5 of half the
    // height, 200, which is 100 up.
    EXPECT_NEAR(0.5, tall.fixedY, 1e-9);
    EXPECT_NEAR(CENTRE - 100, tall.y, 1e-9);
    stick->dispose();
}

TEST_F(JoystickTest, APressDrivesTheKnobAndALiftCentresItAgain) {
    Ref<VirtualJoystickDisplayer> stick = joystick();
    stick->setX(100);
    stick->setY(300);
    stick->setEnableTouch(true);
    const double knobRestX = stick->pHitAreaInnerCircle->x();
    // The knob's position is its top left corner: centre 100 minus half of its 80 gives 60.
    EXPECT_EQ(60, knobRestX) << "centred on the ring";
    touch(StageEventType::TOUCH_BEGIN, 100 + CENTRE, 300 + CENTRE);
    frame();
    touch(StageEventType::TOUCH_MOVE, 100 + CENTRE, 300 + CENTRE - 90);
    frame();
    EXPECT_TRUE(stick->pMovementHit);
    EXPECT_NEAR(0.9, stick->fixedY(), 0.01);
    // The thumb is 90 above the centre and the knob's corner another 40 above that, so y is -30
    // inside the joystick.
    EXPECT_NEAR(CENTRE - 90 - 40, stick->pHitAreaInnerCircle->y(), 0.5);
    stick->Update(0, 16);
    EXPECT_NEAR(0.9, stick->fixedY(), 0.01) << "a resting thumb keeps its values";
    touch(StageEventType::TOUCH_END, 100 + CENTRE, 300 + CENTRE - 90);
    frame();
    EXPECT_FALSE(stick->pMovementHit);
    // The knob returns with the lift itself, while the axis value is checked only after the next
    // Update(), which clears it.
    EXPECT_EQ(knobRestX, stick->pHitAreaInnerCircle->x());
    stick->Update(0, 16);
    EXPECT_EQ(0, stick->fixedY());
    stick->Dispose();
}

TEST_F(JoystickTest, TheBattleControlsComeFromTheirLayoutAndDriveTheScheme) {
    addJoystickLayout();
    addTexture("round_button", 100, 100);
    addDocument(std::string(InputSchemeViewBattleJoystickMobile::RESOURCE_ID), ParseJson(R"({"children": [
        {"type": "container", "name": "controls_container", "children": [
            {"type": "virtual-joystick", "name": "virtual_joystick", "x": 30, "y": 500},
            {"type": "button", "name": "shoot_button", "texture": "round_button", "x": 760, "y": 500},
            {"type": "button", "name": "jump_button", "texture": "round_button", "x": 880, "y": 600}]}]})")
                                                                                   .value());
    // The aiming sensitivities are set before the scheme exists, so the drag below has known
    // values to work with.
    CatalogsModel::pGameParameters->pAimSensitivityMobileHorizontal = 10;
    CatalogsModel::pGameParameters->pAimSensitivityMobileVertical = 5;
    auto scheme = New<InputSchemeBattleJoystickMobile>();
    scheme->Initialize(nullptr);
    Ref<InputSchemeViewBaseJoystickMobile> view = As<InputSchemeViewBaseJoystickMobile>(scheme->view());
    ASSERT_TRUE(view);
    root->addChild(view);
    ASSERT_TRUE(view->pJumpButton && view->pShootButton && view->pControlsContrainer);
    EXPECT_EQ(view->pJoystick->parent(), view->pControlsContrainer) << "the joystick is the layout's";
    EXPECT_EQ(view->pControlType, 1);
    EXPECT_FALSE(view->pShootButton->visible()) << "the battle scheme shows it only where it is needed";

    // The jump button jumps while it is held.
    touch(StageEventType::TOUCH_BEGIN, 930, 650);
    frame();
    EXPECT_TRUE(scheme->pJump);
    touch(StageEventType::TOUCH_END, 930, 650);
    frame();
    EXPECT_FALSE(scheme->pJump);

    // Held and dragged, the shoot button fires and, past its dead zone, aims.
    view->pShootButton->setVisible(true);
    touch(StageEventType::TOUCH_BEGIN, 810, 550);
    frame();
    EXPECT_TRUE(scheme->pHit);
    // The drag starts at 810, so the first move is only 2 pixels, and the later ones reach 40 and
    // 90 pixels from the press.
    for (const double x : {812.0, 850.0, 900.0}) {
        touch(StageEventType::TOUCH_MOVE, x, 550);
        frame();
    }
    EXPECT_GT(scheme->pCameraHorizontal, 0);
    touch(StageEventType::TOUCH_END, 900, 550);
    frame();
    EXPECT_FALSE(scheme->pHit);

    // Switched off, the controls take no press.
    scheme->DisableUI();
    EXPECT_FALSE(view->pJumpButton->enabled());
    // The joystick is made transparent, whereas the buttons are disabled and keep their own
    // visibility.
    EXPECT_EQ(view->pJoystick->alpha(), 0);
    scheme->EnableUI();
    EXPECT_TRUE(view->pShootButton->enabled());
    scheme->Dispose();
    // Clears the gesture controller through its static call, so that no state from this scheme
    // reaches the next test.
    KorvaneHolderGestureController::DisposeForTests();
}

TEST_F(JoystickTest, ATouchedJoystickGrowsOpaqueAndAReleasedFloatingOneFades) {
    auto stick = New<VirtualJoystickDisplayer>();
    stick->setAlpha(0.1);
    stick->pMovementHit = true;
    stick->Update(0, 16);
    // The first touched update lifts a faint joystick straight to 0.66; later ones multiply by
    // 1.135.
    EXPECT_DOUBLE_EQ(0.66, stick->alpha());
    stick->Update(0, 16);
    EXPECT_NEAR(0.66 * 1.135, stick->alpha(), 1e-9);
    for (int index = 0; index < 4; ++index) {
        stick->Update(0, 16);
    }
    // Unbounded, five multiplications would give 0.66 * 1.135^5, about 1.24, so this also checks
    // the cap at 1.
    EXPECT_EQ(1, stick->alpha());
    stick->pMovementHit = false;
    stick->pDidFirstMove = true;
    // A value left over from the last touch, which the first update after the release has to
    // clear.
    stick->pResult.fixedX = 0.5;
    stick->Update(0, 16);
    EXPECT_EQ(0, stick->pResult.fixedX);
    // One released update takes 0.05 off the full alpha.
    EXPECT_NEAR(0.95, stick->alpha(), 1e-9);
    stick->dispose();
}

}  // namespace
}  // namespace tl::test
