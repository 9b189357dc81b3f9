/*
 * Plays the client's side of the lobby's economy: tickets, prizes, spins, crafting, adverts, gifts
 * and VIP grants. A test signs up players, sends short named requests through Ask or Send, then
 * reads replies, pushes and error codes and compares them with the balances and holdings in the
 * store. Ask hands back the reply alone, while Send gives the whole outcome, which is needed for
 * pushes, errors and requests without a reply. The tests share one catalogue, loaded before the
 * first request, and a clock that moves only when a test adds to it. Amounts expected in a test
 * therefore follow from the catalogue rows and from the requests sent before them in the same
 * test.
 */
#include "LobbyTestSupport.h"
#include <fstream>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/VipGrants.h"

namespace tl::backend::test {
namespace {

// The fixture's clock counts milliseconds: 24 * 60 * 60 * 1000 = 86,400,000. Adding it once moves
// to the same time on the next day, which is enough to start the daily limits again.
constexpr int64_t DAY_MS = 86'400'000;
// The unique id of pet_kitten in the catalogue. The pet tests expect it in a created pet's fields,
// and PET_KIND + 1 must stay out of the "pets" table, because one test uses it as an unknown kind.
constexpr int32_t PET_KIND = 4;
// Written into the game parameters as text and compared with the rise in diamonds later, so the
// setting and the expectation can't drift apart.
constexpr int32_t OWNED_ITEM_DIAMONDS = 25;

// Makes one catalogue row from its columns. The tables around the rows call Value::MakeMap
// themselves, with the row's id as the key.
Value Item(std::initializer_list<std::pair<std::string, Value>> fields) {
    return Value::MakeMap(fields);
}

// Builds a request's parameters by putting the pairs in the order given. The keys are the short
// wire names, which the compiler can't check: a misspelt one shows only as a refused or odd reply
// when the test runs.
WireObject Params(std::initializer_list<std::pair<std::string, WireValue>> keys) {
    WireObject params;
    for (const auto& [key, value] : keys) {
        params.put(key, value);
    }
    return params;
}

/// The catalogues of the wheel's tickets and prizes, of crafting, of adverts and of photos, in a season that runs
/// around the fixture's clock (2023-11-14).
struct LobbyEconomyTest : LobbyFixture {
    // Runs the base set-up first and then loads the catalogue. A failed ASSERT here is fatal to
    // the set-up, and GoogleTest then skips the test's body, so no test runs against a catalogue
    // that did not load.
    void SetUp() override {
        LobbyFixture::SetUp();
        // The rows hang together by ids, so change them together. WheelSeasonId 7 ties prizes and
        // slices to the season with UniqueId 7, and a cost such as "ticket_season_7:2" names a
        // holding and an amount. Requests pick a row by its UniqueId, while most rewards name
        // their content by text id; gift_welcome is the exception, with the number 1 as its
        // ContentId. Several tests depend on exact amounts here, such as the two entries of the
        // ticket price list or the advert limit of 2.
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"wheelSeasons", Value::MakeMap({{"season_7", Item({{"Id", "season_7"},
                                                                {"UniqueId", 7},
                                                                {"Purchasable", true},
                                                                {"StartDate", "2023-11-01 00:00:00"},
                                                                {"EndDate", "2023-12-01 00:00"}})}})},
            {"wheelPrizes", Value::MakeMap({{"prize_sky", Item({{"Id", "prize_sky"},
                                                                {"UniqueId", 1},
                                                                {"WheelSeasonId", 7},
                                                                {"Purchasable", true},
                                                                {"BuyCost", "ticket_season_7:2"},
                                                                {"RewardType", "Content"},
                                                                {"ContentType", "Skydome"},
                                                                {"ContentId", "skydome_candy"},
                                                                {"Amount", 1},
                                                                {"Repeatable", false}})},
                                            {"prize_gems", Item({{"Id", "prize_gems"},
                                                                 {"UniqueId", 2},
                                                                 {"WheelSeasonId", 7},
                                                                 {"Purchasable", true},
                                                                 {"BuyCost", "ticket_season_7:1"},
                                                                 {"RewardType", "Currency"},
                                                                 {"ContentType", "Currency"},
                                                                 {"ContentId", "hard"},
                                                                 {"Amount", 20},
                                                                 {"Repeatable", true}})},
                                            {"prize_pet", Item({{"Id", "prize_pet"},
                                                                {"UniqueId", 3},
                                                                {"WheelSeasonId", 7},
                                                                {"Purchasable", true},
                                                                {"BuyCost", "ticket_season_7:1"},
                                                                {"ContentType", "Pet"},
                                                                {"ContentId", "pet_kitten"}})}})},
            {"wheelRewards", Value::MakeMap({{"slice_1", Item({{"Id", "slice_1"},
                                                               {"UniqueId", 1},
                                                               {"WheelSeasonId", 7},
                                                               {"SliceIndex", 0},
                                                               {"VipWheel", false},
                                                               {"RewardType", "Currency"},
                                                               {"ContentId", "soft"},
                                                               {"Amount", 5}})}})},
            {"pets", Value::MakeMap({{"pet_kitten", Item({{"Id", "pet_kitten"}, {"UniqueId", PET_KIND}})}})},
            {"craftingRecipes", Value::MakeMap({{"recipe_confetti", Item({{"Id", "recipe_confetti"},
                                                                          {"UniqueId", 1},
                                                                          {"Purchasable", true},
                                                                          {"RewardType", "Content"},
                                                                          {"ContentType", "ZozozaVadm"},
                                                                          {"ContentId", "social_confetti"},
                                                                          {"Amount", 2},
                                                                          {"Repeatable", false},
                                                                          {"Ingredient_01_Type", "material_stardust"},
                                                                          {"Ingredient_01_Amount", 3}})},
                                                {"recipe_coins", Item({{"Id", "recipe_coins"},
                                                                       {"UniqueId", 2},
                                                                       {"Purchasable", true},
                                                                       {"RewardType", "Currency"},
                                                                       {"ContentId", "soft"},
                                                                       {"Amount", 500},
                                                                       {"Repeatable", true},
                                                                       {"Ingredient_01_Type", "material_stardust"},
                                                                       {"Ingredient_01_Amount", 1}})},
                                                {"recipe_vip", Item({{"Id", "recipe_vip"},
                                                                     {"UniqueId", 3},
                                                                     {"Purchasable", true},
                                                                     {"RewardType", "Currency"},
                                                                     {"ContentId", "hard"},
                                                                     {"Amount", 5},
                                                                     {"Repeatable", true},
                                                                     {"VipFilter", "VIP_ONLY"}})},
                                                {"recipe_random", Item({{"Id", "recipe_random"},
                                                                        {"UniqueId", 4},
                                                                        {"Purchasable", true},
                                                                        {"RewardType", "Random"},
                                                                        {"ContentType", "ZozozaVadm"},
                                                                        {"ContentId", ""},
                                                                        {"Amount", 1},
                                                                        {"Repeatable", true},
                                                                        {"BuyRules", "level:3"}})}})},
            {"zozozaVadms", Value::MakeMap({{"social_confetti", CatalogueItem("social_confetti", "soft:10")},
                                            {"social_hidden", CatalogueItem("social_hidden", "soft:10", false)}})},
            {"craftingMaterials",
             Value::MakeMap({{"material_stardust", CatalogueItem("material_stardust", "soft:100")}})},
            {"collectibles", Value::MakeMap({{"collectible_star", Item({{"Id", "collectible_star"},
                                                                        {"UniqueId", 9},
                                                                        {"Redeemable", true},
                                                                        {"MinRedeemAmount", 10},
                                                                        {"RedeemReward", "material_stardust"}})}})},
            {"videoAds", Value::MakeMap({{"DE", Value::MakeList({Item({{"Placement", "lobby_currency_video"},
                                                                       {"SoftCurrency", 50},
                                                                       {"Xp", 20},
                                                                       {"Limit", 2},
                                                                       {"Purchasable", true}}),
                                                                 Item({{"Placement", "wheel_spin_video"},
                                                                       {"WheelSpin", 1},
                                                                       {"Limit", 1},
                                                                       {"Purchasable", true}})})}})},
            {"gifts", Value::MakeMap({{"gift_welcome", Item({{"Id", "gift_welcome"},
                                                             {"UniqueId", 1},
                                                             {"Active", true},
                                                             {"SoftReward", 250},
                                                             {"XpReward", 50},
                                                             {"ContentType", "ZozozaVadm"},
                                                             {"ContentId", 1},
                                                             {"Amount", 3},
                                                             {"LevelFilterType", "LESS_EQUAL"},
                                                             {"LevelFilter", 5}})},
                                      {"gift_vip", Item({{"Id", "gift_vip"},
                                                         {"UniqueId", 2},
                                                         {"Active", true},
                                                         {"HardReward", 10},
                                                         {"VipFilter", "VIP_ONLY"}})}})},
            {"gameParameters",
             Value::MakeMap({{"countryList", "de:3"},
                             {"wheel_of_fortune_enabled", "true"},
                             {"wheel_of_fortune_daily_spins", "1"},
                             {"wheel_of_fortune_daily_spins_vip", "2"},
                             {"wheel_of_fortune_ticket_prices", "soft:500;hard:10"},
                             {"wheel_of_fortune_spin_cost_hard_currency", "10"},
                             {"camera_mode_more_photos_price", "5"},
                             {"camera_mode_more_photos_quantity", "10"},
                             {"purchase_owned_item_diamond_reward", std::to_string(OWNED_ITEM_DIAMONDS)},
                             {"xp_gift_enabled", "true"},
                             {"xp_gift_time_restriction_minutes", "60"},
                             {"xp_gift_multiplier_factor", "2"}})},
        })));
    }

    // Reads the store on each call, so the value is the one after the latest request. The account
    // is dereferenced without a check, so the actor must have been signed up before.
    int32_t Soft(int32_t actorId) { return store->FindAccount(actorId)->soft; }
    int32_t Hard(int32_t actorId) { return store->FindAccount(actorId)->hard; }
    // Gives 0 for an item that the player never held, which the tests use to show that a refused
    // request granted nothing.
    int32_t Held(int32_t actorId, const std::string& id) { return store->InventoryAmount(actorId, id); }
};

// The price list is "soft:500;hard:10", and its position moves on with each ticket bought: the
// first costs 500 coins, the second 10 diamonds, and a third has no price left.
TEST_F(LobbyEconomyTest, TicketsCostTheNextPriceOfTheListUntilItRunsOut) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const WireObject season = Params({{"i", WireValue::Int(7)}});
    // Sent with Send because the push is checked too: the reply carries only the code, and the new
    // balance travels separately.
    LobbyOutcome first = Send(ann, "bet", season);
    ASSERT_TRUE(first.reply);
    EXPECT_EQ(first.reply->getInt("c"), LobbyWheelHandlers::CODE_BOUGHT);
    EXPECT_EQ(Soft(101), LobbyStore::STARTING_SOFT - 500);
    ASSERT_EQ(first.pushes.size(), 1u) << "the balance reaches the client by the push";
    EXPECT_EQ(Ask(ann, "bet", season).getInt("c"), LobbyWheelHandlers::CODE_BOUGHT);
    EXPECT_EQ(Hard(101), LobbyStore::STARTING_HARD - 10);
    EXPECT_EQ(Held(101, "ticket_season_7"), 2);
    // The login data must agree with the store, so the two tickets are read back through "gud" as
    // well.
    EXPECT_EQ(Ask(ann, "gud").getObject("wh").getInt("t"), 2);

    // Both entries of the price list are used up, so this is refused for want of a price and not
    // for want of money. The next request names season 8, which no row has, and gets a code of its
    // own.
    EXPECT_EQ(Ask(ann, "bet", season).getInt("c"), LobbyWheelHandlers::CODE_NOTHING_LEFT_TO_BUY);
    EXPECT_EQ(Ask(ann, "bet", Params({{"i", WireValue::Int(8)}})).getInt("c"), LobbyWheelHandlers::CODE_NO_SEASON);
    EXPECT_EQ(Held(101, "ticket_season_7"), 2);

    *now += DAY_MS;
    // Bob starts at the first price of the list, 500 coins. UpdateBalances sets the balances
    // rather than adding to them, so he is left with exactly 100 coins and no diamonds and can't
    // pay.
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    store->UpdateBalances(202, 100, 0);
    EXPECT_EQ(Ask(bob, "bet", season).getInt("c"), LobbyWheelHandlers::CODE_NOT_AFFORDABLE);
    EXPECT_EQ(Held(202, "ticket_season_7"), 0);
    EXPECT_EQ(Soft(202), 100) << "a refusal takes nothing";
}

// Follows Ann's tickets through the claims: 3 held, 2 paid for the skydome leaves 1, 5 more make
// 6, and the refused second claim must leave all 6.
TEST_F(LobbyEconomyTest, PrizesArePaidWithTicketsAndAPrizeThatIsNotRepeatableOnlyOnce) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    store->AddInventory(101, "ticket_season_7", 3, START_MS);
    const WireObject sky = Params({{"id", WireValue::Int(1)}});
    const WireObject claimed = Ask(ann, "cai", sky);
    EXPECT_EQ(claimed.getInt("z"), LobbyWheelHandlers::CODE_CLAIMED);
    ASSERT_EQ(claimed.getArray("mi").size(), 1u);
    EXPECT_EQ(claimed.getArray("mi")[0].asObject().getText("id"), "skydome_candy");
    EXPECT_EQ(Held(101, "skydome_candy"), 1);
    EXPECT_EQ(Held(101, "ticket_season_7"), 1);

    // With 6 tickets against a cost of 2, the next claim can't fail for lack of tickets, so the
    // refusal has to come from the prize being claimed already.
    store->AddInventory(101, "ticket_season_7", 5, START_MS);
    EXPECT_EQ(Ask(ann, "cai", sky).getInt("z"), LobbyWheelHandlers::CODE_ALREADY_CLAIMED);
    EXPECT_EQ(Held(101, "ticket_season_7"), 6);

    // This prize is a currency: its 20 diamonds go to the balance and reach the client by a push,
    // so the reply has no "mi" list of items.
    LobbyOutcome gems = Send(ann, "cai", Params({{"id", WireValue::Int(2)}}));
    ASSERT_TRUE(gems.reply);
    EXPECT_EQ(gems.reply->getInt("z"), LobbyWheelHandlers::CODE_CLAIMED);
    EXPECT_FALSE(gems.reply->containsKey("mi")) << "diamonds are no holding";
    EXPECT_EQ(Hard(101), LobbyStore::STARTING_HARD + 20);
    ASSERT_EQ(gems.pushes.size(), 1u);

    // Bob holds no tickets. Prize 1 is therefore refused for its cost, yet prize 3, which he can't
    // pay for either, is answered as no such prize: this request turns pets away before it looks
    // at the tickets.
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    EXPECT_EQ(Ask(bob, "cai", sky).getInt("z"), LobbyWheelHandlers::CODE_NOT_ENOUGH_TICKETS);
    EXPECT_EQ(Ask(bob, "cai", Params({{"id", WireValue::Int(3)}})).getInt("z"), LobbyWheelHandlers::CODE_NO_SUCH_PRIZE)
        << "a pet is claimed with its name and colours";
    *now += 40 * DAY_MS;
    // Forty days after 2023-11-14 is 2023-12-24, past the season's end on 2023-12-01. Ann still
    // has 5 tickets and the prize is repeatable, so only the date stands in her way.
    EXPECT_EQ(Ask(ann, "cai", Params({{"id", WireValue::Int(2)}})).getInt("z"), LobbyWheelHandlers::CODE_NO_SUCH_PRIZE)
        << "the season is over";
}

TEST_F(LobbyEconomyTest, APetPrizeBecomesAPetOfTheClaimerAndSpendsItsTickets) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    // In this request "i" is the prize's unique id, 3, and not the kind of pet. In the stored
    // pet's fields the same key holds the kind, 4, taken from the prize's ContentId by way of the
    // "pets" table.
    const WireObject claim = Params(
        {{"i", WireValue::Int(3)}, {"n", WireValue::Text("Whiskers")}, {"c", WireValue::FromBytes(Bytes{1, 2, 3})}});
    EXPECT_EQ(Send(ann, "cap", claim).errorCode, LobbyService::ERROR_INVALID_PARAMETERS) << "no tickets";

    store->AddInventory(101, "ticket_season_7", 1, START_MS);
    // The reply gives the id of the new creation, and the checks below read the pet from the store
    // by that id, so they see what was saved and not what the reply says.
    const int32_t petId = Ask(ann, "cap", claim).getInt("id");
    std::optional<CreationRow> pet = store->FindCreation(petId);
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->owner, 101);
    EXPECT_EQ(pet->group, LobbyContentGroup::PET);
    EXPECT_EQ(pet->name, "Whiskers");
    EXPECT_EQ(pet->fields.getInt("i"), PET_KIND) << "the kind is the prize's, not the client's";
    EXPECT_EQ(Held(101, "ticket_season_7"), 0);

    // One ticket covers prize 3, which costs 1, so the claim with an empty name isn't stopped by
    // its cost. It also gives the last check something to lose: the ticket must still be there
    // after both refusals.
    store->AddInventory(101, "ticket_season_7", 1, START_MS);
    EXPECT_EQ(Send(ann, "cap", Params({{"i", WireValue::Int(1)}, {"n", WireValue::Text("Sky")}})).errorCode,
              LobbyService::ERROR_INVALID_PARAMETERS)
        << "not a pet prize";
    // An unusable name has a different error from a wrong prize: the prize is accepted, and the
    // refusal comes from saving the pet.
    EXPECT_EQ(Send(ann, "cap", Params({{"i", WireValue::Int(3)}, {"n", WireValue::Text("")}})).errorCode,
              LobbyService::ERROR_CONTENT_SAVE_FAILED);
    EXPECT_EQ(Held(101, "ticket_season_7"), 1) << "a refused claim keeps the tickets";
}

// The wheel gives 1 free spin a day. The test uses it up, buys the one extra spin for 10 diamonds,
// fails to buy another, and spends the extra one.
TEST_F(LobbyEconomyTest, OneExtraSpinADayIsSoldForDiamondsAndSpinsOnTheNormalWheel) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    // "v" chooses the VIP wheel or the normal one. It is false here because the catalogue's single
    // slice belongs to the normal wheel.
    const WireObject spin = Params({{"i", WireValue::Int(7)}, {"v", WireValue::Bool(false)}});
    EXPECT_EQ(Ask(ann, "stw", spin).getInt("c"), LobbyWheelHandlers::CODE_SPUN);
    EXPECT_EQ(Ask(ann, "stw", spin).getInt("c"), LobbyWheelHandlers::CODE_NO_SPINS_LEFT);
    // "b" in the login data tells whether an extra spin can still be bought today. It is true
    // here, false after the purchase, and true again on the next day.
    EXPECT_TRUE(Ask(ann, "gud").getObject("wh").getBool("b"));

    // "h" says whether the spin is paid with diamonds. Without it the purchase is refused and
    // nothing is charged, as the balance after the next purchase shows: 10 diamonds less, not 20.
    const WireObject byAdvert = Params({{"i", WireValue::Int(7)}, {"h", WireValue::Bool(false)}});
    EXPECT_EQ(Ask(ann, "bes", byAdvert).getInt("c"), LobbyWheelHandlers::CODE_NOT_WITH_DIAMONDS);
    const WireObject withDiamonds = Params({{"i", WireValue::Int(7)}, {"h", WireValue::Bool(true)}});
    EXPECT_EQ(Ask(ann, "bes", withDiamonds).getInt("c"), LobbyWheelHandlers::CODE_BOUGHT);
    EXPECT_EQ(Hard(101), LobbyStore::STARTING_HARD - 10);
    const WireObject wheel = Ask(ann, "gud").getObject("wh");
    EXPECT_EQ(wheel.getInt("n"), 1);
    EXPECT_FALSE(wheel.getBool("b"));
    // The refused second purchase must not charge either, so the balance is still only 10 below
    // the start.
    EXPECT_EQ(Ask(ann, "bes", withDiamonds).getInt("c"), LobbyWheelHandlers::CODE_NOTHING_LEFT_TO_BUY);
    EXPECT_EQ(Hard(101), LobbyStore::STARTING_HARD - 10);
    EXPECT_EQ(Ask(ann, "stw", spin).getInt("c"), LobbyWheelHandlers::CODE_SPUN);

    *now += DAY_MS;
    EXPECT_TRUE(Ask(ann, "gud").getObject("wh").getBool("b")) << "a new day sells a new one";
}

// Counts the stardust along the way: 7 held, 3 spent on the confetti leaves 4, and the refused
// repeat keeps those 4. The coin recipe then takes 1 more.
TEST_F(LobbyEconomyTest, CraftingTurnsHeldMaterialsIntoTheRecipesReward) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const WireObject confetti = Params({{"u", WireValue::Int(1)}});
    EXPECT_EQ(Send(ann, "cit", confetti).errorCode, LobbyService::ERROR_INVALID_PARAMETERS) << "no materials";

    store->AddInventory(101, "material_stardust", 7, START_MS);
    const WireObject crafted = Ask(ann, "cit", confetti);
    // "rci" and "rca" are parallel lists, so the amount at an index belongs to the id at the same
    // index: 2 of social_confetti.
    ASSERT_EQ(crafted.getArray("rci").size(), 1u);
    EXPECT_EQ(crafted.getArray("rci")[0].asText(), "social_confetti");
    EXPECT_EQ(crafted.getArray("rca")[0].asInt(), 2);
    EXPECT_EQ(crafted.getText("mri"), "social_confetti");
    EXPECT_EQ(Held(101, "social_confetti"), 2);
    // The recipe's own id is stored as a holding, and that mark is what tells a later request that
    // the recipe was used.
    EXPECT_EQ(Held(101, "recipe_confetti"), 1) << "a recipe that is not repeatable shows as crafted";
    EXPECT_EQ(Held(101, "material_stardust"), 4);
    // Four stardust would pay for the 3 that the recipe needs, so this refusal comes from the
    // recipe having been crafted and not from missing materials.
    EXPECT_EQ(Send(ann, "cit", confetti).errorCode, LobbyService::ERROR_INVALID_PARAMETERS) << "crafted once";
    EXPECT_EQ(Held(101, "material_stardust"), 4);

    LobbyOutcome coins = Send(ann, "cit", Params({{"u", WireValue::Int(2)}}));
    ASSERT_TRUE(coins.reply);
    // For a currency reward "rca" is a plain number, where the item recipe above gave a list under
    // the same key. A reader of the reply has to know the kind of reward first.
    EXPECT_EQ(coins.reply->getInt("rca"), 500);
    EXPECT_EQ(Soft(101), LobbyStore::STARTING_SOFT + 500);
    ASSERT_EQ(coins.pushes.size(), 1u);
    EXPECT_EQ(Held(101, "recipe_coins"), 0) << "a repeatable recipe leaves no mark";

    // recipe_vip lists no ingredients, so the player's tier is the only thing that differs between
    // this refusal and the success below.
    EXPECT_EQ(Send(ann, "cit", Params({{"u", WireValue::Int(3)}})).errorCode, LobbyService::ERROR_INVALID_PARAMETERS)
        << "for VIP players only";
    // A copy of Ann's claims with another tier, for the same account. Nothing changes in the
    // store, so the tier that counts is the one in the claims sent with the request.
    AccessClaims vip = ann;
    vip.vipTier = "VIP";
    EXPECT_EQ(Ask(vip, "cit", Params({{"u", WireValue::Int(3)}})).getInt("rca"), 5);

    EXPECT_EQ(Send(ann, "cit", Params({{"u", WireValue::Int(4)}})).errorCode, LobbyService::ERROR_INVALID_PARAMETERS)
        << "level 3 is needed";
    // The third argument is the level, raised to the 3 that the recipe's "level:3" rule asks for.
    store->UpdateProgress(101, 1000, 3, 1);
    // The outcome is random in kind but fixed in this catalogue: of the two items in the table,
    // social_hidden is not purchasable, which leaves social_confetti as the only one to draw.
    EXPECT_EQ(Ask(ann, "cit", Params({{"u", WireValue::Int(4)}})).getText("mri"), "social_confetti")
        << "a random reward is a purchasable item of its kind";
}

// The row asks for at least 10 stars. Nine give nothing; three more make 12, of which 10 are taken
// for 1 stardust, so 2 remain. The remainder shows that a redemption takes the minimum and not the
// whole holding.
TEST_F(LobbyEconomyTest, CollectiblesRedeemIntoTheirMaterialOnlyWhenEnoughAreHeld) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const WireObject star = Params({{"u", WireValue::Int(9)}});
    store->AddInventory(101, "collectible_star", 9, START_MS);
    // This request has no reply to inspect, so whether it was refused can only be seen in the
    // holdings.
    Send(ann, "rcl", star);
    EXPECT_EQ(Held(101, "material_stardust"), 0);
    store->AddInventory(101, "collectible_star", 3, START_MS);
    const LobbyOutcome redeemed = Send(ann, "rcl", star);
    EXPECT_FALSE(redeemed.reply) << "no reply is awaited";
    EXPECT_EQ(Held(101, "material_stardust"), 1);
    EXPECT_EQ(Held(101, "collectible_star"), 2);
}

// The parameters sell 10 photos for 5 diamonds. The request carries no parameters of its own, so
// price and quantity both come from the catalogue.
TEST_F(LobbyEconomyTest, ExtraPhotosAreBoughtForTheGameParametersPrice) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const LobbyOutcome bought = Send(ann, "bep");
    ASSERT_TRUE(bought.reply);
    EXPECT_EQ(bought.reply->getInt("z"), 0);
    EXPECT_EQ(bought.reply->getArray("mi")[0].asObject().getInt("co"), 10);
    EXPECT_EQ(Held(101, "extra_photos"), 10);
    EXPECT_EQ(Hard(101), LobbyStore::STARTING_HARD - 5);
    // Leaves 4 diamonds, one short of the price, to test the refusal just below the limit. "z" is
    // then 2 instead of 0, and the 10 photos bought before stay as they are.
    store->UpdateBalances(101, 0, 4);
    EXPECT_EQ(Ask(ann, "bep").getInt("z"), 2);
    EXPECT_EQ(Held(101, "extra_photos"), 10);
}

TEST_F(LobbyEconomyTest, AnXpGiftRaisesTheReceiverAndWaitsItsTimeBeforeTheNext) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    SignedUp(202, "p-bob", "Bob");
    // Sets Ann's level to 3. With the multiplier 2 from the game parameters a gift is worth 2 * 3
    // = 6 experience, whatever the receiver's level.
    store->UpdateProgress(101, 900, 3, 2);
    const WireObject toBob = Params({{"pi", WireValue::Text("p-bob")}, {"ci", WireValue::Long(77)}});
    const LobbyOutcome sent = Send(ann, "sxpg", toBob);
    ASSERT_TRUE(sent.reply);
    EXPECT_EQ(sent.reply->getInt("r"), 1);
    EXPECT_EQ(sent.reply->getInt("x"), 6) << "the factor times the giver's level";
    EXPECT_EQ(store->FindAccount(202)->xp, 6);
    ASSERT_EQ(sent.pushes.size(), 1u);
    EXPECT_EQ(sent.pushes[0].actorId, 202) << "the receiver hears its new experience";
    // The giver's login data holds the time of the last gift, from which the next wait is counted.
    EXPECT_EQ(Ask(ann, "gud").getLong("xpt"), START_MS);

    *now += 59 * 60'000;
    // At 59 of the 60 minutes the gift is refused, and "t" still gives the time of the first gift:
    // a refused try does not start the wait again. One minute later exactly 60 have passed, and
    // that is already enough.
    const WireObject early = Ask(ann, "sxpg", toBob);
    EXPECT_EQ(early.getInt("r"), 0);
    EXPECT_EQ(early.getLong("t"), START_MS);
    EXPECT_EQ(store->FindAccount(202)->xp, 6);
    *now += 60'000;
    EXPECT_EQ(Ask(ann, "sxpg", toBob).getInt("r"), 1);

    *now += DAY_MS;
    // A day has gone by since the last gift, so the wait can't be the reason for these two
    // refusals: the first receiver does not exist, and the second is the giver.
    EXPECT_EQ(Ask(ann, "sxpg", Params({{"pi", WireValue::Text("p-nobody")}})).getInt("r"), 0);
    EXPECT_EQ(Ask(ann, "sxpg", Params({{"pi", WireValue::Text("p-ann")}})).getInt("r"), 0) << "not to oneself";
}

TEST_F(LobbyEconomyTest, AdvertsPayUpToTheirDailyLimitAndTheLoginDataCountsThem) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const WireObject coins = Params({{"p", WireValue::Text("lobby_currency_video")}});
    // The limit is 2, so "l" runs 1, 2, 2. The third advert still gets an ordinary reply with the
    // count unchanged, not an error; only the payment is left out.
    for (int32_t use = 1; use <= 3; ++use) {
        const WireObject reply = Ask(ann, "avar", coins);
        EXPECT_EQ(reply.getText("p"), "lobby_currency_video");
        EXPECT_EQ(reply.getInt("l"), std::min(use, 2));
    }
    EXPECT_EQ(Soft(101), LobbyStore::STARTING_SOFT + 2 * 50) << "the third advert pays nothing";
    EXPECT_EQ(store->FindAccount(101)->xp, 2 * 20) << "the experience that the advert offers is paid too";
    const WireObject uses = Ask(ann, "gud").getObject("vau");
    // "vapl" and "vaul" are parallel lists of placements and their uses. A placement not yet
    // watched today has no entry, so there is just one here.
    ASSERT_EQ(uses.getArray("vapl").size(), 1u);
    EXPECT_EQ(uses.getArray("vapl")[0].asText(), "lobby_currency_video");
    EXPECT_EQ(uses.getArray("vaul")[0].asInt(), 2);

    // The first spin uses the free one of the day. The second can then succeed only through the
    // spin that the advert in between pays.
    const WireObject spin = Params({{"i", WireValue::Int(7)}, {"v", WireValue::Bool(false)}});
    EXPECT_EQ(Ask(ann, "stw", spin).getInt("c"), LobbyWheelHandlers::CODE_SPUN);
    Ask(ann, "avar", Params({{"p", WireValue::Text("wheel_spin_video")}}));
    EXPECT_EQ(Ask(ann, "stw", spin).getInt("c"), LobbyWheelHandlers::CODE_SPUN) << "the advert gave a spin";

    // An unknown placement is an error, unlike a known one whose limit is reached.
    EXPECT_EQ(Send(ann, "avar", Params({{"p", WireValue::Text("no_such_placement")}})).errorCode,
              LobbyService::ERROR_INVALID_PARAMETERS);
    *now += DAY_MS;
    EXPECT_EQ(Ask(ann, "avar", coins).getInt("l"), 1) << "a new day starts the count again";
}

TEST_F(LobbyEconomyTest, AFreeGiftIsPaidOnceToThePlayersItIsFor) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const WireObject welcome = Params({{"u", WireValue::Int(1)}});
    // gift_welcome pays 250 coins, 50 experience and 3 items in one claim. There is no reply, so
    // the single push and the store are what the test can look at.
    const LobbyOutcome claimed = Send(ann, "cg", welcome);
    EXPECT_FALSE(claimed.reply) << "no reply is awaited";
    ASSERT_EQ(claimed.pushes.size(), 1u);
    EXPECT_EQ(Soft(101), LobbyStore::STARTING_SOFT + 250);
    EXPECT_EQ(store->FindAccount(101)->xp, 50);
    EXPECT_EQ(Held(101, "social_confetti"), 3) << "the content is named by its unique id";
    Send(ann, "cg", welcome);
    EXPECT_EQ(Soft(101), LobbyStore::STARTING_SOFT + 250) << "once";

    // Ann's claims carry no VIP tier, so the 10 diamonds of gift_vip must not arrive.
    Send(ann, "cg", Params({{"u", WireValue::Int(2)}}));
    EXPECT_EQ(Hard(101), LobbyStore::STARTING_HARD) << "for VIP players only";
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    // Level 6 is just above the gift's limit, which is LESS_EQUAL 5. Bob has claimed nothing
    // before, so his level is what rules him out.
    store->UpdateProgress(202, 5000, 6, 5);
    Send(bob, "cg", welcome);
    EXPECT_EQ(Soft(202), LobbyStore::STARTING_SOFT) << "for players up to level 5";

    // The reply is kept in a variable because the list below is bound by reference. It holds the
    // unique ids of claimed gifts: 1 alone, as the refused gift_vip must not be marked as claimed.
    const WireObject data = Ask(ann, "gud");
    const WireValue::Array& picked = data.getArray("cg");
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].asInt(), 1);
}

TEST_F(LobbyEconomyTest, NoCollectCanBeClaimedSinceNoneIsGranted) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    // The refusal is an ordinary reply with "r" false, not an error, and the empty inventory shows
    // that neither this request nor signing up grants an item.
    EXPECT_FALSE(Ask(ann, "ua", Params({{"m", WireValue::Int(3)}})).getBool("r"));
    EXPECT_TRUE(store->Inventory(101).empty());
}

// Ann's grant of a kitten, claimed with the name and colours that she chose.
TEST_F(LobbyEconomyTest, AGrantedVipPetIsCreatedOnceUnderANameThatPassesTheRules) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(102, "p-bob", "Bob");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file, so SeedFrom below reads it complete; a named stream would have to be closed first.
    // The file names the player by display name, not by the "p-ann" id.
    std::ofstream(dataDir / VipGrantsTable::GRANTS_FILE) << R"({"Ann": [{"ct": "Pets", "ci": "pet_kitten"}]})";
    std::string error;
    // The grants go into the same database that the requests read, so seeding has to come before
    // the first claim.
    ASSERT_TRUE(VipGrantsTable(store->database()).SeedFrom(dataDir, error)) << error;
    // Sends a claim with fixed colours, so that the claims below differ only in player, kind and
    // name.
    const auto claim = [this](const AccessClaims& who, int32_t kind, const char* name) {
        return Ask(who, "cavp",
                   Params({{"i", WireValue::Int(kind)},
                           {"n", WireValue::Text(name)},
                           {"c", WireValue::FromBytes(Bytes{1, 2, 3})}}));
    };
    // The three refusals come before the valid claim on purpose: the grant has to survive all of
    // them for that claim to succeed.
    EXPECT_FALSE(claim(bob, PET_KIND, "Tom").getBool("r")) << "granted to Ann alone";
    EXPECT_FALSE(claim(ann, PET_KIND + 1, "Tom").getBool("r")) << "no such kind";
    EXPECT_FALSE(claim(ann, PET_KIND, "").getBool("r")) << "a pet needs a name";
    EXPECT_EQ(Ask(ann, "gud").getArray("uvr").size(), 1u) << "a refused name leaves the grant to claim";

    const WireObject claimed = claim(ann, PET_KIND, "Tom");
    ASSERT_TRUE(claimed.getBool("r"));
    std::optional<CreationRow> pet = store->FindCreation(claimed.getInt("id"));
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->owner, 101);
    EXPECT_EQ(pet->group, LobbyContentGroup::PET);
    EXPECT_EQ(pet->name, "Tom");
    EXPECT_EQ(pet->fields.getInt("i"), PET_KIND);
    EXPECT_EQ(pet->fields.getBytes("c"), (Bytes{1, 2, 3})) << "the colours that she chose";
    // Ann has made three claims by now, two of them refused, and only one pet is listed, so a
    // refused claim leaves no pet behind.
    EXPECT_EQ(Ask(ann, "gmp", Params({{"s", WireValue::Int(0)}, {"p", WireValue::Int(10)}})).getArray("d").size(), 1u);
    EXPECT_FALSE(claim(ann, PET_KIND, "Tom").getBool("r")) << "a grant is claimed once";
    EXPECT_TRUE(Ask(ann, "gud").getArray("uvr").empty());
}

// The grants of the data folder's file: Ann's flamer, and a laser that she will already hold.
TEST_F(LobbyEconomyTest, AGrantedVipItemIsClaimedOnceAndOneHeldAlreadyGivesItsDiamonds) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(102, "p-bob", "Bob");
    // As a temporary the stream is closed at the end of the statement, before the file is read.
    // The order of the two entries matters, since the test expects the flamer first in the offered
    // list.
    std::ofstream(dataDir / VipGrantsTable::GRANTS_FILE)
        << R"({"Ann": [{"ct": "Weapon", "ci": "weapon_flamer"}, {"ct": "Weapon", "ci": "weapon_laser"}]})";
    std::string error;
    ASSERT_TRUE(VipGrantsTable(store->database()).SeedFrom(dataDir, error)) << error;
    // Puts the laser into the inventory by hand, so that its grant meets an item already held. The
    // grant is still offered: the list below has both entries.
    store->AddInventory(101, "weapon_laser", 1, START_MS);
    // Copied by value, since the reply it is taken from is a temporary that ends with this
    // statement.
    const WireValue::Array offered = Ask(ann, "gud").getArray("uvr");
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].asObject().getText("ct"), "Weapon");
    EXPECT_EQ(offered[0].asObject().getText("ci"), "weapon_flamer");

    const auto claim = [this](const AccessClaims& who, const char* item) {
        return Ask(who, "cavi", Params({{"ls", WireValue::Text(item)}, {"cs", WireValue::Int(WEAPONS_SPACE)}}));
    };
    // Bob asks for an item that was granted, but not to him; Ann asks for one that no grant names.
    // Both get an ordinary reply with "r" false, and Ann's flamer is still there to claim.
    EXPECT_FALSE(claim(bob, "weapon_flamer").getBool("r")) << "granted to Ann alone";
    EXPECT_FALSE(claim(ann, "weapon_secret").getBool("r")) << "never granted";
    const WireObject flamer = claim(ann, "weapon_flamer");
    ASSERT_TRUE(flamer.getBool("r"));
    EXPECT_EQ(flamer.getArray("mi")[0].asObject().getText("id"), "weapon_flamer");
    EXPECT_EQ(store->InventoryAmount(101, "weapon_flamer"), 1);
    EXPECT_FALSE(claim(ann, "weapon_flamer").getBool("r")) << "a grant is claimed once";

    // Taken just before the claim, so the comparison measures this claim alone.
    const int32_t hardBefore = Hard(101);
    // The claim succeeds, but the reply names "hard" in place of the weapon: the balance rises by
    // 25 diamonds and the holding stays at 1 instead of becoming 2.
    const WireObject laser = claim(ann, "weapon_laser");
    ASSERT_TRUE(laser.getBool("r"));
    EXPECT_EQ(laser.getArray("mi")[0].asObject().getText("id"), "hard");
    EXPECT_EQ(Hard(101), hardBefore + OWNED_ITEM_DIAMONDS);
    EXPECT_EQ(store->InventoryAmount(101, "weapon_laser"), 1);

    // The claims hold across a restart, which reads the file again.
    Reopen();
    // The table is built anew from the store as it is after reopening. The file still lists both
    // grants, so the empty list shows that seeding again does not bring back claimed ones,
    // including the one paid out in diamonds.
    ASSERT_TRUE(VipGrantsTable(store->database()).SeedFrom(dataDir, error)) << error;
    EXPECT_TRUE(Ask(ann, "gud").getArray("uvr").empty());
}

}  // namespace
}  // namespace tl::backend::test
