/*
 * Builds the login HUD from small layout documents and checks what it fades, slides and hides.
 * Documents and textures have to be registered before the HUD is created, which build() does for
 * the HUD's own layout and a test does for any further panel. After that, run() advances frames
 * and tweens in step, and the tests compare alpha, position and visibility with numbers taken from
 * the layout. An edition other than the fixture's has to be set before build() as well.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/config/OSConfig.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/game/scenes/login/ui/LoginUserLoginDisplayer.h"
#include "client/layout/LayoutFixture.h"
#include "client/utils/tween/TweenManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/PlatformDescription.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

// These two repeat the "y" and the background "height" of the message in HudDocument and must
// change together with them.
constexpr double MESSAGE_LAYOUT_Y = 600;
constexpr double MESSAGE_HEIGHT = 70;

/// The HUD's parts that it drives itself: the title band and its two titles, the cross-login message and the
/// privacy button.
Value HudDocument() {
    // The HUD finds its parts by these names, so a renamed entry leaves the matching accessor
    // empty.
    return ParseJson(R"({"children": [
        {"type": "quad", "name": "top_title_background", "width": 1024, "height": 160, "color": "0x1E6FC0"},
        {"type": "container", "name": "welcome_title_container", "children": [
            {"type": "quad", "name": "welcome_logo", "width": 300, "height": 140, "color": "0xFFD23F"}]},
        {"type": "quad", "name": "login_confirm_action_title", "width": 400, "height": 40, "color": "0xFFFFFF"},
        {"type": "container", "name": "main_login_message", "y": 600, "children": [
            {"type": "quad", "name": "main_login_message_background", "width": 500, "height": 70}]},
        {"type": "button", "name": "privacy_policy_button", "texture": "hud_swatch"}
    ]})")
        .value();
}

class LoginHudTest : public test::LayoutFixture {
protected:
    // Keeps the HUD in the member as well as returning it, so that TearDown can dispose of it
    // whatever the test does.
    Ref<GameLoginSceneHUD> build() {
        addTexture("hud_swatch", 40, 40);
        addDocument(GameLoginSceneHUD::LAYOUT, HudDocument());
        hud = New<GameLoginSceneHUD>();
        root->pIngameUILayer->addChild(hud);
        return hud;
    }

    void TearDown() override {
        // The HUD goes before the fixture that carries its layer. It is null when a test stops
        // before build().
        if (hud) {
            hud->Dispose();
        }
        test::LayoutFixture::TearDown();
    }

    /// Frames of the HUD and of the tweens that move it.
    void run(double ms) {
        // Time passes in whole frames, so a length between two frames is rounded up. Tests
        // therefore ask for somewhat more than a tween lasts.
        for (double elapsed = 0; elapsed < ms; elapsed += FRAME_MS) {
            frame();
            TweenManager::GetInstance()->Update(sClock, FRAME_MS);
        }
    }

    Ref<GameLoginSceneHUD> hud;
};

TEST_F(LoginHudTest, TheKnownUsersFormWaitsHiddenToTheSideByItsWidthAndMarginUntilItsStateSlidesItIn) {
    // Both numbers repeat the panel's document below. At a screen scale of 1 the form waits at x =
    // 100 + 300 + 20 = 420.
    constexpr double FORM_X = 100;
    constexpr double FORM_WIDTH = 300;
    addDocument(GameLoginSceneHUD::LOGIN_PANEL, ParseJson(R"({"children": [
        {"type": "container", "name": "login_container", "x": 100, "children": [
            {"type": "quad", "name": "login_form_background", "width": 300, "height": 200}]}
    ]})")
                                                    .value());
    build();
    ASSERT_TRUE(hud->pLoginPanel);
    const Ref<DisplayObject> form = hud->pLoginPanel->GetComponentByName<DisplayObject>("login_container");
    ASSERT_TRUE(form);
    // The form still stands at its layout place here, which shows that the shift seen below is the
    // work of the displayer.
    ASSERT_DOUBLE_EQ(form->x(), FORM_X);

    // Creating the displayer is enough to move the form aside and hide it; no login state has been
    // entered.
    const auto knownUsers = New<LoginUserLoginWithUsersDisplayer>(nullptr, nullptr, hud->pLoginPanel);
    EXPECT_NEAR(form->x(), FORM_X + FORM_WIDTH + 20 * ApplicationStateHandler::ScreenMinScale(), 0.01);
    EXPECT_FALSE(form->visible());
    knownUsers->Dispose();
}

TEST_F(LoginHudTest, TitlesFadeInAQuarterOfASecondAndWhatEndsTransparentIsHidden) {
    build();
    ASSERT_TRUE(hud->welcomeTitle() && hud->confirmTitle() && hud->titleBackground());
    hud->ShowWelcomeTitle();
    // 100 ms lies inside the quarter of a second, so the outgoing title is half faded and must
    // still be visible. Hiding it already at the start would cut the fade short.
    run(100);
    EXPECT_GT(hud->confirmTitle()->alpha(), 0);
    EXPECT_LT(hud->confirmTitle()->alpha(), 1);
    EXPECT_TRUE(hud->confirmTitle()->visible());
    // Makes 300 ms in all, beyond the 250 ms of the fade. Only now is the faded title taken off
    // the display.
    run(200);
    EXPECT_DOUBLE_EQ(hud->welcomeTitle()->alpha(), 1);
    EXPECT_DOUBLE_EQ(hud->titleBackground()->alpha(), GameLoginSceneHUD::BAND_ALPHA);
    EXPECT_FALSE(hud->confirmTitle()->visible());

    hud->ShowConfirmRobotTitle();
    run(300);
    EXPECT_TRUE(hud->confirmTitle()->visible());
    EXPECT_FALSE(hud->welcomeTitle()->visible());

    // With no title left, the band fades out too, while a change from one title to the other keeps
    // it.
    hud->HideTitle();
    run(300);
    EXPECT_FALSE(hud->confirmTitle()->visible());
    EXPECT_FALSE(hud->welcomeTitle()->visible());
    EXPECT_DOUBLE_EQ(hud->titleBackground()->alpha(), 0);
}

TEST_F(LoginHudTest, TheCrossLoginMessageWaitsBeforeSlidingInAndAHideMeanwhileSendsItBack) {
    build();
    const Ref<DisplayObject>& message = hud->crossLoginMessage();
    ASSERT_TRUE(message);
    EXPECT_DOUBLE_EQ(hud->messageShownY(), MESSAGE_LAYOUT_Y);
    // The way out is the message's own height plus a gap: 600 + 70 + MESSAGE_HIDDEN_GAP.
    EXPECT_DOUBLE_EQ(hud->messageHiddenY(), MESSAGE_LAYOUT_Y + MESSAGE_HEIGHT + GameLoginSceneHUD::MESSAGE_HIDDEN_GAP);
    EXPECT_FALSE(message->visible());

    hud->ShowHideCrossLoginMessage(true);
    // Three seconds are still within the wait, so the message has not moved when the hide arrives.
    run(3000);
    EXPECT_DOUBLE_EQ(message->y(), hud->messageHiddenY());
    hud->ShowHideCrossLoginMessage(false);
    run(3000);
    EXPECT_DOUBLE_EQ(message->y(), hud->messageHiddenY());
    EXPECT_FALSE(message->visible());

    hud->ShowHideCrossLoginMessage(true);
    // The wait itself plus 400 ms for the slide.
    run(GameLoginSceneHUD::MESSAGE_WAIT_MS + 400);
    EXPECT_TRUE(message->visible());
    EXPECT_DOUBLE_EQ(message->y(), hud->messageShownY());
}

TEST_F(LoginHudTest, TheBrowserEditionLiftsTheMessageAndOffersNoPrivacyLink) {
    // Starts from the current description so that only the player type differs from the installed
    // edition.
    PlatformDescription description = PlatformDescription::Current();
    description.playerType = PlatformDescription::PLAYER_BROWSER;
    PlatformDescription::Set(description);
    OSConfig::Initialize();
    build();
    // y grows downwards, so the lift is subtracted.
    EXPECT_DOUBLE_EQ(hud->messageShownY(), MESSAGE_LAYOUT_Y - GameLoginSceneHUD::WEB_MESSAGE_LIFT);
    ASSERT_TRUE(hud->privacyButton());
    EXPECT_FALSE(hud->privacyButton()->visible());
}

TEST_F(LoginHudTest, TheInstalledEditionOffersThePrivacyLink) {
    build();
    ASSERT_TRUE(hud->privacyButton());
    EXPECT_TRUE(hud->privacyButton()->visible());
}

}  // namespace
}  // namespace tl
