/*
 * Takes two kinds of VIP popup through a popup queue: the claim of granted items, and the
 * celebration of a bought membership. Each fixture fills the static state its popups read, such as
 * catalogs, the user or the localized texts, and clears part of it again afterwards. The tests
 * then tap buttons, let frames pass with settle(), and look at which popup is current. What
 * follows a popup in the queue is part of what they check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Json.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/game/components/ui/popups/ClaimVipPurchasedItemPopup.h"
#include "client/game/components/ui/popups/VipPurchaseCelebrationPopup.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/popups/PopupsFixture.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/VipProductCatalogItemValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// A small layout with the named parts of the claim popup. The tests press "yay_button" by that
// name, so it has to stay the same here and in tapOn().
constexpr const char* TEST_CLAIM_LAYOUT = R"({"name": "claim", "forceWidth": 500, "forceHeight": 400, "children": [
    {"type": "quad", "name": "item_sunrays", "x": 150, "y": 50, "width": 200, "height": 200},
    {"type": "container", "name": "description_container", "y": 260, "children": [
        {"type": "textfield", "name": "description_text", "width": 500, "height": 40}]},
    {"type": "button", "name": "yay_button", "x": 150, "y": 320, "width": 200, "height": 60}]})";
constexpr int32_t OWNED_ITEM_DIAMONDS = 25;

/// Two granted gadgets in the lobby's queue, of which the player holds the first already; no lobby connection.
class VipClaimPopupTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        addTexture(ClaimVipPurchasedItemPopup::BACKGROUND, 8, 8);
        const Value layout = ParseJson(TEST_CLAIM_LAYOUT).value();
        Ref<Resource> popup = addDocument(ClaimVipPurchasedItemPopup::LAYOUT, layout);
        popup->AppendDependencies({ClaimVipPurchasedItemPopup::BACKGROUND});
        popup->setContent(layout);
        // The catalog is static and may hold entries from elsewhere, so it is marked for refresh
        // before the two gadgets are loaded.
        CatalogsModel::pZozozaVadmsCatalog->MarkToRefresh();
        CatalogsModel::pZozozaVadmsCatalog->LoadFromObject(
            ParseJson(R"({"confetti": {"Id": "confetti", "UniqueId": 1, "Purchasable": true},
                          "bubbles": {"Id": "bubbles", "UniqueId": 2, "Purchasable": true}})")
                .value(),
            std::nullopt);
        CatalogsModel::pGameParameters->pPurchaseOwnedItemDiamondReward = OWNED_ITEM_DIAMONDS;
        GameModels::pUser = New<UserModel>();
        // Confetti is held before its popup opens and bubbles is not. The first popup therefore
        // has to offer the 25 diamonds in place of the gadget.
        GameModels::pUser->Inventory->AddItem("confetti");
        // The observer shares ownership of the counter and does not reach into the fixture, so it
        // stays valid on its own.
        const std::shared_ptr<int32_t> count = bought;
        onBought = [count](const Ref<GameAction>& /*action*/, const Value& /*params*/) {
            ++*count;
        };
        GameAction::BUY_GAME_CONTENT->Register(onBought);
        queue = New<PopupQueueHandler>();
        // Both claims go into the queue before ShowNext() opens the first, so confetti is on
        // screen and bubbles waits behind it.
        for (const char* id : {"confetti", "bubbles"}) {
            ClaimVipPurchasedItemPopup::OpenWith(queue, CatalogsModel::pZozozaVadmsCatalog->GetValueObject(id));
        }
        queue->ShowNext();
        settle(60);
    }
    void TearDown() override {
        // The action is static and outlives the fixture, so the observer has to come off it.
        // Unregister takes the same object that was registered, which is why onBought is a member.
        GameAction::BUY_GAME_CONTENT->Unregister(onBought);
        queue->Dispose();
        PopupsFixture::TearDown();
        GameModels::pUser = nullptr;
    }
    Ref<PopupQueueHandler> queue;
    std::shared_ptr<int32_t> bought = std::make_shared<int32_t>(0);
    GameAction::Observer onBought;
};

TEST_F(VipClaimPopupTest, AnItemHeldAlreadyShowsItsDiamondsAndOnlyTheButtonClaims) {
    const auto claim = As<ClaimVipPurchasedItemPopup>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(claim);
    ASSERT_TRUE(claim->shownItem());
    // The cast gives null for any other item type, so a popup that still showed confetti would
    // fail here and name its id.
    const auto diamonds = As<FakeCurrencyCatalogItemValueObject>(claim->shownItem());
    ASSERT_TRUE(diamonds) << "the diamonds in the item's place, not " << claim->shownItem()->Id;
    EXPECT_EQ(diamonds->Amount, OWNED_ITEM_DIAMONDS);
    tapAt(5, 5);
    settle(30);
    EXPECT_EQ(popups->GetCurrent(), claim) << "a tap beside it does nothing";
}

// Without a connection the claim could never be answered: it is refused at once, the rest of the queue goes, the
// general error shows, and nothing counts as content gained.
TEST_F(VipClaimPopupTest, AClaimThatCannotBeAnsweredTakesTheRefusedPathAndDropsTheQueue) {
    const auto claim = As<ClaimVipPurchasedItemPopup>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(claim);
    tapOn("yay_button");
    // Read before the frames below run: the claim counts as under way from the tap, and the
    // refusal has played out by the time settle() returns.
    EXPECT_TRUE(claim->claiming());
    settle(60);
    EXPECT_EQ(*bought, 0);
    EXPECT_TRUE(As<SimpleTextPopup>(Ref<Object>(popups->GetCurrent()))) << "the general error";
    // If the queue were still intact, closing the error would bring up the claim for bubbles. No
    // current popup afterwards shows that it was dropped.
    popups->GetCurrent()->CloseMe();
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr) << "the second grant was dropped with the queue";
}

/// The message popups of the purchase's queue, with the celebration's texts in the player's language.
class VipCelebrationTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        LocalizationManager::GetInstance()->Reset();
        LocalizationManager::GetInstance()->pCurrentLocale = New<LocaleEntry>("en_US");
        // A fatal failure in SetUp keeps the test body from running, so unreadable texts are
        // reported here and not as a wrong message later.
        ASSERT_TRUE(LocalizationManager::GetInstance()->ReadJsonPiece(
            R"({"KT_VIP_PURCHASE_CELEBRATION_TEXT": "{0}: thank you!", "KT_VIP_WEEK": "VIP for a week",
                "KT_GRANTED_NEXT": "Your hat"})"));
    }
    void TearDown() override {
        queue->Dispose();
        LocalizationManager::GetInstance()->Reset();
        PopupsFixture::TearDown();
    }
    // Gives an empty string when no popup is open or it has no "message_text", so a test fails on
    // the comparison and not on a null pointer.
    std::string shownText() const {
        const Ref<TextField> text =
            popups->GetCurrent() ? popups->GetCurrent()->GetComponentByName<TextField>("message_text") : nullptr;
        return text ? text->text() : std::string();
    }
    Ref<PopupQueueHandler> queue = New<PopupQueueHandler>();
};

// A membership bought is celebrated first in the purchase's queue, by its name; what it grants waits behind it.
TEST_F(VipCelebrationTest, TheCelebrationNamesTheMembershipAndGoesFirstInThePurchasesQueue) {
    auto week = New<VipProductCatalogItemValueObject>();
    // The name is a localization key. It is looked up first and then put in place of {0}, so "{0}:
    // thank you!" becomes "VIP for a week: thank you!".
    week->Name = "KT_VIP_WEEK";
    VipPurchaseCelebrationPopup::OpenWithQueue(queue, week);
    SimpleTextPopup::OpenWithQueue("KT_GRANTED_NEXT", queue);
    queue->ShowNext();
    settle(60);
    ASSERT_TRUE(As<VipPurchaseCelebrationPopup>(Ref<Object>(popups->GetCurrent())));
    EXPECT_EQ(shownText(), "VIP for a week: thank you!");
    tapOn("ok_button");
    settle(60);
    // This alone would not tell the next popup from an empty screen. The text check after it does,
    // since shownText() is empty when nothing is open.
    EXPECT_FALSE(As<VipPurchaseCelebrationPopup>(Ref<Object>(popups->GetCurrent())));
    EXPECT_EQ(shownText(), "Your hat") << "the grant comes next";
}

}  // namespace
}  // namespace tl::test
