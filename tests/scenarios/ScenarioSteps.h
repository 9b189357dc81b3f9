#pragma once

#include <chrono>
#include <string>

#include "scenarios/ProgramWorld.h"

namespace tl::test {

/// What a player does on the way in and out, in the real program: the login form, the robot's confirmation of a
/// first session, the way to the lobby, and the logout's question. Each answers an alert on its way, as a player
/// would. A step that does not get through leaves a picture of the screen in build/screens.
struct ScenarioSteps {
    /// A change of scene that waits for the backend (a login, a logout), by the machine's clock: fast turns would
    /// make a count of them too short for the backend, slow ones too long for a step.
    static constexpr std::chrono::milliseconds SCENE_WAIT{120000};
    static constexpr int32_t SETTLE_TURNS = 60;
    static constexpr const char* NAME_FIELD = "login_top_part_user_name_text_input";
    static constexpr const char* PASSWORD_FIELD = "login_top_part_password_text_input";
    static constexpr const char* LOGIN_BUTTON = "login_top_part_login_button";
    static constexpr const char* WELCOME_LOGIN_BUTTON = "presentation_login_button";
    static constexpr const char* CONFIRM_ROBOT_BUTTON = "login_confirm_action_button";
    /// The welcome panel's button for a new robot, and the new account's form that it opens.
    static constexpr const char* NEW_ACCOUNT_BUTTON = "create_account_button";
    static constexpr const char* NEW_NAME_FIELD = "create_account_user_name_text_input";
    static constexpr const char* NEW_PASSWORD_FIELD = "create_account_password_text_input";
    static constexpr const char* NEW_ACCOUNT_CONFIRM_BUTTON = "create_account_confirm_button";
    static constexpr const char* YES_BUTTON = "confirm_button";
    /// The introduction that a first session begins with: its skip button, and what takes the taps that skip a
    /// cut-scene, two of them from a second apart.
    static constexpr const char* SKIP_INTRO_BUTTON = "skip_button";
    static constexpr const char* CUT_SCENE_BLOCKER = "skip_cutscene_blocker";
    static constexpr int32_t SKIP_TAP_TURNS = 90;
    /// The introduction and the lobby's first welcome that a first session passes on its way; the game's clock
    /// keeps at least the machine's pace, so its cut-scenes get at least as long.
    static constexpr std::chrono::milliseconds INTRO_WAIT{120000};
    /// The most start-up notices a lobby shows at once, and a point beside any popup that its blocker covers.
    static constexpr int32_t MAX_START_UP_NOTICES = 12;
    /// Times the login form is filled in again after an alert took what was typed into it.
    static constexpr int32_t LOGIN_FORM_ATTEMPTS = 3;
    static constexpr double BESIDE_POPUPS_X = 12;
    static constexpr double BESIDE_POPUPS_Y = 12;

    /// Waits for the login scene and its form, opening the form from the welcome panel when that shows.
    static bool ReachLoginForm(ProgramWorld& world);
    /// Fills in the form, logs in and follows the game to the lobby, confirming a first robot on the way; a first
    /// session's introduction is skipped and the lobby's welcome that follows it is waited out. The start-up
    /// queue's promotions and notices are closed unless kept.
    static bool LogInToLobby(ProgramWorld& world, const std::string& name, const std::string& password,
                             bool keepStartUpNotices = false);
    /// Makes a new account from the welcome panel of a first start, as a new player does: the new-robot button, the
    /// name and the password, the form's confirm button; then follows the game to the lobby as `LogInToLobby` does.
    static bool SignUpToLobby(ProgramWorld& world, const std::string& name, const std::string& password);
    /// Closes the promotions and live notices that the lobby's start-up queue shows, one after another.
    static void DismissStartUpNotices(ProgramWorld& world);
    /// Closes the popups that greet a first visit by their alert or ok buttons, one after another, at most
    /// `MAX_START_UP_NOTICES` of them; a popup without such a button, or one that a tap does not close, is left.
    static void CloseGreetings(ProgramWorld& world);
    /// Asks for the logout, answers yes and waits for the login scene.
    static bool LogOut(ProgramWorld& world);
    /// Leaves whatever the player is in by the player's own taps, until the lobby shows with no popup over it or the
    /// login scene shows: the popups are closed, an editor, a mode or a room is left by its lobby button and the
    /// question that follows (an editor without saving), a running introduction is skipped, and an alert is
    /// answered. Whether it got there.
    static bool GoBackToTheLobby(ProgramWorld& world);
    /// Whether the game is in the lobby as after a login: ready, in its room with the chat open to lines, the lobby
    /// connection up, and no reconnection running.
    static bool BackInTheLobby(const ProgramWorld& world);
    /// Stands the own robot before one of the plaza's characters (by its catalogue id), `aside` units to its side,
    /// facing it, and waits until its name tag, which a tap asks the character, is within reach; the tag, or null
    /// when the character does not stand in the plaza or its tag does not show.
    static Ref<DisplayObject> ComeUpToTheCharacter(ProgramWorld& world, const std::string& itemId, double aside = 0);
    static bool Reconnecting();

private:
    /// From a sent login or sign-up to the lobby, confirming a first robot and hurrying through the introduction.
    static bool FollowToTheLobby(ProgramWorld& world, bool keepStartUpNotices);
};

}  // namespace tl::test
