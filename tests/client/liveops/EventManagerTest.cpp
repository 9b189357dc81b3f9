// Timed events against the real backend serving the compiled starter pack: their patches of the catalogues while
// they run, and what the catalogues show once they end.
#include <gtest/gtest.h>

#include "base/Value.h"
#include "client/http/StarterPackBackendTest.h"
#include "client/managers/timebased/events/EventManager.h"
#include "client/online/catalogs/CatalogService.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/liveops/EventOverridesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/EventsCatalogItemCollection.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"
#include "protocol/WireValue.h"

namespace tl::test {
namespace {

// 2026-03-02 10:00, 11:00, 12:00 and 13:00 UTC.
constexpr double AT_10 = 1'772'445'600'000;
// Times are epoch milliseconds held in doubles. Whole numbers of this size are exact in a double,
// so the tests can compare sums such as AT_10 + 2 * HOUR_MS (12:00) with EXPECT_EQ.
constexpr double HOUR_MS = 3'600'000;
// An event is expected to run this much past its EndDate: an end of 12:00 means AT_10 + 7,200,000
// + 10,000, or 12:00:10.
constexpr double END_GRACE_MS = 10'000;

// Builds one row of the events catalogue. The callers pass starts with seconds ("10:00:00") and
// ends without ("12:00"), so both forms have to parse.
Value Event(const std::string& id, int32_t uniqueId, const std::string& start, const std::string& end,
            const std::string& vipFilter = "NONE") {
    return Value::MakeMap({{"Id", id},
                           {"UniqueId", uniqueId},
                           {"Purchasable", true},
                           {"StartDate", start},
                           {"EndDate", end},
                           {"VipFilter", vipFilter}});
}

// A patch replaces a single column of a single row, here the BuyCost of one weapon. It does not
// say which event it belongs to; that comes from the key it is stored under in the overrides.
Value PricePatch(const std::string& weapon, const std::string& cost) {
    return Value::MakeMap(
        {{"CatalogName", "carWeapons"}, {"IdValue", weapon}, {"Column1Name", "BuyCost"}, {"Column1Value", cost}});
}

// Looks the item up in the live catalogue on each call, so the result shows whichever patches are
// applied at that moment. A missing weapon gives "none", which SetUp uses to tell an absent row
// from a price.
std::string PriceOf(const std::string& weapon) {
    const Ref<BaseCatalogItemValueObject> item = CatalogsModel::pVehicleWeaponCatalog->GetBaseValueObject(weapon);
    return item ? item->BuyCostRaw : "none";
}

// Loads the pack's catalogues through the backend, then puts its own events and patches in place
// of the served ones. A test moves through the day by passing times to EvaluateAt and reads the
// effect with PriceOf.
class EventManagerTest : public StarterPackBackendTest {
protected:
    void SetUp() override {
        StarterPackBackendTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked here before the backend is used.
        if (HasFatalFailure()) {
            return;
        }
        ServiceManager::pCatalogService = New<CatalogService>();
        // The catalogues are static and outlive a test, so each one is marked before it is loaded
        // again.
        CatalogsModel::pVehicleWeaponCatalog->MarkToRefresh();
        bool loaded = false;
        // Loading is asynchronous: the callback only sets a flag, and the frames have to be
        // stepped until it is set.
        ServiceManager::pCatalogService->GetAllCatalogs([&] { loaded = true; });
        ASSERT_TRUE(mFrames.StepUntil([&] { return loaded; }));
        // The flamer's starting price must be known, because the tests expect exactly this value
        // back after event A. The hammer's price is read from the pack instead, so it may change
        // there without breaking a test.
        ASSERT_EQ(PriceOf("weapon_flamer"), "soft:1000");
        mHammerPrice = PriceOf("weapon_hammer");
        ASSERT_NE(mHammerPrice, "none") << "the pack has the hammer";

        // Event A from 10:00 to 12:00 halves the flamer; B from 11:00 to 13:00 changes the hammer.
        CatalogsModel::pEventsCatalog->MarkToRefresh();
        // At 10:30 only A runs, at 11:30 A and B, at 12:30 only B and at 13:30 neither. The VIP
        // event spans all three hours, so a failing filter would show at every time the tests
        // evaluate before 13:00.
        CatalogsModel::pEventsCatalog->LoadFromObject(
            Value::MakeMap(
                {{"event_a", Event("event_a", 1, "2026-03-02 10:00:00", "2026-03-02 12:00")},
                 {"event_b", Event("event_b", 2, "2026-03-02 11:00:00", "2026-03-02 13:00")},
                 {"event_vip", Event("event_vip", 3, "2026-03-02 10:00:00", "2026-03-02 13:00", "VIP_ONLY")}}),
            std::nullopt);
        CatalogsModel::pEventsOverrides->MarkToRefresh();
        // The outer key is the event's id and must match the events above. The VIP event patches
        // the same weapon as A with soft:1, so if it were let in, the flamer could show a third
        // price.
        CatalogsModel::pEventsOverrides->LoadFromObject(
            Value::MakeMap({{"event_a", Value::MakeMap({{"flamer", PricePatch("weapon_flamer", "soft:500")}})},
                            {"event_b", Value::MakeMap({{"hammer", PricePatch("weapon_hammer", "hard:3")}})},
                            {"event_vip", Value::MakeMap({{"flamer", PricePatch("weapon_flamer", "soft:1")}})}}),
            std::nullopt);
    }
    void TearDown() override {
        // The event manager is a singleton, so its running events and patches must be dropped
        // before the next test. This happens while the catalogue service still exists.
        EventManager::GetInstance()->OnLogout();
        ServiceManager::pCatalogService = nullptr;
        StarterPackBackendTest::TearDown();
    }

    /// Evaluates at a time and waits for the downloads of the events that start.
    void EvaluateAt(double time) {
        // The time is an argument, not read from a clock, so a test can jump hours. Events that
        // start may need downloads, hence the wait until the service is idle and one more frame
        // before the caller looks at prices.
        EventManager::GetInstance()->InitByTime(time);
        ASSERT_TRUE(mFrames.StepUntil([] { return !ServiceManager::pCatalogService->busy(); }));
        mFrames.Step();
    }

    // The pack's own hammer price, read before any event runs and compared again once event B is
    // over.
    std::string mHammerPrice;
};

TEST_F(EventManagerTest, AnEventChangesAPriceAndGivesItBackTenSecondsAfterItsEnd) {
    EvaluateAt(AT_10 + HOUR_MS / 2);
    // At 10:30 both A and the VIP event are within their dates and B has not begun, so a count of
    // 1 proves the filter.
    ASSERT_EQ(EventManager::GetInstance()->GetActiveEvents().size(), 1u) << "the VIP event leaves others out";
    EXPECT_EQ(PriceOf("weapon_flamer"), "soft:500");
    // The next check is the end of the running event, 12:00:10, and not the start of B at 11:00.
    EXPECT_EQ(EventManager::GetInstance()->nextCheckTime(), AT_10 + 2 * HOUR_MS + END_GRACE_MS);

    // One millisecond before the end the patch still holds; at the end itself it is gone, so the
    // end is exclusive.
    EvaluateAt(AT_10 + 2 * HOUR_MS + END_GRACE_MS - 1);
    EXPECT_EQ(PriceOf("weapon_flamer"), "soft:500") << "the event runs until ten seconds past its end";
    EvaluateAt(AT_10 + 2 * HOUR_MS + END_GRACE_MS);
    EXPECT_EQ(PriceOf("weapon_flamer"), "soft:1000");
}

TEST_F(EventManagerTest, OverlappingEventsKeepEachOthersPatches) {
    EvaluateAt(AT_10 + HOUR_MS / 2);
    // At 11:30 B starts while A is running. Applying B's patch must not undo A's, so both prices
    // are checked.
    EvaluateAt(AT_10 + 1.5 * HOUR_MS);
    EXPECT_EQ(PriceOf("weapon_flamer"), "soft:500");
    EXPECT_EQ(PriceOf("weapon_hammer"), "hard:3");
    EXPECT_EQ(EventManager::GetInstance()->nextCheckTime(), AT_10 + 2 * HOUR_MS + END_GRACE_MS) << "the earlier end";
    // Calls InitByTime directly, because EvaluateAt would wait for the service to become idle and
    // hide a download that had started.
    EventManager::GetInstance()->InitByTime(AT_10 + 1.6 * HOUR_MS);
    EXPECT_FALSE(ServiceManager::pCatalogService->busy()) << "events that keep running download nothing again";

    // At 12:30 A is over and B is not. Taking back A's patch must restore the flamer alone, and
    // the next check moves on to B's end at 13:00:10.
    EvaluateAt(AT_10 + 2.5 * HOUR_MS);
    EXPECT_EQ(PriceOf("weapon_flamer"), "soft:1000") << "the end of A gives back its price";
    EXPECT_EQ(PriceOf("weapon_hammer"), "hard:3") << "and leaves B's patch";
    EXPECT_EQ(EventManager::GetInstance()->nextCheckTime(), AT_10 + 3 * HOUR_MS + END_GRACE_MS);
    EvaluateAt(AT_10 + 3.5 * HOUR_MS);
    EXPECT_EQ(PriceOf("weapon_hammer"), mHammerPrice);
}

TEST_F(EventManagerTest, EventsEndAlsoAfterTheirCatalogueExpiredAndPatchesGoAtLogout) {
    EvaluateAt(AT_10 + 1.5 * HOUR_MS);
    EXPECT_EQ(PriceOf("weapon_hammer"), "hard:3");
    // Marks the events catalogue as expired and loads nothing in its place, so the next evaluation
    // has to end A without fresh rows.
    CatalogsModel::pEventsCatalog->MarkToRefresh();
    EvaluateAt(AT_10 + 2.5 * HOUR_MS);
    EXPECT_EQ(PriceOf("weapon_flamer"), "soft:1000") << "the expired catalogue still ends its events";

    // It is still 12:30 for the manager and B would run until 13:00:10, so the hammer's price
    // comes back because of the logout and not because of an end date.
    EventManager::GetInstance()->OnLogout();
    EXPECT_EQ(PriceOf("weapon_hammer"), mHammerPrice) << "the next player starts from the catalogue's own prices";
    EXPECT_TRUE(EventManager::GetInstance()->GetActiveEvents().empty());
}

TEST(EventsCatalogueTest, AnEventsIconIsASilhouetteOrAQuestionMarkBeforeItsStart) {
    auto event = New<EventsCatalogItemValueObject>();
    event->LoadFromObject(Value::MakeMap({{"StartDate", "2026-03-02 10:00:00"},
                                          {"EndDate", "2026-03-02 12:00"},
                                          {"IconId", "sale"},
                                          {"BackgroundId", "snow"}}));
    // The start is inclusive: one millisecond earlier gives the silhouette, the exact start gives
    // the plain icon. The background follows the same rule before the start.
    EXPECT_EQ(event->GetIconId(AT_10 - 1), "event.preview.sale_silhouette");
    EXPECT_EQ(event->GetIconId(AT_10), "event.preview.sale");
    EXPECT_EQ(event->GetBackgroundId(AT_10 - 1), "event.preview.snow_silhouette");
    // EndTime already contains the grace period, so code that compares against it must not add the
    // ten seconds again.
    EXPECT_DOUBLE_EQ(event->EndTime, AT_10 + 2 * HOUR_MS + END_GRACE_MS);
    auto secret = New<EventsCatalogItemValueObject>();
    // A secret event hides even its silhouette before the start: the IconId "x" does not appear in
    // the result.
    secret->LoadFromObject(Value::MakeMap({{"StartDate", "2026-03-02 10:00:00"}, {"Secret", true}, {"IconId", "x"}}));
    EXPECT_EQ(secret->GetIconId(AT_10 - 1), "event.preview.event_icon_question_mark_silhouette");
}

TEST(EventsCatalogueTest, TheUserDataNamesTheEventsToAnnounceInItsOrder) {
    CatalogsModel::pEventsCatalog->MarkToRefresh();
    CatalogsModel::pEventsCatalog->LoadFromObject(
        Value::MakeMap({{"five", Event("five", 5, "2026-03-02 10:00:00", "2026-03-02 12:00")},
                        {"nine", Value::MakeMap({{"Id", "nine"}, {"UniqueId", 9}, {"Invisible", true}})}}),
        std::nullopt);
    WireObject reply;
    // Ids 5, 9, 5 and 77 come down to two entries, both for event 5: 9 is invisible, 77 is not in
    // the catalogue, and duplicates are kept.
    reply.putArray("aets", {WireValue::Int(5), WireValue::Int(9), WireValue::Int(5), WireValue::Int(77)});
    EventManager::GetInstance()->FillWith(reply);
    ASSERT_EQ(EventManager::GetInstance()->GetActiveEventsToShow().size(), 2u)
        << "an invisible event and an unknown id are left out; an id named twice is announced twice";
    EXPECT_EQ(EventManager::GetInstance()->GetActiveEventsToShow()[1]->UniqueId, 5);
    // The list belongs to the singleton, so clearing it also keeps it from reaching later tests.
    EventManager::GetInstance()->ClearActiveEventsToShow();
    EXPECT_TRUE(EventManager::GetInstance()->GetActiveEventsToShow().empty());
}

}  // namespace
}  // namespace tl::test
