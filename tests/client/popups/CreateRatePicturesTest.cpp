// The home of create-and-rate as the player sees it, from the compiled pack at two screen sizes: with votes to
// give, and with the day's votes spent and a kind already shared. Saved to build/screens.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/ui/createrate/CreateRateMainPopup.h"
#include "client/layout/PackFixture.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/utils/tween/TweenManager.h"
#include "platform/Clock.h"
#include "platform/image/Bitmap.h"
#include "protocol/WireValue.h"
#include "support/LocalTime.h"

namespace tl::test {
namespace {

// Fills the shared user's CreateRate model from a wire object, opens CreateRateMainPopup through
// the real PopupManager, checks its parts by name and saves a picture. runUntil() steps the tweens
// and the root by hand, so the popup loads and animates only while a test asks for frames. The
// popup manager, GameModels::pUser and the stopped wall clock are static state: SetUp prepares
// them before a popup opens and TearDown puts them back. The test runs once for each screen size
// given at the end.
class CreateRatePicturesTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        // The spent home counts down to the lobby's next daily reset: a stopped wall clock pictures the same time.
        Clock::SetWallMs(static_cast<int64_t>(LocalTimeMs(2027, 1, 4, 18, 30)));
        PopupManager::GetInstance()->Init();
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->CreateRate = New<CreateRateModel>();
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
        Clock::UseRealClocks();
    }
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                root->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    Ref<CreateRateMainPopup> open(const WireObject& state) {
        // The model is emptied before it is filled, so a key that the new state leaves out cannot
        // keep its value from the state before.
        GameModels::pUser->CreateRate->Clean();
        GameModels::pUser->CreateRate->FillWith(state);
        CreateRateMainPopup::Open();
        Ref<CreateRateMainPopup> popup;
        // Ready means the right popup type, loaded, with its transition idle. If another type is
        // on top when the frames run out, the result is null, which the tests catch with
        // ASSERT_TRUE.
        runUntil([&] {
            popup = As<CreateRateMainPopup>(Ref<Object>(PopupManager::GetInstance()->GetCurrent()));
            return popup && popup->pIsLoaded && popup->pTransition && popup->pTransition->pIdle;
        });
        // The condition is never true, so the limit of 20 frames runs out.
        runUntil([] { return false; }, 20);
        return popup;
    }
    void save(const std::string& name) {
        // Without a bitmap nothing is saved, and the test does not fail for it.
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name + "_" + PackScreenText(GetParam()), *picture);
        }
    }
};

TEST_P(CreateRatePicturesTest, TheHomeIsPicturedWithVotesAndWithoutThem) {
    WireObject fresh;
    fresh.putInt("crsl", 1);
    fresh.putInt("crrl", 5);
    fresh.putInt("crcl", 5);
    Ref<CreateRateMainPopup> popup = open(fresh);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->timerShown()) << "one set and every kind open";
    EXPECT_TRUE(popup->GetComponentByName<ComposedButton>("ok_button")->touchable);
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("snapshot_locked_container")) << "the photo has no lock";
    save("notices-create_rate_home");
    // The first popup has to be gone before the next open(), whose wait would otherwise be
    // satisfied by this one, already loaded and idle.
    popup->CloseMe(true);
    runUntil([] { return false; }, 10);

    WireObject spent;
    spent.putInt("crsl", 0);
    spent.putInt("crrl", 0);
    spent.putInt("crcl", 0);
    WireValue::Array submitted;
    // The kind 4 listed here is the one whose submitted icon is expected below.
    submitted.push_back(WireValue::Int(4));
    spent.putArray("crcs", std::move(submitted));
    popup = open(spent);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->timerShown());
    EXPECT_FALSE(popup->GetComponentByName<ComposedButton>("ok_button")->touchable) << "grey and inert";
    EXPECT_TRUE(popup->GetComponentByName<DisplayObject>("kestrimo_submitted_icon")->visible());
    save("notices-create_rate_home_spent");
}

INSTANTIATE_TEST_SUITE_P(Screens, CreateRatePicturesTest,
                         testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}), PackScreenName);

}  // namespace
}  // namespace tl::test
