/*
 * Runs the economy's requests and pushes against a scripted lobby. A test sends through a service
 * or straight through the persistent connection, looks at the sent message with SentOf, then feeds
 * in a reply that completes the pending request. What came of it is read from the player's models,
 * from the announced game actions and from the log that the recording callbacks write. The models,
 * catalogues and actions are reached through statics and outlive a single test, so observers are
 * taken off again and loaded catalogues are emptied. A send has to come before its reply, while
 * pushes are fed in with no send at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LobbyRequestsFixture.h"
#include "base/ByteArray.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/WheelPrizesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/WheelSeasonsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/online/services/BuyType.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/UserPermissionsService.h"
#include "client/online/services/UserService.h"
#include "client/online/services/WheelOfFortuneService.h"
#include "client/utils/Utils.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

using test::LobbyRequestsFixture;

// Has to stay the same id as in the BuyCost strings of SetUp, since a prize claim looks up in the
// inventory what its prize costs by that id.
constexpr const char* TICKETS = "ticket_season_7";

// One entry of a reply's "mi" array: "id" names the item and "co" how many were granted. The
// inventory listing of "mgui" uses other keys, so this helper does not fit there.
WireValue Granted(const std::string& id, int32_t amount) {
    WireObject entry;
    entry.putText("id", id);
    entry.putInt("co", amount);
    return WireValue::FromObject(std::move(entry));
}

/// Loads a catalogue afresh, whatever an earlier test left in it.
template <class Catalogue>
void LoadCatalogue(const Ref<Catalogue>& catalogue, const Value& items) {
    catalogue->MarkToRefresh();
    catalogue->LoadFromObject(items, std::nullopt);
}

/// The scripted lobby with the catalogues that the economy's replies look things up in.
struct EconomyRequestsTest : LobbyRequestsFixture {
    // The log that Record and RecordError share, in the order the callbacks ran. GoogleTest builds
    // a new fixture for each test, so it starts out empty.
    std::vector<std::string> events;

    // The base set-up runs first, then two prizes are loaded. Claims name a prize by its UniqueId,
    // and BuyCost holds an item id and an amount: prize 1 costs 5 tickets and prize 2 costs 3. The
    // differing prices let a test tell whose cost was spent.
    void SetUp() override {
        LobbyRequestsFixture::SetUp();
        LoadCatalogue(
            CatalogsModel::pWheelPrizesCatalog,
            Value::MakeMap(
                {{"prize_sky",
                  Value::MakeMap({{"Id", "prize_sky"}, {"UniqueId", 1}, {"BuyCost", "ticket_season_7:5"}})},
                 {"prize_pet",
                  Value::MakeMap({{"Id", "prize_pet"}, {"UniqueId", 2}, {"BuyCost", "ticket_season_7:3"}})}}));
    }

    // The catalogues and the categorisation model are statics, so what a test put there would
    // still be found by the next one. The season and reward catalogues are not emptied here; the
    // spin test that loads them does that itself.
    void TearDown() override {
        LoadCatalogue(CatalogsModel::pWheelPrizesCatalog, Value::MakeMap());
        LoadCatalogue(CatalogsModel::pVipProductsCatalog, Value::MakeMap());
        GameModels::pTovrinCategorisation = nullptr;
    }

    const Ref<InventoryModel>& inventory() { return GameModels::pUser->Inventory; }

    // Logs a success as "name:value", for example "sky:2", and a null value as "name:none", so
    // that an answer without a value is not mistaken for 0. The callback holds the fixture by
    // pointer and must not run after the test has ended.
    ExchangeCallback Record(const std::string& name) {
        return ExchangeCallback([this, name](const Value& value) {
            events.push_back(name + ":" + (value.isNull() ? std::string("none") : std::to_string(value.asInt())));
        });
    }

    // Logs a failure as "name!code", for example "second!19" for server error 19. A null error
    // means that the server answered but said no, and is logged as "name!refused".
    ExchangeErrorCallback RecordError(const std::string& name) {
        return ExchangeErrorCallback([this, name](const Ref<ServerError>& error) {
            events.push_back(name + "!" + (error ? std::to_string(error->value) : std::string("refused")));
        });
    }

    // Builds a flat reply from key and value pairs. The keys are spelt as they travel, so a typo
    // here shows up as a missing key in the code under test.
    void ReplyWith(const std::string& command, std::initializer_list<std::pair<std::string, WireValue>> keys) {
        WireObject reply;
        for (const auto& [key, value] : keys) {
            reply.put(key, value);
        }
        Reply(command, reply);
    }
};

// Every buyable kind names its buy type, and the action announced after its buy.
TEST_F(EconomyRequestsTest, EachBuyableKindNamesItsBuyTypeAndItsBuyAction) {
    // A null action stands for a kind that has no announcement of its own; buying it announces the
    // general content action alone.
    struct Case {
        Ref<BaseCatalogItemValueObject> item;
        int32_t value;
        Ref<GameAction> action;
    };
    // The numbers are wire values: the buy request carries them under "oa", as the next test
    // checks for a bundle (24) and a crafting material (28). A new buyable kind needs a row here.
    const Case table[] = {
        {New<BaseBlockCatalogItemValueObject>(), 1, GameAction::BUY_BLOCK},
        {New<WorldItemCatalogItemValueObject>(), 11, GameAction::BUY_WORLD_SPECIAL},
        {New<WorldLandscapeCatalogItemValueObject>(), 12, GameAction::BUY_LANDSCAPE},
        {New<WorldSkydomeCatalogItemValueObject>(), 13, GameAction::BUY_SKYDOME},
        {New<VehicleWeaponCatalogItemValueObject>(), 20, GameAction::BUY_WEAPON},
        {New<VehicleBodyCatalogItemValueObject>(), 21, GameAction::BUY_CHASSIS},
        {New<WeaponSkinCatalogItemValueObject>(), 22, GameAction::BUY_WEAPON_SKIN},
        {New<BodySkinCatalogItemValueObject>(), 23, GameAction::BUY_CHASSIS_SKIN},
        {New<BundleCatalogItemValueObject>(), 24, GameAction::BUY_BUNDLE},
        {New<ZozozaVadmCatalogItemValueObject>(), 25, GameAction::BUY_SOCIAL_ITEM},
        {New<CollectibleCatalogItemValueObject>(), 26, nullptr},
        {New<CraftingRecipeCatalogItemValueObject>(), 27, GameAction::CRAFTED_ITEM},
        {New<CraftingMaterialCatalogItemValueObject>(), 28, nullptr},
        {New<PetsCatalogItemValueObject>(), 30, GameAction::CREATE_PET},
        {New<FakeExtraPhotosCatalogItemValueObject>(), 31, nullptr},
        {New<MiningUpgradesCatalogItemValueObject>(), 32, GameAction::BUY_TEMPORARY_ITEM},
        {New<PetAccessoriesCatalogItemValueObject>(), 33, GameAction::BUY_PET_ACCESSORY},
        {New<WheelPrizeCatalogItemValueObject>(), 34, nullptr},
        {New<FakeWheelTicketCatalogItemValueObject>(TICKETS), 35, nullptr},
        {New<WorldMusicCatalogItemValueObject>(), 37, nullptr},
    };
    for (const Case& c : table) {
        // The type is a plain pointer that is null for a kind that cannot be bought, so the
        // assertion has to stop the test before the value is read.
        const BuyType* type = c.item->GetBuyType();
        ASSERT_TRUE(type) << c.value;
        EXPECT_EQ(type->value, c.value);
        EXPECT_EQ(c.item->GetBuyAction(), c.action) << c.value;
    }
    // The base kind has no buy type, which is why each concrete kind above has to supply its own.
    EXPECT_FALSE(New<BaseCatalogItemValueObject>()->GetBuyType());
}

// A buy announces the kind's own action before the general one, only when it was bought; the reply's entries alone
// reach the inventory.
TEST_F(EconomyRequestsTest, ABoughtItemIsAnnouncedByItsKindThenAsGameContentAndARefusalAnnouncesNothing) {
    // Keeps the order of the announcements, not just their number. The weapon branch is there so
    // that the refused weapon buy below would be seen if it were announced.
    std::vector<std::string> announced;
    const GameAction::Observer observer([&announced](const Ref<GameAction>& action, const Value&) {
        if (action == GameAction::BUY_BUNDLE) {
            announced.push_back("bundle");
        } else if (action == GameAction::BUY_GAME_CONTENT) {
            announced.push_back("content");
        } else if (action == GameAction::BUY_WEAPON) {
            announced.push_back("weapon");
        }
    });
    // ANY_ACTION passes on every action with the action itself as first argument, so one observer
    // can compare the order of different kinds.
    GameAction::ANY_ACTION->add(observer);
    auto bundle = New<BundleCatalogItemValueObject>();
    bundle->Id = "bundle_a";
    auto material = New<CraftingMaterialCatalogItemValueObject>();
    material->Id = "material_a";
    auto weapon = New<VehicleWeaponCatalogItemValueObject>();
    weapon->Id = "weapon_a";
    std::vector<int32_t> codes;
    // Gets the reply's "z" code for bought and refused items alike; the three buys below leave 0,
    // 0 and 3.
    const Callback<void(int32_t)> keep([&codes](int32_t code) { codes.push_back(code); });

    userService->BuyItem(bundle, keep);
    EXPECT_EQ(SentOf("ah").at(0).getInt("oa"), 24);
    ReplyWith("ah", {{"z", WireValue::Int(0)}});
    EXPECT_EQ(announced, (std::vector<std::string>{"bundle", "content"}));
    // The buy succeeded and was announced, yet nothing was added, because the amounts come from
    // the reply's "mi" entries and not from the item that was asked for.
    EXPECT_EQ(inventory()->GetAmount("bundle_a"), 0) << "no entries in the reply";

    announced.clear();
    userService->BuyItem(material, keep);
    // Index 0 is this second buy although a bundle was sent before it, so SentOf no longer lists a
    // request that has been dealt with.
    EXPECT_EQ(SentOf("ah").at(0).getInt("oa"), 28);
    ReplyWith("ah", {{"z", WireValue::Int(0)}});
    EXPECT_EQ(announced, (std::vector<std::string>{"content"}));

    announced.clear();
    userService->BuyItem(weapon, keep);
    // The refusal carries a granted weapon on purpose: the code 3 must win over the entries, or
    // the weapon would land in the inventory.
    ReplyWith("ah", {{"z", WireValue::Int(3)}, {"mi", WireValue::FromArray({Granted("weapon_a", 1)})}});
    EXPECT_TRUE(announced.empty()) << "a refusal announces nothing";
    EXPECT_EQ(inventory()->GetAmount("weapon_a"), 0);
    EXPECT_EQ(codes, (std::vector<int32_t>{0, 0, 3}));
    // The observer writes to a local vector, so leaving it registered would have later actions
    // write to memory that is gone.
    GameAction::ANY_ACTION->remove(observer);
}

TEST_F(EconomyRequestsTest, TwoPrizeClaimsInFlightEachSpendTheirOwnPrizesTickets) {
    // Nine tickets cover both prices, 5 and 3, so the amount left over shows which price was
    // taken.
    inventory()->AddItem(TICKETS, 9);
    auto wheel = New<WheelOfFortuneService>();
    wheel->ClaimItem(1, Record("sky"));
    // Sent while the first claim is still unanswered. Both use the same command, and the replies
    // carry no prize id, so they are matched to the claims in the order of sending.
    wheel->ClaimItem(2, Record("pet"));
    const std::vector<WireObject> sent = SentOf("cai");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].getInt("id"), 1);

    // Refuses the first claim, the one for prize 1, before the second is granted.
    ReplyWith("cai", {{"z", WireValue::Int(2)}});
    ReplyWith("cai", {{"z", WireValue::Int(0)}, {"mi", WireValue::FromArray({Granted("skydome_candy", 1)})}});
    EXPECT_EQ(events, (std::vector<std::string>{"sky:2", "pet:0"}));
    // The reply says nothing of tickets; the client takes them off by the prize's own BuyCost. 9 -
    // 3 = 6, whereas the price of the first claim would have left 4.
    EXPECT_EQ(inventory()->GetAmount(TICKETS), 6) << "the second claim spends its own 3, the refusal nothing";
    EXPECT_EQ(inventory()->GetAmount("skydome_candy"), 1);
}

TEST_F(EconomyRequestsTest, APetPrizeReachesThePetsModelBeforeItsTicketsAreSpent) {
    inventory()->AddItem(TICKETS, 3);
    Ref<UserPetValueObject> announced;
    // Stays at -1 if the action is never announced, which no ticket count can be mistaken for.
    int32_t ticketsAtAnnouncement = -1;
    GameAction::Observer onPet([&](const Ref<GameAction>&, const Value& pet) {
        announced = pet.asObjectOf<UserPetValueObject>();
        ticketsAtAnnouncement = inventory()->GetAmount(TICKETS);
    });
    GameAction::CREATE_PET->Register(onPet);
    Ref<UserPetValueObject> received;
    // Claims prize 2 as a pet of kind 41. The 41 is not sent but is kept with the request, so that
    // the reply can be turned into a full pet with CatalogUniqueId 41.
    New<WheelOfFortuneService>()->ClaimPet(
        2, 41, {0xFF0000}, "Whiskers",
        ExchangeCallback([&received](const Value& pet) { received = pet.asObjectOf<UserPetValueObject>(); }), nullptr);
    const std::vector<WireObject> sent = SentOf("cap");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getInt("i"), 2);
    EXPECT_EQ(sent[0].getText("n"), "Whiskers");
    EXPECT_TRUE(sent[0].containsKey("c"));
    EXPECT_EQ(sent[0].size(), 3u) << "the pet's kind is not sent";

    // The reply brings nothing but the new pet's id; the name, kind, version and owner are filled
    // in on the client.
    ReplyWith("cap", {{"id", WireValue::Int(5012)}});
    GameAction::CREATE_PET->Unregister(onPet);
    ASSERT_TRUE(received);
    EXPECT_EQ(received, announced);
    EXPECT_EQ(received->ContentId, 5012);
    EXPECT_EQ(received->CatalogUniqueId, 41);
    EXPECT_EQ(received->ContentVersion, 1);
    EXPECT_EQ(received->OwnerId, GameModels::pUser->ActorId);
    // Observers of the new pet still see all three tickets, and the cost is taken after them.
    // Swapping the two steps would make this 0 while the final count below stayed right.
    EXPECT_EQ(ticketsAtAnnouncement, 3);
    EXPECT_EQ(inventory()->GetAmount(TICKETS), 0);
}

TEST_F(EconomyRequestsTest, AVipPetClaimMakesAPetOnlyWhenTheServerDid) {
    int32_t created = 0;
    GameAction::Observer onPet([&created](const Ref<GameAction>&, const Value&) { ++created; });
    GameAction::CREATE_PET->Register(onPet);
    auto kind = New<PetsCatalogItemValueObject>();
    kind->UniqueId = 4;
    std::vector<Value> answers;
    auto record = Callback<void(const Value&)>([&answers](const Value& value) { answers.push_back(value); });
    // Two claims of the same kind are in flight, told apart by name and colours, so that a mix-up
    // of their replies would show in the pet's name.
    userService->ClaimVipPurchasedPet(kind, "Tom", {}, record, nullptr);
    userService->ClaimVipPurchasedPet(kind, "Jerry", {0x00FF00}, record, nullptr);
    const std::vector<WireObject> sent = SentOf("cavp");
    ASSERT_EQ(sent.size(), 2u);
    ByteArray colours(sent[0].getBytes("c"));
    // Decoding gives an optional. Where it fails, the fallback list with one element has size 1,
    // so a failed decode cannot pass for a properly sent empty list of size 0.
    EXPECT_EQ(Utils::ColorFromBytearray(&colours).value_or(std::vector<uint32_t>{1}).size(), 0u)
        << "an empty list travels as the count 0";

    // With "r" false there is no pet: the first claim's callback still runs, with a null value,
    // and CREATE_PET is not announced. The count of 1 at the end belongs to the second reply.
    ReplyWith("cavp", {{"r", WireValue::Bool(false)}});
    ReplyWith("cavp", {{"r", WireValue::Bool(true)}, {"id", WireValue::Int(5012)}});
    GameAction::CREATE_PET->Unregister(onPet);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].isNull());
    Ref<UserPetValueObject> pet = answers[1].asObjectOf<UserPetValueObject>();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->ContentName, "Jerry") << "each reply completes its own send";
    EXPECT_EQ(pet->ContentId, 5012);
    EXPECT_EQ(created, 1);
}

TEST_F(EconomyRequestsTest, ACraftReplacesTheIngredientsWithItsRewardsAndAFailureTouchesNothing) {
    auto recipe = New<CraftingRecipeCatalogItemValueObject>();
    // Needs two pearls a time and is not repeatable. Its Id matters too, since that is what is put
    // in the inventory to mark it as crafted.
    recipe->LoadFromObject(Value::MakeMap({{"Id", "recipe_mix"},
                                           {"UniqueId", 6},
                                           {"RewardType", "Random"},
                                           {"Repeatable", false},
                                           {"Ingredient_01_Type", "material_pearl"},
                                           {"Ingredient_01_Amount", 2}}));
    inventory()->AddItem("material_pearl", 5);
    bool crafted = false;
    userService->CraftItem(recipe, Callback<void()>([&crafted] { crafted = true; }), nullptr);
    // A second craft goes out before the first is answered. Ingredients are taken when a success
    // arrives and not on sending; otherwise the pearls would already be down to 5 - 4 = 1 at the
    // check after the first reply.
    userService->CraftItem(recipe, nullptr, RecordError("second"));
    ASSERT_EQ(SentOf("cit").size(), 2u);

    // "rci" and "rca" run side by side: the id at one place goes with the amount at the same
    // place, here 2 dust and 1 seed. One success takes 5 - 2 = 3 pearls.
    ReplyWith("cit",
              {{"rci", WireValue::FromArray({WireValue::Text("material_dust"), WireValue::Text("material_seed")})},
               {"rca", WireValue::FromArray({WireValue::Int(2), WireValue::Int(1)})}});
    EXPECT_TRUE(crafted);
    EXPECT_EQ(inventory()->GetAmount("material_pearl"), 3);
    EXPECT_EQ(inventory()->GetAmount("material_dust"), 2);
    EXPECT_EQ(inventory()->GetAmount("material_seed"), 1);
    EXPECT_EQ(inventory()->GetAmount("recipe_mix"), 1) << "a recipe that is not repeatable shows as crafted";

    // Answers the second craft, which is the one still pending. The pearls stay at 3, as a failed
    // craft has nothing to give back.
    ReplyError("cit", 19);
    EXPECT_EQ(events, (std::vector<std::string>{"second!19"}));
    EXPECT_EQ(inventory()->GetAmount("material_pearl"), 3);

    // Starts from what the first craft left: 3 - 1 = 2 pearls and 2 + 1 = 3 dust.
    auto repeatable = New<CraftingRecipeCatalogItemValueObject>();
    repeatable->LoadFromObject(Value::MakeMap({{"Id", "recipe_again"},
                                               {"UniqueId", 7},
                                               {"RewardType", "Content"},
                                               {"Repeatable", true},
                                               {"Ingredient_01_Type", "material_pearl"},
                                               {"Ingredient_01_Amount", 1}}));
    userService->CraftItem(repeatable, nullptr, nullptr);
    ReplyWith("cit", {{"rci", WireValue::FromArray({WireValue::Text("material_dust")})},
                      {"rca", WireValue::FromArray({WireValue::Int(1)})}});
    EXPECT_EQ(inventory()->GetAmount("material_pearl"), 2);
    EXPECT_EQ(inventory()->GetAmount("material_dust"), 3);
    EXPECT_EQ(inventory()->GetAmount("recipe_again"), 0) << "a repeatable recipe is never shown as crafted";
}

TEST_F(EconomyRequestsTest, ARefusedAcquisitionReachesTheErrorCallbackAlone) {
    auto collect = New<CollectValueObject>();
    collect->CollectType = 3;
    const auto send = [&](const std::string& name) {
        // Sent straight through the connection, with the request's arguments as one list. The
        // command takes the collect's CollectType from it and sends it as "m".
        persistentConnection()->SendExchange(SFSCommand::ACQUIRE_COLLECTS, Record(name), RecordError(name),
                                             Value::MakeList({Value(collect)}));
    };
    send("refused");
    EXPECT_EQ(SentOf("ua").at(0).getInt("m"), 3);
    // An answer did arrive, but it says no. That goes to the error callback with a null error,
    // hence "refused!refused", and the success callback stays silent.
    ReplyWith("ua", {{"r", WireValue::Bool(false)}});
    send("acquired");
    ReplyWith("ua", {{"r", WireValue::Bool(true)}});
    EXPECT_EQ(events, (std::vector<std::string>{"refused!refused", "acquired:none"}));
}

TEST_F(EconomyRequestsTest, AdvertRewardsOfTwoPlacementsEachTakeTheirOwnReply) {
    const auto send = [&](const std::string& placement) {
        persistentConnection()->SendExchange(SFSCommand::ACQUIRE_VIDEO_AD_REWARDS, Record(placement), nullptr,
                                             Value::MakeList({Value(placement)}));
    };
    send("lobby_currency_video");
    send("wheel_spin_video");
    // Answers the later send first. These replies are matched by the placement in "p" and not by
    // order, so the lobby advert must still be waiting after this one.
    ReplyWith("avar", {{"p", WireValue::Text("wheel_spin_video")}, {"l", WireValue::Int(1)}});
    EXPECT_EQ(events, (std::vector<std::string>{"wheel_spin_video:none"}));
    ReplyWith("avar", {{"p", WireValue::Text("lobby_currency_video")}, {"l", WireValue::Int(4)}});
    EXPECT_EQ(events.size(), 2u);
    // The count from "l" is held against the second argument: 4 is still below 5 but not below 4,
    // and for the wheel advert 1 is not below 1. A count equal to the limit closes the placement.
    EXPECT_TRUE(GameModels::pUser->VideoAds->IsPlacementAvailable("lobby_currency_video", 5));
    EXPECT_FALSE(GameModels::pUser->VideoAds->IsPlacementAvailable("lobby_currency_video", 4));
    EXPECT_FALSE(GameModels::pUser->VideoAds->IsPlacementAvailable("wheel_spin_video", 1));
}

TEST_F(EconomyRequestsTest, AnXpGiftTellsTheXpGivenOrWhenThePlayerGaveLast) {
    // A conversation of 0 means there is none, and its key is then left out of the message instead
    // of being sent as 0.
    const auto send = [&](double conversation) {
        persistentConnection()->SendExchange(SFSCommand::SEND_XP_GIFT, Record("gift"), nullptr,
                                             Value::MakeList({Value("p-bob"), Value(conversation)}));
    };
    send(0);
    const WireObject first = SentOf("sxpg").at(0);
    EXPECT_FALSE(first.containsKey("ci")) << "no conversation, no key";
    EXPECT_EQ(first.getText("pi"), "p-bob");
    // "r" 0 means no gift was given. "t" then tells when the last one was, which goes to the
    // model, and the callback gets -1 in place of an XP amount.
    ReplyWith("sxpg", {{"r", WireValue::Int(0)}, {"t", WireValue::Long(1'699'999'000'000)}});
    EXPECT_EQ(GameModels::pUser->XpGift->LastTimestamp, 1'699'999'000'000.0);

    send(77);
    EXPECT_EQ(SentOf("sxpg").at(0).getLong("ci"), 77);
    // "r" 1 means the gift was given: the callback gets the XP from "x", and "d" is kept as the
    // timestamp of the gift's message.
    ReplyWith("sxpg", {{"r", WireValue::Int(1)}, {"x", WireValue::Int(6)}, {"d", WireValue::Long(42)}});
    EXPECT_EQ(events, (std::vector<std::string>{"gift:-1", "gift:6"}));
    EXPECT_EQ(GameModels::pUser->XpGift->XpGiftMessageServerTimestamp, 42);
}

TEST_F(EconomyRequestsTest, TicketsAndTheExtraSpinCountInTheWheelModel) {
    const Ref<WheelModel>& wheel = GameModels::pUser->Wheel;
    // The price list is indexed by the tickets bought so far. With one purchase made, the next
    // ticket costs entry 1, which is 200 soft, and after that the list has run out.
    wheel->TicketPurchasingCost = {{"soft", 100}, {"soft", 200}};
    wheel->TicketPurchases = 1;
    std::vector<std::pair<std::string, double>> spent;
    auto onSpent = Callback<void(const std::string&, double)>(
        [&spent](const std::string& currency, double amount) { spent.emplace_back(currency, amount); });
    wheel->CurrencyChangedInWheel->add(onSpent);
    auto service = New<WheelOfFortuneService>();
    service->BuyExtraTicket(7, Record("ticket"));
    ReplyWith("bet", {{"c", WireValue::Int(0)}});
    service->BuyExtraTicket(7, Record("ticket"));
    // Two purchases now point past the end of the list of two. The ticket still counts, and the
    // change is announced with an empty currency and 0.
    ReplyWith("bet", {{"c", WireValue::Int(0)}});
    service->BuyExtraTicket(7, Record("ticket"));
    // Code 3 refuses the purchase, so no currency change is announced and the count stays at 3.
    ReplyWith("bet", {{"c", WireValue::Int(3)}});
    // Taken off before the extra spin, so the comparison below covers the three ticket purchases
    // alone, and the local list is not written to once the test is over.
    wheel->CurrencyChangedInWheel->remove(onSpent);
    EXPECT_EQ(spent, (std::vector<std::pair<std::string, double>>{{"soft", -200}, {"", 0}}))
        << "after the last price, no currency and nothing";
    EXPECT_EQ(wheel->TicketPurchases, 3) << "a refusal counts nothing";

    // Both values are set so that the change can be seen: a bought spin takes the spins from 0 to
    // 1 and closes the offer.
    wheel->CanBuyExtraSpin = true;
    wheel->NormalSpinsLeft = 0;
    service->BuyExtraSpin(7, true, Record("spin"));
    EXPECT_TRUE(SentOf("bes").at(0).getBool("h"));
    ReplyWith("bes", {{"c", WireValue::Int(0)}});
    EXPECT_EQ(wheel->NormalSpinsLeft, 1);
    EXPECT_FALSE(wheel->CanBuyExtraSpin);
}

// A spin adds the slice's reward of the wheel the reply names, in the season that runs now, when that reward is a
// catalogue item; a currency slice, a refused spin or a slice that the season lacks adds nothing.
TEST_F(EconomyRequestsTest, ASpinAddsTheRunningSeasonsSliceRewardOfTheRepliedWheelWhenItIsAnItem) {
    // In milliseconds since 1970. It falls in early June 2027, between the StartDate and EndDate
    // of the season below.
    constexpr double JUNE_2027 = 1'812'000'000'000;
    LoadCatalogue(CatalogsModel::pWheelSeasonsCatalog,
                  Value::MakeMap({{"season_7", Value::MakeMap({{"Id", "season_7"},
                                                               {"UniqueId", 7},
                                                               {"Purchasable", true},
                                                               {"StartDate", "2027-01-01 00:00:00"},
                                                               {"EndDate", "2027-12-31 00:00"}})}}));
    // Picks the running season from the catalogue, so it has to follow the load. The rest of the
    // test has no meaning unless season 7 is running, hence the assertion after it.
    WheelSeasonManager::GetInstance()->InitByTime(JUNE_2027);
    ASSERT_EQ(WheelSeasonManager::GetInstance()->GetSeasonUniqueId(), 7);
    // Gives each slice its own UniqueId from season, index and wheel: vip_3 becomes 7 * 100 + 3 +
    // 50 = 753, normal_3 is 703 and old_vip_3 is 653. The three with index 3 differ in amount as
    // well, so a wrong choice would show.
    auto slice = [](const std::string& id, int32_t season, bool vip, int32_t index, int32_t amount) {
        return std::make_pair(id, Value::MakeMap({{"Id", id},
                                                  {"UniqueId", season * 100 + index + (vip ? 50 : 0)},
                                                  {"WheelSeasonId", season},
                                                  {"VipWheel", vip},
                                                  {"SliceIndex", index},
                                                  {"Amount", amount}}));
    };
    LoadCatalogue(CatalogsModel::pWheelRewardsCatalog,
                  Value::MakeMap({slice("vip_3", 7, true, 3, 2), slice("normal_3", 7, false, 3, 5),
                                  slice("old_vip_3", 6, true, 3, 9), slice("vip_4", 7, true, 4, 100)}));
    auto itemOf = [](const std::string& id) {
        auto skin = New<WeaponSkinCatalogItemValueObject>();
        skin->Id = id;
        return skin;
    };
    // The reward items are attached by hand after the load, to the entries found by season, wheel
    // and slice index. Reloading the catalogue would call for setting them again.
    const Ref<WheelRewardsCatalogItemCollection>& rewards = CatalogsModel::pWheelRewardsCatalog;
    rewards->GetRewardsFromIndex(7, true, 3)->RewardItem = itemOf("skin_vip");
    rewards->GetRewardsFromIndex(7, false, 3)->RewardItem = itemOf("skin_normal");
    rewards->GetRewardsFromIndex(6, true, 3)->RewardItem = itemOf("skin_old");
    rewards->GetRewardsFromIndex(7, true, 4)->RewardItem = New<FakeWheelTicketCatalogItemValueObject>(TICKETS);

    auto service = New<WheelOfFortuneService>();
    // Asks for season 6 and for the opposite wheel of the one the reply names. Only the running
    // season together with the reply's "v" leads to the right slice: the requested season would
    // give skin_old, the requested wheel skin_normal.
    auto spin = [&](int32_t code, int32_t index, bool vip) {
        service->SpinWheel(6, !vip, Record("spin"));
        ReplyWith("stw", {{"c", WireValue::Int(code)}, {"r", WireValue::Int(index)}, {"v", WireValue::Bool(vip)}});
    };
    spin(0, 3, true);
    EXPECT_EQ(inventory()->GetAmount("skin_vip"), 2) << "the replied wheel of the running season";
    EXPECT_EQ(inventory()->GetAmount("skin_normal"), 0);
    EXPECT_EQ(inventory()->GetAmount("skin_old"), 0) << "not the season the spin named";
    // Slice 4 is worth 100 tickets, but its reward is one of the fake catalogue items, which the
    // inventory must not take in.
    spin(0, 4, true);
    EXPECT_EQ(inventory()->GetAmount(TICKETS), 0) << "a made-up item is no inventory entry";
    spin(2, 3, false);
    EXPECT_EQ(inventory()->GetAmount("skin_normal"), 0) << "a refused spin";
    // No slice 9 was loaded, so the lookup finds nothing. The spin must still call back, which
    // makes four events for four spins, the refused one included.
    spin(0, 9, false);
    EXPECT_EQ(events.size(), 4u) << "every spin answers, whatever it added";

    // TearDown leaves these two catalogues alone, so they are emptied here.
    LoadCatalogue(CatalogsModel::pWheelRewardsCatalog, Value::MakeMap());
    LoadCatalogue(CatalogsModel::pWheelSeasonsCatalog, Value::MakeMap());
    // The season manager is a singleton and would carry season 7 into later tests. It is set again
    // after the catalogue is emptied, so that there is no season left for it to pick.
    WheelSeasonManager::GetInstance()->InitByTime(0);
}

TEST_F(EconomyRequestsTest, ModeratorAnswersBecomeBoundsTextsAndTheOtherPlayersHoldings) {
    auto moderation = New<ModerationService>();
    std::optional<PrefabAreaConfig> cube;
    moderation->GetOffenderSubObject(12,
                                     Callback<void(const std::optional<PrefabAreaConfig>&)>(
                                         [&cube](const std::optional<PrefabAreaConfig>& bounds) { cube = bounds; }));
    EXPECT_EQ(SentOf("gmso").at(0).getInt("ci"), 12);
    // The two corners are inclusive, "lb" the lower and "ub" the upper one. The sides are 14 - 10
    // + 1 = 5, 7 - 0 + 1 = 8 and 5 - 4 + 1 = 2 long.
    ReplyWith("gmso", {{"lbx", WireValue::Int(10)},
                       {"lby", WireValue::Int(0)},
                       {"lbz", WireValue::Int(4)},
                       {"ubx", WireValue::Int(14)},
                       {"uby", WireValue::Int(7)},
                       {"ubz", WireValue::Int(5)}});
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->pX, 10);
    EXPECT_EQ(cube->pY, 0);
    EXPECT_EQ(cube->pZ, 4);
    // The area is a cube from the lower corner, so its size is the longest side, 8, which is the
    // vertical one here.
    EXPECT_EQ(cube->pSize, 8);
    EXPECT_EQ(cube->pFloor, -1);

    std::optional<std::vector<std::string>> texts;
    moderation->GetModerationExtraInformation(12, 3,
                                              Callback<void(const std::vector<std::string>&)>(
                                                  [&texts](const std::vector<std::string>& got) { texts = got; }));
    // A reply without the texts is an answer with no texts. The optional tells an empty list that
    // was delivered from a callback that never ran.
    Reply("gmei", WireObject());
    ASSERT_TRUE(texts);
    EXPECT_TRUE(texts->empty());

    inventory()->AddItem("weapon_own", 1);
    bool loaded = false;
    moderation->LoadUsersInventory(55, Callback<void()>([&loaded] { loaded = true; }), nullptr);
    // The user is noted on sending, before any reply has come in.
    EXPECT_EQ(moderation->pLastUserLoadedInventory, 55);
    WireObject entry;
    // Entries of this listing use "euid" and "c" where grants use "id" and "co".
    entry.putText("euid", "weapon_other");
    entry.putInt("c", 2);
    WireObject holdings;
    holdings.putArray("i", {WireValue::FromObject(entry)});
    Reply("mgui", holdings);
    EXPECT_TRUE(loaded);
    // The other player's items go into the same inventory object that holds the player's own.
    EXPECT_EQ(inventory()->GetAmount("weapon_other"), 2);
    EXPECT_EQ(inventory()->GetAmount("weapon_own"), 1) << "added on top, not replaced";
}

TEST_F(EconomyRequestsTest, ABehaviourPushForThePlayerReplacesTheSanctionAndALockEndsTheConnections) {
    // The push writes to this model, so it has to be in place before the first one arrives.
    // TearDown takes it away again.
    GameModels::pTovrinCategorisation = New<TovrinCategorisationModel>();
    const Ref<TovrinCategorisationModel>& status = GameModels::pTovrinCategorisation;
    const std::string lock = R"({"Sanction":"LockForMinutes","MinutesRemaining":30})";
    WireObject other;
    // One above the player's own id, so the lock in this push is meant for somebody else and must
    // change nothing.
    other.putInt("ACTOR_ID", GameModels::pUser->ActorId + 1);
    other.putText("CATEGORISATION", lock);
    Reply("mubs", other);
    EXPECT_FALSE(status->HasData()) << "another player's status";

    WireObject cleared;
    cleared.putInt("ACTOR_ID", GameModels::pUser->ActorId);
    // An empty text for the player stands for no sanction: the model stays without data and the
    // lobby stays connected.
    cleared.putText("CATEGORISATION", "");
    Reply("mubs", cleared);
    EXPECT_FALSE(status->HasData());
    EXPECT_TRUE(lobby->IsConnectedToServer());

    // Copies the player's id and overwrites the text. The lock comes last because it ends the
    // connection that the check just before it still needs.
    WireObject locked = cleared;
    locked.putText("CATEGORISATION", lock);
    Reply("mubs", locked);
    EXPECT_TRUE(status->IsLocked());
    EXPECT_FALSE(status->HasPendingPrompt()) << "the warning was shown";
    EXPECT_FALSE(lobby->IsConnectedToServer());
}

TEST_F(EconomyRequestsTest, AGrantedPackageRefillsTheWheelAndAContentPackOnlyOffersItsItems) {
    LoadCatalogue(
        CatalogsModel::pVipProductsCatalog,
        Value::MakeMap(
            {{"package", Value::MakeMap({{"Id", "package"}, {"ContentId", "vip.package"}, {"Category", "package"}})},
             {"week", Value::MakeMap({{"Id", "week"},
                                      {"ContentId", "vip.week"},
                                      {"Category", "regular_vip"},
                                      {"Tier", "VIP"},
                                      {"DurationDays", 7}})},
             {"pack", Value::MakeMap({{"Id", "pack"}, {"ContentId", "vip.pack"}, {"Category", "content_pack"}})}}));
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    // The game parameters are shared by the tests, so the switch is remembered and put back at the
    // end.
    const bool wheelEnabled = parameters->pWheelEnabled;
    parameters->pWheelEnabled = true;
    parameters->pWheelSpinsNormal = 1;
    parameters->pWheelSpinsVip = 3;
    const Ref<UserModel>& user = GameModels::pUser;
    int32_t purchases = 0;
    auto onPurchase = Callback<void()>([&purchases] { ++purchases; });
    user->Vip->PackagePurchased->add(onPurchase);
    // A push names the product by its ContentId, such as "vip.package", and not by the Id under
    // which the catalogue lists it.
    const auto grant = [&](int32_t actor, const std::string& product) {
        WireObject push;
        push.putInt("ACTOR_ID", actor);
        push.putText("PRODUCT_ID", product);
        Reply("ppap", push);
    };
    // Three pushes that must grant nothing: a wrong actor, a product the catalogue does not have,
    // and a content pack, which has to be told from a package by its Category.
    grant(user->ActorId + 1, "vip.package");
    grant(user->ActorId, "vip.unknown");
    grant(user->ActorId, "vip.pack");
    EXPECT_EQ(user->Wheel->VipSpinsLeft, 0);
    EXPECT_EQ(purchases, 0) << "another player's, an unknown product and a content pack";
    grant(user->ActorId, "vip.package");
    EXPECT_EQ(purchases, 1);
    // The spins are set from the parameters above, 1 normal and 3 VIP, and the extra spin is on
    // offer again.
    EXPECT_EQ(user->Wheel->NormalSpinsLeft, 1);
    EXPECT_EQ(user->Wheel->VipSpinsLeft, 3);
    EXPECT_TRUE(user->Wheel->CanBuyExtraSpin);

    // Without an answer about the membership the player keeps the tier they had, and the grant still shows.
    user->Vip->Setup(std::string("VIP"), 3600);
    // Emptied so that the second refill can be seen; the first grant had left it at 3.
    user->Wheel->VipSpinsLeft = 0;
    const Ref<SocialService> platform = ServiceManager::pSocialService;
    // Without a social service nobody can answer about the membership. The service is held in a
    // local reference meanwhile and put back straight after the push, before the checks.
    ServiceManager::pSocialService = nullptr;
    grant(user->ActorId, "vip.week");
    ServiceManager::pSocialService = platform;
    EXPECT_EQ(user->Vip->Tier, std::optional<std::string>("VIP"));
    // The week is not added on the client: 7 days would be 604800 seconds more, yet the 3600 from
    // before stay. The purchase and the refill still go through.
    EXPECT_EQ(user->Vip->SecondsLeft, 3600);
    EXPECT_EQ(purchases, 2);
    EXPECT_EQ(user->Wheel->VipSpinsLeft, 3);
    user->Vip->PackagePurchased->remove(onPurchase);
    parameters->pWheelEnabled = wheelEnabled;
}

TEST_F(EconomyRequestsTest, TheDateOfBirthAndTheDetailsGoByTheirOwnRequests) {
    auto permissions = New<UserPermissionsService>();
    bool updated = false;
    // The value goes out unchanged as a double under "d", and an empty reply is enough to count as
    // success.
    permissions->UpdateDateOfBirth(1'262'304'000'000.0, Callback<void()>([&updated] { updated = true; }), nullptr);
    EXPECT_EQ(SentOf("udb").at(0).getDouble("d"), 1'262'304'000'000.0);
    Reply("udb", WireObject());
    EXPECT_TRUE(updated);
    Value details;
    permissions->GetDetailsForUser(Callback<void(const Value&)>([&details](const Value& got) { details = got; }),
                                   nullptr);
    // The callback gets the reply's own keys. A "dob" that the server left out stays absent
    // instead of turning up as an empty or zero value, so callers can ask with has().
    ReplyWith("pgud", {{"pae", WireValue::Bool(true)}});
    EXPECT_TRUE(details.get("pae").asBool());
    EXPECT_FALSE(details.has("dob"));
}

TEST_F(EconomyRequestsTest, RepliesAndPushesWithWronglyTypedKeysNeverCrash) {
    // Each request is sent as its caller sends it, then answered with keys of the wrong type or shape.
    const WireValue junk = WireValue::Text("junk");
    auto recipe = New<CraftingRecipeCatalogItemValueObject>();
    recipe->LoadFromObject(Value::MakeMap({{"Id", "recipe_x"}, {"RewardType", "Content"}}));
    auto kind = New<PetsCatalogItemValueObject>();
    auto wheel = New<WheelOfFortuneService>();
    auto moderation = New<ModerationService>();
    auto permissions = New<UserPermissionsService>();
    // One case: the command to answer, the call that makes it pending, and the reply's keys. The
    // two pushes have an empty send, as nobody asks for them.
    struct Malformed {
        const char* command;
        std::function<void()> send;
        std::vector<std::pair<std::string, WireValue>> reply;
    };
    // Most calls pass null callbacks, so the handlers must also cope with having nobody to tell.
    // The lambdas refer to the locals above, which therefore have to live until the loop is done.
    // Some replies mix a valid success code with a broken payload, so that handling gets past the
    // code and reaches the bad part.
    const std::vector<Malformed> cases = {
        {"cai", [&] { wheel->ClaimItem(1, nullptr); }, {{"z", WireValue::Int(0)}, {"mi", junk}}},
        {"cap", [&] { wheel->ClaimPet(2, 4, {}, "Tom", nullptr, nullptr); }, {{"id", junk}}},
        {"bet", [&] { wheel->BuyExtraTicket(7, nullptr); }, {{"c", junk}}},
        {"bes", [&] { wheel->BuyExtraSpin(7, true, nullptr); }, {{"c", WireValue::FromArray({junk})}}},
        {"cavp",
         [&] { userService->ClaimVipPurchasedPet(kind, "Tom", {}, nullptr, nullptr); },
         {{"r", junk}, {"id", junk}}},
        {"cavi",
         [&] { userService->ClaimVipPurchasedItem(kind, nullptr); },
         {{"r", WireValue::Bool(true)}, {"mi", junk}}},
        {"bep",
         [&] { userService->BuyExtraPhotos(nullptr); },
         {{"z", WireValue::Int(0)}, {"mi", WireValue::FromArray({junk})}}},
        {"cit",
         [&] { userService->CraftItem(recipe, nullptr, nullptr); },
         {{"rci", junk}, {"rca", WireValue::FromArray({junk, junk})}, {"mri", WireValue::Int(3)}}},
        {"gmso", [&] { moderation->GetOffenderSubObject(1, nullptr); }, {{"lbx", junk}, {"ubz", junk}}},
        {"gmei", [&] { moderation->GetModerationExtraInformation(1, 3, nullptr); }, {{"r", junk}}},
        {"mgui", [&] { moderation->LoadUsersInventory(5, nullptr, nullptr); }, {{"i", WireValue::FromArray({junk})}}},
        {"mgsu", [&] { moderation->GetSiftURL(nullptr); }, {{"url", WireValue::Int(1)}}},
        {"udb", [&] { permissions->UpdateDateOfBirth(1, nullptr, nullptr); }, {{"pm", WireValue::Int(1)}}},
        {"pgud", [&] { permissions->GetDetailsForUser(nullptr, nullptr); }, {{"dob", junk}, {"pae", junk}}},
        {"mubs", [] {}, {{"ACTOR_ID", junk}, {"CATEGORISATION", WireValue::Int(2)}}},
        {"ppap", [] {}, {{"ACTOR_ID", WireValue::Int(7)}, {"PRODUCT_ID", WireValue::FromArray({})}}},
    };
    // Needed by the "mubs" case, so that its push finds a model to work on.
    GameModels::pTovrinCategorisation = New<TovrinCategorisationModel>();
    for (const Malformed& malformed : cases) {
        // Sent directly before its own reply, so that each malformed answer meets a pending
        // request and is not dropped as one that nobody waits for.
        malformed.send();
        WireObject reply;
        for (const auto& [key, value] : malformed.reply) {
            reply.put(key, value);
        }
        // Checks that no exception escapes, and nothing about the state left behind. The macro
        // catches what is thrown, so the remaining cases still run, and the command printed with a
        // failure tells which one it was.
        EXPECT_NO_THROW(Reply(malformed.command, reply)) << malformed.command;
    }
}

}  // namespace
}  // namespace tl
