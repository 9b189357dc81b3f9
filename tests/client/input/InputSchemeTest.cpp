/*
 * Drives the desktop battle scheme with keys, wheel, touches and a gamepad, and checks the
 * movement, camera, jump, fire and hot key values it publishes. Keys are pressed on Input3D, while
 * wheel and touch events go through the stage and pad values through GameControllers; a frame then
 * steps Input3D and lets the scheme turn what has gathered into its public fields. The clock is
 * DeltaTime::pLastTime, which the stage controller and the gesture library both read, so a test
 * moves time by changing that one number. Much of this state is static, so set-up and tear-down
 * reset it around each fixture test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/input/InputKeySet.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/gamepad/Gamepad.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "engine3d/Input3D.h"
#include "fingrelcustom/core/Fingrel.h"
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/stage/GameControllers.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"
#include "platform/textinput/TextEntry.h"

namespace tl::test {
namespace {

/// A bound stage, the gamepad, the 3D view's gestures on the stage and game parameters with round sensitivities;
/// keys go through the 3D engine's keyboard state, one engine step a frame.
class InputSchemeTest : public ::testing::Test {
protected:
    static constexpr int32_t PAD_ID = 11;
    static constexpr double FRAME_MS = 1000.0 / 60.0;

    void SetUp() override {
        // The time source reads the static clock at each call, so later changes to pLastTime reach
        // the stage controller without another init.
        StageController::getInstance()->init(stage, [] { return DeltaTime::pLastTime; });
        Fingrel::resetForTests();
        Fingrel::setTimeSource([] { return DeltaTime::pLastTime; });
        // The reset has to come first, because Gamepad::init throws when an instance already
        // exists.
        Gamepad::resetForTests();
        Gamepad::init(stage);
        Input3D::Reset();
        DeltaTime::pLastTime = 1000;
        DeltaTime::pLastDeltaTime = FRAME_MS;
        DeltaTime::pFixedDeltaTime = FRAME_MS;
        // The parameters belong to a shared catalogue, so the four values that the expected
        // numbers rest on are written before each test.
        GameParametersDataCollection& parameters = *CatalogsModel::pGameParameters;
        parameters.pAimSensitivityMouseHorizontal = 0.5;
        parameters.pAimSensitivityMouseVertical = 0.25;
        parameters.pAimSensitivityKeyboardHorizontal = 0.06;
        parameters.pAimSensitivityKeyboardVertical = 0.03;
        InputKeySet::Initialize(InputKeySet::QWERTY_KEY_SET_ID);
        // Built last, once the stage, gesture library, gamepad, parameters and key set are in
        // place for Initialize and Activate to use.
        scheme = New<InputSchemeBattleDesktop>(true);
        scheme->Initialize(nullptr);
        scheme->Activate();
    }
    void TearDown() override {
        // The scheme goes first, while the gamepad, gestures and stage it was set up with still
        // exist.
        scheme->Dispose();
        GameControllers::GetInstance()->removeDevice(PAD_ID);
        KorvaneHolderGestureController::DisposeForTests();
        Gamepad::resetForTests();
        Fingrel::resetForTests();
        Input3D::Reset();
        StageController::getInstance()->unbind();
    }
    void press(uint32_t key) { Input3D::onKeyDown(key); }
    void release(uint32_t key) { Input3D::onKeyUp(key); }
    /// One engine step and one scheme update.
    void update() {
        // The clock moves first, then the engine turns the key events gathered since the last
        // frame into this frame's state, and the scheme reads that state last. With the last two
        // swapped, the scheme would read the previous frame's keys.
        DeltaTime::pLastTime += FRAME_MS;
        Input3D::Update();
        scheme->Update(DeltaTime::pLastTime, FRAME_MS);
    }
    void wheel(int32_t delta) {
        StageEvent event;
        event.type = StageEventType::MOUSE_WHEEL;
        event.delta = delta;
        stage->dispatchEvent(event);
    }
    void finger(std::string_view type, double x, double y) {
        StageEvent event;
        event.type = type;
        // One fixed id makes begin, move and end belong to the same finger.
        event.touchPointID = 1;
        event.stageX = x;
        event.stageY = y;
        stage->dispatchEvent(event);
    }
    void pad(const std::string& control, double value) {
        GameControllers::GetInstance()->setControlValue(PAD_ID, control, value);
    }

    Ref<Stage> stage = New<Stage>(1024, 768);
    Ref<InputSchemeBattleDesktop> scheme;
};

TEST(InputKeySetTest, AnyValueButZeroSelectsAzerty) {
    // The argument works as a flag, not an index: 5 gives AZERTY, where up is Z (90), and 0 gives
    // QWERTY, where left is A (65).
    InputKeySet::Initialize(5);
    EXPECT_EQ(InputKeySet::CURRENT_SET, &InputKeySet::AZERTY_SET);
    EXPECT_EQ(InputKeySet::CURRENT_SET->pUp, 90u);
    InputKeySet::Initialize(0);
    EXPECT_EQ(InputKeySet::CURRENT_SET->pLeft, 65u);
}

TEST_F(InputSchemeTest, OpposedKeysHeldTogetherFavourForwardRightAndUp) {
    // W and S, then D and A, are held as opposed pairs, plus space to jump and E to fire. The
    // pairs do not cancel to 0: forward and right win.
    for (uint32_t key : {87u, 83u, 68u, 65u, 32u, 69u}) {
        press(key);
    }
    update();
    EXPECT_EQ(scheme->pMovementForward, 1);
    EXPECT_EQ(scheme->pMovementStrafe, 1);
    EXPECT_TRUE(scheme->pJump);
    EXPECT_TRUE(scheme->pHit);
    EXPECT_TRUE(scheme->pKeyUpDown);
    EXPECT_TRUE(scheme->isActive());
    // The keys are still held here, so the zeroes after the next update come from the bans and not
    // from a release.
    scheme->SetJumpAllowed(false);
    scheme->SetMovementAllowed(false);
    update();
    EXPECT_FALSE(scheme->pJump);
    EXPECT_EQ(scheme->pMovementForward, 0);
}

TEST_F(InputSchemeTest, ATapBetweenTwoFramesJumpsAndFiresForOneUpdate) {
    // On a slow machine a quick tap goes down and up again before the next frame looks at the keys.
    for (uint32_t key : {32u, 69u}) {
        press(key);
        release(key);
    }
    // Both keys are already up when this frame runs, so a scheme that looked at held keys alone
    // would miss the tap. The second update shows that the tap is used up after one frame.
    update();
    EXPECT_TRUE(scheme->pJump);
    EXPECT_TRUE(scheme->pHit);
    update();
    EXPECT_FALSE(scheme->pJump);
    EXPECT_FALSE(scheme->pHit);
}

TEST_F(InputSchemeTest, ATapBetweenTwoFramesDrivesForOneUpdate) {
    struct Tap {
        uint32_t key;
        double forward;
        double strafe;
    };
    // W, S, D and A of the QWERTY set.
    for (const Tap& tap : {Tap{87, 1, 0}, Tap{83, -1, 0}, Tap{68, 0, 1}, Tap{65, 0, -1}}) {
        press(tap.key);
        release(tap.key);
        update();
        EXPECT_EQ(scheme->pMovementForward, tap.forward) << "key " << tap.key;
        EXPECT_EQ(scheme->pMovementStrafe, tap.strafe) << "key " << tap.key;
        // Besides proving that the tap lasts one frame, this update brings both axes back to 0
        // before the next key is tried.
        update();
        EXPECT_EQ(scheme->pMovementForward, 0) << "key " << tap.key;
        EXPECT_EQ(scheme->pMovementStrafe, 0) << "key " << tap.key;
    }
}

TEST_F(InputSchemeTest, AFocusedEntryFieldKeepsTypedKeysFromTheRobot) {
    auto entry = New<TextEntry>();
    entry->assignFocus();
    // The focus notice is sent by hand, after the focus itself has changed; the same order is kept
    // below when the field is disposed.
    SmartInputText::pGlobalInputTextFocusChange()->dispatch();
    press(87);
    update();
    EXPECT_EQ(scheme->pMovementForward, 0);
    entry->Dispose();
    SmartInputText::pGlobalInputTextFocusChange()->dispatch();
    // W was never released, so the robot starts as soon as the field is gone. The key stays
    // recorded during typing and is just not acted on.
    update();
    EXPECT_EQ(scheme->pMovementForward, 1);
}

TEST_F(InputSchemeTest, AHeldArrowClimbsByTheDampedStepAndStopsOnRelease) {
    // With these settings c is 16.667 × 0.06 = 1 degree. An update keeps 0.92 of the last value
    // and adds c: 1, then 0.92 + 1 = 1.92, then 1.7664 + 1 = 2.7664. Letting go drops the turn to
    // 0 at once instead of fading it out.
    const double c = FRAME_MS * 0.06;
    press(39);
    update();
    EXPECT_NEAR(scheme->pCameraHorizontal, c, 1e-9);
    update();
    EXPECT_NEAR(scheme->pCameraHorizontal, 1.92 * c, 1e-9);
    update();
    EXPECT_NEAR(scheme->pCameraHorizontal, 2.7664 * c, 1e-9);
    release(39);
    update();
    EXPECT_EQ(scheme->pCameraHorizontal, 0);
    press(38);
    press(40);
    update();
    // Up and down are both held and up wins, giving -16.667 × 0.03 = -0.5.
    EXPECT_NEAR(scheme->pCameraVertical, -FRAME_MS * 0.03, 1e-9);
}

TEST_F(InputSchemeTest, ADragOverTheViewTurnsByPixelsAndOutranksTheArrows) {
    press(39);
    finger(StageEventType::TOUCH_BEGIN, 500, 400);
    finger(StageEventType::TOUCH_MOVE, 540, 420);
    update();
    // The finger went 40 pixels right and 20 down, which gives 20 and 5. The right arrow is held
    // as well but adds nothing in this frame, or the result would be above 20.
    EXPECT_DOUBLE_EQ(scheme->pCameraHorizontal, 40 * 0.5);
    EXPECT_DOUBLE_EQ(scheme->pCameraVertical, 20 * 0.25);
    update();
    // With no new finger travel the arrow takes over from the drag's value, not from 0: 20 × 0.92
    // + 1 = 19.4.
    EXPECT_NEAR(scheme->pCameraHorizontal, 20 * 0.92 + FRAME_MS * 0.06, 1e-9);
    finger(StageEventType::TOUCH_END, 540, 420);
    EXPECT_FALSE(scheme->IsSwiping());
}

TEST_F(InputSchemeTest, TheGamepadMovesTurnsJumpsAndFiresPastItsThresholds) {
    GameControllers::GetInstance()->addDevice(PAD_ID, "Xbox 360 Controller");
    pad("AXIS_0", 0.5);
    pad("BUTTON_11", 0.99);  // pad up, short of fully pressed
    update();
    // A stick at 0.5 and a pad button at 0.99 both count as untouched, so small or partial values
    // never reach the robot here.
    EXPECT_EQ(scheme->pMovementStrafe, 0);
    EXPECT_EQ(scheme->pMovementForward, 0);
    pad("AXIS_1", -0.8);  // left stick up
    pad("AXIS_2", 0.9);   // right stick right
    pad("BUTTON_0", 1);   // bottom face: jump
    pad("AXIS_5", 1);     // right trigger: fire
    update();
    // Past its threshold the stick gives a full step: -0.8 becomes 1, not 0.8.
    EXPECT_EQ(scheme->pMovementForward, 1);
    EXPECT_EQ(scheme->pCameraHorizontal, 2);
    EXPECT_TRUE(scheme->pJump);
    EXPECT_TRUE(scheme->pHit);
}

TEST_F(InputSchemeTest, AReleaseMissedWhileDeactivatedDoesNotStick) {
    GameControllers::GetInstance()->addDevice(PAD_ID, "pad");
    pad("BUTTON_0", 1);
    pad("AXIS_1", -1);
    update();
    // Makes sure the button was really seen as held; otherwise the checks below would pass without
    // proving anything.
    ASSERT_TRUE(scheme->pJump);
    scheme->Deactivate();
    EXPECT_FALSE(scheme->pJump);
    EXPECT_EQ(scheme->pMovementForward, 0);
    // Button and stick return to rest while the scheme is inactive. A value remembered from before
    // would leave the robot jumping and driving after Activate.
    pad("BUTTON_0", 0);
    pad("AXIS_1", 0);
    scheme->Activate();
    update();
    EXPECT_FALSE(scheme->pJump);
    EXPECT_EQ(scheme->pMovementForward, 0);
}

TEST_F(InputSchemeTest, OnlyTheLastWheelNoticeCountsForOneUpdate) {
    wheel(3);
    wheel(-2);
    update();
    // A later notice replaces the earlier one; adding them up would give 1.
    EXPECT_EQ(scheme->pMouseScroll, -2);
    update();
    EXPECT_EQ(scheme->pMouseScroll, 0);
}

TEST_F(InputSchemeTest, DeactivateZeroesAtOnceAndActivateRestoresNothing) {
    press(87);
    press(39);
    update();
    scheme->Deactivate();
    // Checked without an update in between: Deactivate itself clears the fields, although both
    // keys are still down.
    EXPECT_EQ(scheme->pMovementForward, 0);
    EXPECT_EQ(scheme->pCameraHorizontal, 0);
    EXPECT_FALSE(scheme->pArrowKeyRightDown);
    update();
    EXPECT_EQ(scheme->pMovementForward, 0);
    scheme->Activate();
    EXPECT_EQ(scheme->pMovementForward, 0);
}

TEST_F(InputSchemeTest, HotKeysReportUndoOrNothingEveryUpdate) {
    std::vector<int32_t> codes;
    scheme->SetHotKeyCallback([&codes](int32_t code) { codes.push_back(code); });
    update();
    press(90);
    release(90);
    update();
    update();
    // The callback runs once per update, with -1 when no hot key was used, so three updates give
    // three codes and the tap shows up in the middle one alone.
    EXPECT_EQ(codes, (std::vector<int32_t>{-1, InputSchemeBaseDesktop::UNDO_HOT_KEY, -1}));
    scheme->SetHotKeyCallback(nullptr);
}

// Tools bound to keys, as the editor tools catalogue publishes them: key "5" picks tool 5 on both layouts, "A"
// picks tool 6 on AZERTY only.
Value HotKeyTools() {
    // UniqueId is the number that the hot key callback reports; the text id just names the entry
    // in the map.
    const auto tool = [](const std::string& id, int32_t uniqueId, const std::string& qwerty,
                         const std::string& azerty) {
        return std::pair<std::string, Value>(
            id,
            Value::MakeMap({{"Id", id}, {"UniqueId", uniqueId}, {"QwertyHotKey", qwerty}, {"AzertyHotKey", azerty}}));
    };
    return Value::MakeMap({tool("fill", 5, "5", "5"), tool("paint", 6, "Q", "A")});
}

TEST_F(InputSchemeTest, ToolKeysOfACatalogueLoadedLaterSelectTheirToolsOnThePlayersLayout) {
    // Loaded after SetUp has activated the scheme, so the tool keys cannot have been fixed at
    // activation.
    CatalogsModel::pGameEditorToolsCatalog->LoadFromObject(HotKeyTools(), std::nullopt);
    const Ref<UserModel> player = New<UserModel>();
    GameModels::pUser = player;
    std::vector<int32_t> codes;
    scheme->SetHotKeyCallback([&codes](int32_t code) { codes.push_back(code); });
    // A tap includes its own update, so codes receives exactly one entry per tap.
    const auto tap = [this](uint32_t key) {
        press(key);
        release(key);
        update();
    };
    tap('5');
    tap('A');
    // The setting counts as it stands at each call, though the key set is still the QWERTY one.
    player->Settings->KeyboardSetType = 1;
    tap('A');
    tap('5');
    tap(InputSchemeBaseDesktop::KEY_UNDO_QWERTY);
    tap(InputSchemeBaseDesktop::KEY_UNDO_AZERTY);
    // On QWERTY, 5 picks tool 5 and A is unbound, hence -1. After the switch A picks tool 6 and 5
    // still picks tool 5, while the QWERTY undo key yields -1 and the AZERTY one undoes.
    EXPECT_EQ(codes, (std::vector<int32_t>{5, -1, 6, 5, -1, InputSchemeBaseDesktop::UNDO_HOT_KEY}));
    // The callback refers to the local codes, so it is removed before the test returns and
    // TearDown disposes the scheme.
    scheme->SetHotKeyCallback(nullptr);
    GameModels::pUser = nullptr;
}

TEST_F(InputSchemeTest, TheUndoKeyOutranksAToolKeyReleasedInTheSameFrame) {
    CatalogsModel::pGameEditorToolsCatalog->LoadFromObject(HotKeyTools(), std::nullopt);
    press('5');
    press(InputSchemeBaseDesktop::KEY_UNDO_QWERTY);
    release('5');
    release(InputSchemeBaseDesktop::KEY_UNDO_QWERTY);
    // Steps the engine alone, because GetHotKeyPressed is asked directly and needs no scheme
    // update. The tool key went down and up first, so undo wins by rank and not by order.
    Input3D::Update();
    EXPECT_EQ(scheme->GetHotKeyPressed(), InputSchemeBaseDesktop::UNDO_HOT_KEY);
}

}  // namespace
}  // namespace tl::test
