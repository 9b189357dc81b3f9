// The lobby's start-up notices in the real program against the real backend: a returning player whose account
// holds an item that a VIP package granted sees the promotions (the carousel turns its pages), claims the item
// (the holdings gain it), and is told of the running event, each once and in that order; after the next login
// none of them comes back. Pictures in build/screens/notices-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "client/commonui/ui/events/EventCommunicationPopup.h"
#include "client/commonui/ui/timebased/ContentPromotionPopup.h"
#include "client/game/components/ui/popups/ClaimVipPurchasedItemPopup.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/liveops/ContentPromotionCatalogItemValueObject.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Notara";
constexpr const char* PASSWORD = "sunny-notices-7";
constexpr const char* GRANTED_SPACE = "ZozozaVadm";
constexpr const char* GRANTED_ITEM = "social_confetti";
// What the backend's notices and grants bring, on the machine's clock.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 40;
// Above the popups' blocker, beside every popup.
constexpr double BESIDE_X = 12;
constexpr double BESIDE_Y = 12;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveScreen("notices-" + name, *world.context()->drawToBitmap());
}

/// The popup on top once its entry has finished, as the class asked for, or null.
template <class Popup>
Ref<Popup> Shown() {
    const auto popup = As<Popup>(PopupManager::GetInstance()->GetCurrent());
    if (!popup || !popup->pIsLoaded || !popup->pTransition || !popup->pTransition->pIdle) {
        return nullptr;
    }
    return popup;
}

template <class Popup>
Ref<Popup> WaitFor(ProgramWorld& world) {
    world.TurnUntil([] { return static_cast<bool>(Shown<Popup>()); }, OPEN_WAIT);
    return Shown<Popup>();
}

bool Gone(ProgramWorld& world, const Ref<BasePopup>& popup) {
    return world.TurnUntil([&popup] { return PopupManager::GetInstance()->GetCurrent() != popup; }, OPEN_WAIT);
}

bool AnyNotice() {
    const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
    return As<ContentPromotionPopup>(current) || As<ClaimVipPurchasedItemPopup>(current) ||
           As<EventCommunicationPopup>(current);
}

TEST(NoticesScenario, AReturningPlayerSeesEachStartUpNoticeOnceInOrderAndClaimsAVipItem) {
    ProgramWorld world;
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

    // Then the running event's announcement.
    const Ref<EventCommunicationPopup> event = WaitFor<EventCommunicationPopup>(world);
    ASSERT_TRUE(event) << "the running event is announced";
    world.Turns(SETTLE_TURNS);
    Save(world, "event");
    world.Tap(BESIDE_X, BESIDE_Y);
    ASSERT_TRUE(Gone(world, event));

    // None of them comes back at the next login.
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD, true));
    world.Turns(SETTLE_TURNS * 5);
    EXPECT_FALSE(AnyNotice()) << "seen notices stay seen";
    Save(world, "after_login");
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
}

}  // namespace
}  // namespace tl::test
