// The seasons and the wheel seasons: chosen by time and country, ended ten seconds past their end, switching the
// resources that have seasonal variants, and the wheel season's reminders of its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "base/Json.h"
#include "base/Value.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"
#include "client/models/PlayerTestSupport.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/SeasonsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/WheelSeasonsCatalogItemCollection.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"
#include "platform/Clock.h"

namespace tl::test {
namespace {

// 2026-03-05 00:00 UTC.
constexpr double MARCH_5 = 1'772'668'800'000;
// 24 hours of 3,600,000 ms each. The tests write times as MARCH_5 plus or minus days.
constexpr double DAY_MS = 86'400'000;

// Builds one catalogue row with ids that are easy to tell apart: the crystal season is ten times
// the unique id, so season 2 gives 20, while the text season equals it. An empty country list
// means that the season runs everywhere.
Value Season(int32_t uniqueId, const std::string& viewId, const std::string& start, const std::string& end,
             std::vector<std::string> countries = {}, bool purchasable = true) {
    Value list = Value::MakeList();
    for (const std::string& country : countries) {
        list.push(Value(country));
    }
    return Value::MakeMap({{"UniqueId", uniqueId},
                           {"ViewId", viewId},
                           {"Purchasable", purchasable},
                           {"StartDate", start},
                           {"EndDate", end},
                           {"EnabledCountries", list},
                           {"LoadingColorTop", 0x112233},
                           {"LoadingColorBottom", 0x445566},
                           {"CrystalSeasonId", uniqueId * 10},
                           {"TextSeasonId", uniqueId}});
}

// The catalogue holds four seasons that all start on March 1, so that only country and visibility
// decide between them on March 5. Season 9 runs as well but is not purchasable, and no choice by
// time ever returns it here.
class SeasonManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource manager is a singleton, so resources from other tests are removed before
        // the three login worlds are set up.
        ResourceManager::GetInstance()->Reset();
        ResourceManager::GetInstance()->Init(
            ParseJson(R"([{"Id": "arena.login_01", "Path": "worlds/login_01.zip", "Type": "byte-array"},
                          {"Id": "season.arena.spring.login", "Path": "worlds/spring_login.zip", "Type": "byte-array"},
                          {"Id": "season.arena.snow.login", "Path": "worlds/snow_login.zip", "Type": "byte-array"}])")
                .value(),
            "1");
        // The content storage lists the spring world only.
        ResourceManager::GetInstance()->GetResource("season.arena.spring.login")->pExistInStorage = true;
        CatalogsModel::pSeasonsCatalog->MarkToRefresh();
        CatalogsModel::pSeasonsCatalog->LoadFromObject(
            Value::MakeMap({
                {"hidden", Season(9, "hidden", "2026-03-01 00:00:00", "2026-03-30 00:00", {}, false)},
                {"german", Season(1, "snow", "2026-03-01 00:00:00", "2026-03-10 12:00", {"de"})},
                {"capitals", Season(3, "caps", "2026-03-01 00:00:00", "2026-03-30 00:00", {"US"})},
                {"spring", Season(2, "spring", "2026-03-01 00:00:00", "2026-03-20 00:00")},
            }),
            std::nullopt);
    }
    void TearDown() override {
        LoginHelper::pSite.reset();
        // Time 0 lies before every start, so this leaves the manager without a season. The country
        // is cleared first and the resources last, in the reverse order of their use.
        SeasonManager::GetInstance()->InitByTime(0);
        ResourceManager::GetInstance()->Reset();
    }

    // The country has to be set before InitByTime, which reads it while it chooses.
    static void ChooseAt(double time, const std::string& country) {
        LoginHelper::pSite = country;
        SeasonManager::GetInstance()->InitByTime(time);
    }
    static int32_t Active() { return SeasonManager::GetInstance()->GetSeasonUniqueId(); }

    PlayerWorld world;
};

// Only the player's side is put into lower case; the list is compared as it is written. "DE"
// becomes "de" and matches season 1, while "us" does not match the "US" of season 3 and falls
// through to season 2, which has no list.
TEST_F(SeasonManagerTest, TheSeasonIsChosenByTimeAndCountry) {
    ChooseAt(MARCH_5, "de");
    EXPECT_EQ(Active(), 1) << "the first running season of the list for the country";
    ChooseAt(MARCH_5, "DE");
    EXPECT_EQ(Active(), 1) << "the player's country is compared in lower case";
    ChooseAt(MARCH_5, "us");
    EXPECT_EQ(Active(), 2) << "a list in capitals never matches; a season without a list runs everywhere";
    // Six days before March 5 is February 27, and the earliest start is March 1.
    ChooseAt(MARCH_5 - 6 * DAY_MS, "us");
    EXPECT_EQ(Active(), -1) << "before every start";
    EXPECT_EQ(SeasonManager::GetInstance()->GetCurrentCrystalSeason(), -1);
}

// Season 1 ends on March 10 at 12:00, a time without seconds. It is still chosen 9,999 ms later
// and no longer at 10,000 ms, so the end itself is excluded. Spring is running by then and takes
// over.
TEST_F(SeasonManagerTest, ASeasonRunsUntilTenSecondsPastTheMinuteOfItsEnd) {
    const double noonOfTheTenth = MARCH_5 + 5 * DAY_MS + DAY_MS / 2;
    ChooseAt(noonOfTheTenth + 9'999, "de");
    EXPECT_EQ(Active(), 1);
    ChooseAt(noonOfTheTenth + 10'000, "de");
    EXPECT_EQ(Active(), 2);
}

TEST_F(SeasonManagerTest, TheServersTimeChoosesTheSeasonAndTheCountdownTheNextOneAtTheEnd) {
    const double end = MARCH_5 + 5 * DAY_MS + DAY_MS / 2 + 10'000;
    LoginHelper::pSite = "de";
    // SetServertime stands for the login. One second is left of season 1, so the countdown starts
    // at 1000.
    world.lobby.lobby->SetServertime(end - 1000);
    ASSERT_EQ(Active(), 1) << "the login handshake's time chooses the season";
    EXPECT_DOUBLE_EQ(SeasonManager::GetInstance()->nextSeasonChange(), 1000);
    // The second argument is the time passed in milliseconds. 1000 - 600 leaves 400, so nothing is
    // chosen yet.
    SeasonManager::GetInstance()->Update(0, 600);
    EXPECT_EQ(Active(), 1);
    // This moves the clock to the end of the season. The next Update takes the countdown below
    // zero and chooses by that clock, so both have to advance: the countdown says when to choose,
    // and the clock says what.
    world.lobby.world.frame(1000);
    SeasonManager::GetInstance()->Update(0, 600);
    EXPECT_EQ(Active(), 2) << "the countdown chose again at the end, by the server's clock";
}

// A seasonal resource is used only if the content storage has it. SetUp marks the spring world as
// present and leaves the snow world unmarked, so season 1 is active for "de" and still shows the
// default arena.
TEST_F(SeasonManagerTest, SeasonsSwitchResourcesTheContentHasAndColours) {
    ChooseAt(MARCH_5, "us");
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    EXPECT_EQ(seasons->GetLoginArenaFile(), "season.arena.spring.login");
    // The bottom colour fills the first two places and the top colour the last two. Swapping the
    // pairs would turn the gradient upside down.
    EXPECT_EQ(seasons->GetLoadingScreenColors(),
              (SeasonManager::LoadingColors{0x445566, 0x445566, 0x112233, 0x112233}));
    EXPECT_EQ(seasons->GetCurrentCrystalSeason(), 20);
    EXPECT_EQ(seasons->GetSenderName(2), "KT_TEXTSEASON_2_SENDER_2");

    ChooseAt(MARCH_5, "de");
    EXPECT_EQ(seasons->GetLoginArenaFile(), "arena.login_01") << "the snow world is not in the content";
    // With no season at all the arena falls back in the same way, and the sender's name becomes a
    // fixed one instead of a text key.
    ChooseAt(MARCH_5 - 6 * DAY_MS, "de");
    EXPECT_EQ(seasons->GetLoginArenaFile(), "arena.login_01");
    EXPECT_EQ(seasons->GetSenderName(2), "Vomara");
}

// A season chosen by id is not checked against its start and end, so it can be current after it
// has ended. DaysRemaining then goes below zero.
TEST_F(SeasonManagerTest, ASeasonChosenByIdCountsItsWholeDaysLeft) {
    SeasonManager::GetInstance()->SetSeasonById(2);
    ASSERT_EQ(Active(), 2);
    const Ref<BaseSeasonCatalogItemValueObject>& spring = SeasonManager::GetInstance()->GetSeason();
    struct Case {
        double now;
        int32_t days;
    };
    // Spring ends on March 20 at 00:00:10.
    const double end = MARCH_5 + 15 * DAY_MS + 10'000;
    // Part days are cut off towards zero. 7 days and 23 hours give 7, half a day past the end
    // gives 0, and one and a half days past it give -1. Rounding down would give -1 and -2 for the
    // last two.
    for (const Case& c :
         {Case{end - 7 * DAY_MS - 23 * 3'600'000, 7}, Case{end + DAY_MS / 2, 0}, Case{end + 1.5 * DAY_MS, -1}}) {
        world.lobby.lobby->SetServertime(c.now);
        // Setting the server's time makes the manager choose by time again, and that choice passes
        // over spring once it has ended. The id has to be set after the clock in each round.
        SeasonManager::GetInstance()->SetSeasonById(2);
        EXPECT_EQ(spring->DaysRemaining(), c.days) << c.now;
    }
    SeasonManager::GetInstance()->SetSeasonById(404);
    EXPECT_EQ(Active(), -1) << "an unknown id leaves no season";
}

TEST_F(SeasonManagerTest, AReloadThatKeepsTheSeasonsIdKeepsItAndItsCountdown) {
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    ChooseAt(MARCH_5, "us");
    // The reference is copied, so it keeps the old object even if the manager were to switch to
    // another one. The comparison after the reload depends on that.
    const Ref<BaseSeasonCatalogItemValueObject> spring = seasons->GetSeason();
    seasons->Update(0, 500);
    const double left = seasons->nextSeasonChange();
    // The reload brings the same unique id under another key. Seasons are matched by id, so the
    // key in the catalogue plays no part in whether a season counts as the same.
    CatalogsModel::pSeasonsCatalog->MarkToRefresh();
    CatalogsModel::pSeasonsCatalog->LoadFromObject(
        Value::MakeMap({{"renamed", Season(2, "spring", "2026-03-01 00:00:00", "2026-03-20 00:00")}}), std::nullopt);
    // The choice is made for the same moment as before. A countdown set anew would be 500 ms
    // longer than the value in left, which is how the test sees that it was not touched.
    ChooseAt(MARCH_5, "us");
    EXPECT_EQ(seasons->GetSeason(), spring) << "the same object: no change of season";
    EXPECT_DOUBLE_EQ(seasons->nextSeasonChange(), left) << "a running countdown is left as it is";
}

// The countdown runs on frame times and the choice on the clock, and the two can drift apart. Here
// 50 ms are left and one update takes 100, so the countdown is at -50 while season 1 is still
// running.
TEST_F(SeasonManagerTest, ACountdownThatEndsEarlyChoosesAgainEveryFrameUntilTheSeasonEnds) {
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    const double end = MARCH_5 + 5 * DAY_MS + DAY_MS / 2 + 10'000;
    LoginHelper::pSite = "de";
    world.lobby.lobby->SetServertime(end - 50);
    ASSERT_EQ(Active(), 1);
    seasons->Update(0, 100);
    EXPECT_EQ(Active(), 1) << "the frames ran ahead of the clock";
    EXPECT_LE(seasons->nextSeasonChange(), 0);
    // The countdown is still below zero, so this update chooses once more and gets season 1 again.
    // This repeats each frame, which makes the change happen in the first frame after the clock
    // has caught up.
    seasons->Update(0, 16.667);
    EXPECT_EQ(Active(), 1);
    EXPECT_LE(seasons->nextSeasonChange(), 0) << "not set again while the same season is chosen";
    // Moves the clock the missing 50 ms to the end of season 1.
    world.lobby.world.frame(50);
    seasons->Update(0, 16.667);
    EXPECT_EQ(Active(), 2) << "chosen once the clock reaches the end";
    EXPECT_GT(seasons->nextSeasonChange(), 0);
}

TEST_F(SeasonManagerTest, ASeasonTextIsTheSeasonalKeyWhereTheLocaleHasIt) {
    Ref<LocaleEntry> english = New<LocaleEntry>("en_US");
    // KT_BOSS has a text for season 2, and KT_WAVE has one for season 0 only. The second shows
    // that a seasonal text of a different season is not used.
    LocalizationManager::GetInstance()->InitMultiple(
        english, {Value(std::string(R"({"KT_BOSS": "Boss", "KT_BOSS_SEASON_2": "Spring boss",
                                        "KT_WAVE_SEASON_0": "Plain wave"})"))});
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    EXPECT_EQ(seasons->GetSeasonText("KT_BOSS"), "KT_BOSS") << "no season";
    ChooseAt(MARCH_5, "us");
    EXPECT_EQ(seasons->GetSeasonText("KT_BOSS"), "KT_BOSS_SEASON_2");
    EXPECT_EQ(seasons->GetSeasonText("KT_WAVE"), "KT_WAVE") << "the locale lacks the seasonal key";
    // The localization is shared as well, so these three texts are removed again.
    LocalizationManager::GetInstance()->Reset();
}

TEST_F(SeasonManagerTest, WithoutASeasonTheLoadingColoursFollowTheDevicesLocalHour) {
    const char* zone = std::getenv("TZ");
    // The value is copied into a string because the pointer from getenv may no longer be valid
    // after setenv changes the variable.
    const std::optional<std::string> savedZone = zone ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "UTC", 1);
    // The C library reads TZ again here. MARCH_5 is midnight in UTC, so with this zone the offsets
    // in the table are local hours.
    tzset();
    ChooseAt(MARCH_5 - 6 * DAY_MS, "us");
    // Each row after the first lies exactly on a full hour at which the colours change: 4, 7, 16
    // and 21. The row at 21:00 has the same colours as the one at 3:59, so the night runs across
    // midnight.
    const struct {
        double sinceMidnightMs;
        uint32_t first;
        uint32_t second;
    } hours[] = {
        {3 * 3'600'000 + 59 * 60'000, 0x01122E, 0x185572},
        {4 * 3'600'000, 0x233342, 0xD5471F},
        {7 * 3'600'000, 0x4BB2EC, 0xA2F6FF},
        {16 * 3'600'000, 0xF7BE0F, 0xB15E12},
        {21 * 3'600'000, 0x01122E, 0x185572},
    };
    for (const auto& hour : hours) {
        // This changes the device's clock and not the server's, because the colours follow the
        // hour at the player's place.
        Clock::SetWallMs(static_cast<int64_t>(MARCH_5 + hour.sinceMidnightMs));
        EXPECT_EQ(SeasonManager::GetInstance()->GetLoadingScreenColors(),
                  (SeasonManager::LoadingColors{hour.first, hour.first, hour.second, hour.second}))
            << hour.sinceMidnightMs;
    }
    // The checks above are all EXPECT and do not leave the test early, so the clock and the zone
    // are put back even after a failure.
    Clock::UseRealClocks();
    if (savedZone) {
        setenv("TZ", savedZone->c_str(), 1);
    } else {
        // If TZ was not set before, it is removed, so that the system's own zone applies again.
        unsetenv("TZ");
    }
    tzset();
}

// The catalogue has one season that ended on March 4 and one that starts on March 6, which leaves
// March 5 without a running one. Unlike the fixture above, this one sets the device's clock and
// not the server's time.
class WheelSeasonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The marks for reminders already seen are kept per player, so the player needs a definite
        // id.
        world.user->ActorId = 77;
        world.lobby.Drop();
        CatalogsModel::pWheelSeasonsCatalog->MarkToRefresh();
        CatalogsModel::pWheelSeasonsCatalog->LoadFromObject(
            Value::MakeMap({
                {"ended", Value::MakeMap({{"UniqueId", 4},
                                          {"Purchasable", true},
                                          {"StartDate", "2026-02-01 00:00:00"},
                                          {"EndDate", "2026-03-04 00:00"}})},
                {"coming", Value::MakeMap({{"UniqueId", 5},
                                           {"Purchasable", true},
                                           {"StartDate", "2026-03-06 00:00:00"},
                                           {"EndDate", "2026-03-20 00:00"}})},
            }),
            std::nullopt);
    }
    void TearDown() override { WheelSeasonManager::GetInstance()->InitByTime(0); }

    // Sets the clock and chooses the season for the same moment, then asks whether a reminder is
    // due. Asking marks nothing: the answer stays yes until Seen is called.
    static bool DueAt(double time) {
        Clock::SetWallMs(static_cast<int64_t>(time));
        WheelSeasonManager::GetInstance()->InitByTime(time);
        return CatalogsModel::pWheelSeasonsCatalog->ShouldShowEndingSoon();
    }
    // Stands for the reminder being shown. It marks the days left of the current season, so it has
    // to follow the DueAt call whose time it should record.
    static void Seen() {
        const Ref<BaseSeasonCatalogItemValueObject>& season = WheelSeasonManager::GetInstance()->GetSeason();
        CatalogsModel::pWheelSeasonsCatalog->SetSeenInfo(season->UniqueId, season->DaysRemaining());
    }

    PlayerWorld world;
};

// Unlike the other seasons, the wheel has a current season even when none is running. On March 5
// season 5 is chosen because it starts last, and on March 7 because it is running.
TEST_F(WheelSeasonTest, TheWheelSeasonIsTheRunningOneElseTheOneThatStartsLast) {
    WheelSeasonManager::GetInstance()->InitByTime(MARCH_5);
    EXPECT_EQ(WheelSeasonManager::GetInstance()->GetSeasonUniqueId(), 5) << "between an ended and a coming season";
    WheelSeasonManager::GetInstance()->InitByTime(MARCH_5 + 2 * DAY_MS);
    EXPECT_EQ(WheelSeasonManager::GetInstance()->GetSeasonUniqueId(), 5);
    // The raw pointer is good for as long as the manager keeps this season as its current one. The
    // cast is needed because the ticket's name, built from the unique id, exists only in the
    // wheel's type.
    const auto* season = As<WheelSeasonCatalogItemValueObject>(WheelSeasonManager::GetInstance()->GetSeason()).get();
    EXPECT_EQ(season->TicketInventoryName, "ticket_season_5");
}

TEST_F(WheelSeasonTest, EachReminderTierIsShownOncePerPlayer) {
    // Whole days decide the tier. 8.5 days count as 8 and are too early, 7.5 and 6.5 count as 7
    // and 6 and share a tier, and 5.5 counts as 5 and opens the next.
    const double end = MARCH_5 + 15 * DAY_MS;
    EXPECT_FALSE(DueAt(end - 8.5 * DAY_MS)) << "8 days left";
    EXPECT_TRUE(DueAt(end - 7.5 * DAY_MS)) << "7 days left";
    Seen();
    EXPECT_FALSE(DueAt(end - 6.5 * DAY_MS)) << "6 days are the same tier";
    EXPECT_TRUE(DueAt(end - 5.5 * DAY_MS));
    Seen();
    // The jump from 5 days to the last one leaves the days between unvisited. A later tier does
    // not depend on an earlier one having been shown.
    EXPECT_TRUE(DueAt(end - 0.5 * DAY_MS)) << "the last tier";
    Seen();
    EXPECT_FALSE(DueAt(end - 0.2 * DAY_MS));

    world.user->ActorId = 78;
    EXPECT_TRUE(DueAt(end - 0.2 * DAY_MS)) << "another player on the device has marks of their own";
}

TEST_F(WheelSeasonTest, WithOnlyEndedSeasonsTheLatestStartStaysCurrentAndItsLastReminderShowsOnce) {
    // Taken before the reload, to compare with the object that the new list yields for id 4. The
    // key changes from "ended" to "b_latest", so only the id can connect them.
    const Ref<WheelSeasonCatalogItemValueObject> kept = CatalogsModel::pWheelSeasonsCatalog->GetSeasonByUniqueId(4);
    CatalogsModel::pWheelSeasonsCatalog->MarkToRefresh();
    // The latest start is placed in the middle, so neither the first nor the last entry would be
    // the right answer by chance. Season 9 starts even later, on February 20, but is not
    // purchasable and is left out.
    CatalogsModel::pWheelSeasonsCatalog->LoadFromObject(
        Value::MakeMap({
            {"a_earlier", Value::MakeMap({{"UniqueId", 3},
                                          {"Purchasable", true},
                                          {"StartDate", "2026-01-01 00:00:00"},
                                          {"EndDate", "2026-01-20 00:00"}})},
            {"b_latest", Value::MakeMap({{"UniqueId", 4},
                                         {"Purchasable", true},
                                         {"StartDate", "2026-02-01 00:00:00"},
                                         {"EndDate", "2026-03-04 00:00"}})},
            {"c_earliest", Value::MakeMap({{"UniqueId", 2},
                                           {"Purchasable", true},
                                           {"StartDate", "2025-12-01 00:00:00"},
                                           {"EndDate", "2025-12-20 00:00"}})},
            {"d_hidden", Value::MakeMap({{"UniqueId", 9},
                                         {"Purchasable", false},
                                         {"StartDate", "2026-02-20 00:00:00"},
                                         {"EndDate", "2026-03-01 00:00"}})},
        }),
        std::nullopt);
    EXPECT_EQ(CatalogsModel::pWheelSeasonsCatalog->GetSeasonByUniqueId(4), kept) << "a season keeps its object";

    EXPECT_TRUE(DueAt(MARCH_5 + 2 * DAY_MS)) << "the last tier of an ended season";
    EXPECT_EQ(WheelSeasonManager::GetInstance()->GetSeasonUniqueId(), 4) << "the latest start, not the last listed";
    EXPECT_LE(WheelSeasonManager::GetInstance()->GetSeason()->DaysRemaining(), 0);
    Seen();
    // The days left keep falling below zero, but they all belong to the last tier, which is
    // already marked. Without this a player would see the reminder again on each new day.
    for (const double later : {MARCH_5 + 3 * DAY_MS, MARCH_5 + 30 * DAY_MS}) {
        EXPECT_FALSE(DueAt(later)) << "shown once, however long ago the season ended";
        EXPECT_EQ(WheelSeasonManager::GetInstance()->GetSeasonUniqueId(), 4);
    }
}

// The reminder marks itself when it shows: a start-up queue dropped before it came loses nothing.
TEST_F(WheelSeasonTest, AReminderQueuedButNeverShownStaysDue) {
    const double end = MARCH_5 + 15 * DAY_MS;
    // 3.5 days count as 3. Nothing has been marked for this player, so a reminder is due.
    ASSERT_TRUE(DueAt(end - 3.5 * DAY_MS));
    auto dropped = New<PopupQueueHandler>();
    CatalogsModel::pWheelSeasonsCatalog->TryToEnqueue(dropped);
    // The queue is given up before it shows anything. Had TryToEnqueue set the mark, the check at
    // the same moment below would find nothing due.
    dropped->Dispose();
    EXPECT_TRUE(DueAt(end - 3.5 * DAY_MS)) << "still due at the next lobby";
}

}  // namespace
}  // namespace tl::test
