// What the wheel of fortune does when its spin is tapped: it spins while the shown wheel has a spin left for the
// player, and otherwise says why in the information popup of the right kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "client/game/components/ui/popups/WheelOfFortuneInformationPopup.h"
#include "client/game/components/ui/popups/WheelOfFortunePopup.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"

namespace tl::test {
namespace {

using Information = WheelOfFortuneInformationPopup;

TEST(WheelOfFortunePopupTest, ASpinIsRefusedWithTheKindOfExplanationThatFitsThePlayer) {
    struct Case {
        const char* what;
        int32_t normalSpins;
        int32_t vipSpins;
        bool vipWheel;
        bool playerIsVip;
        std::optional<int32_t> refusal;
    };
    const Case cases[] = {
        {"a day's spin", 1, 0, false, false, std::nullopt},
        {"the day's spin used", 0, 0, false, false, Information::TYPE_NON_VIP_DONE},
        {"the VIP wheel without VIP, even with VIP spins counted", 1, 2, true, false, Information::TYPE_NON_VIP_DONE},
        {"a VIP on the VIP wheel", 0, 1, true, true, std::nullopt},
        {"a VIP whose VIP spin is left", 0, 1, false, true, Information::TYPE_VIP_NOT_DONE},
        {"a VIP whose normal spin is left", 1, 0, true, true, Information::TYPE_VIP_NOT_DONE},
        {"a VIP with every spin used", 0, 0, true, true, Information::TYPE_VIP_DONE},
        {"a count below zero is no spin", -1, 0, false, false, Information::TYPE_NON_VIP_DONE},
    };
    const auto wheel = New<WheelModel>();
    for (const Case& c : cases) {
        wheel->NormalSpinsLeft = c.normalSpins;
        wheel->VipSpinsLeft = c.vipSpins;
        EXPECT_EQ(WheelOfFortunePopup::SpinRefusal(*wheel, c.vipWheel, c.playerIsVip), c.refusal) << c.what;
    }
}

// While king spins are on, a wheel's last spin of the day is its king spin; the free spin before it is not.
TEST(WheelOfFortunePopupTest, AWheelsLastSpinOfTheDayIsItsKingSpinWhileKingSpinsAreOn) {
    struct Case {
        const char* what;
        bool kingSpins;
        int32_t spins;
        bool extraSpinBought;
        bool king;
    };
    const Case cases[] = {
        {"the free spin before the king spin", true, 2, false, false},
        {"the day's last spin", true, 1, false, true},
        {"no spin left", true, 0, false, false},
        {"king spins off", false, 1, false, false},
    };
    const auto wheel = New<WheelModel>();
    for (const Case& c : cases) {
        wheel->KingSpinEnabled = c.kingSpins;
        wheel->CanKingSpin = c.kingSpins;
        wheel->CanBuyExtraSpin = !c.extraSpinBought;
        for (const bool vipWheel : {false, true}) {
            wheel->NormalSpinsLeft = vipWheel ? 0 : c.spins;
            wheel->VipSpinsLeft = vipWheel ? c.spins : 0;
            EXPECT_EQ(WheelOfFortunePopup::IsKingSpin(*wheel, vipWheel), c.king) << c.what << (vipWheel ? ", VIP" : "");
        }
    }
    // The spin bought after the normal wheel's own is no king spin; the VIP wheel's last one still is.
    wheel->KingSpinEnabled = true;
    wheel->CanKingSpin = true;
    wheel->CanBuyExtraSpin = false;
    wheel->NormalSpinsLeft = 1;
    wheel->VipSpinsLeft = 1;
    EXPECT_FALSE(WheelOfFortunePopup::IsKingSpin(*wheel, false));
    EXPECT_TRUE(WheelOfFortunePopup::IsKingSpin(*wheel, true));
}

// The wheel names what a slice won by its prize's name; a ticket of the season by what tickets are called, not by
// the client-made item's own name ("Wheel Ticket 0").
TEST(WheelOfFortunePopupTest, AWonSliceIsNamedByItsPrizeAndATicketAsATicket) {
    LocalizationManager::GetInstance()->Reset();
    LocalizationManager::GetInstance()->pCurrentLocale = New<LocaleEntry>("en_US");
    ASSERT_TRUE(LocalizationManager::GetInstance()->ReadJsonPiece(
        R"({"KT_WHEEL_YOU_WON": "You won {0}!", "KT_WHEEL_TICKET": "Wheel Ticket", "KT_SHELL": "Sea Shell"})"));
    auto shell = New<BaseCatalogItemValueObject>();
    shell->Name = "KT_SHELL";
    struct Slice {
        Ref<BaseCatalogItemValueObject> prize;
        int32_t amount;
        const char* said;
    };
    const Slice slices[] = {
        {shell, 3, "You won Sea Shell x3!"},
        {New<FakeWheelTicketCatalogItemValueObject>("ticket_season_1"), 1, "You won Wheel Ticket x1!"},
    };
    for (const Slice& slice : slices) {
        auto won = New<WheelRewardCatalogItemValueObject>();
        won->RewardItem = slice.prize;
        won->Amount = slice.amount;
        EXPECT_EQ(WheelOfFortunePopup::WonText(*won), slice.said);
    }
    LocalizationManager::GetInstance()->Reset();
}

// Today's extra spin is sold for diamonds on the normal wheel once its spins are used up, while the day allows one.
TEST(WheelOfFortunePopupTest, TheExtraSpinIsOfferedOnlyOnTheNormalWheelOnceItsSpinsAreUsed) {
    struct Case {
        const char* what;
        int32_t spins;
        bool canBuy;
        bool vipWheel;
        int32_t price;
        bool offered;
    };
    const Case cases[] = {
        {"spins used, one to buy", 0, true, false, 10, true},
        {"a spin left", 1, true, false, 10, false},
        {"today's extra spin bought", 0, false, false, 10, false},
        {"on the VIP wheel", 0, true, true, 10, false},
        {"no price set", 0, true, false, 0, false},
    };
    const auto wheel = New<WheelModel>();
    for (const Case& c : cases) {
        wheel->NormalSpinsLeft = c.spins;
        wheel->CanBuyExtraSpin = c.canBuy;
        EXPECT_EQ(WheelOfFortunePopup::OffersExtraSpin(*wheel, c.vipWheel, c.price), c.offered) << c.what;
    }
}

}  // namespace
}  // namespace tl::test
