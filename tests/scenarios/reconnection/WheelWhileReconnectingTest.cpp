// A purchase that the lobby never answers because the backend died under it: the wheel of fortune holds its buttons
// while a ticket is being bought, and the lost connection ends that wait with its refusal, so that once the game is
// back the player can buy again. Nothing is bought twice: the ticket that was never answered is not sent again, and the
// next tap buys exactly one. The wheel opened straight after login, before any shop, shows its season's prizes.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/game/components/ui/popups/WheelOfFortunePopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/WheelPrizesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "plovettecustom/text/TextField.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Lucky Spinner";
constexpr const char* PASSWORD = "tickets-please-9";
constexpr const char* WHEEL_LINK = "wheel_of_fortune";
constexpr const char* TICKET = "ticket_season_1";
constexpr const char* BUY_TICKET = "buy_ticket_button";
// Waits for the backend, the network's probe and the reconnection, all on the machine's clock.
constexpr std::chrono::milliseconds BACKEND_WAIT{120000};
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 40;
// Long enough for the request to leave and for a quick answer to have come.
constexpr int32_t WAITING_TURNS = 60;

int32_t Tickets() {
    return GameModels::pUser->Inventory->GetAmount(TICKET);
}

/// Checks that the wheel's row of prizes shows the season's prizes in their order, each in a cell of its own that
/// is shown and priced in the prize's tickets: the row is in the wheel's layout, whichever screen came first.
void ExpectThePrizesOfTheSeason(const WheelOfFortunePopup& wheel) {
    const Ref<ItemList> row = wheel.GetComponentByName<ItemList>("prizes_list");
    ASSERT_TRUE(row);
    std::vector<Ref<WheelPrizeCatalogItemValueObject>> prizes;
    for (const auto& prize : CatalogsModel::pWheelPrizesCatalog->GetWheelPrizesFrom(
             WheelSeasonManager::GetInstance()->GetSeasonUniqueId())) {
        if (prize->Purchasable) {
            prizes.push_back(prize);
        }
    }
    ASSERT_FALSE(prizes.empty()) << "the season has prizes for sale";
    ASSERT_EQ(row->data().size(), prizes.size());
    for (int32_t index = 0; index < static_cast<int32_t>(prizes.size()); ++index) {
        const Ref<WheelPrizeCatalogItemValueObject>& prize = prizes[static_cast<size_t>(index)];
        const Ref<ItemRenderer> cell = row->GetItemRendererByIndex(index);
        ASSERT_TRUE(cell) << prize->Id << " has a cell";
        EXPECT_TRUE(cell->visible()) << prize->Id;
        EXPECT_EQ(cell->pData.asObjectOf<WheelPrizeCatalogItemValueObject>(), prize);
        const Ref<TextField> price = cell->GetComponentByName<TextField>("item_currency_text");
        ASSERT_TRUE(price) << prize->Id;
        EXPECT_EQ(price->text(), std::to_string(static_cast<int64_t>(prize->BuyCost()->GetFirstValue()->pValue)))
            << prize->Id << " costs its tickets";
    }
}

/// The message of the text popup on top; empty when there is none.
std::string MessageShown() {
    const Ref<SimpleTextPopup> popup = ShownPopup<SimpleTextPopup>();
    const Ref<TextField> message = popup ? popup->GetComponentByName<TextField>("message_text") : nullptr;
    return message ? message->text() : std::string();
}

TEST(WheelWhileReconnecting, ATicketThatTheDeadBackendNeverAnsweredFreesTheWheelAndIsNotBoughtTwice) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ScenarioSteps::CloseGreetings(world);
    GameShortcut::ExecuteShortcutAction(WHEEL_LINK);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<WheelOfFortunePopup>() != nullptr; }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    ExpectThePrizesOfTheSeason(*ShownPopup<WheelOfFortunePopup>());
    const int32_t before = Tickets();

    // The backend stops answering with the request on its socket, and then dies: it never reads it.
    ASSERT_EQ(::kill(world.backend().processId(), SIGSTOP), 0);
    ASSERT_TRUE(TapInPopup<WheelOfFortunePopup>(world, BUY_TICKET));
    world.Turns(WAITING_TURNS);
    EXPECT_EQ(Tickets(), before) << "nothing has answered";
    world.backend().Kill();
    ASSERT_TRUE(world.TurnUntil([] { return !MessageShown().empty(); }, BACKEND_WAIT))
        << "the lost connection ends the purchase's wait";
    EXPECT_EQ(MessageShown(), localize(WheelOfFortunePopup::REFUSED_TEXT));
    world.Turns(SETTLE_TURNS);
    world.SaveStagePicture("reconnection", "wheel-ticket-unanswered");

    world.backend().Start();
    ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, BACKEND_WAIT));
    // The messages stay until the player has read them; the wheel is under them.
    ASSERT_TRUE(world.TurnUntil(
        [&world] {
            TapInPopup<SimpleTextPopup>(world, "ok_button");
            return ShownPopup<WheelOfFortunePopup>() != nullptr;
        },
        OPEN_WAIT))
        << "the wheel is still open over the lobby";
    world.Turns(SETTLE_TURNS);
    EXPECT_EQ(Tickets(), before) << "the unanswered purchase was not sent again";

    ASSERT_TRUE(TapInPopup<WheelOfFortunePopup>(world, BUY_TICKET)) << "the wheel takes taps again";
    EXPECT_TRUE(world.TurnUntil([&] { return Tickets() == before + 1; }, OPEN_WAIT)) << "the ticket bought";
    world.Turns(WAITING_TURNS);
    EXPECT_EQ(Tickets(), before + 1) << "exactly one";
    world.SaveStagePicture("reconnection", "wheel-ticket-bought");
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
