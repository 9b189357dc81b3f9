// The VIP shop's reading of the VIP catalogue: what a tier gives in words, which memberships it sells, when a member
// may buy again, and the web shop's address at a membership, which takes only a plain product id.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "client/commonui/popups/VipShopPopup.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/valueobjects/catalog/liveops/VipProductCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/VipProductGroup.h"

namespace tl::test {
namespace {

// The texts the fixture loads as the English locale, so that perks can be compared as plain words.
// The {0} is where a perk's number goes. The text for endless lives is here although no test
// expects it: a perk wrongly listed would then show up as readable words.
constexpr const char* PERK_TEXTS = R"({"KT_VIP_PERK_XP": "+{0}% XP", "KT_VIP_PERK_COINS": "+{0}% coins",
    "KT_VIP_PERK_GIFT": "a gift every {0} h", "KT_VIP_PERK_DAILY": "daily gifts",
    "KT_VIP_PERK_WORLDS": "VIP worlds", "KT_VIP_PERK_PARKOUR": "endless lives"})";

// The JSON has to parse, as its value is taken without a check.
Ref<VipProductCatalogItemValueObject> Product(const std::string& json) {
    auto product = New<VipProductCatalogItemValueObject>();
    product->LoadFromObject(ParseJson(json).value());
    return product;
}

class VipShopPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager is one shared instance, so texts left by an earlier test are cleared before
        // this locale goes in. If the texts cannot be read, the fatal assertion keeps the test
        // body from running.
        LocalizationManager::GetInstance()->Reset();
        LocalizationManager::GetInstance()->pCurrentLocale = New<LocaleEntry>("en_US");
        ASSERT_TRUE(LocalizationManager::GetInstance()->ReadJsonPiece(PERK_TEXTS));
    }
    // Keeps these texts from reaching later tests in the same process.
    void TearDown() override { LocalizationManager::GetInstance()->Reset(); }
};

TEST_F(VipShopPopupTest, ATiersPerksFollowItsEffectsInAFixedOrderAndLeaveOutWhatItDoesNotGive) {
    const auto group = New<VipProductGroup>("star_vip");
    // The first product that names effects gives the group's; the order of the text does not matter.
    group->AddEntry(Product(R"({"Id": "a", "Category": "star_vip", "Tier": "Star VIP", "DurationDays": 7,
        "Effects": "vip_world_access:1;giftTime:480;xpBonus:25;softBonus:0;dailyReward:1"})"));
    group->AddEntry(Product(R"({"Id": "b", "Category": "star_vip", "Effects": "infinite_parkour_lives:1"})"));
    // The 480 minutes of giftTime become 8 hours, and softBonus at 0 gives no line at all. World
    // access is named first in the text but comes last here. The endless lives of product b are
    // missing because product a already named the group's effects.
    const std::vector<std::string> expected = {"+25% XP", "a gift every 8 h", "daily gifts", "VIP worlds"};
    EXPECT_EQ(VipShopPopup::PerksOf(*group), expected);

    const auto plain = New<VipProductGroup>("regular_vip");
    plain->AddEntry(Product(R"({"Id": "c", "Category": "regular_vip"})"));
    EXPECT_TRUE(VipShopPopup::PerksOf(*plain).empty()) << "a tier that names no effects promises nothing";
}

TEST_F(VipShopPopupTest, ATierSellsItsMembershipsOnSaleInShopOrderAndAtMostTwo) {
    const auto group = New<VipProductGroup>("regular_vip");
    group->AddEntry(Product(R"({"Id": "month", "Purchasable": true, "ShopOrder": 2, "DurationDays": 30,
        "ContentId": "vip.regular.30"})"));
    group->AddEntry(Product(R"({"Id": "week", "Purchasable": true, "ShopOrder": 1, "DurationDays": 7,
        "ContentId": "vip.regular.7"})"));
    group->AddEntry(Product(R"({"Id": "hidden", "Purchasable": false, "ShopOrder": 0, "DurationDays": 7,
        "ContentId": "vip.hidden"})"));
    group->AddEntry(Product(R"({"Id": "pack", "Purchasable": true, "ShopOrder": 0, "ContentId": "pack"})"));
    group->AddEntry(Product(R"({"Id": "year", "Purchasable": true, "ShopOrder": 3, "DurationDays": 365,
        "ContentId": "vip.regular.365"})"));
    // The month was added ahead of the week, so the expected order cannot come from the order of
    // adding.
    group->SortEntries();
    std::vector<std::string> sold;
    for (const Ref<VipProductCatalogItemValueObject>& product : VipShopPopup::ProductsOf(*group)) {
        sold.push_back(product->Id);
    }
    // The hidden product is not purchasable and the pack has no duration, so neither is a
    // membership on sale. Both have ShopOrder 0, so cutting to two before leaving them out would
    // lose the week and the month. The year comes third and is cut.
    EXPECT_EQ(sold, (std::vector<std::string>{"week", "month"}));
}

TEST(VipShopRulesTest, AMemberMayBuyAgainOnlyNearTheEnd) {
    constexpr double DAY = VipShopPopup::MS_PER_DAY;
    // NaN stands for no limit. Any comparison with NaN is false, so a bare "remaining < limit"
    // would refuse the member; the rule has to treat this case by itself.
    const double noLimit = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double remaining;
        double limit;
        bool mayBuy;
    };
    // Times are in milliseconds and the comparison is strict: with exactly three days left the
    // answer is no, one millisecond later it is yes.
    const Case cases[] = {
        {0, 3 * DAY, true},            // not a member
        {10 * DAY, 3 * DAY, false},    // far from the end
        {3 * DAY, 3 * DAY, false},     // exactly the limit left
        {3 * DAY - 1, 3 * DAY, true},  // within the limit
        {10 * DAY, noLimit, true},     // no limit set
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VipShopPopup::MayBuyAgain(c.remaining, c.limit), c.mayBuy) << c.remaining << " left";
    }
}

TEST(VipShopRulesTest, TheWebShopIsOpenedOnlyOverTheWebAndAtAPlainProductId) {
    const std::optional<std::string> shop = "https://shop.example/vip";
    EXPECT_EQ(VipShopPopup::ProductAddress(shop, "vip.star.30"), "https://shop.example/vip?product=vip.star.30");
    // An address that already has a query gets the product after "&", not after a second "?".
    EXPECT_EQ(VipShopPopup::ProductAddress(std::string("https://shop.example/vip?lang=en"), "vip_1-a"),
              "https://shop.example/vip?lang=en&product=vip_1-a");
    // An id with any other character is refused, not escaped: "&" would add a parameter of its
    // own, "#" would cut off the rest as a fragment, and "%20" would be read as a space.
    for (const char* id : {"", "vip&x=1", "../admin", "vip star", "vip#top", "v%20"}) {
        EXPECT_EQ(VipShopPopup::ProductAddress(shop, id), std::nullopt) << id;
    }
    // Two schemes that are not the web's, and an address with no scheme.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "shop.example/vip"}) {
        EXPECT_EQ(VipShopPopup::ProductAddress(std::string(address), "vip.star.30"), std::nullopt) << address;
    }
    EXPECT_EQ(VipShopPopup::ProductAddress(std::nullopt, "vip.star.30"), std::nullopt);
}

}  // namespace
}  // namespace tl::test
