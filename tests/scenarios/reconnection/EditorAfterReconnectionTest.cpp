// A player in an editor when the backend went and came back still leaves it by the lobby button and is back in the
// lobby as after a login: whether the button is tapped while the game reconnects or once it is back.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "scenarios/EditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Tinker";
constexpr const char* PASSWORD = "bricks-and-bolts-7";
// Waits for the backend, the network's probe and the reconnection, all on the machine's clock.
constexpr std::chrono::milliseconds BACKEND_WAIT{120000};
constexpr const char* LOBBY_BUTTON = "lobby_button";

struct Outage {
    const char* what;
    // Whether the lobby button is tapped as soon as the reconnection runs, or once the game is back.
    bool leaveWhileReconnecting;
};

const Outage OUTAGES[] = {
    {"leaving once the game is back", false},
    {"leaving while the game reconnects", true},
};

/// The prefab editor once its box stands, its editing state runs and no popup covers it.
bool PrefabEditorShown() {
    const Ref<PrefabCreatorScene> scene = PrefabCreatorScene::current();
    return scene && SceneManager::GetInstance()->IsSceneReady() && scene->editingState() &&
           !PopupManager::GetInstance()->GetCurrent();
}

/// From the lobby, Build, New model, as a player does.
void OpenANewPrefab(ProgramWorld& world) {
    ASSERT_TRUE(world.TurnUntil([&world] { return world.Reachable(world.FindShown("edit_button")); }, EDITOR_WAIT));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_new_prefab"));
    ASSERT_TRUE(world.TurnUntil(&PrefabEditorShown, EDITOR_SCENE_WAIT)) << "the prefab editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
}

/// The backend goes until the game finds it gone, then comes back; the alert it raised is answered.
void LoseTheBackendAWhile(ProgramWorld& world) {
    world.backend().Kill();
    ASSERT_TRUE(world.TurnUntil([] { return !ApplicationStateHandler::network->available; }, BACKEND_WAIT))
        << "the game found the backend gone";
    world.backend().Start();
}

TEST(EditorAfterReconnection, TheLobbyButtonLeavesTheEditorForTheLobbyWhileAndAfterTheGameReconnects) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    for (const Outage& outage : OUTAGES) {
        SCOPED_TRACE(outage.what);
        ASSERT_NO_FATAL_FAILURE(OpenANewPrefab(world));
        ASSERT_NO_FATAL_FAILURE(LoseTheBackendAWhile(world));
        const auto reconnectingOrBack =
            outage.leaveWhileReconnecting
                ? std::function<bool()>(&ScenarioSteps::Reconnecting)
                : std::function<bool()>(
                      [] { return ApplicationStateHandler::network->available && !ScenarioSteps::Reconnecting(); });
        // An alert that the outage raised lies over everything beneath it: a player answers it first.
        ASSERT_TRUE(world.TurnUntil(
            [&world, &reconnectingOrBack] { return !world.AnswerAlert() && reconnectingOrBack(); }, BACKEND_WAIT));
        const bool tapped = world.TurnUntil(
            [&world] {
                world.AnswerAlert();
                const Ref<DisplayObject> button = world.FindShown(LOBBY_BUTTON);
                if (!world.Reachable(button)) {
                    return false;
                }
                world.TapOn(button);
                return true;
            },
            EDITOR_WAIT);
        ASSERT_TRUE(tapped) << "the editor's lobby button within reach";
        const bool back = world.TurnUntil(
            [&world] { return !world.AnswerAlert() && ScenarioSteps::BackInTheLobby(world); }, BACKEND_WAIT);
        if (!back) {
            SaveShownScreen("editor_after_reconnection_no_lobby", *world.context()->drawToBitmap());
        }
        ASSERT_TRUE(back) << "scene " << world.SceneId();
        ScenarioSteps::DismissStartUpNotices(world);
    }
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
