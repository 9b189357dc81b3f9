// A game that turns on while the player's hands are elsewhere, as one player's game does while a scenario plays
// another's steps, takes its player for away after five minutes without input: it drops its connections and asks
// "are you still there?". The scenarios' player moves the pointer now and then, as a player at the keyboard does, and
// the game keeps counting that as someone being there.
#include <gtest/gtest.h>

#include <chrono>

#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/controller/ConnectionController.h"
#include "platform/Clock.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Still Stander";
constexpr const char* PASSWORD = "quiet-hands-7";
constexpr std::chrono::milliseconds BACKEND_WAIT{120000};
/// The game counts idle time a second at a time, once per frame at most: frames a second apart on its clock count
/// the whole away time in as many turns.
constexpr double FRAME_OF_A_SECOND_MS = 1000;
/// A minute more than the game's limit.
constexpr int32_t STANDING_SECONDS = ConnectionController::CLIENT_AFK_TIMEOUT / 1000 + 60;

bool AwayNoticeShows() {
    for (const Ref<BasePopup>& popup : PopupManager::GetInstance()->activePopups()) {
        if (popup->className() == "ServerDisconnectionWithReasonPopup") {
            return true;
        }
    }
    return false;
}

TEST(StandingStill, APlayerWhoseGameTurnsOnWithoutHerInputForLongerThanTheAwayTimeIsNotTakenForAway) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, BACKEND_WAIT));

    for (int32_t second = 0; second < STANDING_SECONDS && !AwayNoticeShows(); ++second) {
        Clock::AdvanceProcessMs(FRAME_OF_A_SECOND_MS);
        world.Turn();
    }
    world.Turns(2);

    EXPECT_FALSE(AwayNoticeShows()) << "the game took the player for away";
    EXPECT_TRUE(ScenarioSteps::BackInTheLobby(world)) << "the game left the lobby";
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
