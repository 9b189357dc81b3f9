/*
 * Buys, claims, crafts and gives things through a live backend, and checks that balances and
 * holdings agree after each step and, for much of it, after a new login. The fixture replaces the
 * backend's catalogues through Bundle, and the prize and recipe constants feed both that bundle
 * and the client's own objects, so the two sides work from the same prices. Replies mostly carry a
 * result code, while balances reach the client separately, so the tests wait for a balance before
 * relying on it. The expected sums start from a new player's 1500 soft and 25 hard.
 */
#include <gtest/gtest.h>

#include "LiveLobbyFixture.h"
#include "client/online/catalogs/liveops/WheelPrizesCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/WheelOfFortuneService.h"
#include "client/social/FilterTextOutput.h"
#include "client/social/userbehavior/IModerationService.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"

namespace tl {
namespace {

using test::Answer;
using test::LiveLobbyFixture;
using test::REPLY_WAIT_MS;

constexpr int32_t MATERIALS_SPACE = 12;
// The same 7 is also written out in the texts "season_7" and "ticket_season_7", so a change here
// must be made there too.
constexpr int32_t SEASON = 7;

// BuyCost reads as an item id and an amount: one ticket_season_7. ClaimItem(1) finds the prize by
// its UniqueId, and Repeatable being false is what limits a player to one claim.
const Value SKY_PRIZE = Value::MakeMap({{"Id", "prize_sky"},
                                        {"UniqueId", 1},
                                        {"WheelSeasonId", SEASON},
                                        {"Purchasable", true},
                                        {"BuyCost", "ticket_season_7:1"},
                                        {"RewardType", "Content"},
                                        {"ContentType", "Skydome"},
                                        {"ContentId", "skydome_candy"},
                                        {"Amount", 1},
                                        {"Repeatable", false}});

// One craft uses two material_stardust and yields one social_confetti. The test therefore buys
// exactly two, and Repeatable is false so that a second craft is refused.
const Value RECIPE = Value::MakeMap({{"Id", "recipe_confetti"},
                                     {"UniqueId", 1},
                                     {"Purchasable", true},
                                     {"RewardType", "Content"},
                                     {"ContentType", "ZozozaVadm"},
                                     {"ContentId", "social_confetti"},
                                     {"Amount", 1},
                                     {"Repeatable", false},
                                     {"Ingredient_01_Type", "material_stardust"},
                                     {"Ingredient_01_Amount", 2}});

/// The real backend with the catalogues of the wheel, crafting, adverts, photos and gifts; its wheel season runs
/// for years around today.
struct LiveEconomyTest : LiveLobbyFixture {
    Bytes Bundle() const override {
        // This replaces the base fixture's catalogues as a whole and adds nothing to them, so
        // countryList has to be repeated here and the pets and weapons of the base are not on
        // sale. The base SetUp writes the result to disk before it starts the backend.
        return backend::test::CatalogueBundleOf({
            {"wheelSeasons", Value::MakeMap({{"season_7", Value::MakeMap({{"Id", "season_7"},
                                                                          {"UniqueId", SEASON},
                                                                          {"Purchasable", true},
                                                                          {"StartDate", "2020-01-01 00:00:00"},
                                                                          {"EndDate", "2040-01-01 00:00"}})}})},
            {"wheelPrizes", Value::MakeMap({{"prize_sky", SKY_PRIZE}})},
            {"craftingRecipes", Value::MakeMap({{"recipe_confetti", RECIPE}})},
            {"craftingMaterials",
             Value::MakeMap({{"material_stardust", backend::test::CatalogueItem("material_stardust", "soft:100")}})},
            {"zozozaVadms",
             Value::MakeMap({{"social_confetti", backend::test::CatalogueItem("social_confetti", "soft:1")}})},
            {"videoAds", Value::MakeMap({{"DE", Value::MakeList({Value::MakeMap({{"Placement", "lobby_currency_video"},
                                                                                 {"SoftCurrency", 50},
                                                                                 {"Limit", 1},
                                                                                 {"Purchasable", true}})})}})},
            {"gameParameters", Value::MakeMap({{"countryList", test::COUNTRY_LIST},
                                               {"wheel_of_fortune_enabled", "true"},
                                               {"wheel_of_fortune_ticket_prices", "soft:500"},
                                               {"camera_mode_more_photos_price", "5"},
                                               {"camera_mode_more_photos_quantity", "10"},
                                               {"xp_gift_enabled", "true"},
                                               {"xp_gift_time_restriction_minutes", "60"},
                                               {"xp_gift_multiplier_factor", "2"}})},
        });
    }

    // The base goes first because it starts the backend; the client's catalogue is filled after
    // that and before any test logs in.
    void SetUp() override {
        LiveLobbyFixture::SetUp();
        // The client reads the prizes' prices from its own catalogue, as it would from the bundle.
        CatalogsModel::pWheelPrizesCatalog->MarkToRefresh();
        // The map is keyed by the prize's id, the same shape as the wheelPrizes entry in the
        // bundle.
        CatalogsModel::pWheelPrizesCatalog->LoadFromObject(Value::MakeMap({{"prize_sky", SKY_PRIZE}}), std::nullopt);
    }

    // The catalogue is global and outlives the test, so it is loaded with an empty map to keep the
    // prize out of later tests.
    void TearDown() override {
        CatalogsModel::pWheelPrizesCatalog->MarkToRefresh();
        CatalogsModel::pWheelPrizesCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
        LiveLobbyFixture::TearDown();
    }

    // Reads the inventory of the logged-in client, not the backend's store, so it shows what has
    // actually reached the player. An item the player does not hold gives 0.
    int32_t Held(const std::string& id) { return GameModels::pUser->Inventory->GetAmount(id); }
    Ref<WheelOfFortuneService> wheel = New<WheelOfFortuneService>();
};

// The ticket costs "soft:500", so 1500 becomes 1000. The prize is then paid for with the ticket,
// and the balance must still be 1000 at the end.
TEST_F(LiveEconomyTest, ATicketBoughtWithCoinsPaysForAPrizeAndBothSurviveANewLogin) {
    LogIn("ann", "p-ann", 101);
    const Answer ticket = Ask([&](auto done, auto failed) { wheel->BuyExtraTicket(SEASON, done, failed); });
    EXPECT_EQ(ticket.value.asInt(), 0);
    // The reply gave just a code, so the balance is polled until it reaches the exact sum.
    ASSERT_TRUE(world->frameUntil([&] { return Balance("soft") == 1000; }, REPLY_WAIT_MS)) << "by the push";

    const Answer prize = Ask([&](auto done, auto failed) { wheel->ClaimItem(1, done, failed); });
    EXPECT_EQ(prize.value.asInt(), 0);
    EXPECT_EQ(Held("skydome_candy"), 1);
    // The refusal arrives as an ordinary value, 3, through the success callback and not as an
    // error.
    EXPECT_EQ(Ask([&](auto done, auto failed) { wheel->ClaimItem(1, done, failed); }).value.asInt(), 3)
        << "claimed once";

    LogIn("ann", "p-ann", 101);
    EXPECT_EQ(Balance("soft"), 1000);
    EXPECT_EQ(Held("skydome_candy"), 1);
    // Nothing is left of the ticket after the new login, so the backend recorded it as spent.
    EXPECT_EQ(Held("ticket_season_7"), 0);
}

TEST_F(LiveEconomyTest, BoughtMaterialsAreCraftedIntoTheRecipesRewardOnce) {
    LogIn("ann", "p-ann", 101);
    // The Id is all that is filled in. The price that is charged, 100 each, is the one in the
    // bundle.
    auto material = New<CraftingMaterialCatalogItemValueObject>();
    material->Id = "material_stardust";
    for (int i = 0; i < 2; ++i) {
        // -1 stands for no answer yet. The callback writes to this local variable by reference, so
        // each round waits for its own result before the variable goes out of scope.
        int32_t code = -1;
        userService->BuyItem(material, Callback<void(int32_t)>([&code](int32_t result) { code = result; }));
        ASSERT_TRUE(world->frameUntil([&] { return code != -1; }, REPLY_WAIT_MS));
        EXPECT_EQ(code, 0);
    }
    EXPECT_EQ(Held("material_stardust"), 2);
    auto recipe = New<CraftingRecipeCatalogItemValueObject>();
    // Loaded from the same constant as the backend's recipe, so both sides name the same
    // ingredients and reward.
    recipe->LoadFromObject(RECIPE);
    // CraftItem reports success without a value, while Ask expects one, so the wrapper passes on
    // an empty Value to mark the answer as arrived.
    const auto craft = [&] {
        return Ask([&](auto done, auto failed) {
            userService->CraftItem(recipe, Callback<void()>([done] { done(Value()); }), failed);
        });
    };
    EXPECT_FALSE(craft().error);
    EXPECT_EQ(Held("material_stardust"), 0);
    EXPECT_EQ(Held("social_confetti"), 1);
    // A craft also leaves the recipe's own id in the inventory, beside its reward.
    EXPECT_EQ(Held("recipe_confetti"), 1);
    EXPECT_TRUE(craft().error) << "crafted once, and nothing left to craft with";
    EXPECT_EQ(Held("social_confetti"), 1);

    LogIn("ann", "p-ann", 101);
    EXPECT_EQ(Held("social_confetti"), 1);
    EXPECT_EQ(Held("material_stardust"), 0);
    // 1500 less two purchases at 100 is 1300, so the craft itself cost no coins.
    EXPECT_EQ(Balance("soft"), 1300);
}

TEST_F(LiveEconomyTest, AGiftAnAdvertAndExtraPhotosMoveTheBalancesByThePush) {
    // Bob logs in first so that the player the gift is addressed to, by profile id p-bob, is
    // already known to the backend.
    LogIn("bob", "p-bob", 202);
    LogIn("ann", "p-ann", 101);
    const auto sendGift = [&] {
        return Ask([&](auto done, auto failed) {
            persistentConnection()->SendExchange(SFSCommand::SEND_XP_GIFT, done, failed,
                                                 Value::MakeList({Value("p-bob"), Value(0.0)}));
        });
    };
    // The multiplier factor in the bundle is 2 and a new player is at level 1, so the gift is 2 ×
    // 1 = 2.
    EXPECT_EQ(sendGift().value.asInt(), 2) << "twice the giver's level";
    // The bundle sets 60 minutes between gifts, so a second one sent at once is refused. The
    // refusal is the value -1, not an error.
    const Answer early = sendGift();
    EXPECT_EQ(early.value.asInt(), -1) << "an hour must pass";
    EXPECT_GT(GameModels::pUser->XpGift->LastTimestamp, 0);

    // The answer's content is not used, but Ask still fails the test if none arrives. The advert
    // pays 50, which takes 1500 to 1550.
    Ask([&](auto done, auto failed) {
        persistentConnection()->SendExchange(SFSCommand::ACQUIRE_VIDEO_AD_REWARDS, done, failed,
                                             Value::MakeList({Value("lobby_currency_video")}));
    });
    ASSERT_TRUE(world->frameUntil([&] { return Balance("soft") == 1550; }, REPLY_WAIT_MS));
    // The bundle limits this placement to 1, so one viewing uses it up.
    EXPECT_FALSE(GameModels::pUser->VideoAds->IsPlacementAvailable("lobby_currency_video", 1));

    int32_t code = -1;
    userService->BuyExtraPhotos(Callback<void(int32_t)>([&code](int32_t result) { code = result; }));
    // Waits for both the code and the balance, so the order in which they arrive does not matter.
    // The price of 5 takes 25 hard to 20.
    ASSERT_TRUE(world->frameUntil([&] { return code != -1 && Balance("hard") == 20; }, REPLY_WAIT_MS));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Held("extra_photos"), 10);

    LogIn("ann", "p-ann", 101);
    EXPECT_FALSE(GameModels::pUser->VideoAds->IsPlacementAvailable("lobby_currency_video", 1))
        << "the day's uses come with the player's data";
    LogIn("bob", "p-bob", 202);
    // Bob gains 2 from the gift that was accepted and nothing from the one that was refused.
    EXPECT_EQ(GameModels::pUser->Progression->Xp, 2);
}

TEST_F(LiveEconomyTest, APlayerIsNoModeratorButHasTextsJudgedAndCollectsRefused) {
    LogIn("ann", "p-ann", 101);
    auto moderation = New<ModerationService>();
    // The success callback has no value to give, so an empty one is passed on; the test expects
    // the error path instead.
    const Answer inventory = Ask([&](auto done, auto failed) {
        moderation->LoadUsersInventory(202, Callback<void()>([done] { done(Value()); }), failed);
    });
    ASSERT_TRUE(inventory.error) << "only a moderator's token may look";

    auto input = New<FilterTextInput>();
    input->Text = "mail me at ann@example.com";
    // A text that fails the check is still a normal answer: the verdict is in IsMessageOk, and no
    // error is raised for it.
    const Answer verdict = Ask([&](auto done, auto failed) {
        persistentConnection()->SendExchange(SFSCommand::MODERATION_VALIDATE_CHAT_TEXT, done, failed,
                                             Value::MakeList({Value(input), Value(5.0)}));
    });
    Ref<FilterTextOutput> output = verdict.value.asObjectOf<FilterTextOutput>();
    ASSERT_TRUE(output);
    EXPECT_FALSE(output->IsMessageOk);

    auto collect = New<CollectValueObject>();
    collect->CollectType = 2;
    const Answer acquired = Ask([&](auto done, auto failed) {
        persistentConnection()->SendExchange(SFSCommand::ACQUIRE_COLLECTS, done, failed,
                                             Value::MakeList({Value(collect)}));
    });
    // All three checks are needed. An answer that never came would also have no error and a null
    // value, and arrived tells the two cases apart.
    EXPECT_TRUE(acquired.arrived);
    EXPECT_FALSE(acquired.error) << "a refusal carries no server error";
    EXPECT_TRUE(acquired.value.isNull());
}

TEST_F(LiveEconomyTest, TheDateOfBirthIsKeptAcrossLogins) {
    LogIn("ann", "p-ann", 101);
    auto permissions = New<UserPermissionsService>();
    // Too large for a 32-bit integer, so it travels as a double. Whole numbers of this size are
    // exact in a double, which allows the plain equality check below.
    const double born = 1'262'304'000'000.0;
    Ask([&](auto done, auto failed) {
        permissions->UpdateDateOfBirth(born, Callback<void()>([done] { done(Value()); }), failed);
    });
    // The new login replaces the client, so the value read afterwards has to come from the
    // backend.
    LogIn("ann", "p-ann", 101);
    const Answer details = Ask([&](auto done, auto failed) { permissions->GetDetailsForUser(done, failed); });
    EXPECT_EQ(details.value.get("dob").asNumber(), born);
}

}  // namespace
}  // namespace tl
