// The lobby's start-up notices in the real program against the real backend: a returning player whose account
// holds an item that a VIP package granted sees the promotions (the carousel turns its pages), claims the item
// (the holdings gain it), is reminded that the wheel's season ends within days, and is told of the running event,
// each once and in that order; after the next login, with the game's stores read again from their files, none of
// them comes back. The story plays once at each reference size, with a stage of that size from the start (its CMake
// registers both); pictures in build/screens/notices-SIZE-*.png.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "client/commonui/ui/events/EventCommunicationPopup.h"
#include "client/commonui/ui/timebased/ContentPromotionPopup.h"
#include "client/game/components/ui/popups/ClaimVipPurchasedItemPopup.h"
#include "client/game/components/ui/popups/WheelOfFortuneReminderPopup.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/liveops/ContentPromotionCatalogItemValueObject.h"
#include "platform/storage/LocalStore.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Notara";
constexpr const char* PASSWORD = "sunny-notices-7";
constexpr const char* GRANTED_SPACE = "ZozozaVadm";
constexpr const char* GRANTED_ITEM = "social_confetti";
// What the backend's notices and grants bring, on the machine's clock.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 40;
// The pack's wheel season, run by the scenario from yesterday to a few days on: its last days remind.
constexpr const char* WHEEL_SEASON = "wheel_season_1";
constexpr int32_t WHEEL_SEASON_ID = 1;
constexpr int64_t SECONDS_A_DAY = 86400;
constexpr int64_t SEASON_DAYS_LEFT = 3;
// Above the popups' blocker, beside every popup.
constexpr double BESIDE_X = 12;
constexpr double BESIDE_Y = 12;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    world.SaveStagePicture("notices", name);
}

template <class Popup>
Ref<Popup> WaitFor(ProgramWorld& world) {
    world.TurnUntil([] { return static_cast<bool>(ShownPopup<Popup>()); }, OPEN_WAIT);
    return ShownPopup<Popup>();
}

bool Gone(ProgramWorld& world, const Ref<BasePopup>& popup) {
    return world.TurnUntil([&popup] { return PopupManager::GetInstance()->GetCurrent() != popup; }, OPEN_WAIT);
}

/// A catalogue date in UTC, written with `format`, that many days from now.
std::string DateFromNow(int64_t days, const char* format) {
    const std::time_t at = std::time(nullptr) + static_cast<std::time_t>(days * SECONDS_A_DAY);
    std::tm utc{};
    ::gmtime_r(&at, &utc);
    char text[32];
    std::strftime(text, sizeof(text), format, &utc);
    return text;
}

ReplacedCatalogue EndingWheelSeason() {
    return {"wheelSeasons",
            Value::MakeMap(
                {{WHEEL_SEASON, Value::MakeMap({{"Id", WHEEL_SEASON},
                                                {"UniqueId", WHEEL_SEASON_ID},
                                                {"Purchasable", true},
                                                {"ViewId", WHEEL_SEASON},
                                                {"StartDate", DateFromNow(-1, "%Y-%m-%d %H:%M:%S")},
                                                {"EndDate", DateFromNow(SEASON_DAYS_LEFT, "%Y-%m-%d %H:%M")}})}})};
}

bool AnyNotice() {
    const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
    return As<ContentPromotionPopup>(current) || As<ClaimVipPurchasedItemPopup>(current) ||
           As<WheelOfFortuneReminderPopup>(current) || As<EventCommunicationPopup>(current);
}

TEST(NoticesScenario, AReturningPlayerSeesEachStartUpNoticeOnceInOrderAndClaimsAVipItem) {
    const std::filesystem::path packFolder =
        std::filesystem::temp_directory_path() / ("tl-notices-pack-" + std::to_string(::getpid()));
    const ServedPack pack = CopyPackWith(packFolder, {EndingWheelSeason()});
    ASSERT_FALSE(pack.content.empty()) << "the pack's catalogue bundle reads";
    ProgramWorld world(pack);
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    EXPECT_FALSE(AnyNotice()) << "a first session has no start-up notices";
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    world.backend().GrantVipItem(PLAYER, GRANTED_SPACE, GRANTED_ITEM);

    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD, true));
    // The promotions come first; the carousel of the first turns a page by itself.
    int32_t promotions = 0;
    while (const Ref<ContentPromotionPopup> promotion = WaitFor<ContentPromotionPopup>(world)) {
        ++promotions;
        world.Turns(SETTLE_TURNS);
        Save(world, "promotion_" + std::to_string(promotions));
        if (promotion->pageCount() > 1 && promotion->promotion()->ChangePageDelay > 0) {
            EXPECT_TRUE(world.TurnUntil([&promotion] { return promotion->currentPage() > 0; }, OPEN_WAIT))
                << "the carousel turns by itself";
            world.Turns(SETTLE_TURNS);
            Save(world, "promotion_" + std::to_string(promotions) + "_page");
        }
        world.Tap(BESIDE_X, BESIDE_Y);
        ASSERT_TRUE(Gone(world, promotion));
    }
    EXPECT_GE(promotions, 1);

    // Then the granted item: its claim adds it to the holdings.
    const Ref<ClaimVipPurchasedItemPopup> claim = WaitFor<ClaimVipPurchasedItemPopup>(world);
    ASSERT_TRUE(claim) << "the granted item is offered";
    world.Turns(SETTLE_TURNS);
    Save(world, "vip_claim");
    EXPECT_FALSE(GameModels::pUser->Inventory->HasKey(GRANTED_ITEM));
    world.Tap(BESIDE_X, BESIDE_Y);
    world.Turns(SETTLE_TURNS);
    EXPECT_EQ(PopupManager::GetInstance()->GetCurrent(), claim) << "a tap beside it does nothing";
    ASSERT_TRUE(world.TapOn("yay_button"));
    ASSERT_TRUE(Gone(world, claim));
    EXPECT_TRUE(world.TurnUntil([] { return GameModels::pUser->Inventory->HasKey(GRANTED_ITEM); }, OPEN_WAIT))
        << "the holdings gain the item";

    // Then the wheel's reminder that its season ends soon.
    const Ref<WheelOfFortuneReminderPopup> reminder = WaitFor<WheelOfFortuneReminderPopup>(world);
    ASSERT_TRUE(reminder) << "the season's last days remind";
    world.Turns(SETTLE_TURNS);
    Save(world, "wheel_reminder");
    world.Tap(BESIDE_X, BESIDE_Y);
    ASSERT_TRUE(Gone(world, reminder));

    // Then the running event's announcement.
    const Ref<EventCommunicationPopup> event = WaitFor<EventCommunicationPopup>(world);
    ASSERT_TRUE(event) << "the running event is announced";
    world.Turns(SETTLE_TURNS);
    Save(world, "event");
    world.Tap(BESIDE_X, BESIDE_Y);
    ASSERT_TRUE(Gone(world, event));

    // None of them comes back at the next login, with what the game remembers read again from its files, as a
    // restarted game reads it.
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    LocalStore::ForgetOpened();
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD, true));
    world.Turns(SETTLE_TURNS * 5);
    EXPECT_FALSE(AnyNotice()) << "seen notices stay seen";
    Save(world, "after_login");
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    std::error_code ignored;
    std::filesystem::remove_all(packFolder, ignored);
}

}  // namespace
}  // namespace tl::test
