/*
 * Spins the wheel of fortune through the "stw" command and checks what it pays, how many spins a
 * day allows and who may use which wheel. Wheels, slices and limits come from a catalogue bundle,
 * so a test changes the rules by loading another one. The spins left are read back from the "wh"
 * object of the "gud" reply. Time passes by moving the fixture's clock, which both renews the
 * daily spins and ends the season. The last fixture seeds the random draws to show that a seed
 * decides where the spins land.
 */
#include <vector>

#include "LobbyTestSupport.h"
#include "backend/lobby/LobbyHandlers.h"
#include "base/Random.h"

namespace tl::backend::test {
namespace {

constexpr int64_t DAY_MS = 86'400'000;

// The slice belongs to season 7, the one season these tests load. The index is separate from the
// unique id, and it is the index that a spin's reply gives in "r".
Value Slice(int32_t uniqueId, bool vip, int32_t index, const std::string& type, const std::string& id, int amount) {
    return Value::MakeMap({{"Id", "slice_" + std::to_string(uniqueId)},
                           {"UniqueId", uniqueId},
                           {"WheelSeasonId", 7},
                           {"SliceIndex", index},
                           {"VipWheel", vip},
                           {"RewardType", type},
                           {"ContentId", id},
                           {"Amount", amount}});
}

struct LobbyWheelTest : LobbyFixture {
    void SetUp() override {
        LobbyFixture::SetUp();
        // King spins are off by default, so the plain tests count daily spins alone. A test that
        // wants them loads the wheel again with "true".
        ASSERT_TRUE(LoadWheel("false"));
    }

    /// One running season with a slice on each wheel, a daily spin of the normal wheel and two of the VIP one.
    bool LoadWheel(const char* kingSpins) {
        // The season runs around the fixture's clock (2023-11-14).
        return prices.LoadBundle(CatalogueBundleOf({
            {"wheelSeasons", Value::MakeMap({{"season_7", Value::MakeMap({{"Id", "season_7"},
                                                                          {"UniqueId", 7},
                                                                          {"Purchasable", true},
                                                                          {"StartDate", "2023-11-01 00:00:00"},
                                                                          {"EndDate", "2023-12-01 00:00"}})}})},
            {"wheelRewards", Value::MakeMap({{"slice_1", Slice(1, false, 4, "Currency", "soft", 50)},
                                             {"slice_2", Slice(2, true, 2, "Content", "collectible_star", 3)}})},
            {"gameParameters", Value::MakeMap({{"countryList", "de:3"},
                                               {"wheel_of_fortune_enabled", "true"},
                                               {"wheel_of_fortune_daily_spins", "1"},
                                               {"wheel_of_fortune_daily_spins_vip", "2"},
                                               {"wheel_of_fortune_king_spin_enabled", kingSpins}})},
        }));
    }

    // Goes through Ask, so a refused spin must also come as a normal reply with errorCode 0. The
    // refusal is told by the code in "c".
    WireObject Spin(const AccessClaims& claims, int32_t season, bool vip) {
        WireObject params;
        params.putInt("i", season);
        params.putBool("v", vip);
        return Ask(claims, "stw", params);
    }
};

TEST_F(LobbyWheelTest, ASpinPaysItsSliceAndTheDailySpinsRunOutUntilTheNextDay) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    // "n" counts the spins left today on the normal wheel: 1 here, and 0 once the spin below is
    // used.
    EXPECT_EQ(Ask(ann, "gud").getObject("wh").getInt("n"), 1);

    // Send is called directly because the push is checked below, and Spin returns only the reply.
    LobbyOutcome spun = Send(ann, "stw", [] {
        WireObject params;
        params.putInt("i", 7);
        params.putBool("v", false);
        return params;
    }());
    ASSERT_TRUE(spun.reply);
    EXPECT_EQ(spun.reply->getInt("c"), LobbyWheelHandlers::CODE_SPUN);
    // The normal wheel has one slice, so the draw is certain. 4 is its SliceIndex, not its
    // UniqueId of 1.
    EXPECT_EQ(spun.reply->getInt("r"), 4);
    EXPECT_FALSE(spun.reply->getBool("v"));
    EXPECT_EQ(store->FindAccount(101)->soft, LobbyStore::STARTING_SOFT + 50);
    ASSERT_EQ(spun.pushes.size(), 1u) << "the balance reaches the client by the push";
    EXPECT_EQ(spun.pushes[0].params.getInt("soft"), LobbyStore::STARTING_SOFT + 50);

    EXPECT_EQ(Spin(ann, 7, false).getInt("c"), LobbyWheelHandlers::CODE_NO_SPINS_LEFT);
    EXPECT_EQ(store->FindAccount(101)->soft, LobbyStore::STARTING_SOFT + 50) << "a refused spin pays nothing";
    EXPECT_EQ(Ask(ann, "gud").getObject("wh").getInt("n"), 0);

    *now += DAY_MS;
    // A whole day on is a new date at whatever hour the test starts, and it is still inside the
    // season.
    EXPECT_EQ(Spin(ann, 7, false).getInt("c"), LobbyWheelHandlers::CODE_SPUN);
}

TEST_F(LobbyWheelTest, WithKingSpinsOnEachWheelGivesItsKingSpinAfterItsDailyOnes) {
    ASSERT_TRUE(LoadWheel("true"));
    const AccessClaims ann = SignedUp(101, "p-ann");
    const WireObject wheel = Ask(ann, "gud").getObject("wh");
    EXPECT_EQ(wheel.getInt("n"), 2) << "the daily spin and the king spin";
    // One daily spin and one king spin make two that succeed, and the third is refused.
    EXPECT_EQ(Spin(ann, 7, false).getInt("c"), LobbyWheelHandlers::CODE_SPUN);
    EXPECT_EQ(Spin(ann, 7, false).getInt("c"), LobbyWheelHandlers::CODE_SPUN);
    EXPECT_EQ(Spin(ann, 7, false).getInt("c"), LobbyWheelHandlers::CODE_NO_SPINS_LEFT);
    AccessClaims vip = SignedUp(202, "p-vip");
    // The tier is set on the claims after the sign-up, so it reaches the lobby with each request
    // and is no part of the account's creation.
    vip.vipTier = "gold";
    EXPECT_EQ(Ask(vip, "gud").getObject("wh").getInt("v"), 3) << "the VIP wheel's two and its king spin";
}

TEST_F(LobbyWheelTest, OnlyAVipPlayerSpinsTheVipWheelAndOnlyInARunningSeason) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    AccessClaims vip = SignedUp(202, "p-vip");
    vip.vipTier = "gold";

    // Season 7 is running and Ann has her daily spin, so only her missing VIP tier stands in the
    // way. The code is the same as for a season that does not exist.
    EXPECT_EQ(Spin(ann, 7, true).getInt("c"), LobbyWheelHandlers::CODE_NO_SEASON);
    EXPECT_EQ(Spin(vip, 7, true).getInt("c"), LobbyWheelHandlers::CODE_SPUN);
    // A "Content" slice pays into the inventory under its ContentId, where a "Currency" slice
    // moves the balance.
    EXPECT_EQ(store->InventoryAmount(202, "collectible_star"), 3);
    // "v" counts the spins left on the VIP wheel: 2 a day less the one just used.
    EXPECT_EQ(Ask(vip, "gud").getObject("wh").getInt("v"), 1);

    // The normal wheel is asked for, and this player has not spun it yet, so neither the tier nor
    // the daily limit can explain the refusal.
    EXPECT_EQ(Spin(vip, 8, false).getInt("c"), LobbyWheelHandlers::CODE_NO_SEASON) << "no such season";
    *now += 40 * DAY_MS;
    // The season ends a little over 16 days after the starting time, so 40 days is well past it.
    // Ann has spent no spin, which leaves the date as the reason.
    EXPECT_EQ(Spin(ann, 7, false).getInt("c"), LobbyWheelHandlers::CODE_NO_SEASON) << "the season is over";
}

// A wheel of eight plain slices, one spin a day.
struct LobbyWheelDrawTest : LobbyWheelTest {
    static constexpr int32_t SLICES = 8;
    // The last spin comes 15 days after the start, just inside the season, so there is hardly room
    // for more days without a later EndDate.
    static constexpr int32_t DAYS = 16;

    void SetUp() override {
        // Calls the base fixture and passes over LobbyWheelTest's SetUp, so its one-slice wheels
        // are never loaded here.
        LobbyFixture::SetUp();
        Value slices = Value::MakeMap();
        for (int32_t index = 0; index < SLICES; ++index) {
            // Ids run from 1 to 8 and indexes from 0 to 7. The rewards are alike, so only the
            // index tells where a spin landed.
            slices.set("slice_" + std::to_string(index + 1), Slice(index + 1, false, index, "Currency", "soft", 1));
        }
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"wheelSeasons", Value::MakeMap({{"season_7", Value::MakeMap({{"Id", "season_7"},
                                                                          {"UniqueId", 7},
                                                                          {"Purchasable", true},
                                                                          {"StartDate", "2023-11-01 00:00:00"},
                                                                          {"EndDate", "2023-12-01 00:00"}})}})},
            {"wheelRewards", slices},
            {"gameParameters", Value::MakeMap({{"countryList", "de:3"},
                                               {"wheel_of_fortune_enabled", "true"},
                                               {"wheel_of_fortune_daily_spins", "1"}})},
        })));
    }

    // The slices a new player lands on over the days that follow a seed, the clock put back afterwards.
    std::vector<int32_t> SlicesAfterSeed(uint64_t seed, int32_t actorId) {
        // Kept so that each run covers the same dates. Without the return, a second run would
        // begin 16 days later and soon leave the season.
        const int64_t start = *now;
        // A new player has the daily spin unused. The sign-up comes before the seeding, so nothing
        // it might draw can shift the sequence.
        const AccessClaims player = SignedUp(actorId, "p-" + std::to_string(actorId));
        RandomCustom::SeedDraws(seed);
        std::vector<int32_t> landed;
        for (int32_t day = 0; day < DAYS; ++day) {
            const WireObject reply = Spin(player, 7, false);
            // Checked each day, because a refused spin would put a meaningless index into the
            // list.
            EXPECT_EQ(reply.getInt("c"), LobbyWheelHandlers::CODE_SPUN);
            landed.push_back(reply.getInt("r"));
            *now += DAY_MS;
        }
        *now = start;
        return landed;
    }
};

TEST_F(LobbyWheelDrawTest, OneSeedLandsOnTheSameSlicesTwiceAndAnotherOnOthers) {
    // Each run needs an actor id of its own, as SignedUp expects to create the account. Equal
    // lists for players 101 and 202 also show that the player does not affect the draw.
    const std::vector<int32_t> first = SlicesAfterSeed(1234, 101);
    EXPECT_EQ(SlicesAfterSeed(1234, 202), first);
    // Over 16 spins of 8 slices, two unrelated even sequences would agree about once in 8^16
    // tries, and the fixed seeds make the result the same on each run.
    EXPECT_NE(SlicesAfterSeed(98765, 303), first);
}

}  // namespace
}  // namespace tl::backend::test
