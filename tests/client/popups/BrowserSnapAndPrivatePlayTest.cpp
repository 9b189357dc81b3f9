// Two ways of a browser that its layout chooses: a place for the switch between public and private play, which shows
// when the configuration offers private play, and snap mode, in which a swipe on a touch screen moves the rows one
// row at a time instead of scrolling them freely. Both on the pack's shop layout, with the place or the flag added.
#include <gtest/gtest.h>

#include <string>

#include "base/Json.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/choiceoverlay/PrivateModeDisplayer.h"
#include "client/config/OSConfig.h"
#include "client/hud/HudFixture.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/PlatformDescription.h"
#include "platform/stage/StageEvent.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl::test {
namespace {

constexpr const char* SHOP_LAYOUT = "browser_game_content_popup_json_sprite";
constexpr const char* TEST_LAYOUT = "test_browser_popup_json_sprite";
constexpr const char* ANDROID = "Linux 5.10.43-android";
constexpr double PHONE_DPI = 400;

/// A browser that offers the choice between public and private play.
class PrivatePlayBrowser final : public BrowserConfiguration {
public:
    bool IsPrivateModeEnabled() const override { return true; }
};

class BrowserSnapAndPrivatePlayTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        PopupManager::GetInstance()->Init();
        GameModels::pUser = New<UserModel>();
        preload({SHOP_LAYOUT, PrivateModeDisplayer::LAYOUT});
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        UserSessionHelper::pChoiceSessionHelper->pPublicMode = true;
        PlatformDescription::Reset();
        OSConfig::Initialize();
        HudFixture::TearDown();
    }

    /// The shop's layout under a test id, changed by `change` on a copy of its own.
    void layoutFromTheShop(const std::function<void(Value&)>& change) {
        const Ref<Resource> shop = ResourceManager::GetInstance()->GetResource(SHOP_LAYOUT);
        ASSERT_TRUE(shop);
        Value copy = ParseJson(StringifyJson(shop->content())).value();
        change(copy);
        addDocument(TEST_LAYOUT, copy);
    }

    Ref<BrowserBasePopup> open(const Ref<BrowserConfiguration>& configuration) {
        configuration->pResourceId = TEST_LAYOUT;
        BrowserBasePopup::OpenWith(configuration);
        Ref<BrowserBasePopup> browser;
        EXPECT_TRUE(runUntil([&] {
            browser = As<BrowserBasePopup>(PopupManager::GetInstance()->GetCurrent());
            return browser && browser->pIsLoaded && browser->pTransition && browser->pTransition->pIdle;
        }));
        run(2);
        return browser;
    }

    /// A finger along the stage's height from `fromY` to `toY`, at the middle of its width, in a few quick moves.
    void swipe(double fromY, double toY) {
        const double x = ApplicationStateHandler::screen->stageWidth / 2;
        constexpr int32_t MOVES = 4;
        touch(StageEventType::TOUCH_BEGIN, x, fromY);
        frame();
        for (int32_t move = 1; move <= MOVES; ++move) {
            touch(StageEventType::TOUCH_MOVE, x, fromY + (toY - fromY) * move / MOVES);
            frame();
        }
        touch(StageEventType::TOUCH_END, x, toY);
        frames(2);
    }
};

TEST_P(BrowserSnapAndPrivatePlayTest, ThePrivatePlaySwitchShowsWhereTheBrowserOffersItAndWritesTheSessionsMode) {
    ASSERT_NO_FATAL_FAILURE(layoutFromTheShop([](Value& layout) {
        layout.mutableMap()["children"].push(Value::MakeMap({{"type", Value("container")},
                                                             {"name", Value(BrowserBasePopup::PRIVATE_MODE_CONTAINER)},
                                                             {"x", Value(24)},
                                                             {"y", Value(24)}}));
    }));
    const Ref<BrowserBasePopup> plain = open(New<BrowserConfiguration>());
    ASSERT_TRUE(plain);
    ASSERT_TRUE(plain->privateMode()) << "the layout's place makes the switch";
    EXPECT_FALSE(plain->privateMode()->visible()) << "a browser that offers no private play hides it";
    plain->CloseMe(true);
    run(5);

    UserSessionHelper::pChoiceSessionHelper->pPublicMode = false;
    const Ref<BrowserBasePopup> offering = open(New<PrivatePlayBrowser>());
    ASSERT_TRUE(offering && offering->privateMode());
    const Ref<PrivateModeDisplayer> choice = offering->privateMode();
    ASSERT_TRUE(runUntil([&] { return choice->hasBeenCreated(); }));
    EXPECT_TRUE(choice->visible());
    EXPECT_FALSE(choice->publicMode()) << "set to the session's mode";
    const Ref<BaseButton> toPublic = choice->GetComponentByName<BaseButton>("public_button");
    ASSERT_TRUE(toPublic && toPublic->visible()) << "private play offers the way back to public play";
    choice->Toggle();
    EXPECT_TRUE(UserSessionHelper::pChoiceSessionHelper->pPublicMode) << "the switch writes the session's mode";
}

TEST_P(BrowserSnapAndPrivatePlayTest, InSnapModeASwipeOnATouchScreenMovesOneRowAtATime) {
    PlatformDescription description;
    description.os = ANDROID;
    description.playerType = "desktop";
    // A phone's screen: an Android device of a low density would be taken for a Chromebook.
    description.screenDpi = PHONE_DPI;
    PlatformDescription::Set(description);
    OSConfig::Initialize();
    ASSERT_TRUE(OSConfig::IsMobile());
    ASSERT_NO_FATAL_FAILURE(layoutFromTheShop([](Value& layout) {
        for (Value& node : layout.mutableMap()["children"].mutableList()) {
            if (node.get("name").asText("") == "base_ui") {
                node.set("snapToContent", Value(true));
            }
        }
    }));
    const Ref<BrowserBasePopup> browser = open(New<BrowserConfiguration>());
    ASSERT_TRUE(browser);
    const double height = ApplicationStateHandler::screen->stageHeight;
    EXPECT_EQ(browser->currentItemIndex(), 0);
    swipe(height * 0.8, height * 0.3);
    EXPECT_EQ(browser->currentItemIndex(), 1) << "a swipe up brings the next row";
    swipe(height * 0.3, height * 0.8);
    EXPECT_EQ(browser->currentItemIndex(), 0) << "a swipe down the one before";
    swipe(height * 0.3, height * 0.8);
    EXPECT_EQ(browser->currentItemIndex(), 0) << "there is none before the first";
}

INSTANTIATE_TEST_SUITE_P(Screens, BrowserSnapAndPrivatePlayTest, testing::Values(PackScreen{1024, 768}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test
