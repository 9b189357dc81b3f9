// The balances strip of the 2D root over an open shop of the compiled pack, on the reference stage and on a wider
// one where the shop stands in the middle: its pills cover the shop's own counters, so that one set shows.
#include <gtest/gtest.h>

#include <optional>

#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/hud/UserCurrencyDisplayer.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetPopup.h"
#include "client/hud/HudFixture.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl::test {
namespace {

class ShopBalancesTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        PopupManager::GetInstance()->Init();
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->Currency->OnSoftCurrencyChanged(1250);
        GameModels::pUser->Currency->OnHardCurrencyChanged(40);
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        HudFixture::TearDown();
    }
};

TEST_P(ShopBalancesTest, TheStripsPillsStandOnTheShopsOwnCounters) {
    auto shop = New<BrowserConfiguration>();
    shop->pResourceId = "browser_game_content_popup_json_sprite";
    BrowserBasePopup::OpenWith(shop);
    Ref<BrowserBasePopup> browser;
    ASSERT_TRUE(runUntil([&] {
        browser = As<BrowserBasePopup>(PopupManager::GetInstance()->GetCurrent());
        return browser && browser->pIsLoaded && browser->pTransition && browser->pTransition->pIdle;
    }));
    const Ref<UserCurrencyDisplayer>& strip = root->pCurrencyDisplayer;
    strip->Show();
    ASSERT_TRUE(runUntil([&] { return strip->GetComponentByName<DisplayObject>("currency_button") != nullptr; }));
    run(2);

    const Ref<DisplayObject> own = browser->GetComponentByName<DisplayObject>("currency_button");
    const Ref<DisplayObject> pills = strip->GetComponentByName<DisplayObject>("currency_button");
    ASSERT_TRUE(own && pills);
    const Rectangle under = own->getBounds(root.get());
    const Rectangle over = pills->getBounds(root.get());
    EXPECT_NEAR(over.x, under.x, 0.5);
    EXPECT_NEAR(over.y, under.y, 0.5);
    EXPECT_NEAR(over.width, under.width, 0.5);
    EXPECT_NEAR(over.height, under.height, 0.5);
    EXPECT_NEAR(strip->alpha(), 1, 1e-6) << "over a shop the strip shows at once";
    save("browser-balances_over_a_shop");

    // Shown again over the shop while it fades out (a notice over the confirmation came and went), it stays.
    strip->Hide();
    run(3);
    ASSERT_LT(strip->alpha(), 1);
    strip->Show();
    EXPECT_NEAR(strip->alpha(), 1, 1e-6);
    run(30);
    EXPECT_NEAR(strip->alpha(), 1, 1e-6) << "the fade-out was stopped";
    EXPECT_TRUE(strip->touchable);
    strip->Hide();
}

// The pet browser is built on the shop's and has the same counters, but only the shop's own class shows the strip at
// once. With no pet service here the first page of the player's pets is refused: the browser shows what it has and
// does not ask again, which would repeat the refusal for ever.
TEST_P(ShopBalancesTest, OverThePetBrowserTheStripFadesInAndARefusedPageIsAskedForOnce) {
    int32_t pages = 0;
    const Callback<void(const std::optional<PetsModel::PetList>&)> countPages(
        [&pages](const std::optional<PetsModel::PetList>&) { ++pages; });
    const Ref<PetsModel> pets = GameModels::pUser->Pets;
    pets->pDataLoaded->add(countPages);
    BrowserPetPopup::OpenWith(nullptr, BrowserPetPopup::TAB_SHOP);
    ASSERT_TRUE(runUntil([&] {
        const auto browser = As<BrowserPetPopup>(PopupManager::GetInstance()->GetCurrent());
        return browser && browser->pIsLoaded && browser->pTransition && browser->pTransition->pIdle;
    })) << "the pet browser came in";
    run(5);
    EXPECT_EQ(pages, 1) << "the refused page was asked for once";
    EXPECT_TRUE(pets->lastPageRefused());

    const Ref<UserCurrencyDisplayer>& strip = root->pCurrencyDisplayer;
    strip->Show();
    ASSERT_TRUE(runUntil([&] { return strip->GetComponentByName<DisplayObject>("currency_button") != nullptr; }));
    EXPECT_LT(strip->alpha(), 1) << "over a browser built on the shop's the strip fades in";
    run(40);
    EXPECT_NEAR(strip->alpha(), 1, 1e-6);
    strip->Hide();
    pets->pDataLoaded->remove(countPages);
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopBalancesTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test
