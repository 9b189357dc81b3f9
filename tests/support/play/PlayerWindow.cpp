#include "support/play/PlayerWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/image/Bitmap.h"
#include "support/GamesSeed.h"
#include "support/SaveScreen.h"
#include "support/ThreadTime.h"

namespace tl::test {
namespace {

constexpr int WINDOW_TIMEOUT_MS = 120000;
constexpr int QUIT_TIMEOUT_MS = 30000;
constexpr int KEY_DELAY_MS = 30;
constexpr int COLOUR_POLL_MS = 100;
/// For a wait on one pixel that must end within a moment.
constexpr int QUICK_POLL_MS = 20;
/// The welcome panel's new-robot button, green once the panel has slid in.
constexpr uint32_t NEW_ROBOT_GREEN = 0x6ED040;
/// The new-account and login forms' fields, light blue once the form has slid in.
constexpr uint32_t FIELD_BLUE = 0xBFE6FF;
/// The welcome panel's log-in button; the login form's own log-in button is the new-robot green.
constexpr uint32_t LOG_IN_BLUE = 0x359EF8;
constexpr int COLOUR_TOLERANCE = 48;
/// The chat's field, white once it has opened.
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr int WHITE_TOLERANCE = 4;
constexpr int CHAT_OPEN_TIMEOUT_MS = 5000;
/// Around a spot on a text field: its outline and caret show there once it has the keys.
constexpr int FIELD_HALF_WIDTH = 40;
constexpr int FIELD_HALF_HEIGHT = 24;
constexpr int FOCUS_TIMEOUT_MS = 20000;
/// The moment between the end of a slide and the first click, so that the click lands on a still form.
constexpr int SETTLE_MS = 300;
/// The settings popup's back-to-play button, flat green once the popup has grown in; the lobby behind it is darkened.
constexpr uint32_t BACK_TO_PLAY_GREEN = 0x6ED040;
constexpr int BUTTON_TOLERANCE = 12;
constexpr int POPUP_TIMEOUT_MS = 10000;
/// What the game logs once its window has the keyboard: keys sent before then are lost.
/// The introduction's skip button (top right) and the yes of its question, on a part of each away from its label.
constexpr uint32_t SKIP_BLUE = 0x359EF8;
constexpr uint32_t YES_GREEN = 0x6ED040;
constexpr int INTRO_SKIP_1024_X = 960;
constexpr int INTRO_SKIP_1024_Y = 42;
constexpr int INTRO_YES_1024_X = 690;
constexpr int INTRO_YES_1024_Y = 482;
constexpr int INTRO_SKIP_1920_X = 1850;
constexpr int INTRO_SKIP_1920_Y = 56;
constexpr int INTRO_YES_1920_X = 1210;
constexpr int INTRO_YES_1920_Y = 676;
/// The second click skips from a second after the first; a little more, for a busy machine.
constexpr int SECOND_SKIP_CLICK_MS = 1400;
/// How long a pair of clicks may take to skip a cut-scene, and how often a pair is tried.
constexpr int SKIP_ANSWER_MS = 4000;
constexpr int SKIP_ATTEMPTS = 3;
/// The lobby's HUD fading back in after a first visit's welcome, with a margin for a slow frame.
constexpr int HUD_FADE_MS = 1500;
constexpr const char* WINDOW_FOCUS_LINE = "window: it has the keyboard's focus";
/// What the game logs of its popups and of the end of a queue of them, such as the lobby's start-up queue.
constexpr const char* POPUP_CAME_IN = "popups: a popup came in: ";
constexpr const char* POPUP_WENT = "popups: a popup went: ";
constexpr const char* START_UP_QUEUE_THROUGH = "popups: a queue has shown all that it held";
/// A point under the bottom row of the lobby's buttons, beside any popup, that the popups' blocker covers; a tap
/// there that a slow machine missed is made again after a while.
constexpr int BESIDE_POPUPS_FROM_BOTTOM = 6;
constexpr int RETAP_BESIDE_POPUP_MS = 2000;
/// A press that lets go within this many pixels of where it began is a tap there for the game, not a drag (its taps
/// allow four times the gesture slop, 32 pixels on a 96 dpi screen): a shorter drag would tap whatever lies under its
/// start, a lobby character or a button, rather than turn the view.
constexpr int TAP_REACH = 48;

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

/// How often a wait reads the game's log, and how many of its last lines a missed step shows of each player.
constexpr int LINE_POLL_MS = 50;
constexpr size_t MISSED_STEP_LINES = 8;

/// How long the debugger may take to show where a stalled game stands, and how much of its answer is shown.
constexpr int STACK_TIMEOUT_MS = 30000;
constexpr size_t STACK_LINES = 40;

/// Where the main thread of the program `pid` stands, by the debugger when the machine has one; empty otherwise.
/// The debugger's whole answer, with every thread's stack, stays in `logFile`.
std::string MainThreadStack(pid_t pid, const std::filesystem::path& logFile) {
    try {
        LoggedProgram debugger(
            "gdb",
            {"-p", std::to_string(pid), "-batch", "-ex", "thread 1", "-ex", "bt 30", "-ex", "thread apply all bt 20"},
            {}, logFile);
        if (!debugger.WaitForExit(STACK_TIMEOUT_MS)) {
            debugger.Stop(QUIT_TIMEOUT_MS);
        }
        // The main thread's frames come first; the other threads' follow under their "Thread" headings.
        std::string frames;
        std::istringstream lines(debugger.Text());
        size_t count = 0;
        for (std::string line; std::getline(lines, line) && count < STACK_LINES;) {
            if (count > 0 && line.starts_with("Thread ")) {
                break;
            }
            if (line.starts_with('#')) {
                frames += "    " + line + "\n";
                ++count;
            }
        }
        return frames;
    } catch (const std::runtime_error&) {
        return "";
    }
}

/// Every player of the running test, in the order they were made, so that a missed step shows all their logs.
std::vector<PlayerWindow*>& Players() {
    static std::vector<PlayerWindow*> players;
    return players;
}

/// Guards the list of players while a player comes or goes, against the presence keeper's walk over it.
std::mutex& PlayersGuard() {
    static std::mutex guard;
    return guard;
}

/// How often the presence keeper looks at how long each player has gone without input.
constexpr int PRESENCE_LOOK_MS = 1000;

/// The mouse on the spot: a little to the side and back.
const std::vector<std::string>& NudgeMoves() {
    static const std::vector<std::string> moves = {"mousemove_relative", "--", "3",  "0",
                                                   "mousemove_relative", "--", "-3", "0"};
    return moves;
}

std::string ColourText(uint32_t colour) {
    std::ostringstream text;
    text << '#' << std::hex << std::setw(6) << std::setfill('0') << colour;
    return text.str();
}

std::string SpotText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

/// The steps of a press at (x, y) that moves by (dx, dy), one of them 0, in steps of `step` pixels, and lets go there.
/// A move shorter than a tap's reach goes past its end by that reach and comes back, in the same press: the game sees
/// a drag by the whole move.
std::vector<std::string> PressAndMove(int x, int y, int dx, int dy, int step) {
    const int distance = dx != 0 ? dx : dy;
    std::vector<std::string> steps = {"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1"};
    const auto moveBy = [&steps, dx, step](int pixels) {
        for (int done = 0; done < std::abs(pixels); done += step) {
            const std::string part = std::to_string(std::min(step, std::abs(pixels) - done) * (pixels >= 0 ? 1 : -1));
            steps.insert(steps.end(),
                         {"mousemove_relative", "--", dx != 0 ? part : "0", dx != 0 ? "0" : part, "sleep", "0.03"});
        }
    };
    if (std::abs(distance) < TAP_REACH) {
        const int past = distance > 0 ? TAP_REACH : -TAP_REACH;
        moveBy(distance + past);
        moveBy(-past);
    } else {
        moveBy(distance);
    }
    steps.insert(steps.end(), {"mouseup", "1"});
    return steps;
}

}  // namespace

double PictureDifference(const Bitmap& before, const Bitmap& after, const PixelRect& area) {
    constexpr int CHANNEL_TOLERANCE = 24;
    const PixelRect inside = area.intersection(before.rect()).intersection(after.rect());
    if (inside.isEmpty()) {
        return 0;
    }
    int64_t differing = 0;
    for (int32_t y = inside.y; y < inside.y + inside.height; ++y) {
        for (int32_t x = inside.x; x < inside.x + inside.width; ++x) {
            differing += Near(before.getPixel32(x, y), after.getPixel32(x, y), CHANNEL_TOLERANCE) ? 0 : 1;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(inside.width) * inside.height);
}

/// Keeps every player of the test present from a thread of its own while any player exists, whatever the test does
/// meanwhile: another player's steps, the whole client turning in the test's own process, a sleep between steps.
class PlayerWindow::PresenceKeeper final {
public:
    ~PresenceKeeper() { stop(); }

    static PresenceKeeper& instance() {
        static PresenceKeeper keeper;
        return keeper;
    }

    void start() {
        const std::lock_guard lock(mGuard);
        if (mThread.joinable()) {
            return;
        }
        mStopped = false;
        mThread = std::thread([this] { keep(); });
    }

    void stop() {
        {
            const std::lock_guard lock(mGuard);
            mStopped = true;
        }
        mWake.notify_all();
        if (mThread.joinable()) {
            mThread.join();
        }
    }

private:
    void keep() {
        std::unique_lock lock(mGuard);
        while (!mWake.wait_for(lock, std::chrono::milliseconds(PRESENCE_LOOK_MS), [this] { return mStopped; })) {
            lock.unlock();
            keepEveryPlayerPresent();
            lock.lock();
        }
    }

    std::mutex mGuard;
    std::condition_variable mWake;
    bool mStopped = false;
    std::thread mThread;
};

PlayerWindow::PlayerWindow(const std::string& name, const std::filesystem::path& folder, const std::string& backend,
                           int width, int height)
    : mName(name), mFolder(folder), mBackend(backend), mWidth(width), mHeight(height),
      mDisplay(width, height, folder / "display") {
    {
        const std::lock_guard players(PlayersGuard());
        Players().push_back(this);
    }
    PresenceKeeper::instance().start();
}

PlayerWindow::~PlayerWindow() {
    bool last = false;
    {
        const std::lock_guard players(PlayersGuard());
        std::erase(Players(), this);
        last = Players().empty();
    }
    if (last) {
        PresenceKeeper::instance().stop();
    }
    if (mProgram && mProgram->Running()) {
        Quit();
    }
}

const PlayerWindow* PlayerWindow::stalledOtherPlayer() const {
    for (const PlayerWindow* player : Players()) {
        if (player != this && player->mProgram && player->mProgram->Stalled()) {
            return player;
        }
    }
    return nullptr;
}

bool PlayerWindow::waitFor(const std::string& step, int timeoutMs, int pollMs,
                           const std::function<bool()>& arrived) const {
    // What one player waits for mostly comes from another: while another player's game is stalled, a wait lasts no
    // longer than one on the stalled game itself, so that one stall fails a test in seconds rather than step by step.
    const PlayerWindow* stalledOther = stalledOtherPlayer();
    const int bound = stalledOther ? std::min(timeoutMs, LoggedProgram::STALLED_WAIT_MS) : timeoutMs;
    const LoggedProgram::WaitEnd end = mProgram->WaitUntil(arrived, bound, pollMs);
    if (end == LoggedProgram::WaitEnd::Arrived) {
        return true;
    }
    if (timeoutMs >= REPORTED_WAIT_MS) {
        reportMissedStep(step, timeoutMs, end, stalledOther);
    }
    return false;
}

void PlayerWindow::reportMissedStep(const std::string& step, int timeoutMs, LoggedProgram::WaitEnd end,
                                    const PlayerWindow* stalledOther) const {
    std::ostringstream why;
    if (end == LoggedProgram::WaitEnd::RanOut && stalledOther) {
        why << stalledOther->mName << "'s game is stalled, and what one player waits for mostly comes from another: "
            << "this wait lasted at most " << LoggedProgram::STALLED_WAIT_MS << " ms of its " << timeoutMs;
        ReportMissedStep(step, why.str());
        return;
    }
    switch (end) {
    case LoggedProgram::WaitEnd::Ended:
        why << "the game has ended";
        break;
    case LoggedProgram::WaitEnd::Stalled:
        why << "the game is stalled (it has written no line through a whole step's wait, and its main thread hardly "
            << "ran): this wait lasted at most " << LoggedProgram::STALLED_WAIT_MS << " ms of its " << timeoutMs;
        // Once a stall, where the game's own thread stands.
        if (mStackShownAtLines != mProgram->LinesWritten()) {
            mStackShownAtLines = mProgram->LinesWritten();
            why << "\n[ missed   ] " << mName << "'s game stands at:\n"
                << MainThreadStack(mProgram->pid(), mFolder / ("stack-" + std::to_string(mMissedSteps + 1) + ".txt"));
        }
        break;
    default:
        why << "nothing came within " << timeoutMs << " ms";
        break;
    }
    if (const std::optional<double> ran = mProgram->lastWaitRunMs()) {
        why << " (the game's main thread ran for " << std::lround(*ran) << " ms of the wait)";
    }
    ReportMissedStep(step, why.str());
}

void PlayerWindow::ReportMissedStep(const std::string& step, const std::string& why) const {
    std::ostringstream report;
    report << "[ missed   ] " << mName << " waited for " << step << ": " << why << "\n";
    for (const PlayerWindow* player : Players()) {
        if (player->mProgram) {
            report << "[ missed   ] " << player->mName << "'s last lines:\n"
                   << player->mProgram->Tail(MISSED_STEP_LINES);
        }
    }
    std::cout << report.str() << std::flush;
    SaveScreen(mName + "-missed-step-" + std::to_string(++mMissedSteps));
}

bool PlayerWindow::WaitForLine(const std::string& text, int timeoutMs) {
    return waitFor("a line with \"" + text + "\"", timeoutMs, LINE_POLL_MS,
                   [&] { return mProgram->WaitForLine(text, 0); });
}

bool PlayerWindow::WaitForAnyLine(const std::string& text, int timeoutMs) {
    return waitFor("a line with \"" + text + "\"", timeoutMs, LINE_POLL_MS,
                   [&] { return mProgram->CountLines(text) > 0; });
}

bool PlayerWindow::WaitForCount(const std::string& text, int count, int timeoutMs) {
    return waitFor(std::to_string(count) + " lines with \"" + text + "\"", timeoutMs, LINE_POLL_MS,
                   [&] { return mProgram->CountLines(text) >= count; });
}

bool PlayerWindow::WaitForPopupSince(const std::string& layout, size_t since, int timeoutMs) {
    const std::string cameIn = POPUP_CAME_IN + layout;
    return waitFor(layout.empty() ? "a popup to come in" : "the popup " + layout + " to come in", timeoutMs,
                   LINE_POLL_MS, [&] { return mProgram->CountLinesFrom(since, cameIn) > 0; });
}

bool PlayerWindow::WaitUntil(const std::string& step, const std::function<bool()>& done, int timeoutMs, int pollMs) {
    return waitFor(step, timeoutMs, pollMs, done);
}

bool PlayerWindow::Start() {
    // The game draws from the test's seed, which a failed run prints for its replay.
    GamesSeed();
    const std::filesystem::path program = ProgramFolder() / "tessaloom";
    // The data folder stands alone in the player's folder: the app group that the maker's apps share lies beside it.
    std::vector<std::string> arguments = {"--backend", mBackend, "--data-dir", (mFolder / "data").string()};
    if (mSizeAsked) {
        arguments.insert(arguments.end(), {"--size", std::to_string(mWidth) + "x" + std::to_string(mHeight)});
    }
    if (mDebugLines) {
        arguments.push_back("--verbose");
    }
    arguments.insert(arguments.end(), mLaunchArguments.begin(), mLaunchArguments.end());
    mProgram = std::make_unique<LoggedProgram>(
        program, arguments,
        std::map<std::string, std::string>{{"DISPLAY", mDisplay.name()}, {"SDL_AUDIODRIVER", "dummy"}},
        mFolder / ("game-" + std::to_string(++mStarts) + ".log"));
    setGameRuns(true);
    const std::optional<std::string> found = mDisplay.Xdotool(
        {"search", "--sync", "--onlyvisible", "--pid", std::to_string(mProgram->pid())}, WINDOW_TIMEOUT_MS);
    if (!found || found->empty()) {
        return false;
    }
    mWindow = found->substr(0, found->find('\n'));
    if (!mDisplay.Xdotool({"windowfocus", "--sync", mWindow})) {
        return false;
    }
    return waitFor(std::string("the window's focus (\"") + WINDOW_FOCUS_LINE + "\")", WINDOW_TIMEOUT_MS, LINE_POLL_MS,
                   [&] { return mProgram->CountLines(WINDOW_FOCUS_LINE) > 0; });
}

int PlayerWindow::Quit() {
    setGameRuns(false);
    PrintMainThreadTime(mName + "'s game", mProgram->MainThreadTime(), mProgram->AliveMs());
    return mProgram->Stop(QUIT_TIMEOUT_MS);
}

void PlayerWindow::setGameRuns(bool runs) {
    const std::lock_guard inputs(mInputs);
    mGameRuns = runs;
    // The game counts its player's absence from its start.
    mLastInput = std::chrono::steady_clock::now();
}

void PlayerWindow::Click(int x, int y) {
    // Without --sync: it waits for the pointer to move, so a second click on the same spot would never come. The
    // server takes the move and the click in order anyway.
    input({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void PlayerWindow::Type(const std::string& text) {
    input({"type", "--delay", std::to_string(KEY_DELAY_MS), "--", text});
}

void PlayerWindow::Key(const std::string& key) {
    input({"key", "--delay", std::to_string(KEY_DELAY_MS), key});
}

void PlayerWindow::Nudge() {
    // Without --sync: at the screen's edge, where a long drag leaves the pointer, the move outwards does not happen,
    // and a synced one would wait for it. The game takes either move for the player's hand.
    input(NudgeMoves());
}

void PlayerWindow::keepEveryPlayerPresent() {
    const std::lock_guard players(PlayersGuard());
    for (PlayerWindow* player : Players()) {
        player->keepPresent();
    }
}

void PlayerWindow::keepPresent() {
    // Looked at and made under one hold of the input, so that no step's input of this player comes between: the
    // nudge never falls inside a click, a drag or a key held down.
    const std::lock_guard inputs(mInputs);
    const auto idle = std::chrono::steady_clock::now() - mLastInput;
    if (!mGameRuns || mInputHeld || idle < std::chrono::milliseconds(PRESENT_NUDGE_MS)) {
        return;
    }
    mDisplay.Xdotool(NudgeMoves());
    mLastInput = std::chrono::steady_clock::now();
}

void PlayerWindow::input(const std::vector<std::string>& arguments, int timeoutMs) {
    const std::lock_guard inputs(mInputs);
    mDisplay.Xdotool(arguments, timeoutMs);
    mLastInput = std::chrono::steady_clock::now();
}

void PlayerWindow::holdInput(const std::vector<std::string>& arguments, bool held) {
    const std::lock_guard inputs(mInputs);
    mDisplay.Xdotool(arguments);
    mInputHeld = held;
    mLastInput = std::chrono::steady_clock::now();
}

void PlayerWindow::Drag(int dx) {
    if (dx == 0) {
        return;
    }
    constexpr int EDGE = 60;
    constexpr int STEP = 20;
    const int startX = dx >= 0 ? EDGE : mWidth - EDGE;
    input(PressAndMove(startX, mHeight * 3 / 5, dx, 0, STEP), WINDOW_TIMEOUT_MS);
}

void PlayerWindow::Tilt(int dy) {
    if (dy == 0) {
        return;
    }
    // Near the left edge, as `Drag` starts, away from the robots in the middle that a tap would pick.
    constexpr int EDGE = 60;
    constexpr int STEP = 10;
    input(PressAndMove(EDGE, mHeight / 2 - dy / 2, 0, dy, STEP), WINDOW_TIMEOUT_MS);
}

void PlayerWindow::Hold(const std::string& key, int milliseconds) {
    holdInput({"keydown", key}, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    holdInput({"keyup", key}, false);
}

bool PlayerWindow::HoldUntil(const std::string& key, const std::function<bool()>& answered, int timeoutMs) {
    holdInput({"keydown", key}, true);
    const bool done = waitFor("an answer to the key " + key + " held down", timeoutMs, QUICK_POLL_MS, answered);
    holdInput({"keyup", key}, false);
    return done;
}

bool PlayerWindow::PressUntil(int x, int y, const std::function<bool()>& answered, int timeoutMs) {
    holdInput({"mousemove", "--sync", std::to_string(x), std::to_string(y), "mousedown", "1"}, true);
    const bool done = waitFor("an answer to the press held at " + SpotText(x, y), timeoutMs, QUICK_POLL_MS, answered);
    holdInput({"mouseup", "1"}, false);
    return done;
}

void PlayerWindow::Resize(int width, int height) {
    input({"windowsize", "--sync", mWindow, std::to_string(width), std::to_string(height)});
}

std::optional<PlayerWindow::WindowPlace> PlayerWindow::windowPlace() const {
    const std::optional<std::string> shell = mDisplay.Xdotool({"getwindowgeometry", "--shell", mWindow});
    if (!shell) {
        return std::nullopt;
    }
    // Lines of NAME=VALUE, such as "X=0" and "WIDTH=1024".
    std::map<std::string, int> values;
    std::istringstream lines(*shell);
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) {
            values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
        }
    }
    if (!values.contains("WIDTH") || !values.contains("HEIGHT")) {
        return std::nullopt;
    }
    return WindowPlace{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

std::optional<DesktopIcon> PlayerWindow::windowIcon() const {
    return ReadDesktopIcon(mDisplay.name(), mWindow);
}

Ref<Bitmap> PlayerWindow::Screen() const {
    return mDisplay.Capture();
}

void PlayerWindow::SaveScreen(const std::string& picture) const {
    tl::test::SaveScreen("play-" + picture, *Screen());
}

bool PlayerWindow::WaitForColour(int x, int y, uint32_t colour, int tolerance, int timeoutMs) const {
    return waitFor("the colour " + ColourText(colour) + " at " + SpotText(x, y), timeoutMs, COLOUR_POLL_MS,
                   [&] { return Near(mDisplay.Pixel(x, y), colour, tolerance); });
}

bool PlayerWindow::WaitForOtherColour(int x, int y, uint32_t colour, int tolerance, int timeoutMs) const {
    return waitFor("a colour other than " + ColourText(colour) + " at " + SpotText(x, y), timeoutMs, COLOUR_POLL_MS,
                   [&] { return !Near(mDisplay.Pixel(x, y), colour, tolerance); });
}

bool PlayerWindow::WaitForChange(const Bitmap& before, const PixelRect& area, const std::string& step,
                                 int timeoutMs) const {
    return waitFor(step, timeoutMs, COLOUR_POLL_MS, [&] { return PictureDifference(before, *Screen(), area) > 0; });
}

bool PlayerWindow::SignUp(const std::string& password) {
    if (!sendSignUpForm(password)) {
        return false;
    }
    return enterTheLobby();
}

bool PlayerWindow::SignUpToIntro(const std::string& password) {
    if (!sendSignUpForm(password)) {
        return false;
    }
    if (!WaitForLine("scene: IntroScene entered")) {
        SaveScreen(mName + "-not-in-the-intro");
        return false;
    }
    return true;
}

bool PlayerWindow::sendSignUpForm(const std::string& password) {
    const LoginSpots spots = loginSpots();
    if (!WaitForLine("scene: GameLoginScene entered") ||
        !WaitForColour(spots.newRobotX, spots.newRobotY, NEW_ROBOT_GREEN, COLOUR_TOLERANCE)) {
        SaveScreen(mName + "-no-welcome-panel");
        return false;
    }
    // The panel's other button lies where a returning player's log-in looks for it, at every stage size.
    if (!WaitForColour(spots.logInX, spots.logInY, LOG_IN_BLUE, COLOUR_TOLERANCE)) {
        SaveScreen(mName + "-no-log-in-button");
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    SaveScreen(mName + "-welcome");
    Click(spots.newRobotX, spots.newRobotY);
    if (!WaitForColour(spots.nameX, spots.nameY, FIELD_BLUE, COLOUR_TOLERANCE)) {
        SaveScreen(mName + "-no-new-account-form");
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    if (!FocusField(spots.nameX, spots.nameY)) {
        SaveScreen(mName + "-name-not-focused");
        return false;
    }
    Type(mName);
    if (!FocusField(spots.passwordX, spots.passwordY)) {
        SaveScreen(mName + "-password-not-focused");
        return false;
    }
    Type(password);
    SaveScreen(mName + "-signing-up");
    mFormSent = std::chrono::steady_clock::now();
    Key("Return");
    return true;
}

bool PlayerWindow::enterTheLobby() {
    const std::optional<bool> intro = WaitForIntroOrLobby();
    if (!intro) {
        SaveScreen(mName + "-neither-intro-nor-lobby");
        return false;
    }
    if (*intro && !SkipIntro()) {
        return false;
    }
    return WaitForLobby();
}

bool PlayerWindow::SkipIntro() {
    const IntroSpots spots = introSpots();
    constexpr const char* WELCOME_PLAYS = "intro: the cut-scene intro_event_welcome plays";
    if (mProgram->CountLines(WELCOME_PLAYS) == 0 && !WaitForLine(WELCOME_PLAYS)) {
        SaveScreen(mName + "-no-welcome-cut-scene");
        return false;
    }
    // The blocker over the screen takes the two clicks, the second after the first's hint has come up.
    if (!SkipCutScene("intro_event_welcome")) {
        SaveScreen(mName + "-welcome-not-skipped");
        return false;
    }
    if (!WaitForColour(spots.skipX, spots.skipY, SKIP_BLUE, COLOUR_TOLERANCE, POPUP_TIMEOUT_MS)) {
        SaveScreen(mName + "-no-skip-button");
        return false;
    }
    const size_t beforeTheQuestion = mProgram->LinesWritten();
    Click(spots.skipX, spots.skipY);
    if (!WaitForColour(spots.yesX, spots.yesY, YES_GREEN, COLOUR_TOLERANCE, POPUP_TIMEOUT_MS) ||
        !WaitForPopupSince("", beforeTheQuestion, POPUP_TIMEOUT_MS)) {
        SaveScreen(mName + "-no-skip-question");
        return false;
    }
    Click(spots.yesX, spots.yesY);
    if (!WaitForLine("scene: changing to LobbyScene from IntroScene", POPUP_TIMEOUT_MS)) {
        SaveScreen(mName + "-intro-not-left");
        return false;
    }
    return true;
}

bool PlayerWindow::SkipCutScene(const std::string& trigger) {
    const std::string over = "intro: the cut-scene " + trigger + " is over";
    // The blocker over the screen takes the two clicks, the second once the first's hint has come up. A busy
    // machine may take a click so late that the two come too close: the pair is tried again.
    for (int attempt = 0; attempt < SKIP_ATTEMPTS; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
        // Nothing slow between the two: a picture taken there could push the second past the hint's time.
        Click(mWidth / 2, mHeight / 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(SECOND_SKIP_CLICK_MS));
        Click(mWidth / 2, mHeight / 2);
        if (WaitForLine(over, SKIP_ANSWER_MS)) {
            return true;
        }
    }
    return false;
}

bool PlayerWindow::WaitForLobby() {
    // The start-up queue may run out before the scene reports its entry: its lines are looked for from here.
    const size_t settingUp = mProgram->WaitedUpTo();
    if (!WaitForLine("scene: LobbyScene entered") || !WaitForLine("lobby: in the room")) {
        SaveScreen(mName + "-not-in-the-lobby");
        return false;
    }
    if (!closeStartUpNotices(settingUp)) {
        SaveScreen(mName + "-start-up-notices-not-through");
        return false;
    }
    // After a first visit's welcome, the HUD fades back in.
    std::this_thread::sleep_for(std::chrono::milliseconds(HUD_FADE_MS));
    // The player's hand goes back to the mouse, over the plaza.
    input({"mousemove", "--sync", std::to_string(mWidth / 2), std::to_string(mHeight / 3)});
    return true;
}

bool PlayerWindow::closeStartUpNotices(size_t settingUp) {
    std::optional<std::chrono::steady_clock::time_point> tapped;
    return waitFor("the end of the lobby's start-up popups", WAIT_MS, COLOUR_POLL_MS, [&] {
        if (mProgram->CountLinesFrom(settingUp, START_UP_QUEUE_THROUGH) > 0) {
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        const bool shown =
            mProgram->CountLinesFrom(settingUp, POPUP_CAME_IN) > mProgram->CountLinesFrom(settingUp, POPUP_WENT);
        if (shown && (!tapped || now - *tapped > std::chrono::milliseconds(RETAP_BESIDE_POPUP_MS))) {
            Click(mWidth / 2, mHeight - BESIDE_POPUPS_FROM_BOTTOM);
            tapped = now;
        }
        return false;
    });
}

std::optional<bool> PlayerWindow::WaitForIntroOrLobby() {
    constexpr const char* INTRO_ENTERED = "scene: IntroScene entered";
    constexpr const char* LOBBY_ENTERED = "scene: LobbyScene entered";
    const int introsBefore = mProgram->CountLines(INTRO_ENTERED);
    const int lobbiesBefore = mProgram->CountLines(LOBBY_ENTERED);
    if (!waitFor("the introduction or the lobby", WAIT_MS, COLOUR_POLL_MS, [&] {
            return mProgram->CountLines(INTRO_ENTERED) > introsBefore ||
                   mProgram->CountLines(LOBBY_ENTERED) > lobbiesBefore;
        })) {
        return std::nullopt;
    }
    if (mProgram->CountLines(INTRO_ENTERED) > introsBefore) {
        return WaitForLine(INTRO_ENTERED, 0);
    }
    return false;
}

bool PlayerWindow::LogIn(const std::string& password) {
    const LoginSpots spots = loginSpots();
    if (!WaitForLine("scene: GameLoginScene entered")) {
        return false;
    }
    // A first start shows the welcome panel; a start after a remembered login opens the form with the name in it.
    bool welcome = false;
    bool form = false;
    waitFor("the welcome panel or the login form", WAIT_MS, COLOUR_POLL_MS, [&] {
        const Ref<Bitmap> screen = Screen();
        welcome = Near(screen->getPixel32(spots.logInX, spots.logInY), LOG_IN_BLUE, COLOUR_TOLERANCE);
        form = Near(screen->getPixel32(spots.loginButtonX, spots.loginButtonY), NEW_ROBOT_GREEN, COLOUR_TOLERANCE) &&
               Near(screen->getPixel32(spots.loginPasswordX, spots.loginPasswordY), FIELD_BLUE, COLOUR_TOLERANCE);
        return welcome || form;
    });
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
    return enterTheLobby();
}

bool PlayerWindow::FocusField(int x, int y) {
    const PixelRect around{x - FIELD_HALF_WIDTH, y - FIELD_HALF_HEIGHT, 2 * FIELD_HALF_WIDTH, 2 * FIELD_HALF_HEIGHT};
    const Ref<Bitmap> before = Screen();
    Click(x, y);
    return WaitForChange(*before, around, "the text field at " + SpotText(x, y) + " to take the keys",
                         FOCUS_TIMEOUT_MS);
}

bool PlayerWindow::ChatIsOpen() const {
    const HudSpots spots = hudSpots();
    return Near(mDisplay.Pixel(spots.chatFieldX, spots.chatFieldY), WHITE, WHITE_TOLERANCE);
}

bool PlayerWindow::OpenChat() {
    const HudSpots spots = hudSpots();
    // A held-back line keeps the field open, and it keeps the keys.
    if (!ChatIsOpen()) {
        Key("Return");
    }
    const bool open = WaitForColour(spots.chatFieldX, spots.chatFieldY, WHITE, WHITE_TOLERANCE, CHAT_OPEN_TIMEOUT_MS);
    // Keys typed within the frame that opens the field are not its yet; a player looks before typing.
    std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    return open;
}

bool PlayerWindow::Say(const std::string& line) {
    const bool leftOpen = ChatIsOpen();
    if (!OpenChat()) {
        return false;
    }
    if (leftOpen) {
        // Whatever an earlier, held-back line left in the field goes first.
        Key("ctrl+a");
        Key("BackSpace");
    }
    Type(line);
    Key("Return");
    // An accepted line closes the field; a held-back one leaves it open.
    WaitForChatToClose(CHAT_OPEN_TIMEOUT_MS);
    return true;
}

bool PlayerWindow::WaitForChatToClose(int timeoutMs) const {
    return waitForChat(false, timeoutMs);
}

bool PlayerWindow::waitForChat(bool open, int timeoutMs) const {
    return waitFor(open ? "the chat's field to open" : "the chat's field to close", timeoutMs, QUICK_POLL_MS,
                   [&] { return ChatIsOpen() == open; });
}

void PlayerWindow::SayAtOnce(const std::string& line) {
    Key("Return");
    // The first keys go in as soon as the field shows: the frame that drew it open has taken the Return.
    waitForChat(true, CHAT_OPEN_TIMEOUT_MS);
    Type(line);
    Key("Return");
}

bool PlayerWindow::OpenSettings() {
    const HudSpots spots = hudSpots();
    const size_t beforeTheTap = mProgram->LinesWritten();
    Click(spots.optionsX, spots.optionsY);
    // Its button shows green while the popup still scales in, when a tap on it would be lost.
    return WaitForColour(spots.backToPlayX, spots.backToPlayY, BACK_TO_PLAY_GREEN, BUTTON_TOLERANCE,
                         POPUP_TIMEOUT_MS) &&
           WaitForPopupSince("", beforeTheTap, POPUP_TIMEOUT_MS);
}

bool PlayerWindow::CloseSettings() {
    const HudSpots spots = hudSpots();
    Click(spots.backToPlayX, spots.backToPlayY);
    return WaitForOtherColour(spots.backToPlayX, spots.backToPlayY, BACK_TO_PLAY_GREEN, BUTTON_TOLERANCE,
                              POPUP_TIMEOUT_MS);
}

void PlayerWindow::Dismiss() {
    const HudSpots spots = hudSpots();
    Click(spots.alertButtonX, spots.alertButtonY);
}

PlayerWindow::IntroSpots PlayerWindow::introSpots() const {
    if (mWidth == 1024 && mHeight == 768) {
        return {INTRO_SKIP_1024_X, INTRO_SKIP_1024_Y, INTRO_YES_1024_X, INTRO_YES_1024_Y};
    }
    if (mWidth == 1920 && mHeight == 1080) {
        return {INTRO_SKIP_1920_X, INTRO_SKIP_1920_Y, INTRO_YES_1920_X, INTRO_YES_1920_Y};
    }
    throw std::runtime_error("no intro spots for a stage of " + std::to_string(mWidth) + "x" + std::to_string(mHeight));
}

PlayerWindow::HudSpots PlayerWindow::hudSpots() const {
    // The chat field and the options button hang from the top, below the activity bar that a signed-in player
    // has over the lobby: 84 pixels of the smaller stage, scaled up and rounded up on the larger. The settings
    // popup, centred in what the bar leaves, stands half the bar lower.
    if (mWidth == 1024 && mHeight == 768) {
        constexpr int bar = 84;
        return {270, 150 + bar, 512, 490, 975, 53 + bar, 647, 467 + bar / 2};
    }
    if (mWidth == 1920 && mHeight == 1080) {
        constexpr int bar = 119;
        return {350, 222 + bar, 960, 692, 1852, 75 + bar, 1150, 655 + bar / 2};
    }
    throw std::runtime_error("no HUD spots for a stage of " + std::to_string(mWidth) + "x" + std::to_string(mHeight));
}

PlayerWindow::LoginSpots PlayerWindow::loginSpots() const {
    if (mWidth == 1024 && mHeight == 768) {
        return {210, 620, 925, 298, 925, 428, 425, 625, 925, 265, 925, 395, 925, 650};
    }
    if (mWidth == 1920 && mHeight == 1080) {
        // The log-in form's spots are the smaller stage's, scaled by the height against the panels' edges.
        return {250, 880, 1760, 419, 1760, 603, 598, 879, 1760, 373, 1760, 555, 1760, 914};
    }
    throw std::runtime_error("no login spots for a stage of " + std::to_string(mWidth) + "x" + std::to_string(mHeight));
}

}  // namespace tl::test
