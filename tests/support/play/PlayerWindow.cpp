#include "support/play/PlayerWindow.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr int WINDOW_TIMEOUT_MS = 120000;
constexpr int QUIT_TIMEOUT_MS = 30000;
constexpr int KEY_DELAY_MS = 30;
constexpr int COLOUR_POLL_MS = 100;
/// The welcome panel's new-robot button, green once the panel has slid in.
constexpr uint32_t NEW_ROBOT_GREEN = 0x6ED040;
/// The new-account and login forms' fields, light blue once the form has slid in.
constexpr uint32_t FIELD_BLUE = 0xBFE6FF;
/// The welcome panel's log-in button; the login form's own log-in button is the new-robot green.
constexpr uint32_t LOG_IN_BLUE = 0x359EF8;
constexpr int COLOUR_TOLERANCE = 48;
/// The moment between the end of a slide and the first click, so that the click lands on a still form.
constexpr int SETTLE_MS = 300;

bool Near(uint32_t actual, uint32_t wanted, int tolerance) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>(actual >> shift & 0xFF);
        const int b = static_cast<int>(wanted >> shift & 0xFF);
        if (std::abs(a - b) > tolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace

PlayerWindow::PlayerWindow(const std::string& name, const std::filesystem::path& folder, const std::string& backend,
                           int width, int height)
    : mName(name), mFolder(folder), mBackend(backend), mWidth(width), mHeight(height),
      mDisplay(width, height, folder / "display") {}

PlayerWindow::~PlayerWindow() {
    if (mProgram && mProgram->Running()) {
        mProgram->Stop(QUIT_TIMEOUT_MS);
    }
}

bool PlayerWindow::Start() {
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").parent_path() / "tessaloom";
    // The data folder stands alone in the player's folder: the app group that the maker's apps share lies beside it.
    std::vector<std::string> arguments = {"--backend",  mBackend,
                                          "--data-dir", (mFolder / "data").string(),
                                          "--size",     std::to_string(mWidth) + "x" + std::to_string(mHeight)};
    arguments.insert(arguments.end(), mLaunchArguments.begin(), mLaunchArguments.end());
    mProgram = std::make_unique<LoggedProgram>(program, arguments,
                                               std::map<std::string, std::string>{{"DISPLAY", mDisplay.name()},
                                                                                  {"SDL_AUDIODRIVER", "dummy"},
                                                                                  {"ALSOFT_DRIVERS", "null"}},
                                               mFolder / ("game-" + std::to_string(++mStarts) + ".log"));
    const std::optional<std::string> found = mDisplay.Xdotool(
        {"search", "--sync", "--onlyvisible", "--pid", std::to_string(mProgram->pid())}, WINDOW_TIMEOUT_MS);
    if (!found || found->empty()) {
        return false;
    }
    mWindow = found->substr(0, found->find('\n'));
    return mDisplay.Xdotool({"windowfocus", "--sync", mWindow}).has_value();
}

int PlayerWindow::Quit() {
    return mProgram->Stop(QUIT_TIMEOUT_MS);
}

void PlayerWindow::Click(int x, int y) {
    // Without --sync: it waits for the pointer to move, so a second click on the same spot would never come. The
    // server takes the move and the click in order anyway.
    mDisplay.Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void PlayerWindow::Type(const std::string& text) {
    mDisplay.Xdotool({"type", "--delay", std::to_string(KEY_DELAY_MS), "--", text});
}

void PlayerWindow::Key(const std::string& key) {
    mDisplay.Xdotool({"key", "--delay", std::to_string(KEY_DELAY_MS), key});
}

void PlayerWindow::Hold(const std::string& key, int milliseconds) {
    mDisplay.Xdotool({"keydown", key});
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    mDisplay.Xdotool({"keyup", key});
}

void PlayerWindow::Resize(int width, int height) {
    mDisplay.Xdotool({"windowsize", "--sync", mWindow, std::to_string(width), std::to_string(height)});
}

Ref<Bitmap> PlayerWindow::Screen() const {
    return mDisplay.Capture();
}

void PlayerWindow::SaveScreen(const std::string& picture) const {
    tl::test::SaveScreen("play-" + picture, *Screen());
}

bool PlayerWindow::WaitForColour(int x, int y, uint32_t colour, int tolerance, int timeoutMs) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Near(Screen()->getPixel32(x, y), colour, tolerance)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(COLOUR_POLL_MS));
    }
    return false;
}

bool PlayerWindow::SignUp(const std::string& password) {
    const LoginSpots spots = loginSpots();
    if (!WaitForLine("scene: GameLoginScene entered") ||
        !WaitForColour(spots.newRobotX, spots.newRobotY, NEW_ROBOT_GREEN, COLOUR_TOLERANCE)) {
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    Click(spots.newRobotX, spots.newRobotY);
    if (!WaitForColour(spots.nameX, spots.nameY, FIELD_BLUE, COLOUR_TOLERANCE)) {
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    Click(spots.nameX, spots.nameY);
    Type(mName);
    Click(spots.passwordX, spots.passwordY);
    Type(password);
    mFormSent = std::chrono::steady_clock::now();
    Key("Return");
    return WaitForLine("scene: LobbyScene entered") && WaitForLine("lobby: in the room");
}

bool PlayerWindow::LogIn(const std::string& password) {
    const LoginSpots spots = loginSpots();
    if (!WaitForLine("scene: GameLoginScene entered")) {
        return false;
    }
    // A first start shows the welcome panel; a start after a remembered login opens the form with the name in it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_MS);
    bool welcome = false;
    bool form = false;
    while (!welcome && !form && std::chrono::steady_clock::now() < deadline) {
        const Ref<Bitmap> screen = Screen();
        welcome = Near(screen->getPixel32(spots.logInX, spots.logInY), LOG_IN_BLUE, COLOUR_TOLERANCE);
        form = Near(screen->getPixel32(spots.loginButtonX, spots.loginButtonY), NEW_ROBOT_GREEN, COLOUR_TOLERANCE) &&
               Near(screen->getPixel32(spots.loginPasswordX, spots.loginPasswordY), FIELD_BLUE, COLOUR_TOLERANCE);
        std::this_thread::sleep_for(std::chrono::milliseconds(COLOUR_POLL_MS));
    }
    if (!welcome && !form) {
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    if (welcome) {
        Click(spots.logInX, spots.logInY);
        if (!WaitForColour(spots.loginNameX, spots.loginNameY, FIELD_BLUE, COLOUR_TOLERANCE) ||
            !WaitForColour(spots.loginButtonX, spots.loginButtonY, NEW_ROBOT_GREEN, COLOUR_TOLERANCE)) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
        Click(spots.loginNameX, spots.loginNameY);
        Type(mName);
    }
    Click(spots.loginPasswordX, spots.loginPasswordY);
    Type(password);
    mFormSent = std::chrono::steady_clock::now();
    Click(spots.loginButtonX, spots.loginButtonY);
    return WaitForLine("scene: LobbyScene entered") && WaitForLine("lobby: in the room");
}

void PlayerWindow::Say(const std::string& line) {
    Key("Return");
    Type(line);
    Key("Return");
}

PlayerWindow::LoginSpots PlayerWindow::loginSpots() const {
    if (mWidth == 1024 && mHeight == 768) {
        return {210, 620, 925, 298, 925, 428, 425, 625, 925, 265, 925, 395, 925, 650};
    }
    throw std::runtime_error("no login spots for a stage of " + std::to_string(mWidth) + "x" + std::to_string(mHeight));
}

}  // namespace tl::test
