#include "scenarios/ScenarioSteps.h"

#include <SDL.h>

#include "client/managers/scene/SceneManager.h"
#include "client/utils/storage/LoginHelper.h"
#include "support/SaveScreen.h"

namespace tl::test {

bool ScenarioSteps::ReachLoginForm(ProgramWorld& world) {
    const bool shown = world.TurnUntil(
        [&world] {
            return world.SceneId() == SceneManager::SCENE_ID_LOGIN && world.SceneReady() &&
                   (world.FindShown(NAME_FIELD) || world.FindShown(WELCOME_LOGIN_BUTTON));
        },
        SCENE_TURNS);
    if (!shown) {
        SaveScreen("scenario_no_login_form", *world.context()->drawToBitmap());
        return false;
    }
    if (!world.FindShown(NAME_FIELD)) {
        world.TapOn(WELCOME_LOGIN_BUTTON);
    }
    return world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(NAME_FIELD)); }, SETTLE_TURNS * 5);
}

bool ScenarioSteps::LogInToLobby(ProgramWorld& world, const std::string& name, const std::string& password) {
    if (!ReachLoginForm(world)) {
        return false;
    }
    // The form's camera flight ends before the fields take taps.
    world.Turns(SETTLE_TURNS);
    if (!world.FillIn(NAME_FIELD, name) || !world.FillIn(PASSWORD_FIELD, password)) {
        return false;
    }
    world.PressKey(SDLK_RETURN);
    const bool inLobby = world.TurnUntil(
        [&world] {
            if (world.FindShown(CONFIRM_ROBOT_BUTTON)) {
                world.TapOn(CONFIRM_ROBOT_BUTTON);
            }
            return world.SceneId() == SceneManager::SCENE_ID_LOBBY && world.SceneReady();
        },
        SCENE_TURNS);
    if (!inLobby) {
        SaveScreen("scenario_no_lobby", *world.context()->drawToBitmap());
    }
    return inLobby;
}

bool ScenarioSteps::LogOut(ProgramWorld& world) {
    LoginHelper::ShowLogOutPrompt();
    const bool asked =
        world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(YES_BUTTON)); }, SETTLE_TURNS * 5);
    if (!asked) {
        SaveScreen("scenario_no_logout_question", *world.context()->drawToBitmap());
        return false;
    }
    world.Turns(SETTLE_TURNS / 2);
    world.TapOn(YES_BUTTON);
    return ReachLoginForm(world);
}

}  // namespace tl::test
