// The settings of a play scene from the compiled pack: a tap on a camera choice reaches the scene at once, the popup
// shows it as the chosen one, and it is the player's setting from then on, not only from the next start; its rows
// follow one another without an empty band and lie inside its body at both screen sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "client/commonui/popups/BasePausePopup.h"
#include "client/layout/PackFixture.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/utils/tween/TweenManager.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/PlovetteStage.h"

namespace tl::test {
namespace {

// Opens the pause popup on a drawn 2D root, taps its buttons by their place on the stage and
// compares what the scene's handler, the settings model, the stored settings and the buttons'
// alpha say afterwards. Waiting goes through runUntil, which advances the shared tweens along with
// the frames; open and tapOn both end with a fixed number of extra frames so that bounds and alpha
// are read at rest. The user model and the popup manager are shared state, set up before a popup
// is opened and cleared after each test.
constexpr int32_t SETTLE_FRAMES = 30;
// Half a pixel for the scale of the popup at the screen size.
constexpr double LAYOUT_SLACK = 0.5;

bool Inside(const Rectangle& inner, const Rectangle& outer) {
    return inner.x >= outer.x - LAYOUT_SLACK && inner.right() <= outer.right() + LAYOUT_SLACK &&
           inner.y >= outer.y - LAYOUT_SLACK && inner.bottom() <= outer.bottom() + LAYOUT_SLACK;
}

class SettingsPopupTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before anything builds on its result.
        if (HasFatalFailure()) {
            return;
        }
        GameModels::Create();
        // The id is the first part of the key under which the settings are stored, so 41 here must
        // match the "41local_settings" read in the test.
        GameModels::pUser->ActorId = 41;
        PopupManager::GetInstance()->Init();
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
    }
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                // The tweens advance before the condition is asked, so a wait for an idle
                // transition sees the state of this very step.
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    /// The settings, once they have come in, with the camera choices that the scene heard.
    Ref<BasePopup> open() {
        BasePausePopup::Show(
            BasePausePopup::ControlsTypeHandler([](int32_t) {}),
            BasePausePopup::CameraTypeHandler([this](bool firstPerson) { heard.push_back(firstPerson); }));
        runUntil([] {
            const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
            // The order matters: there may be no current popup yet, and the transition is looked
            // at only once it is known to exist.
            return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
        });
        // A condition that never holds turns runUntil into a plain wait of 30 steps.
        runUntil([] { return false; }, SETTLE_FRAMES);
        return PopupManager::GetInstance()->GetCurrent();
    }
    void tapOn(const Ref<BasePopup>& popup, const char* name) {
        const Ref<DisplayObject> button = popup->GetComponentByName<DisplayObject>(name);
        ASSERT_TRUE(button) << name;
        // The bounds are taken in stage coordinates, so the middle is hit whatever the scale and
        // place of the popup at this screen size.
        const Rectangle bounds = button->getBounds(button->stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        runUntil([] { return false; }, SETTLE_FRAMES);
    }
    static Rectangle boundsOf(const Ref<BasePopup>& popup, const char* name) {
        const Ref<DisplayObject> child = popup->GetComponentByName<DisplayObject>(name);
        // A missing child gives an empty rectangle, which the checks for a height above 0 turn
        // into a failure.
        return child ? child->getBounds(child->stage()) : Rectangle{};
    }
    static double alphaOf(const Ref<BasePopup>& popup, const char* name) {
        const Ref<DisplayObject> button = popup->GetComponentByName<DisplayObject>(name);
        // -1 lies below any real alpha, so a missing button can never pass as the chosen one.
        return button ? button->alpha() : -1;
    }

    // One entry for each call of the camera handler, in order: true for first person, false for
    // third.
    std::vector<bool> heard;
};

TEST_P(SettingsPopupTest, ACameraChoiceHoldsAtOnceAndShowsAsTheChosenOne) {
    const Ref<BasePopup> popup = open();
    ASSERT_TRUE(popup);
    const Ref<SettingsModel>& settings = GameModels::pUser->Settings;
    ASSERT_FALSE(settings->UsingFirstPersonMode);
    EXPECT_GT(alphaOf(popup, "third_person_button"), alphaOf(popup, "first_person_button"));

    tapOn(popup, "first_person_button");
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(settings->UsingFirstPersonMode) << "the camera that the scene asks for is the new one";
    EXPECT_GT(alphaOf(popup, "first_person_button"), alphaOf(popup, "third_person_button"))
        << "the tapped choice shows as the chosen one";
    EXPECT_TRUE(SmartSharedObject::GetObject("41local_settings").get("first_person").asBool()) << "and stored";

    tapOn(popup, "third_person_button");
    // The list is not emptied between the taps, so it also shows that each tap reached the scene
    // exactly once.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(settings->UsingFirstPersonMode);
    EXPECT_GT(alphaOf(popup, "third_person_button"), alphaOf(popup, "first_person_button"));
}

TEST_P(SettingsPopupTest, ItsRowsFollowOneAnotherInsideItsBody) {
    const Ref<BasePopup> popup = open();
    ASSERT_TRUE(popup);
    save("settings_popup_" + PackScreenText(GetParam()));

    const Rectangle body = boundsOf(popup, "pause_popup_body");
    const Rectangle label = boundsOf(popup, "camera_label");
    const Rectangle third = boundsOf(popup, "third_person_button");
    const Rectangle first = boundsOf(popup, "first_person_button");
    const Rectangle resume = boundsOf(popup, "resume_button");
    ASSERT_GT(body.height, 0);
    for (const Rectangle& row : {label, third, first, resume}) {
        ASSERT_GT(row.height, 0);
        EXPECT_TRUE(Inside(row, body)) << "a row is cut off by the body";
    }
    const Rectangle screen{0, 0, static_cast<double>(GetParam().width), static_cast<double>(GetParam().height)};
    EXPECT_TRUE(Inside(body, screen)) << "the popup leaves the screen";

    const double cameraBottom = std::max(third.bottom(), first.bottom());
    const double aboveResume = resume.y - cameraBottom;
    // The widest of the other gaps sets the limit. With 20 above the label, 12 between label and
    // buttons and 18 below the resume button, the limit is 20, so a gap of 20.5 above the resume
    // button passes and one of 21 fails.
    const double otherSpacing =
        std::max({label.y - body.y, std::min(third.y, first.y) - label.bottom(), body.bottom() - resume.bottom()});
    EXPECT_GE(aboveResume, 0) << "the camera choices overlap the button back to play";
    EXPECT_LE(aboveResume, otherSpacing + LAYOUT_SLACK) << "an empty band above the button back to play";
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsPopupTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test
