/*
 * Drives the mobile joystick scheme with numbered fingers on the stage and with direct calls for
 * its shoot and jump buttons, then checks movement, camera, hit and joystick state. A touch that
 * begins in the bottom left region belongs to the joystick, and one elsewhere turns the camera or
 * counts as a tap. Camera turns are added up as the touch events arrive, so several tests read
 * them without an update, whereas movement is read after one. Screen size and density are fixed
 * through ApplicationStateHandler::screen, which makes pixel distances convert to round numbers.
 */
#include <gtest/gtest.h>

#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/input/InputSchemeView.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/core/Fingrel.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {
namespace {

/// A 1000 × 800 screen at 100 dpi, fingers on the 3D view through the stage's touch events, and one inch of finger
/// travel worth 10 degrees sideways and 5 up or down.
class MobileInputSchemeTest : public ::testing::Test {
protected:
    static constexpr double FRAME_MS = 1000.0 / 60.0;

    void SetUp() override {
        StageController::getInstance()->init(stage, [] { return DeltaTime::pLastTime; });
        Fingrel::resetForTests();
        Fingrel::setTimeSource([] { return DeltaTime::pLastTime; });
        DeltaTime::pLastTime = 1000;
        DeltaTime::pLastDeltaTime = FRAME_MS;
        // The screen state is shared by the whole program, so the old one is kept here and put
        // back in TearDown.
        mSavedScreen = ApplicationStateHandler::screen;
        auto screen = New<ScreenState>();
        screen->stageWidth = 1000;
        screen->stageHeight = 800;
        // At 100 dots per inch, 100 pixels of travel are one inch: 10 degrees sideways or 5 up and
        // down.
        screen->DPI_default = 100;
        screen->scale.min = 1;
        ApplicationStateHandler::screen = screen;
        CatalogsModel::pGameParameters->pAimSensitivityMobileHorizontal = 10;
        CatalogsModel::pGameParameters->pAimSensitivityMobileVertical = 5;
        scheme = New<InputSchemeBattleJoystickMobile>();
        scheme->Initialize(nullptr);
        scheme->Activate();
    }
    void TearDown() override {
        scheme->Dispose();
        KorvaneHolderGestureController::DisposeForTests();
        Fingrel::resetForTests();
        ApplicationStateHandler::screen = mSavedScreen;
        StageController::getInstance()->unbind();
    }
    // The id tells fingers apart, so begin, move and end of one finger have to carry the same one.
    void touch(std::string_view type, int32_t id, double x, double y) {
        StageEvent event;
        event.type = type;
        event.touchPointID = id;
        event.stageX = x;
        event.stageY = y;
        stage->dispatchEvent(event);
    }
    void update() {
        DeltaTime::pLastTime += FRAME_MS;
        scheme->Update(DeltaTime::pLastTime, FRAME_MS);
    }
    const Ref<VirtualJoystickDisplayer>& joystick() {
        // The reference points into the scheme's view, so it holds only as long as that view does.
        return As<InputSchemeViewBaseJoystickMobile>(scheme->view())->pJoystick;
    }

    Ref<Stage> stage = New<Stage>(1000, 800);
    Ref<InputSchemeBattleJoystickMobile> scheme;
    Ref<ScreenState> mSavedScreen;
};

TEST(InputSchemeViewTest, TheViewShowsOnlyOnceEveryReasonIsLifted) {
    auto view = New<InputSchemeView>();
    view->Hide(InputSchemeView::VISIBLE_BY_STATE);
    view->Hide(InputSchemeView::VISIBLE_BY_POPUP);
    // Hide adds a reason and Show lifts one. The popup reason is still set here, so the view stays
    // hidden.
    view->Show(InputSchemeView::VISIBLE_BY_STATE);
    EXPECT_FALSE(view->visible());
    view->Show(InputSchemeView::VISIBLE_BY_POPUP);
    EXPECT_TRUE(view->visible());
    // Reasons are bit flags and can be combined in one call. Showing with VISIBLE_IGNORE_LOCK
    // lifts neither of these two, so the view stays hidden until both are named.
    view->Hide(InputSchemeView::VISIBLE_BY_STATE | InputSchemeView::VISIBLE_BY_POPUP);
    view->Show(InputSchemeView::VISIBLE_IGNORE_LOCK);
    EXPECT_FALSE(view->visible());
    view->Show(InputSchemeView::VISIBLE_BY_STATE | InputSchemeView::VISIBLE_BY_POPUP);
    EXPECT_TRUE(view->visible());
    view->dispose();
}

TEST_F(MobileInputSchemeTest, AFingerInTheBottomLeftDrivesTheJoystickUntilItLifts) {
    touch(StageEventType::TOUCH_BEGIN, 1, 100, 600);
    // The finger goes 100 pixels right and 100 up, about 141 in all. Clamping keeps the direction
    // and cuts the length to 1, so both parts become 0.7071.
    touch(StageEventType::TOUCH_MOVE, 1, 200, 500);  // far up and right: clamped to the ring
    update();
    EXPECT_NEAR(scheme->pMovementForward, 0.7071, 1e-4);
    EXPECT_NEAR(scheme->pMovementStrafe, 0.7071, 1e-4);
    EXPECT_TRUE(joystick()->pDidFirstMove);
    // The finger holding the joystick must not turn the camera as well.
    EXPECT_EQ(scheme->pCameraHorizontal, 0);
    touch(StageEventType::TOUCH_END, 1, 200, 500);
    update();
    EXPECT_EQ(scheme->pMovementForward, 0);
    EXPECT_EQ(scheme->pMovementStrafe, 0);
}

TEST_F(MobileInputSchemeTest, TheJoystickLooksPressedWhileItsFingerHoldsItAndASecondFingerThereDoesNothing) {
    auto button = New<BaseButton>(New<Sprite>(), New<Sprite>(), false);
    button->setScaleWhenDown(0.5);
    joystick()->pHitAreaButton = button;
    // The button's first child shrinks to 0.5 while pressed, so its scale tells whether the
    // joystick has the button down.
    const Ref<DisplayObject>& looks = button->getChildAt(0);
    touch(StageEventType::TOUCH_BEGIN, 1, 100, 600);
    touch(StageEventType::TOUCH_MOVE, 1, 150, 600);
    EXPECT_EQ(looks->scaleX(), 0.5);
    touch(StageEventType::TOUCH_BEGIN, 2, 200, 700);  // in the region too, while the joystick is held
    touch(StageEventType::TOUCH_MOVE, 2, 250, 650);
    update();
    EXPECT_EQ(scheme->pCameraHorizontal, 0);
    EXPECT_EQ(scheme->pCameraVertical, 0);
    // The first finger moved 50 pixels, which gives 0.5; the second finger's 50 pixels neither add
    // to that nor replace it.
    EXPECT_DOUBLE_EQ(scheme->pMovementStrafe, 0.5) << "the first finger still walks alone";
    touch(StageEventType::TOUCH_END, 1, 150, 600);
    EXPECT_EQ(looks->scaleX(), 1) << "the lifted finger lets the button up";
    touch(StageEventType::TOUCH_END, 2, 250, 650);

    // A fresh finger presses the button again, this time to show that Deactivate releases it
    // without a TOUCH_END.
    touch(StageEventType::TOUCH_BEGIN, 3, 100, 600);
    touch(StageEventType::TOUCH_MOVE, 3, 120, 600);
    ASSERT_EQ(looks->scaleX(), 0.5);
    scheme->Deactivate();
    EXPECT_EQ(looks->scaleX(), 1) << "deactivating lets the button up";
    // Detached before it is disposed, so the joystick no longer refers to the button when TearDown
    // disposes the scheme.
    joystick()->pHitAreaButton = nullptr;
    button->dispose();  // a button holds itself through its gestures until it is disposed, as a screen does
}

TEST_F(MobileInputSchemeTest, TheJoystickRegionExcludesItsEdges) {
    // The region takes x below 350 and y above 400, both strictly, so a finger starting on either
    // line belongs to the camera side.
    touch(StageEventType::TOUCH_BEGIN, 1, 350, 700);  // exactly 35 % of the width
    touch(StageEventType::TOUCH_MOVE, 1, 360, 700);
    touch(StageEventType::TOUCH_BEGIN, 2, 100, 400);  // exactly half the height
    touch(StageEventType::TOUCH_MOVE, 2, 100, 420);
    update();
    EXPECT_FALSE(joystick()->pDidFirstMove);
    // The second finger moved straight down, so a sideways turn can come from the first one alone.
    EXPECT_NE(scheme->pCameraHorizontal, 0);
}

TEST_F(MobileInputSchemeTest, AFingerElsewhereTurnsTheCameraByInchesAndGathersBetweenFrames) {
    touch(StageEventType::TOUCH_BEGIN, 1, 600, 300);
    touch(StageEventType::TOUCH_MOVE, 1, 650, 300);
    touch(StageEventType::TOUCH_MOVE, 1, 700.9, 320);
    // Two moves with no update between them add up: 50 + 50.9 = 100.9 pixels, or 1.009 inches,
    // gives 10.09 degrees. The 20 pixels down are 0.2 inches and give 1 degree.
    EXPECT_DOUBLE_EQ(scheme->pCameraHorizontal, 1.009 * 10);
    EXPECT_DOUBLE_EQ(scheme->pCameraVertical, 0.2 * 5);
    scheme->SetRotation(false);
    // With rotation off, this move adds nothing and the turn gathered before it is gone too.
    touch(StageEventType::TOUCH_MOVE, 1, 750, 320);
    EXPECT_EQ(scheme->pCameraHorizontal, 0);
}

TEST_F(MobileInputSchemeTest, DisablingTheControlsReleasesTheJoystickAtTheNextNotice) {
    touch(StageEventType::TOUCH_BEGIN, 1, 100, 600);
    touch(StageEventType::TOUCH_MOVE, 1, 150, 600);
    ASSERT_TRUE(joystick()->pMovementHit);
    scheme->DisableUI();
    // DisableUI does not let go of the joystick by itself; the next touch event from the finger
    // does.
    EXPECT_TRUE(joystick()->pMovementHit);
    touch(StageEventType::TOUCH_MOVE, 1, 160, 600);
    EXPECT_FALSE(joystick()->pMovementHit);
}

TEST_F(MobileInputSchemeTest, TheShootDragSkipsItsFirstMoveAndEasesInsideTheDeadZone) {
    scheme->OnShootStarted();
    EXPECT_TRUE(scheme->pHit);
    // The first point is just the reference for later moves. Measured from 0 instead, it would
    // swing the camera by 500 pixels' worth.
    scheme->OnShootChanged(500, 500);
    EXPECT_EQ(scheme->pCameraHorizontal, 0);
    scheme->OnShootChanged(510, 500);  // half the dead zone: smoother step of 0.5 is 0.5
    // The dead zone is 20 pixels wide, so 10 pixels are halfway. The full turn of 0.1 inch × 10 =
    // 1 degree is scaled by 0.5.
    EXPECT_DOUBLE_EQ(scheme->pCameraHorizontal, 10 * 0.5 * 0.01 * 10);
    scheme->OnShootChanged(540, 500);  // out of the dead zone, for good
    scheme->OnShootChanged(505, 500);
    // The 30 pixels out add 3 degrees and the 35 back take off 3.5, so the sum returns to 0. The
    // last point is 5 pixels from the start; easing it again would shrink the way back and leave
    // the camera turned.
    EXPECT_NEAR(scheme->pCameraHorizontal, 0.5 + 3 - 3.5, 1e-9);  // full scale even back near the start
    scheme->OnShootReleased();
    EXPECT_FALSE(scheme->pHit);
}

TEST_F(MobileInputSchemeTest, TapsStoreTheirPointAndFireOnlyInTheTapScreenType) {
    touch(StageEventType::TOUCH_BEGIN, 1, 600, 300);
    touch(StageEventType::TOUCH_END, 1, 600, 300);
    // In the default controls type a tap stores its point but does not fire.
    EXPECT_DOUBLE_EQ(scheme->pHitScreenCoordsX, 600);
    EXPECT_FALSE(scheme->pHit);
    scheme->ChangeControlsType(InputSchemeBaseJoystickMobile::CONTROLS_TAP_SCREEN);
    // The clock and a stage frame move on, which sets this tap apart from the one before it.
    DeltaTime::pLastTime += FRAME_MS;
    stage->enterFrame();
    touch(StageEventType::TOUCH_BEGIN, 1, 700, 310);
    touch(StageEventType::TOUCH_END, 1, 700, 310);
    EXPECT_TRUE(scheme->pHit);
    stage->enterFrame();
    touch(StageEventType::TOUCH_BEGIN, 1, 800, 320);
    touch(StageEventType::TOUCH_END, 1, 800, 320);
    // No scheme update has run since the second tap, so its shot is still pending and keeps its
    // point: 700 stays and 800 is ignored.
    EXPECT_DOUBLE_EQ(scheme->pHitScreenCoordsX, 700);
}

TEST_F(MobileInputSchemeTest, AJumpReleasedWhileJumpingIsForbiddenDoesNotStick) {
    scheme->OnJumpStarted();
    scheme->SetJumpAllowed(false);
    // The release has to be recorded even while jumping is forbidden. If it were skipped, the
    // press would still count once jumping is allowed again, and the robot would jump with no
    // finger on the button.
    scheme->OnJumpReleased();
    scheme->SetJumpAllowed(true);
    EXPECT_FALSE(scheme->pJump);
}

}  // namespace
}  // namespace tl::test
