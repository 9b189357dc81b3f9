/*
 * Checks that events of the catalogue change weapon prices for exactly as long as they run. The
 * fixture loads two events whose overrides patch weapon entries, one open to everybody and one to
 * VIP players. One test asks the price table directly with a time and a VIP flag; the other moves
 * the lobby's clock into the sale and buys, so the price shown and the price paid are both
 * covered.
 */
#include "backend/lobby/LobbyTestSupport.h"

namespace tl::backend::test {
namespace {

// 2026-03-02 10:00 UTC.
constexpr int64_t AT_10 = 1'772'445'600'000;
constexpr int64_t HOUR_MS = 3'600'000;

// The two dates are written in different forms, with and without seconds, and both must be read.
// The end without seconds counts as 12:00:00.
Value Event(const std::string& id, const std::string& vipFilter) {
    return Value::MakeMap({{"Id", id},
                           {"UniqueId", 1},
                           {"Purchasable", true},
                           {"StartDate", "2026-03-02 10:00:00"},
                           {"EndDate", "2026-03-02 12:00"},
                           {"VipFilter", vipFilter}});
}

// An override names one cell by catalogue, row and column, with the new value as text: a cost is
// "soft:500" and a flag is "true".
Value Patch(const std::string& weapon, const std::string& name, const std::string& value) {
    return Value::MakeMap(
        {{"CatalogName", "carWeapons"}, {"IdValue", weapon}, {"Column1Name", name}, {"Column1Value", value}});
}

/// A sale halves the flamer for everybody and puts the secret weapon on sale for VIP players only.
struct LobbyEventPricesTest : LobbyFixture {
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"events", Value::MakeMap({{"sale", Event("sale", "NONE")}, {"vip_sale", Event("vip_sale", "VIP_ONLY")}})},
            {"eventOverrides",
             Value::MakeMap(
                 {{"sale", Value::MakeMap({{"flamer", Patch("weapon_flamer", "BuyCost", "soft:500")}})},
                  {"vip_sale", Value::MakeMap({{"secret", Patch("weapon_secret", "Purchasable", "true")}})}})},
        })));
    }
};

TEST_F(LobbyEventPricesTest, TheEventsThatRunSetThePriceUntilTenSecondsPastTheirEnd) {
    struct Case {
        const char* what;
        int64_t time;
        bool vip;
        int32_t flamerSoft;
        bool secretForSale;
    };
    // The end is judged to the millisecond: 12:00:09.999 still sells at 500 and 12:00:10.000 is
    // back at 1000. The last case is a VIP player, which shows that the VIP sale has ended too.
    const Case cases[] = {
        {"before the start", AT_10 - 1, false, 1000, false},
        {"while the sale runs", AT_10 + HOUR_MS, false, 500, false},
        {"for a VIP player", AT_10 + HOUR_MS, true, 500, true},
        {"ten seconds past the end, not yet over", AT_10 + 2 * HOUR_MS + 9'999, false, 500, false},
        {"over", AT_10 + 2 * HOUR_MS + 10'000, true, 1000, false},
    };
    for (const Case& c : cases) {
        const std::optional<CatalogPrice> flamer = prices.FindAt(WEAPONS_SPACE, "weapon_flamer", c.time, c.vip);
        ASSERT_TRUE(flamer) << c.what;
        // One entry shows that the patch replaces the base cost instead of adding to it, and it
        // guards the index below.
        ASSERT_EQ(flamer->cost.size(), 1u) << c.what;
        EXPECT_EQ(flamer->cost[0].second, c.flamerSoft) << c.what;
        EXPECT_EQ(prices.FindAt(WEAPONS_SPACE, "weapon_secret", c.time, c.vip)->purchasable, c.secretForSale) << c.what;
    }
}

TEST_F(LobbyEventPricesTest, APurchaseDuringTheSalePaysTheSalePrice) {
    *now = AT_10 + HOUR_MS;
    const AccessClaims ann = SignedUp(101, "p-ann");
    WireObject buy;
    buy.putInt("oa", 20);
    buy.putText("ls", "weapon_flamer");
    buy.putInt("cs", WEAPONS_SPACE);
    const LobbyOutcome outcome = Send(ann, "ah", buy);
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->getInt("z"), 0);
    EXPECT_EQ(outcome.pushes.at(0).params.getInt("soft"), LobbyStore::STARTING_SOFT - 500);
}

}  // namespace
}  // namespace tl::backend::test
