#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "support/play/DesktopIcon.h"
#include "support/play/LoggedProgram.h"
#include "support/play/XvfbDisplay.h"

namespace tl {
class Bitmap;
struct PixelRect;
}  // namespace tl

namespace tl::test {

/// The share of the pixels of `area` whose colour differs by more than a little between two pictures of one size:
/// near 0 for a still scene, large when the camera or what it looks at has moved.
double PictureDifference(const Bitmap& before, const Bitmap& after, const PixelRect& area);

/// One player at the real game: the client program alone on an X display of the stage's size, driven by real
/// pointer clicks and keys, whose screen can be read and saved, and whose log tells what happened.
class PlayerWindow final {
public:
    /// Long enough for a step of the game on a busy machine.
    static constexpr int WAIT_MS = 120000;
    /// A wait at least this long that runs out is a step that never came: it is reported with the last lines of
    /// every player's log. Shorter waits are looks (a line that should not come, a poll within a loop). A game that
    /// writes nothing through such a wait is stalled (`LoggedProgram::WaitUntil`).
    static constexpr int REPORTED_WAIT_MS = LoggedProgram::STALL_AFTER_MS;

    /// A display of `width` x `height`; the game's own files stay below `folder` (its data folder, its log), so
    /// that no two players share them. The game starts with `Start`.
    PlayerWindow(const std::string& name, const std::filesystem::path& folder, const std::string& backend, int width,
                 int height);
    ~PlayerWindow();
    PlayerWindow(const PlayerWindow&) = delete;
    PlayerWindow& operator=(const PlayerWindow&) = delete;

    const std::string& name() const { return mName; }
    /// The size of the display, which the game's stage takes.
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    LoggedProgram& program() { return *mProgram; }
    XvfbDisplay& display() { return mDisplay; }

    /// Options added to the game's command line from the next `Start` on, such as "--timing-log FILE".
    void setLaunchArguments(std::vector<std::string> arguments) { mLaunchArguments = std::move(arguments); }
    /// Whether the next `Start` has the game write its debug lines too (--verbose), which many waits of the harness
    /// look for ("starts driving", "lets go at"): a release build writes them only when asked. On, unless a
    /// measurement leaves them out so as not to count their cost.
    void setDebugLines(bool written) { mDebugLines = written; }
    /// Whether the next `Start` asks for a stage of the display's size (--size), as the scenarios do, or lets the
    /// game choose its own, as `./run` does.
    void setSizeAsked(bool asked) { mSizeAsked = asked; }

    /// Starts the game (again, after `Quit`, on the same data folder) and waits for its window and until the game
    /// says that the window has the keyboard. False when no window came or it never took the keys.
    bool Start();
    /// Ends the game as the window's close button would (SIGTERM); its exit status.
    int Quit();

    /// Waits for the next log line that contains `text`.
    bool WaitForLine(const std::string& text, int timeoutMs = WAIT_MS);
    /// Waits until some line of the game's log contains `text`, however early it came
    /// (`LoggedProgram::WaitForAnyLine`).
    bool WaitForAnyLine(const std::string& text, int timeoutMs = WAIT_MS);
    /// Waits until the game's log holds `count` lines that contain `text`.
    bool WaitForCount(const std::string& text, int count, int timeoutMs = WAIT_MS);
    /// Waits until the game has logged that a popup of layout `layout` (any popup, when empty) came in, from the log's
    /// line `since` on: `program().LinesWritten()` before the tap that opens it. Only then does the popup take taps;
    /// a tap during its entry is lost, however much of it already shows.
    bool WaitForPopupSince(const std::string& layout, size_t since, int timeoutMs = WAIT_MS);
    /// Asks `done` every `pollMs` until it holds, for at most `timeoutMs`; a wait that runs out says that it waited for
    /// `step`, as every wait of a player does. While this game or another player's is stalled, it lasts at most
    /// `LoggedProgram::STALLED_WAIT_MS`.
    bool WaitUntil(const std::string& step, const std::function<bool()>& done, int timeoutMs = WAIT_MS,
                   int pollMs = 100);

    /// Prints that the player waited in vain for `step`, and `why`, with the last lines of every player's log, and
    /// saves the screen as NAME-missed-step-N; the waits do so themselves when a step does not come.
    void ReportMissedStep(const std::string& step, const std::string& why) const;

    void Click(int x, int y);
    /// Clicks a text field and waits until it shows that it has the keys (its outline or caret changes the pixels
    /// around the spot): keys typed before then would go nowhere. False when nothing changed.
    bool FocusField(int x, int y);
    /// Types the text as key presses, with Shift where a character needs it.
    void Type(const std::string& text);
    /// Presses and releases keys by their X names, such as "Return" or "BackSpace".
    void Key(const std::string& key);
    /// Moves the mouse a little and back, as a player at the keyboard does now and then, so that the game does not
    /// take the player for away.
    void Nudge();
    /// How long a player's window goes without input before it is nudged, well within the game's five minutes. From
    /// a thread of their own, every player of the test whose game runs is nudged once that long without input, unless
    /// a key or the mouse button of it is held down: a game that stands while others act, however slowly a busy
    /// machine lets them and whatever plays them (a wait of another player, the whole client turning in the test's
    /// process), never takes its player for away (after five minutes without a key let go, a mouse move or a touch).
    static constexpr int PRESENT_NUDGE_MS = 60000;
    /// Drags across the screen, from near its edge, by `dx` pixels (to the right when positive) with the button down,
    /// in small steps as a hand would. However short, it is a drag for the game, never a tap.
    void Drag(int dx);
    /// Drags down (when positive) or up across the screen, near its left edge, by `dy` pixels, as a hand tilting the
    /// view would; never a tap either.
    void Tilt(int dy);
    /// Holds a key down for `milliseconds`.
    void Hold(const std::string& key, int milliseconds);
    /// Holds a key down until `answered` holds, as a player keeps a key down until the game answers it however slowly
    /// its frames come: a key that is down and up again within one frame is never seen held. False when no answer
    /// came within `timeoutMs`.
    bool HoldUntil(const std::string& key, const std::function<bool()>& answered, int timeoutMs = WAIT_MS);
    /// Holds the left mouse button down at a point of the window until `answered` holds or the time is up.
    bool PressUntil(int x, int y, const std::function<bool()>& answered, int timeoutMs = WAIT_MS);
    /// Gives the window another size, as a player dragging its corner would.
    void Resize(int width, int height);
    /// Where the window lies on the display and how large it is.
    struct WindowPlace {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    std::optional<WindowPlace> windowPlace() const;
    /// The icon that the game's window offers the desktop; none when it offers none.
    std::optional<DesktopIcon> windowIcon() const;

    Ref<Bitmap> Screen() const;
    /// Saves the screen as build/screens/play-NAME.png, for people to look at.
    void SaveScreen(const std::string& picture) const;
    /// Waits until the pixel at (x, y) is within `tolerance` of `colour` (0xRRGGBB) in each channel.
    bool WaitForColour(int x, int y, uint32_t colour, int tolerance, int timeoutMs = WAIT_MS) const;
    /// Waits until the pixel at (x, y) is more than `tolerance` away from `colour` in some channel.
    bool WaitForOtherColour(int x, int y, uint32_t colour, int tolerance, int timeoutMs = WAIT_MS) const;
    /// Waits until the screen's `area` differs from `before`, the screen as it was before what should change it, such
    /// as the tap that shows a page; the wait is for `step`.
    bool WaitForChange(const Bitmap& before, const PixelRect& area, const std::string& step,
                       int timeoutMs = WAIT_MS) const;

    /// Makes a new account from the welcome panel of a first start: the new-robot button, the name and password,
    /// and Enter. A first session's introduction is skipped on the way (`SkipIntro`), and the lobby's first welcome
    /// that follows it is waited out. True once the lobby's room is entered and its HUD shows. The welcome panel is
    /// saved as NAME-welcome, the filled form as NAME-signing-up.
    bool SignUp(const std::string& password);
    /// `SignUp` up to the introduction that a new account is shown first: true once its scene has entered.
    bool SignUpToIntro(const std::string& password);
    /// Skips the running welcome cut-scene of the introduction with its two clicks, waits until the controls are
    /// back, then leaves the introduction by its skip button and the yes of its question; true once the game is on
    /// its way to the lobby, whose entry is still to be waited for.
    bool SkipIntro();
    /// Skips the running cut-scene of that trigger by two clicks on the screen; true once it is over.
    bool SkipCutScene(const std::string& trigger);
    /// Waits until the lobby scene has entered and its room is joined (after a first visit's welcome), the
    /// promotions and notices that greet a returning player are closed, and the HUD has faded in.
    bool WaitForLobby();
    /// Waits until the next scene that the game enters is the introduction (true) or the lobby (false); none when
    /// it enters neither in time.
    std::optional<bool> WaitForIntroOrLobby();
    /// Logs in to the player's account on a later start: from the welcome panel's log-in button, the name and the
    /// password, or, when the login was remembered and the form opens with the name in it, the password alone; then
    /// the form's log-in button. True once the lobby's room is entered, past the introduction of a first session.
    bool LogIn(const std::string& password);
    /// When the latest `SignUp` or `LogIn` sent its form (Enter, or the tap on the log-in button); none before.
    std::optional<std::chrono::steady_clock::time_point> formSent() const { return mFormSent; }
    /// Whether the chat's field shows.
    bool ChatIsOpen() const;
    /// Waits until the chat's field has closed, as it does once a line went through; false after `timeoutMs`.
    bool WaitForChatToClose(int timeoutMs) const;
    /// Opens the chat with Enter, unless its field is still open, and waits until the field shows; false when it did
    /// not open.
    bool OpenChat();
    /// Opens the chat, empties its field, types the line once the field shows, and sends it with Enter; then waits a
    /// little for the field to close, as it does once the line is accepted.
    bool Say(const std::string& line);
    /// Opens the chat, types the line and sends it as soon as the field shows, as a player hammering out a second
    /// line right after the first would; it waits for no answer.
    void SayAtOnce(const std::string& line);
    /// Taps the options button at the top right and waits until the settings popup shows; false when it did not.
    bool OpenSettings();
    /// Leaves the settings with their back-to-play button and waits until the popup has gone.
    bool CloseSettings();
    /// Presses the button of the alert in the middle of the screen.
    void Dismiss();

private:
    /// Runs xdotool with input for the game's window, and notes when the window last had input.
    void input(const std::vector<std::string>& arguments, int timeoutMs = XvfbDisplay::XDOTOOL_TIMEOUT_MS);
    /// The same for a key or the mouse button put down (`held`) and left down until the same call lets it go.
    void holdInput(const std::vector<std::string>& arguments, bool held);
    /// Keeps every player of the test present, one look a second, while any player exists.
    class PresenceKeeper;
    /// Nudges every player whose window has had no input for `PRESENT_NUDGE_MS`.
    static void keepEveryPlayerPresent();
    /// Nudges this player when its game runs, its window has had no input for `PRESENT_NUDGE_MS` and nothing of it is
    /// held down.
    void keepPresent();
    /// Notes whether the player's game runs, from its start until it is quit, and counts its time without input
    /// from now.
    void setGameRuns(bool runs);
    /// Asks `arrived` every `pollMs` until it holds; false after `timeoutMs`, or sooner while the game is stalled
    /// (`LoggedProgram::WaitUntil`). A reported wait that runs out says which `step` it waited for.
    bool waitFor(const std::string& step, int timeoutMs, int pollMs, const std::function<bool()>& arrived) const;
    /// Another player of the test whose game runs and is stalled; none while every other game writes on.
    const PlayerWindow* stalledOtherPlayer() const;
    /// Reports the step that did not come within `timeoutMs`, and how the wait ended; `stalledOther` is the other
    /// player whose stalled game cut the wait short, if any.
    void reportMissedStep(const std::string& step, int timeoutMs, LoggedProgram::WaitEnd end,
                          const PlayerWindow* stalledOther) const;
    /// Waits, looking often, until the chat's field shows (`open`) or has closed; false after `timeoutMs`.
    bool waitForChat(bool open, int timeoutMs) const;

    /// Where the login forms' parts lie on the stage, for the sizes that the scenarios use: spots on each part's
    /// plain colour, away from its text.
    struct LoginSpots {
        int newRobotX, newRobotY;
        int nameX, nameY;
        int passwordX, passwordY;
        int logInX, logInY;
        int loginNameX, loginNameY;
        int loginPasswordX, loginPasswordY;
        int loginButtonX, loginButtonY;
    };
    LoginSpots loginSpots() const;
    /// Where the lobby's HUD parts lie: a spot on the open chat field's white, the middle alert's button, the
    /// options button and the settings popup's back-to-play button, on its green away from its label.
    struct HudSpots {
        int chatFieldX, chatFieldY;
        int alertButtonX, alertButtonY;
        int optionsX, optionsY;
        int backToPlayX, backToPlayY;
    };
    HudSpots hudSpots() const;
    /// The new-account form filled in and sent.
    bool sendSignUpForm(const std::string& password);
    /// From a sent login to the lobby's room, through the introduction when the game shows it.
    bool enterTheLobby();
    /// Closes each popup of the lobby's start-up queue by a tap beside it, as a returning player would, until the
    /// queue has shown all it held; its lines are looked for from the log's line `settingUp` on, one written before
    /// the lobby was set up. False when the queue is not through in time.
    bool closeStartUpNotices(size_t settingUp);
    struct IntroSpots {
        int skipX, skipY;
        int yesX, yesY;
    };
    IntroSpots introSpots() const;

    std::string mName;
    std::filesystem::path mFolder;
    std::string mBackend;
    int mWidth;
    int mHeight;
    int mStarts = 0;
    XvfbDisplay mDisplay;
    std::unique_ptr<LoggedProgram> mProgram;
    std::string mWindow;
    std::vector<std::string> mLaunchArguments;
    bool mSizeAsked = true;
    bool mDebugLines = true;
    std::optional<std::chrono::steady_clock::time_point> mFormSent;
    mutable int mMissedSteps = 0;
    /// Guards the window's input and what is noted of it: a step of one player may run on a thread of its own, and
    /// the presence keeper nudges from another.
    std::mutex mInputs;
    std::chrono::steady_clock::time_point mLastInput = std::chrono::steady_clock::now();
    bool mInputHeld = false;
    bool mGameRuns = false;
    /// The game's log's length when the stack of its stall was shown, so that one stall shows it once.
    mutable std::optional<size_t> mStackShownAtLines;
};

}  // namespace tl::test
