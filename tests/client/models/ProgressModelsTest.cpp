/*
 * Drives the player's progress models with hand-built server replies and direct calls, then checks
 * the state they report. Each test stands up a PlayerWorld, which creates the models anew beside a
 * lobby connection whose server end the test plays, and takes its model from world.user. The world
 * holds the device clock at NOW, so expected times can be compared exactly. Catalogues, game
 * parameters, the frame time and the season manager are static and outlive a world, so tests set
 * them before use and several put them back at the end.
 */
#include <gtest/gtest.h>

#include "PlayerTestSupport.h"
#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/config/OSConfig.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/GiftsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/SeasonsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/ArcaneCrystalsModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/online/models/progress/FreeGiftsModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/progress/TutorialModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/models/progress/WeeklyWinnersModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// A double holds this whole millisecond count exactly, so the sums below can be compared with
// EXPECT_EQ.
constexpr double NOW = test::PlayerWorld::NOW;
// The fixture's recharge time of 1800 seconds in milliseconds; the two have to change together.
constexpr double PERIOD = 1800000;

// Gives each test a limit of five lives and a half-hour recharge, and sets both back to zero
// afterwards because the parameters are shared with the tests that follow.
class ParkourLivesTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the model exists before its limits are set.
    // It works because the model looks the limits up when it is asked, not when it is created.
    ParkourLivesTest() {
        parameters->pParkourMaxLives = 5;
        parameters->pParkourMaxRechargeSeconds = 1800;
    }
    ~ParkourLivesTest() override {
        parameters->pParkourMaxLives = 0;
        parameters->pParkourMaxRechargeSeconds = 0;
    }

    // Has to stay the first member: the world creates the user that the parkour model below is
    // taken from.
    test::PlayerWorld world;
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    Ref<ParkourUserModel> parkour = world.user->ParkourData;
};

TEST_F(ParkourLivesTest, FullLivesStartTheRechargeWhenOneIsUsed) {
    // No Setup has run, and a model without stored lives counts as full.
    EXPECT_EQ(parkour->GetCurrentLives(false), 5);
    parkour->UseLife();
    EXPECT_EQ(parkour->GetCurrentLives(false), 4);
    // The recharge starts at the moment of the use, and with one life missing it is complete one
    // period later.
    EXPECT_EQ(parkour->GetRechargeStartTime(), NOW);
    EXPECT_EQ(parkour->GetFullRechargeTime(), NOW + PERIOD);
}

TEST_F(ParkourLivesTest, RechargedLivesKeepCountingAfterAUse) {
    parkour->Setup(2, NOW - 1.5 * PERIOD);
    // One and a half periods have passed since two lives were stored. Only the whole period
    // counts, so there are 2 + 1 = 3 lives.
    EXPECT_EQ(parkour->GetCurrentLives(false), 3);
    parkour->UseLife();
    EXPECT_EQ(parkour->GetCurrentLives(false), 2);
    // The use must not restart the recharge. The half period already waited is kept, so the next
    // life is due after the other half.
    EXPECT_EQ(parkour->GetNextRechargeTime(), NOW + PERIOD / 2);

    // Ten periods would bring thirteen lives, but recharging stops at the limit of five. Passing
    // true adds the two crystals held on top of that limit, which gives seven.
    parkour->Setup(3, NOW - 10 * PERIOD);
    world.user->Inventory->AddItem("parkour_crystal", 2);
    EXPECT_EQ(parkour->GetCurrentLives(false), 5);
    EXPECT_EQ(parkour->GetCurrentLives(true), 7);
}

TEST_F(ParkourLivesTest, WithoutLivesAUseSpendsACrystal) {
    world.user->Inventory->AddItem("parkour_crystal", 1);
    // A recharge that began 100 ms ago has brought nothing yet, so there is no life to take and
    // the crystal pays instead. The recharge start stays as it was, so paying with a crystal does
    // not lengthen the wait.
    parkour->Setup(0, NOW - 100);
    parkour->UseLife();
    EXPECT_EQ(world.user->Inventory->GetAmount("parkour_crystal"), 0);
    EXPECT_EQ(parkour->GetRechargeStartTime(), NOW - 100);
    EXPECT_TRUE(parkour->HasUsedParkourLives());
}

TEST_F(ParkourLivesTest, ARechargePeriodOfZeroGivesFullLivesAndNoDivision) {
    // The elapsed time is normally divided by this period, so zero needs its own path. Lives then
    // read as full whatever was stored, the next one is due now, and the full recharge time is the
    // stored start with nothing added.
    parameters->pParkourMaxRechargeSeconds = 0;
    parkour->Setup(1, NOW - 100);
    EXPECT_EQ(parkour->GetCurrentLives(false), 5);
    EXPECT_EQ(parkour->GetNextRechargeTime(), NOW);
    EXPECT_EQ(parkour->GetFullRechargeTime(), NOW - 100);
}

// Builds an upgrade by hand with just the fields the mining model is tested on, so no catalogue
// has to be loaded.
Ref<MiningUpgradesCatalogItemValueObject> Upgrade(std::string_view type, int32_t order, double gained) {
    auto upgrade = New<MiningUpgradesCatalogItemValueObject>();
    upgrade->UpgradeType = std::string(type);
    upgrade->Order = order;
    upgrade->GainedValue = gained;
    return upgrade;
}

TEST(MiningProgress, AFullStorageDropsCrystalsUntilItGrows) {
    test::PlayerWorld world;
    const Ref<MiningUserModel>& mining = world.user->MiningData;
    mining->Setup();
    mining->SetStorageUpgrade(Upgrade(MiningUpgradesCatalogItemValueObject::TYPE_STORAGE, 1, 3));
    // The storage holds three, so the fourth ruby is dropped and the count stays at three.
    for (int i = 0; i < 4; ++i) {
        mining->AddCrystal("ruby");
    }
    EXPECT_EQ(mining->pCurrentBotStorage, 3);
    EXPECT_FALSE(mining->pCanCarryMoreCrystals);
    mining->SetStorageUpgrade(Upgrade(MiningUpgradesCatalogItemValueObject::TYPE_STORAGE, 2, 10.7));
    // The gained value of 10.7 is cut to whole crystals, not rounded to 11.
    EXPECT_EQ(mining->pStorageAmount, 10);
    EXPECT_TRUE(mining->pCanCarryMoreCrystals);
    // Ownership goes by the order of the upgrade now in place: after order 2, order 1 no longer
    // counts. The gained value plays no part, as the zero passed here differs from the 10.7 held.
    EXPECT_FALSE(mining->OwnsUpgrade(Upgrade(MiningUpgradesCatalogItemValueObject::TYPE_STORAGE, 1, 0)));
    EXPECT_TRUE(mining->OwnsUpgrade(Upgrade(MiningUpgradesCatalogItemValueObject::TYPE_STORAGE, 2, 0)));
    // Three rubies are being carried at this point, and death loses them.
    mining->OnUserDeath();
    EXPECT_EQ(mining->GetCurrentAmount("ruby"), 0);
}

TEST(MiningProgress, ExtractionTurnsCrystalsIntoExtractedOnesAndAwardsWhenConfirmed) {
    test::PlayerWorld world;
    const Ref<MiningUserModel>& mining = world.user->MiningData;
    mining->Setup();
    // Sets the capacity directly, so that the three crystals below fit without an upgrade.
    mining->pStorageAmount = 10;
    mining->AddCrystal("ruby");
    mining->AddCrystal("ruby");
    mining->AddCrystal("opal");
    mining->ExtractAllLoot(true);
    // The total keeps the extracted rubies while the carried amount returns to zero. The same two
    // are also in the inventory, because the extraction was confirmed with true.
    EXPECT_EQ(mining->GetTotalAmount("ruby"), 2);
    EXPECT_EQ(mining->GetCurrentAmount("ruby"), 0);
    EXPECT_EQ(world.user->Inventory->EntriesByCatalogId.at("ruby")->pAmount, 2);
    EXPECT_EQ(mining->pCurrentBotStorage, 0);
    // The deeper level comes first to show that a later, shallower one does not lower the record.
    mining->OnDepthLevelMined(7);
    mining->OnDepthLevelMined(4);
    EXPECT_EQ(mining->GetDeepestMined(), 7);
}

TEST(WheelModelTest, TicketPricesFollowThePurchasesMade) {
    test::PlayerWorld world;
    auto& parameters = CatalogsModel::pGameParameters;
    parameters->pWheelEnabled = true;
    parameters->pWheelTicketPrices = {"soft:100", "hard:5"};
    const Ref<WheelModel>& wheel = world.user->Wheel;
    // One reply and the price it should lead to; no currency means that there is nothing left to
    // buy.
    struct TicketCase {
        int8_t bought;
        int32_t cost;
        std::optional<std::string> currency;
    };
    // The number of tickets bought picks the entry in the price list: none bought gives
    // "soft:100", one gives "hard:5", and two is past the end of the list, so the cost is 0 with
    // no currency.
    for (const TicketCase& row :
         {TicketCase{0, 100, "soft"}, TicketCase{1, 5, "hard"}, TicketCase{2, 0, std::nullopt}}) {
        WireObject inner;
        inner.putByte("n", 1);
        inner.putByte("v", 0);
        inner.putBool("b", true);
        inner.putByte("t", row.bought);
        WireObject reply;
        reply.putObject("wh", inner);
        wheel->FillWith(reply);
        EXPECT_EQ(wheel->GetTicketPurchaseCost(), row.cost) << int(row.bought);
        EXPECT_EQ(wheel->GetTicketPurchaseCurrency(), row.currency) << int(row.bought);
    }
    EXPECT_TRUE(wheel->CanSpinWheel(false));
    EXPECT_FALSE(wheel->CanSpinWheel(true));
    EXPECT_TRUE(wheel->CanFreeSpin(false));
    // UseSpin does not ask whether a spin is left, so the VIP count goes from 0 to -1.
    // CanSpinWheel is the question to ask before it.
    wheel->UseSpin(true);
    EXPECT_EQ(wheel->VipSpinsLeft, -1);

    parameters->pWheelEnabled = false;
    // With the wheel switched off, a reply without "wh" takes the one normal spin left down to
    // zero. Tickets cannot be bought either, although the prices are still set here.
    wheel->FillWith(WireObject());
    EXPECT_EQ(wheel->NormalSpinsLeft, 0);
    EXPECT_FALSE(wheel->CanBuyExtraTicket());
    parameters->pWheelTicketPrices.clear();
}

TEST(WheelModelTest, AKingSpinCountsTheFreeSpinAsTheSecondAndAVipPurchaseRefillsBothWheels) {
    test::PlayerWorld world;
    auto& parameters = CatalogsModel::pGameParameters;
    parameters->pWheelEnabled = true;
    parameters->pKingSpinEnabled = true;
    parameters->pWheelSpinsNormal = 1;
    parameters->pWheelSpinsVip = 3;
    const Ref<WheelModel>& wheel = world.user->Wheel;
    WireObject inner;
    inner.putByte("n", 2);
    inner.putByte("v", 0);
    inner.putBool("b", false);
    inner.putByte("t", 0);
    WireObject reply;
    reply.putObject("wh", inner);
    wheel->FillWith(reply);
    // While the king spin is enabled, the last normal spin is kept for it. With two left one is
    // free; after UseSpin one remains, which no longer counts as free but still allows the king
    // spin.
    EXPECT_TRUE(wheel->CanFreeSpin(false));
    EXPECT_TRUE(wheel->HasAnyFreeSpins());
    EXPECT_TRUE(wheel->CanUseKingSpin());
    wheel->UseSpin(false);
    EXPECT_FALSE(wheel->CanFreeSpin(false));
    EXPECT_FALSE(wheel->HasAnyFreeSpins());
    EXPECT_TRUE(wheel->CanUseKingSpin()) << "one spin is left for the king spin";

    // The refill takes both counts from the parameters, 1 and 3, and allows an extra spin again,
    // which the reply had set to false.
    wheel->ResetFromVipPurchase();
    EXPECT_EQ(wheel->NormalSpinsLeft, 1);
    EXPECT_EQ(wheel->VipSpinsLeft, 3);
    EXPECT_TRUE(wheel->CanBuyExtraSpin);
    parameters->pWheelEnabled = false;
    // Starts from zero so that a refill to the configured one spin would show.
    wheel->NormalSpinsLeft = 0;
    wheel->ResetFromVipPurchase();
    EXPECT_EQ(wheel->NormalSpinsLeft, 0) << "a wheel that is off takes nothing from a purchase";
    parameters->pKingSpinEnabled = false;
    parameters->pWheelSpinsNormal = 0;
    parameters->pWheelSpinsVip = 0;
}

TEST(CollectsModelTest, OnlyVipPlayersSeeVipCollectsAndTheListAgesOnTheFrameClock) {
    test::PlayerWorld world;
    const Ref<CollectsModel>& collects = world.user->Collects;
    WireObject child;
    child.putInt("f", 31);
    child.putText("r", "sender-1");
    WireObject second = child;
    second.putInt("f", 32);
    WireObject giver;
    giver.putText("r", "giver");
    WireObject entry;
    entry.putInt("l", 3);
    entry.putInt("x", 10);
    entry.putArray("cc", {WireValue::FromObject(child), WireValue::FromObject(second)});
    entry.putArray("v", {WireValue::FromObject(giver)});
    WireObject vipOnly;
    vipOnly.putInt("l", CollectValueObject::VIP_COLLECT_TYPE);
    WireObject reply;
    reply.putArray("i", {WireValue::FromObject(entry), WireValue::FromObject(vipOnly)});

    // The fill stamps the list with this frame time, not with the device clock. An update is due
    // 120000 ms later: at 129999 one millisecond is missing, at 130000 it is due.
    DeltaTime::pLastTime = 10000;
    collects->FillWith(reply);
    ASSERT_EQ(collects->pValues.size(), 1u);
    const auto& collect = collects->pValues[0];
    EXPECT_EQ(collect->EntityIds, (std::vector<int32_t>{31, 32}));
    ASSERT_EQ(collect->Senders.size(), 3u);
    // Senders from "cc" come first and those from "v" after them, so the giver is third. It adds a
    // sender but no entity id.
    EXPECT_EQ(collect->Senders[2]->SenderProfileId(), "giver");
    // The entry names no expiry, which is held as -1.
    EXPECT_EQ(collect->ExpiresAt, -1);
    DeltaTime::pLastTime = 129999;
    EXPECT_FALSE(collects->NeedsUpdate());
    DeltaTime::pLastTime = 130000;
    EXPECT_TRUE(collects->NeedsUpdate());

    // The same reply now yields both entries. A fill replaces the list; had it appended, there
    // would be three.
    test::MakeVip(world.user);
    collects->FillWith(reply);
    EXPECT_EQ(collects->pValues.size(), 2u);
    // Every currency is listed even when its sum is zero; only the first entry brings any
    // experience.
    EXPECT_EQ(collects->GetCombinedMonetaryTypes()->ToString(), "xp:10;soft:0;hard:0");
    DeltaTime::pLastTime = 0;
}

TEST(CollectsModelTest, MarkingForUpdateShowsCollectsUntilARemovalRecounts) {
    test::PlayerWorld world;
    const Ref<CollectsModel>& collects = world.user->Collects;
    // The mark makes HasAny true although the list is empty, and a reply without entries does not
    // take it back. Only the recount in Remove clears it, here after the single entry has gone.
    collects->MarkForUpdate();
    EXPECT_TRUE(collects->HasAny());
    collects->FillWith(WireObject());
    EXPECT_TRUE(collects->HasAny());
    WireObject entry;
    entry.putInt("l", 1);
    WireObject reply;
    reply.putArray("i", {WireValue::FromObject(entry)});
    collects->FillWith(reply);
    EXPECT_TRUE(collects->Remove(collects->pValues[0]));
    EXPECT_FALSE(collects->HasAny());
    // A collect that is not in the list removes nothing and reports false.
    EXPECT_FALSE(collects->Remove(New<CollectValueObject>()));
}

TEST(CreateRate, ComparisonsRoundsAndSetsRunDown) {
    struct RunCase {
        int32_t sets, rounds, comparisons;
        int32_t setsAfter, roundsAfter, comparisonsAfter;
    };
    test::PlayerWorld world;
    const Ref<CreateRateModel>& rate = world.user->CreateRate;
    // Comparisons carry over into rounds and rounds into sets, each refilled to five as long as
    // something is left above it. With 1/3/1 the last comparison ends a round, leaving two rounds
    // and five comparisons. With 2/1/1 it ends the set as well, leaving one set with five and
    // five. With 1/1/1 nothing is left, so nothing is refilled.
    for (const RunCase& row : {RunCase{1, 1, 1, 0, 0, 0}, RunCase{2, 1, 1, 1, 5, 5}, RunCase{1, 3, 1, 1, 2, 5}}) {
        WireObject reply;
        reply.putInt("crsl", row.sets);
        reply.putInt("crrl", row.rounds);
        reply.putInt("crcl", row.comparisons);
        reply.putBool("crhb", false);
        rate->FillWith(reply);
        rate->ComparisonCompleted();
        EXPECT_EQ(rate->GetSetLeft(), row.setsAfter) << row.sets << row.rounds << row.comparisons;
        EXPECT_EQ(rate->GetRoundsLeft(), row.roundsAfter) << row.sets << row.rounds << row.comparisons;
        EXPECT_EQ(rate->GetComparisonsLeft(), row.comparisonsAfter) << row.sets << row.rounds << row.comparisons;
        EXPECT_TRUE(rate->HasBonusActive());
    }
}

TEST(CreateRate, TheFirstSubmissionOfAllFourKindsEarnsASet) {
    test::PlayerWorld world;
    const Ref<CreateRateModel>& rate = world.user->CreateRate;
    WireObject reply;
    reply.putInt("crsl", 0);
    reply.putInt("crrl", 0);
    reply.putInt("crcl", 0);
    rate->FillWith(reply);
    // The session is shared, so the flag is cleared first; the true below then has to come from
    // the submission.
    UserSessionHelper::pSession->pShouldOpenCreateRate = false;
    // The first submission earns a set with its five rounds and uses up its own kind.
    rate->Submit(New<UserVehicleValueObject>());
    EXPECT_EQ(rate->GetSetLeft(), 1);
    EXPECT_EQ(rate->GetRoundsLeft(), 5);
    EXPECT_FALSE(rate->CanSubmitKestrimo());
    EXPECT_TRUE(UserSessionHelper::pSession->pShouldOpenCreateRate);
    // A second kind is used up in the same way but earns no further set, so the count stays at
    // one.
    rate->Submit(New<UserPhotoValueObject>());
    EXPECT_EQ(rate->GetSetLeft(), 1);
    EXPECT_FALSE(rate->CanSubmitSnapshot());
    rate->Clean();
    EXPECT_TRUE(rate->CanOpenCreateRate());
    UserSessionHelper::pSession->pShouldOpenCreateRate = false;
}

TEST(PhotoAllowance, GivingBackAtTheAllowanceYieldsAnExtraPhoto) {
    test::PlayerWorld world;
    CatalogsModel::pGameParameters->pCameraModeNormalDailyLimit = 3;
    CatalogsModel::pGameParameters->pCameraModeVIPDailyLimit = 10;
    const Ref<PhotoUserModel>& photos = world.user->PhotoData;
    // Two of three daily photos are taken, so the next use reaches the limit.
    photos->Setup(2);
    photos->UsePhoto();
    EXPECT_EQ(photos->GetCurrentPhotos(), 0);
    // At the limit the daily count is not lowered. It stays at three and the photo comes back as
    // an inventory item, which is what the next use spends.
    photos->GiveBackPhoto();
    EXPECT_EQ(photos->photosTaken(), 3);
    EXPECT_EQ(world.user->Inventory->GetAmount("extra_photos"), 1);
    EXPECT_EQ(photos->GetCurrentPhotos(), 1);
    photos->UsePhoto();
    EXPECT_EQ(world.user->Inventory->GetAmount("extra_photos"), 0);
    EXPECT_FALSE(photos->HasPhotos());
    // The VIP limit of ten is well above the photos taken, so there are photos again without any
    // being given back.
    test::MakeVip(world.user);
    EXPECT_TRUE(photos->HasPhotos());
    CatalogsModel::pGameParameters->pCameraModeNormalDailyLimit = 0;
    CatalogsModel::pGameParameters->pCameraModeVIPDailyLimit = 0;
}

TEST(FreeGifts, TheOfferIsBuiltOncePerLoginAndAGiftIsClaimedOnce) {
    test::PlayerWorld world;
    OSConfig::Initialize();
    ServiceManager::pUserService = New<UserService>();
    Result<Value> gifts = ParseJson(R"({
        "a": {"Id": "a", "UniqueId": 11, "Active": true, "PlatformFilter": "All"},
        "b": {"Id": "b", "UniqueId": 12, "Active": true, "PlatformFilter": "All"},
        "c": {"Id": "c", "UniqueId": 13, "Active": false, "PlatformFilter": "All"}})");
    ASSERT_TRUE(gifts);
    CatalogsModel::pGiftsCatalog->LoadFromObject(gifts.value(), "1");
    const Ref<FreeGiftsModel>& free = world.user->FreeGifts;
    // Lists the offer by id in its own order. The first call after a login also builds the offer,
    // so the moment of that call matters below.
    const auto offered = [&free] {
        std::vector<int32_t> ids;
        for (const auto& gift : free->GetAvailableGifts()) {
            ids.push_back(gift->UniqueId);
        }
        return ids;
    };
    const auto claimsSent = [&world] {
        int claims = 0;
        for (const WireObject& envelope : world.lobby.socket->TakeExtensions()) {
            claims += envelope.getText("c") == SFSCommand::CLAIM_GIFT ? 1 : 0;
        }
        return claims;
    };
    // Called only to take what was sent during set-up off the socket, so that the next count
    // starts from the claims.
    claimsSent();

    EXPECT_EQ(offered(), (std::vector<int32_t>{11, 12})) << "an inactive gift is never offered";
    WireObject data;
    // Gift 11 is reported as taken, but only after the offer has been built.
    data.putArray("cg", {WireValue::Int(11)});
    free->FillWith(data);
    EXPECT_EQ(offered(), (std::vector<int32_t>{11, 12})) << "the offer built before the data stays until the logout";
    const Ref<BaseCatalogItemValueObject> second = free->GetAvailableGifts()[1];
    free->ClaimGift(second);
    // The second claim of the same gift sends nothing, so one message reaches the server for the
    // two calls.
    free->ClaimGift(second);
    EXPECT_EQ(claimsSent(), 1);
    EXPECT_EQ(offered(), (std::vector<int32_t>{11, 12})) << "a claimed gift stays in the offer";

    // Clean discards the offer, and this time the data arrives before the next one is built, so
    // gift 11 is left out. Gift 12 is offered again although it was claimed above, because the
    // data names only 11.
    free->Clean();
    free->FillWith(data);
    EXPECT_EQ(offered(), (std::vector<int32_t>{12}))
        << "the next login's offer leaves out what its data says was taken";
    ServiceManager::pUserService = nullptr;
    // The mark lets the loaded catalogue accept the empty load, which keeps these gifts out of
    // later tests.
    CatalogsModel::pGiftsCatalog->MarkToRefresh();
    CatalogsModel::pGiftsCatalog->LoadFromObject(Value::MakeMap(), "0");
}

TEST(WeeklyWinners, WinsAreQueuedOnceInTheirOrderAndALaterFalseCancelsTheResetNotice) {
    test::PlayerWorld world;
    const Ref<WeeklyWinnersModel>& winners = world.user->WeeklyWinners;
    const auto win = [](int32_t category, int32_t rank, int32_t score) {
        WireObject entry;
        entry.putInt("hswc", category);
        entry.putInt("hswr", rank);
        entry.putInt("hsws", score);
        return WireValue::FromObject(entry);
    };
    // Flattens the waiting wins into tuples so that content and order are compared at once.
    const auto pending = [&winners] {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> wins;
        for (const WeeklyWinnerData& data : winners->winnersToShow()) {
            wins.emplace_back(data.pCategory, data.pRank, data.pScore);
        }
        return wins;
    };
    WireObject first;
    first.putBool("hr", true);
    // The text between the two wins is skipped without losing the win after it.
    first.putArray("hsw", {win(1, 2, 300), WireValue::Text("not a win"), win(4, 1, 900)});
    winners->FillWith(first);
    WireObject second;
    second.putBool("hr", false);
    second.putArray("hsw", {win(7, 3, 50)});
    winners->FillWith(second);
    using Win = std::tuple<int32_t, int32_t, int32_t>;
    EXPECT_EQ(pending(), (std::vector<Win>{{1, 2, 300}, {4, 1, 900}, {7, 3, 50}})) << "earlier wins stay in front";
    EXPECT_FALSE(winners->showReset()) << "a later false cancels the notice before it was queued";

    auto queue = New<PopupQueueHandler>();
    // Handing the wins to a queue also removes them from the model.
    winners->TryToEnqueueWinners(queue);
    EXPECT_TRUE(pending().empty());
    // A fresh queue shows only what the second attempt adds, which should be nothing.
    auto later = New<PopupQueueHandler>();
    winners->TryToEnqueueWinners(later);
    winners->TryToEnqueueReset(later);
    // Showing the next of an empty queue ends it.
    later->ShowNext();
    EXPECT_FALSE(later->hasQueue()) << "each win is queued once, and no notice is due";
    queue->Dispose();
    later->Dispose();
}

TEST(TutorialSteps, AStepIsHeldOnceAndOnlyAFilledListReplacesTheSteps) {
    test::PlayerWorld world;
    const Ref<TutorialModel>& tutorial = world.user->Tutorial;
    EXPECT_TRUE(tutorial->AddTutorialStep(40));
    // A repeated step is refused with false and the list keeps a single 40.
    EXPECT_FALSE(tutorial->AddTutorialStep(40));
    EXPECT_EQ(tutorial->Steps, std::vector<int32_t>{40});
    EXPECT_TRUE(tutorial->HasTutorialStep(40));
    WireObject empty;
    empty.putArray("ts", {});
    tutorial->FillWith(empty);
    EXPECT_EQ(tutorial->Steps, std::vector<int32_t>{40}) << "an empty list keeps the steps held";
    WireObject filled;
    filled.putArray("ts", {WireValue::Int(7), WireValue::Int(8)});
    // A list with entries replaces what was held, so step 40 is gone and not merged in.
    tutorial->FillWith(filled);
    EXPECT_EQ(tutorial->Steps, (std::vector<int32_t>{7, 8}));
}

TEST(ArcaneCrystals, ACrystalIsItsSeasonModeAndCellAndAnotherSeasonFindsItAgain) {
    test::PlayerWorld world;
    // 2026-03-05 00:00 UTC, inside the season below.
    constexpr double MARCH_5 = 1'772'668'800'000;
    CatalogsModel::pSeasonsCatalog->MarkToRefresh();
    CatalogsModel::pSeasonsCatalog->LoadFromObject(
        Value::MakeMap({{"spring", Value::MakeMap({{"UniqueId", 2},
                                                   {"ViewId", "spring"},
                                                   {"Purchasable", true},
                                                   {"StartDate", "2026-03-01 00:00:00"},
                                                   {"EndDate", "2026-03-20 00:00"},
                                                   {"EnabledCountries", Value::MakeList()},
                                                   {"CrystalSeasonId", 20}})}}),
        std::nullopt);
    SeasonManager::GetInstance()->InitByTime(MARCH_5);
    // The crystal season is the entry's CrystalSeasonId of 20, not its UniqueId of 2. The checks
    // below depend on a season being current, so the test stops here otherwise.
    ASSERT_EQ(SeasonManager::GetInstance()->GetCurrentCrystalSeason(), 20);
    const Ref<ArcaneCrystalsModel>& crystals = world.user->ArcaneCrystals;
    WireObject picked;
    picked.putInt("gm", 8);
    picked.putInt("x", 1);
    picked.putInt("y", 2);
    picked.putInt("z", 3);
    WireObject data;
    data.putArray("otc", {WireValue::FromObject(picked)});
    crystals->FillWith(data);
    EXPECT_FALSE(crystals->IsCrystalAvailible(8, 1, 2, 3));
    // Each tuple differs from the picked crystal in exactly one value, so leaving any of the four
    // out of the comparison would fail a row.
    for (const auto& [mode, x, y, z] :
         {std::tuple{9, 1, 2, 3}, std::tuple{8, 0, 2, 3}, std::tuple{8, 1, 0, 3}, std::tuple{8, 1, 2, 0}}) {
        EXPECT_TRUE(crystals->IsCrystalAvailible(mode, x, y, z)) << mode << " " << x << " " << y << " " << z;
    }
    // Time zero lies outside the season. The model is not filled again, so the crystal is
    // available purely because the current season changed.
    SeasonManager::GetInstance()->InitByTime(0);
    EXPECT_TRUE(crystals->IsCrystalAvailible(8, 1, 2, 3)) << "a crystal of the old season is there again";
    CatalogsModel::pSeasonsCatalog->MarkToRefresh();
    CatalogsModel::pSeasonsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

TEST(XpGifts, TheWaitRunsFromTheLastGift) {
    test::PlayerWorld world;
    CatalogsModel::pGameParameters->pXpGiftTimeRestrictionMinutes = 1440;
    const Ref<XpGiftModel>& gifts = world.user->XpGift;
    EXPECT_FALSE(gifts->CanSendXpGift()) << "unknown until the user data says";
    // 1439 of the 1440 minutes have passed, which leaves one minute, or 60000 ms.
    gifts->LastTimestamp = NOW - 1439 * 60000.0;
    EXPECT_FALSE(gifts->CanSendXpGift());
    EXPECT_EQ(gifts->GetXpGiftRemainingTime(), 60000);
    // The limit itself counts as waited: exactly 1440 minutes is enough.
    gifts->LastTimestamp = NOW - 1440 * 60000.0;
    EXPECT_TRUE(gifts->CanSendXpGift());
    // Zero stands for no gift sent yet and allows one, unlike the initial value above, which
    // refuses.
    gifts->LastTimestamp = 0;
    EXPECT_TRUE(gifts->CanSendXpGift());
}

TEST(VideoAdverts, UsesArriveInPairsOrNotAtAll) {
    test::PlayerWorld world;
    const Ref<VideoAdsModel>& adverts = world.user->VideoAds;
    WireObject uses;
    uses.putArray("vapl", {WireValue::Text("lobby"), WireValue::Text("shop")});
    // Two placements with one count cannot be paired, so neither is taken, not even "lobby", which
    // has a count at its position.
    uses.putArray("vaul", {WireValue::Int(2)});
    WireObject reply;
    reply.putObject("vau", uses);
    adverts->FillWith(reply);
    EXPECT_TRUE(adverts->Placements->IsEmpty());
    adverts->UpdatePlacement("lobby", 3);
    // Three uses against a limit of three leave none. "shop" has no entry, which counts as zero
    // uses.
    EXPECT_FALSE(adverts->IsPlacementAvailable("lobby", 3));
    EXPECT_TRUE(adverts->IsPlacementAvailable("shop", 1));
}

}  // namespace
}  // namespace tl
