// The collects popup asks the lobby for the rewards waiting to be claimed and shows its spinner until they are in. A
// request made while the lobby connection is down is dropped with it and never answered, so a popup opened during an
// outage asks again once the game is connected anew, and opens.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Treasure Hunter";
constexpr const char* PASSWORD = "gold-coins-42";
// Waits for the backend, the network's probe and the reconnection, all on the machine's clock.
constexpr std::chrono::milliseconds BACKEND_WAIT{120000};

/// Whether the collects popup has its collects and is on show.
bool CollectsOnShow() {
    for (const Ref<BasePopup>& popup : PopupManager::GetInstance()->activePopups()) {
        if (popup->className() == "CollectsPopup" && popup->pIsLoaded) {
            return true;
        }
    }
    return false;
}

TEST(CollectsWhileReconnecting, ThePopupOpenedDuringAnOutageOpensOnceTheGameIsBack) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, BACKEND_WAIT));

    // The backend stays away until the game notices, which drops the lobby connection.
    world.backend().Kill();
    ASSERT_TRUE(world.TurnUntil([] { return !ApplicationStateHandler::network->available; }, BACKEND_WAIT));
    GameShortcut::ExecuteShortcutAction("collects", std::nullopt, std::nullopt);
    world.backend().Start();

    ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, BACKEND_WAIT));
    EXPECT_TRUE(world.TurnUntil([] { return CollectsOnShow(); }, BACKEND_WAIT))
        << "the collects popup still waits for the answer to the request that the outage dropped";
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
