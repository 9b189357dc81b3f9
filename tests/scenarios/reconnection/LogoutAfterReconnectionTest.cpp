// The logout question's yes takes the player to the login form however the connections stand: answered while the
// game reconnects after the backend came back, a reconnection that then fails may not take the player back to the
// lobby; answered once the game is back, it is a plain logout.
#include <gtest/gtest.h>

#include <chrono>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/storage/LoginHelper.h"
#include "plovettecustom/display/DisplayObject.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Comeback";
constexpr const char* PASSWORD = "back-again-31";
// Waits for the backend, the network's probe and the reconnection, all on the machine's clock.
constexpr std::chrono::milliseconds BACKEND_WAIT{120000};
constexpr int32_t QUESTION_TURNS = 600;

struct Outage {
    const char* what;
    // Whether the backend stays down until the game finds it gone, or comes back at once.
    bool untilTheGameNotices;
    // Turns from the start of the reconnection to the yes; -1: the yes waits for the game to be back.
    int32_t turnsToTheYes;
};

const Outage OUTAGES[] = {
    {"a short outage, yes as the reconnection starts", false, 0},
    {"a short outage, yes during the reconnection", false, 20},
    {"a long outage, yes as the reconnection starts", true, 0},
    {"a short outage, yes once the game is back", false, -1},
};

TEST(LogoutAfterReconnection, TheYesLeadsToTheLoginFormWhileAndAfterTheGameReconnects) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    for (const Outage& outage : OUTAGES) {
        SCOPED_TRACE(outage.what);
        ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
        world.Turns(ScenarioSteps::SETTLE_TURNS);
        // The question is up before the backend goes, so that its yes can come at any moment of the reconnection.
        LoginHelper::ShowLogOutPrompt();
        ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(ScenarioSteps::YES_BUTTON)); },
                                    QUESTION_TURNS));
        world.Turns(ScenarioSteps::SETTLE_TURNS);

        world.backend().Kill();
        if (outage.untilTheGameNotices) {
            ASSERT_TRUE(world.TurnUntil([] { return !ApplicationStateHandler::network->available; }, BACKEND_WAIT));
        } else {
            world.Turn();
        }
        world.backend().Start();
        if (outage.turnsToTheYes < 0) {
            ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, BACKEND_WAIT));
        } else {
            ASSERT_TRUE(world.TurnUntil(&ScenarioSteps::Reconnecting, BACKEND_WAIT));
            world.Turns(outage.turnsToTheYes);
        }
        // An alert that the outage raised lies over everything beneath it: a player answers it first.
        if (world.AnswerAlert()) {
            world.Turns(ScenarioSteps::SETTLE_TURNS);
        }
        const Ref<DisplayObject> yes = world.FindShown(ScenarioSteps::YES_BUTTON);
        ASSERT_TRUE(yes && world.Reachable(yes))
            << "the question went, or something lies over its yes: a tap reaches " << world.WhatATapReaches(yes);
        world.TapOn(yes);

        EXPECT_TRUE(ScenarioSteps::ReachLoginForm(world)) << "scene " << world.SceneId();
        world.Turns(ScenarioSteps::SETTLE_TURNS);
        EXPECT_EQ(world.SceneId(), SceneManager::SCENE_ID_LOGIN) << "the login scene was left again";
        EXPECT_FALSE(ScenarioSteps::Reconnecting());
    }
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
