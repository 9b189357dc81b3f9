// The settings of a play scene from the compiled pack: a tap on a camera choice reaches the scene at once, the popup
// shows it as the chosen one, and it is the player's setting from then on, not only from the next start.
#include <gtest/gtest.h>

#include <functional>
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

constexpr int32_t SETTLE_FRAMES = 30;

class SettingsPopupTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        GameModels::Create();
        GameModels::pUser->ActorId = 41;
        PopupManager::GetInstance()->Init();
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
    }
    bool runUntil(const std::function<bool()>& done, int32_t limit = PACK_LOAD_FRAMES) {
        return stepUntil(
            [&] {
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
            return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
        });
        runUntil([] { return false; }, SETTLE_FRAMES);
        return PopupManager::GetInstance()->GetCurrent();
    }
    void tapOn(const Ref<BasePopup>& popup, const char* name) {
        const Ref<DisplayObject> button = popup->GetComponentByName<DisplayObject>(name);
        ASSERT_TRUE(button) << name;
        const Rectangle bounds = button->getBounds(button->stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        runUntil([] { return false; }, SETTLE_FRAMES);
    }
    static double alphaOf(const Ref<BasePopup>& popup, const char* name) {
        const Ref<DisplayObject> button = popup->GetComponentByName<DisplayObject>(name);
        return button ? button->alpha() : -1;
    }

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
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(settings->UsingFirstPersonMode);
    EXPECT_GT(alphaOf(popup, "third_person_button"), alphaOf(popup, "first_person_button"));
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsPopupTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

}  // namespace
}  // namespace tl::test
