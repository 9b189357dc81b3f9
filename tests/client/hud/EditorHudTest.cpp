// The world editor's HUD from the compiled pack: the undo key's label by the keyboard layout and the platform, the
// invite button that waits for a state to show it, the right column's margin, and the rotation ball's entry spin, which
// slows to a stop by itself two seconds after its first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/config/OSConfig.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/hud/HudFixture.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/PlatformDescription.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

constexpr double SPIN_MS = 2000;
/// The ball's turn in degrees for each pixel of movement at the screen's smaller scale of 1.
constexpr double DEGREES_PER_PIXEL = 0.25;

class EditorHudTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        const Ref<ArenaCreatorHUD> probe = New<ArenaCreatorHUD>(nullptr);
        preload({*probe->resourceId()});
        probe->Dispose();
    }
    void TearDown() override {
        if (mHud) {
            mHud->Dispose();
        }
        PlatformDescription::Reset();
        OSConfig::Initialize();
        HudFixture::TearDown();
    }
    Ref<ArenaCreatorHUD> show() {
        if (mHud) {
            mHud->Dispose();
        }
        mHud = New<ArenaCreatorHUD>(nullptr);
        EXPECT_TRUE(mHud->hasBeenCreated()) << "its layout is preloaded";
        root->addChild(mHud);
        return mHud;
    }
    /// Frames of the HUD's own update at a steady pace, from `start` on.
    void update(double start, int32_t frames) {
        for (int32_t index = 0; index < frames; ++index) {
            mHud->Update(start + index * FRAME_MS, FRAME_MS);
        }
    }

    Ref<ArenaCreatorHUD> mHud;
};

TEST_P(EditorHudTest, TheUndoKeysLabelNamesTheKeyOfThePlayersKeyboardOnADesktopAlone) {
    struct Row {
        const char* name;
        int32_t keyboard;
        bool mobile;
        const char* label;
    };
    for (const Row& row : {Row{"qwerty", 0, false, "Z"}, Row{"azerty", 1, false, "W"}, Row{"a phone", 0, true, ""}}) {
        SCOPED_TRACE(row.name);
        if (row.mobile) {
            PlatformDescription description;
            description.os = "Linux 5.10.43-android";
            description.playerType = "desktop";
            description.screenDpi = 400;  // a phone's: a low density would be taken for a Chromebook
            PlatformDescription::Set(description);
            OSConfig::Initialize();
            ASSERT_TRUE(OSConfig::IsMobile());
        }
        GameModels::pUser->Settings->KeyboardSetType = row.keyboard;
        const Ref<TextField> label = show()->pUndoButtonLabel;
        ASSERT_TRUE(label);
        EXPECT_EQ(label->visible(), !row.mobile);
        if (!row.mobile) {
            EXPECT_EQ(label->text(), row.label);
        }
    }
}

TEST_P(EditorHudTest, TheInviteButtonWaitsForAStateToShowItAndTheRightColumnKeepsItsMargin) {
    const Ref<ArenaCreatorHUD> hud = show();
    ASSERT_TRUE(hud->pInviteFriendsButton);
    EXPECT_FALSE(hud->pInviteFriendsButton->visible());
    EXPECT_EQ(hud->pOptionsButton, hud->GetComponentByName<BaseButton>(BaseEditorHUD::EDITOR_OPTIONS_BUTTON));
    const Ref<DisplayObjectList> column = hud->GetComponentByName<DisplayObjectList>("right_side_container");
    ASSERT_TRUE(column);
    hud->ReAlignRightContainer();
    const double margin = 11 * ApplicationStateHandler::ScreenMinScale();
    EXPECT_NEAR(column->x() + column->width(), ApplicationStateHandler::screen->stageWidth - margin, 1e-6);
    for (int32_t index = 0; index < column->pNumChildren; ++index) {
        column->getChildAt(index)->setVisible(false);
    }
    hud->ReAlignRightContainer();
    EXPECT_NEAR(column->x(), ApplicationStateHandler::screen->stageWidth - margin, 1e-6) << "an empty column";
}

TEST_P(EditorHudTest, TheBallsEntrySpinSlowsToAStopTwoSecondsAfterItsFirstFrame) {
    const Ref<ArenaCreatorHUD> hud = show();
    const Ref<RotationMeshDisplayer> ball = hud->pRightRotationBallRender;
    ASSERT_TRUE(ball);
    int32_t reports = 0;
    double reported = 0;
    ball->pChangeSignal->add([&](double x, double) {
        ++reports;
        reported += x;
    });
    update(0, 10);
    EXPECT_EQ(ball->turnX(), 0) << "no spin before it is started";

    // Its first frame comes long after the start: the two seconds count from there, at full speed first.
    constexpr double FIRST_FRAME = 5000;
    hud->StartInitAnim();
    update(FIRST_FRAME, 1);
    EXPECT_DOUBLE_EQ(reported, 1);
    const int32_t frames = static_cast<int32_t>(std::ceil(SPIN_MS / FRAME_MS));
    update(FIRST_FRAME + FRAME_MS, frames - 1);
    EXPECT_TRUE(hud->initAnimRunning()) << "still short of two seconds";
    update(FIRST_FRAME + frames * FRAME_MS, 1);
    EXPECT_FALSE(hud->initAnimRunning());
    // Each frame turns the camera by what is left of the speed, from 1 down to 0.
    double expected = 0;
    for (int32_t frame = 0; frame <= frames; ++frame) {
        expected += std::max(0.0, 1 - frame * FRAME_MS / SPIN_MS);
    }
    EXPECT_NEAR(reported, expected, 1e-9);
    EXPECT_EQ(reports, frames + 1);
    EXPECT_NEAR(ball->turnX(), -expected * DEGREES_PER_PIXEL / ApplicationStateHandler::ScreenMinScale(), 1e-9);
    update(FIRST_FRAME + (frames + 1) * FRAME_MS, 30);
    EXPECT_EQ(reports, frames + 1) << "once stopped it stays";

    // Started again, a stop ends it at once, as a drag on the ball does.
    hud->StartInitAnim();
    update(0, 3);
    hud->StopInitAnim();
    update(3 * FRAME_MS, 10);
    EXPECT_EQ(reports, frames + 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorHudTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test
