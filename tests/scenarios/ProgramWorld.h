#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "platform/gpu/GpuContext.h"
#include "plovettecustom/geom/Geometry.h"
#include "support/ThreadTime.h"

namespace tl {
class DisplayObject;
class GameProgram;
}  // namespace tl

namespace tl::test {

class BackendProcess;
class ProgramWorld;
class TurnWatchdog;

/// A player of the service platform as a player's own device knows it once signed in.
struct ScenarioAccount {
    std::string name;
    std::string profileId;
    std::string accessToken;
};

/// A creation of another player, public and submitted for create-and-rate's voting, as the editors' save of a new
/// one leaves it in the lobby's database.
struct VotedCreation {
    int32_t group = 0;
    std::string name;
    int32_t ownerId = 0;
    std::string ownerName;
    std::string region;
    std::string layoutId;
    Bytes chunk;
    int32_t chunkVersion = 0;
    /// Its picture, a PNG, as the content server gives it out.
    Bytes picture;
};

/// A catalogue that a scenario serves in place of the pack's own of that name ("wheelSeasons"): its items by id.
struct ReplacedCatalogue {
    std::string name;
    Value items;
};

/// The real backend program, over a folder of its own and the compiled pack, on ports that it keeps across a restart.
class ScenarioBackend final {
public:
    /// Serves the pack compiled in `content`, as the game's content and the rooms' numbers.
    ScenarioBackend(const std::filesystem::path& root, const std::filesystem::path& content);
    ~ScenarioBackend();
    ScenarioBackend(const ScenarioBackend&) = delete;
    ScenarioBackend& operator=(const ScenarioBackend&) = delete;

    const std::string& address() const { return mAddress; }
    /// A login of the service platform, as the new-account form would make it, signed in.
    ScenarioAccount SignUp(const std::string& name, const std::string& password);
    /// Signs in to an existing login, such as one that a game program made from its new-account form.
    ScenarioAccount LogIn(const std::string& name, const std::string& password);
    /// Friends on the platform: the first asks, the second accepts.
    void MakeFriends(const ScenarioAccount& asking, const ScenarioAccount& accepting);
    /// Only the request, which waits for the other's answer in the game.
    void AskForFriendship(const ScenarioAccount& asking, const ScenarioAccount& asked);
    /// Gives the login of that name a VIP membership of `tier` in the program's data folder, as a purchase would;
    /// the tokens of its next login carry it.
    void GrantVipTier(const std::string& name, const std::string& tier);
    /// Lists an item of a catalogue space ("Skydome", ...) as granted by a VIP package and not claimed yet for the
    /// account of that name, in the program's data folder; the account's next user data offers it.
    void GrantVipItem(const std::string& name, const std::string& space, const std::string& itemId);
    /// Sets the level and experience of the account of that name, as rounds played would have raised them; the
    /// account's next user data shows them.
    void SetPlayerLevel(const std::string& name, int32_t level, int64_t xp);
    /// Sets a stored pet's level and experience, as needs fulfilled and petting in game rooms would have raised them.
    void SetPetLevel(int32_t petId, int32_t level, int64_t xp);
    /// Counts runners of a stored world's current version as its parkour rooms do: `runners` accounts entered it and
    /// the first `cleared` of them reached its end. The world's next details carry the clear rate.
    void RecordParkourRunners(int32_t worldId, int32_t runners, int32_t cleared);
    /// The unique ids of the accessories that a stored pet wears, as its last save left them; none when it cannot be
    /// read.
    std::vector<int32_t> PetAccessories(int32_t petId) const;
    /// Stores a copy of the first robot of the account of that name, under another name, as a second robot that the
    /// player built would stand in the program's data folder; the copy's id, 0 when the account has no robot.
    int32_t CopyFirstRobot(const std::string& name, const std::string& copyName);
    /// Stores the creation with its picture in the program's data folder, where the next voting pair may draw it;
    /// its id.
    int32_t SubmitForVoting(const VotedCreation& creation);
    /// The create-and-rate votes that a creation has gathered; -1 when it cannot be read.
    int32_t VotesOf(int32_t creationId) const;
    /// The tracking events of the latest advert view that reported any, in the order in which they came.
    std::vector<std::string> LatestAdvertViewEvents();
    /// Whether the lobby's store holds the completed tutorial step of that catalogue unique id, as the game's report
    /// of its steps ("ts") leaves it, for the account of that name.
    bool HasTutorialStep(const std::string& name, int32_t uniqueId) const;
    /// Stores the tutorial step of that catalogue unique id as completed for the game account of that name, which
    /// must have logged in once, as the game's report of its steps would; its next login's user data carries it.
    void CompleteTutorialStep(const std::string& name, int32_t uniqueId);
    /// Whether the lobby's store holds a picture sent with a report of the creation of that moderation entity type
    /// and content id, by any reporter.
    bool HasReportPicture(const std::string& entityType, int32_t contentId) const;
    uint16_t presencePort() const { return mPresencePort; }
    /// Kills the program without a clean end, as a server that dies does, which cuts every socket of the game.
    /// A program that had already ended on its own fails the test, as does a sanitizer's report in its log: both
    /// are read before a start writes the log anew.
    void Kill();
    /// Starts it again on the same ports over the same state.
    void Start();
    bool running() const { return static_cast<bool>(mProcess); }
    /// The running program's process id, or -1.
    int processId() const;
    /// The last lines that the program, running or ended, wrote to its standard error; a start begins it anew.
    std::string LogTail() const;

private:
    /// One change of the platform's relationships ("request", "accept") by the holder of the token.
    void ChangeRelationship(const std::string& change, const std::string& profileId, const std::string& token);
    /// Starts the program on the chosen ports; whether it said where it listens.
    bool Launch();
    /// Ends the program by the signal; at the end of the test, the clean stop must leave status 0.
    void Stop(int signalNumber);
    /// A sanitizer's report in that log, from its first line to the end; empty when there is none.
    std::string SanitizerReport() const;

    std::filesystem::path mRoot;
    std::filesystem::path mContent;
    uint16_t mPort = 0;
    uint16_t mMultiplayerPort = 0;
    uint16_t mPresencePort = 0;
    std::unique_ptr<BackendProcess> mProcess;
    std::string mAddress;
};

/// A compiled pack for a scenario's backend to serve in place of build/content.
struct ServedPack {
    std::filesystem::path content;
};

/// A copy of the starter pack in `folder` in which the scenario's catalogues replace those of their names, as a
/// test's fixture of the content: the shipped pack stays as it is. No content when its bundle does not read.
ServedPack CopyPackWith(const std::filesystem::path& folder, const std::vector<ReplacedCatalogue>& catalogues);

/// Whether an object on show has come to rest, asked once a turn: within reach, and where it stood the turns before.
class RestWatch final {
public:
    static constexpr int32_t TURNS_AT_REST = 3;

    /// Whether `target` is within reach and has stood where it stands now for the last `TURNS_AT_REST` turns.
    bool AtRest(const ProgramWorld& world, const Ref<DisplayObject>& target);

private:
    std::optional<Rectangle> mLast;
    int32_t mTurnsAtRest = 0;
};

/// The whole client in this process, as `main` runs it, against the real backend: a hidden window under the test's
/// virtual display, the main loop turned one turn at a time on a stepped frame clock, and input that goes in as the
/// window system's events, so that it meets the window's own translation and letterboxing.
///
/// A turn is one 60-fps frame of game time, or as long as it really took when the machine is too busy to turn that
/// fast: the backend keeps the machine's time, and a game clock left behind it would space the game's keep-alives
/// further apart than the server's silence limit, as a real game's frames never do. While a `SteadySteps` lives, a
/// turn is at most the game's longest paced frame.
///
/// The stage has the size that the test run chooses at start (`STAGE_SIZE_VARIABLE`, "1920x1080"), as a player's
/// game takes `--size`, and the first reference size otherwise; it keeps it, as the game's stage does.
///
/// One per process: the client's singletons live on after it.
class ProgramWorld final {
public:
    /// The first reference size, the stage's unless the run chooses another.
    static constexpr int32_t STAGE_WIDTH = 1024;
    static constexpr int32_t STAGE_HEIGHT = 768;
    /// The environment variable by which a test's registration chooses the stage's size, "WxH".
    static constexpr const char* STAGE_SIZE_VARIABLE = "TL_STAGE_SIZE";
    static constexpr double FRAME_MS = 1000.0 / 60.0;
    static constexpr int32_t PROGRAM_START_TURNS = 3000;

    /// Against a backend that serves the pack of build/content.
    ProgramWorld();
    /// The pack of build/content, as the game's own start finds it.
    static std::filesystem::path DefaultContent();
    /// Over the folder that an earlier program of the same scenario left, in another process that ended without
    /// cleaning up: its backend's state and the client's data folder are taken as they are.
    explicit ProgramWorld(const std::filesystem::path& leftRoot);
    /// Against a backend that serves another compiled pack, such as a copy with a scenario's numbers.
    explicit ProgramWorld(const ServedPack& pack);
    /// As above, for one of several runs of the same program side by side ("seed-13"): its game log and the pictures
    /// named by `PictureName` carry the run's name, so that each keeps its own.
    ProgramWorld(const ServedPack& pack, std::string runName);
    ~ProgramWorld();
    ProgramWorld(const ProgramWorld&) = delete;
    ProgramWorld& operator=(const ProgramWorld&) = delete;

    /// Whether the program opened; the reason otherwise.
    bool opened() const { return static_cast<bool>(mProgram); }
    const std::string& openError() const { return mOpenError; }

    /// The stage's size, chosen at start.
    int32_t stageWidth() const { return mStageWidth; }
    int32_t stageHeight() const { return mStageHeight; }
    /// The stage's size as pictures' names carry it: "1024x768".
    std::string stageSizeName() const;
    /// By how much the game's interface grows on this stage: the smaller of its width and height against the first
    /// reference size's, as the game's layouts take it.
    double interfaceScale() const;
    /// Pictures what the stage shows as build/screens/AREA-SIZE-NAME.png ("menus-1920x1080-shop"), checking that the
    /// picture is the whole stage at its own size, which a letterboxed one is not.
    void SaveStagePicture(const std::string& area, const std::string& name) const;
    /// A picture's name in build/screens: "AREA-NAME", or "AREA-RUN-NAME" when the run has a name.
    std::string PictureName(const std::string& area, const std::string& name) const;

    /// One turn of the main loop: the window's events, the platform's input and output, the frame. A player who has
    /// given no input for `PRESENT_MOVE_MS` of the game's clock moves the pointer on the spot first, as a player at
    /// the keyboard does now and then, so that a game that turns on while another player acts never takes its player
    /// for away (after five minutes without a key let go, a mouse move or a touch).
    void Turn();
    /// Well within the game's five minutes, however long one wait of a step lasts.
    static constexpr double PRESENT_MOVE_MS = 60000;
    /// While one lives, a turn moves the game's clock by at most `LONGEST_STEP_MS`, the longest frame that the game's
    /// movement keeps pace with: slow turns then play as a machine of ten frames a second would, all in step. A game
    /// that feels longer frames moves its robots at a fraction of its clock's pace and fires a weapon at most once a
    /// frame, while the timers of the blows against it keep the clock's: a fight played turn by turn would be lost
    /// by the machine's load. The time held back is not caught up afterwards. Meanwhile the game's keep-alives, a
    /// minute of its time apart, reach the server within its three-minute silence limit while turns last under
    /// 300 ms; a fight is a minute or less.
    class SteadySteps final {
    public:
        static constexpr double LONGEST_STEP_MS = 100;
        explicit SteadySteps(ProgramWorld& world);
        ~SteadySteps();
        SteadySteps(const SteadySteps&) = delete;
        SteadySteps& operator=(const SteadySteps&) = delete;

    private:
        ProgramWorld& mWorld;
    };
    void Turns(int32_t count);
    /// Lets the game run as long as `count` turns of a steady 60 a second would: until its clock has gone on by
    /// that much, and for at least a third of the turns. On an idle machine that is `count` turns; a loaded one, whose
    /// turns each move the clock on further, is not kept waiting for the same number of slow frames. What counts
    /// frames of at most 100 ms (the game's fixed frame) gets at least as far as at 60 a second; the physics, which
    /// below 10 frames a second steps a frame as a 60th, a third as far: a wait for a robot to move is a `TurnUntil`.
    void Settle(int32_t count);
    /// Turns until `done` holds, at most `maxTurns`; whether it holds. Fast turns can make that little of the
    /// machine's time: a wait for the backend or the game's own threads is better bounded by time.
    bool TurnUntil(const std::function<bool()>& done, int32_t maxTurns);
    /// Turns until `done` holds, for at most `bound` of the machine's time, however slow or fast the turns; whether
    /// it holds. The game's clock keeps at least the machine's pace, so the game's own timers get as long.
    bool TurnUntil(const std::function<bool()>& done, std::chrono::milliseconds bound);

    // What a player does, in stage pixels.
    void MouseDown(double x, double y);
    void MouseUp(double x, double y);
    void MouseMove(double x, double y, bool buttonDown);
    /// Presses and lets go a turn later, as briefly on the game's clock as the turns allow.
    void Tap(double x, double y);
    /// Taps a spot given on the first reference size's stage where it lies on this one: the HUD and the popups grow
    /// by the interface's scale from the stage's edges, which at both reference sizes puts it at the spot scaled.
    void TapScaled(double x, double y);
    /// Presses and releases a key (an SDL key code); `modifiers` are SDL's.
    void KeyDown(int32_t key, uint16_t modifiers = 0);
    void KeyUp(int32_t key, uint16_t modifiers = 0);
    void PressKey(int32_t key);
    void Type(const std::string& text);
    void Wheel(int32_t notches);
    void ResizeWindow(int32_t width, int32_t height);

    /// The display object of that name that a player sees: on the stage, visible all the way up and touchable.
    Ref<DisplayObject> FindShown(const std::string& name) const;
    /// Whether a tap on the middle of `target` reaches it, or something inside it: nothing lies over it.
    bool Reachable(const Ref<DisplayObject>& target) const;
    /// A point of the stage where a tap reaches `target`, or something inside it, with nothing over it there: the
    /// lowest such point, searched row by row up from the stage's foot and from the middle of each row outwards.
    /// None when no part of it can be tapped.
    std::optional<Point> PointReaching(const Ref<DisplayObject>& target) const;
    /// The names of what a tap on the middle of `target` reaches, from the object hit up to the stage.
    std::string WhatATapReaches(const Ref<DisplayObject>& target) const;
    /// The names of what a tap at the stage's point (x, y) reaches, from the object hit up to the stage.
    std::string WhatATapReaches(double x, double y) const;
    /// Every button that a player sees now, topmost first.
    std::vector<Ref<DisplayObject>> ShownButtons() const;
    /// Turns until the shown object of that name is within reach and has stood still for a few turns, as a player
    /// waits for a panel that slides or grows in to stop before tapping its button (the game holds some taps on a
    /// panel that still moves, and a tap's press and release land on different points of one); whether it did
    /// within `maxTurns`.
    bool TurnUntilAtRest(const std::string& name, int32_t maxTurns);
    /// The same for what `find` gives each turn (a tile of an overlay, which has no name of its own to find it by),
    /// for at most `bound` of the machine's time.
    bool TurnUntilAtRest(const std::function<Ref<DisplayObject>()>& find, std::chrono::milliseconds bound);
    /// Taps the middle of the shown object of that name; false when none is shown.
    bool TapOn(const std::string& name);
    void TapOn(const Ref<DisplayObject>& target);
    /// Empties the shown text field of that name, taps it and types `text`; false when none is shown, or when the
    /// text did not reach the field within a few turns (an alert that came up meanwhile took the tap and the keys).
    bool FillIn(const std::string& name, const std::string& text);
    /// Whether the game's alert shows, which holds every other tap and key while it does.
    bool AlertShows() const;
    /// Taps the first button of the game's alert; false when none shows.
    bool AnswerAlert();

    /// The id of the scene that the scene manager is in or changing to.
    int32_t SceneId() const;
    bool SceneReady() const;

    GameProgram& program() const { return *mProgram; }
    const Ref<GpuContext>& context() const;
    ScenarioBackend& backend() { return *mBackend; }
    /// Exceptions that the main loop caught and logged.
    int64_t ExceptionsCaught() const;
    const std::filesystem::path& root() const { return mRoot; }

private:
    /// The starter pack as the build compiles it.
    /// Starts the backend over the root and opens the client on its data folder, with a stage of the chosen size.
    void Open();
    /// Takes the stage's size from `STAGE_SIZE_VARIABLE` when it is set; whether it reads as a size.
    bool ChooseStageSize();
    /// Prints how the game's turns fared on the machine from the clock's start to now (`PrintMainThreadTime`).
    void PrintTurningThreadTime() const;
    void PushMouseButton(double x, double y, bool down);
    void PushKey(int32_t key, uint16_t modifiers, bool down);
    /// The pointer's move on the spot of `Turn`, unless the mouse button is down or the player gave input lately.
    void keepThePlayerPresent();
    void WindowPosition(double stageX, double stageY, int32_t& x, int32_t& y) const;
    /// Whether a tap at the stage's point reaches `target`, or something inside it.
    bool ReachesAt(const Ref<DisplayObject>& target, const Point& point) const;

    std::filesystem::path mRoot;
    std::filesystem::path mContent;
    std::unique_ptr<ScenarioBackend> mBackend;
    Ref<GameProgram> mProgram;
    std::string mOpenError;
    std::string mRunName;
    int32_t mStageWidth = STAGE_WIDTH;
    int32_t mStageHeight = STAGE_HEIGHT;
    bool mButtonDown = false;
    /// Where the pointer was last moved, in the window's pixels, and when on the game's clock the player last gave
    /// input that tells the game someone is there: a move or a key let go.
    int32_t mPointerX = 0;
    int32_t mPointerY = 0;
    double mLastInputMs = 0;
    /// When the frame clock started, on the machine's clock.
    std::chrono::steady_clock::time_point mClockStartedAt;
    /// What the thread that turns the game, the test's main thread, had had of the machine when the clock started.
    std::optional<ThreadTime> mTurningThreadAtStart;
    /// The machine's time that the game's clock was not given while steps were held steady.
    double mHeldBackMs = 0;
    int32_t mSteadySteps = 0;
    /// The next turn moves the game's clock by at most `SteadySteps::LONGEST_STEP_MS`, holding nothing back.
    bool mBriefStep = false;
    /// A turn that never returns ends the test program with where the game stands, rather than waiting out the test
    /// runner's time-out.
    std::unique_ptr<TurnWatchdog> mWatchdog;
};

}  // namespace tl::test
