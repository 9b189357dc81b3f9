// Seeded random input across the login scene, the lobby, its chat and whatever popups open: taps, drags, taps on
// the buttons on show, keys, text, the wheel and window resizes, with the GPU context lost now and then and the
// backend killed and started again under the game. Now and then the player takes a way into the screen it has seen
// least, so that every screen a new player can reach gets its share of the input. Nothing may throw, and nothing may
// log an error. The seed is printed: TL_SOAK_SEED=N replays a run's choices, and TL_SOAK_SECONDS sets its length
// (600 for the long run; the default is the short run of CI). TL_SOAK_EVERY_SCENE=1 puts every scene that the lobby
// leads to into the rotation as well (the long runs do): the trainings, the horde, the online modes, a home, the VIP
// lobby and the editors, for a player whose level and VIP tier open them all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/utils/storage/LoginHelper.h"
#include "scenarios/PetEditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "scenarios/SceneWays.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr int32_t DEFAULT_SECONDS = 30;
constexpr const char* PLAYER = "Scramble";
constexpr const char* PASSWORD = "all-thumbs-42";
// A player left at the login scene for this many actions logs in again, so that every scene gets its share.
constexpr int32_t ACTIONS_BEFORE_LOGIN_AGAIN = 40;
constexpr int32_t MAX_TURNS_BETWEEN_ACTIONS = 4;
constexpr int32_t MAX_HOLD_TURNS = 20;
// A way's next button shows once a popup has grown in or a panel has slid in.
constexpr int32_t MAX_WAY_TURNS = 300;
constexpr int32_t MAX_DRAG_STEPS = 8;
constexpr int32_t MAX_BACKEND_DOWN_TURNS = 400;
// A context lost by the last action is made again by the game's next frames.
constexpr std::chrono::seconds CONTEXT_RESTORE_WAIT{30};
// A way out that passes through the lobby (a training skipped for the next course) leaves it within this.
constexpr std::chrono::seconds LOBBY_STAY_WAIT{5};
constexpr int32_t WAYS_BACK = 3;

const std::array<int32_t, 24> KEYS = {SDLK_UP,        SDLK_DOWN,   SDLK_LEFT,  SDLK_RIGHT,  SDLK_w,      SDLK_a,
                                      SDLK_s,         SDLK_d,      SDLK_SPACE, SDLK_RETURN, SDLK_ESCAPE, SDLK_TAB,
                                      SDLK_BACKSPACE, SDLK_DELETE, SDLK_HOME,  SDLK_END,    SDLK_1,      SDLK_2,
                                      SDLK_e,         SDLK_q,      SDLK_c,     SDLK_v,      SDLK_LSHIFT, SDLK_F11};

// Text as players type it, and as a hostile one does: markup, entities, line breaks, other scripts, a long line.
const std::array<const char*, 10> TEXTS = {"hello",
                                           "hi there!",
                                           "<b>bold</b> <font color='#ff0000'>red</font>",
                                           "&amp; &lt;&gt; &#10;",
                                           "Grüße, ça va?",
                                           "こんにちは",
                                           "😀🚀",
                                           "line\nbreak\ttab",
                                           "%s %d {0} \\x00",
                                           "1234567890"};

const std::array<std::pair<int32_t, int32_t>, 6> WINDOW_SIZES = {
    {{1024, 768}, {1920, 1080}, {800, 600}, {1280, 720}, {640, 480}, {1600, 900}}};

// A rotation that has taken this many ways for each screen has been everywhere: a screen that it never saw then has
// no way in that is ever open. Each screen takes one way when every way works, some a way to the login scene first,
// and the lobby and its chat are met on the way to others.
constexpr int64_t WAYS_A_SCREEN_TO_REACH_EVERY_SCREEN = 2;
/// What opens every scene of the rotation: the editors' and modes' levels, and the VIP lobby's tier.
constexpr int32_t LEVEL_FOR_EVERY_SCENE = 10;
constexpr int64_t XP_FOR_EVERY_SCENE = 5000;
constexpr const char* VIP_TIER = "VIP";

bool EveryScene() {
    const char* text = std::getenv("TL_SOAK_EVERY_SCENE");
    return text && std::string(text) == "1";
}

bool PopupShown(const char* className) {
    for (const Ref<BasePopup>& popup : PopupManager::GetInstance()->activePopups()) {
        if (popup->className() == className) {
            return true;
        }
    }
    return false;
}

/// A screen that a new player can reach, and how to tell that it is on show.
struct Screen {
    const char* name;
    std::function<bool(const ProgramWorld&)> shown;
};

std::vector<Screen> ScreensOfTheLoginAndTheLobby() {
    return {
        {"login",
         [](const ProgramWorld& world) {
             return world.SceneId() == SceneManager::SCENE_ID_LOGIN;
         }},
        {"sign-up",
         [](const ProgramWorld& world) {
             return static_cast<bool>(world.FindShown("create_account_confirm_button"));
         }},
        {"flag popup",
         [](const ProgramWorld&) {
             return PopupShown("FlagSelectPopUp");
         }},
        {"lobby",
         [](const ProgramWorld& world) {
             return world.SceneId() == SceneManager::SCENE_ID_LOBBY;
         }},
        {"chat",
         [](const ProgramWorld& world) {
             return static_cast<bool>(world.FindShown("send_button"));
         }},
        {"settings",
         [](const ProgramWorld&) {
             return PopupShown("BasePausePopup");
         }},
        {"collects",
         [](const ProgramWorld&) {
             return PopupShown("CollectsPopup");
         }},
        {"logout question",
         [](const ProgramWorld&) {
             return PopupShown("SimpleYesNoPopup");
         }},
    };
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = [] {
        std::vector<Screen> all = ScreensOfTheLoginAndTheLobby();
        if (EveryScene()) {
            for (const SceneWay& way : ScenesFromTheLobby()) {
                const int32_t scene = way.scene;
                all.push_back({way.name, [scene](const ProgramWorld& world) {
                                   return world.SceneId() == scene;
                               }});
            }
        }
        return all;
    }();
    return screens;
}

/// A player's way into a screen: what the lobby does for it, if anything, then the buttons to tap one after the
/// other.
struct WayIn {
    const char* screen;
    std::vector<const char*> buttons;
    /// In the lobby, with no popup in the way: what the screen's only way in does.
    std::function<void(ProgramWorld&)> perform;
};

void AskToLogOut(ProgramWorld&) {
    LoginHelper::ShowLogOutPrompt();
}

std::vector<WayIn> WaysInTheLoginAndTheLobby() {
    return {
        {"sign-up", {"create_account_button"}, nullptr},
        // The login form goes back to the welcome panel, which offers the new account.
        {"sign-up", {"login_top_part_cancel_button", "create_account_button"}, nullptr},
        {"flag popup", {"create_account_flag_button"}, nullptr},
        {"flag popup", {"login_account_flag_button"}, nullptr},
        {"chat", {"chat_button"}, nullptr},
        {"settings", {"options_button"}, nullptr},
        // A lobby character's action opens the collects; the menu's overlay that would also lead there is not built.
        {"collects",
         {},
         [](ProgramWorld&) {
             GameShortcut::ExecuteShortcutAction("collects", std::nullopt, std::nullopt);
         }},
        // The question comes from the menu's overlay, which is not built; the game asks it as that would.
        {"logout question", {}, AskToLogOut},
        {"login", {ScenarioSteps::YES_BUTTON}, AskToLogOut},
    };
}

const std::vector<WayIn>& WaysIn() {
    static const std::vector<WayIn> ways = [] {
        std::vector<WayIn> all = WaysInTheLoginAndTheLobby();
        if (EveryScene()) {
            for (const SceneWay& way : ScenesFromTheLobby()) {
                all.push_back({way.name, {}, way.enter});
            }
        }
        return all;
    }();
    return ways;
}

/// Whether the game is in a scene that the lobby leads to: a way in from there leads back to the lobby first.
bool AwayFromTheLobby(const ProgramWorld& world) {
    for (const SceneWay& way : ScenesFromTheLobby()) {
        if (world.SceneId() == way.scene) {
            return true;
        }
    }
    return false;
}

/// Whether the game is in the lobby with a popup over it, which holds the taps of every way in.
bool UnderAPopupInTheLobby(const ProgramWorld& world) {
    return world.SceneId() == SceneManager::SCENE_ID_LOBBY && !PopupManager::GetInstance()->activePopups().empty();
}

/// The way back to the lobby, taken again while the lobby is only a stop on the way somewhere else: the parkour
/// training's skip question, answered yes by the way back, goes on from the lobby to the next course. Whether the
/// player stays in the lobby, or stands at the login, where the way back ends too and the login that follows takes
/// the player in.
bool BackInTheLobbyToStay(ProgramWorld& world) {
    for (int32_t attempt = 0; attempt < WAYS_BACK; ++attempt) {
        if (!ScenarioSteps::GoBackToTheLobby(world)) {
            return false;
        }
        if (world.SceneId() == SceneManager::SCENE_ID_LOGIN) {
            return true;
        }
        if (!world.TurnUntil([&world] { return world.SceneId() != SceneManager::SCENE_ID_LOBBY; }, LOBBY_STAY_WAIT)) {
            return true;
        }
    }
    return false;
}

/// How often each screen was on show after an action, how often the rotation went for it, and the window sizes that
/// a run went through.
class ScreensReached {
public:
    void Look(const ProgramWorld& world) {
        for (const Screen& screen : Screens()) {
            if (screen.shown(world)) {
                ++mTimes[screen.name];
            }
        }
        if (!mWaysWhenAllShown && missed().empty()) {
            mWaysWhenAllShown = mWaysTaken;
        }
    }

    /// The rotation takes a way into the screen; the way before it is judged.
    void WentFor(const std::string& screen) {
        if (mLastWay && times(mLastWay->screen) == mLastWay->timesSeenBefore) {
            ++mWaysInVain[mLastWay->screen];
        }
        mLastWay = LastWay{screen, times(screen)};
        ++mWaysInto[screen];
        ++mWaysTaken;
    }

    int64_t waysTaken() const { return mWaysTaken; }

    void Resized(int32_t width, int32_t height) { ++mSizes[std::to_string(width) + "x" + std::to_string(height)]; }

    int64_t times(const std::string& screen) const { return countOf(mTimes, screen); }

    std::vector<std::string> missed() const {
        std::vector<std::string> names;
        for (const Screen& screen : Screens()) {
            if (times(screen.name) == 0) {
                names.emplace_back(screen.name);
            }
        }
        return names;
    }

    /// The screens never seen although a way into each came to nothing: its screen had not shown by the time the
    /// rotation took its next way (no way is open while a scene changes). Other input can spoil a way, as a backend
    /// restart under a quick play, but the rotation goes for a screen never seen again and again, so one that never
    /// showed has a way in that does not work. The run's last way is not judged.
    std::vector<std::string> wentForInVain() const {
        std::vector<std::string> names;
        for (const Screen& screen : Screens()) {
            if (times(screen.name) == 0 && countOf(mWaysInVain, screen.name) > 0) {
                names.emplace_back(screen.name);
            }
        }
        return names;
    }

    std::string Report() const {
        std::string text = "screens after an action (ways taken into each, of them in vain):";
        for (const Screen& screen : Screens()) {
            text += std::string(" ") + screen.name + " " + std::to_string(times(screen.name)) + " (" +
                    std::to_string(countOf(mWaysInto, screen.name)) + ", " +
                    std::to_string(countOf(mWaysInVain, screen.name)) + "),";
        }
        text += " ways taken: " + std::to_string(mWaysTaken) + ", every screen seen after " +
                (mWaysWhenAllShown ? std::to_string(*mWaysWhenAllShown) : std::string("none")) + ",";
        text += " window sizes:";
        for (const auto& [size, times] : mSizes) {
            text += " " + size + " " + std::to_string(times) + ",";
        }
        text.pop_back();
        return text;
    }

private:
    /// The way taken last, judged when the next one is taken.
    struct LastWay {
        std::string screen;
        int64_t timesSeenBefore;
    };

    static int64_t countOf(const std::map<std::string, int64_t>& counts, const std::string& screen) {
        const auto found = counts.find(screen);
        return found == counts.end() ? 0 : found->second;
    }

    std::map<std::string, int64_t> mTimes;
    std::map<std::string, int64_t> mWaysInto;
    std::map<std::string, int64_t> mWaysInVain;
    std::optional<LastWay> mLastWay;
    int64_t mWaysTaken = 0;
    std::optional<int64_t> mWaysWhenAllShown;
    std::map<std::string, int64_t> mSizes;
};

uint32_t SeedToUse() {
    if (const char* text = std::getenv("TL_SOAK_SEED")) {
        return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
    }
    return std::random_device{}();
}

int32_t SecondsToRun() {
    const char* text = std::getenv("TL_SOAK_SECONDS");
    return text ? std::max(1, std::atoi(text)) : DEFAULT_SECONDS;
}

/// One run of random input: the choices come from the seed alone.
class RandomPlayer {
public:
    RandomPlayer(ProgramWorld& world, uint32_t seed) : mWorld(world), mRandom(seed) {}

    /// One action, then a few turns, then a look at what is on show.
    void Act() {
        const int32_t roll = Between(0, 999);
        if (roll < 240) {
            mWorld.Tap(Between(0, ProgramWorld::STAGE_WIDTH - 1), Between(0, ProgramWorld::STAGE_HEIGHT - 1));
        } else if (roll < 300) {
            TakeAWayIn();
        } else if (roll < 500) {
            TapAShownButton();
        } else if (roll < 620) {
            Drag();
        } else if (roll < 800) {
            HoldAKey();
        } else if (roll < 880) {
            mWorld.Type(TEXTS[Pick(TEXTS.size())]);
        } else if (roll < 910) {
            mWorld.Wheel(Between(-3, 3));
        } else if (roll < 940) {
            const auto [width, height] = WINDOW_SIZES[Pick(WINDOW_SIZES.size())];
            mWorld.ResizeWindow(width, height);
            mReached.Resized(width, height);
        } else if (roll < 960) {
            TakeAWayIn();
        } else if (roll < 985) {
            LoseTheGpuContext();
        } else if (roll < 992) {
            RestartTheBackend();
        } else {
            LongText();
        }
        mWorld.Turns(Between(1, MAX_TURNS_BETWEEN_ACTIONS));
        mReached.Look(mWorld);
    }

    void LoseTheGpuContext() {
        ++mContextLosses;
        mWorld.context()->forceLoss();
    }

    void RestartTheBackend() {
        ++mBackendRestarts;
        mWorld.backend().Kill();
        mWorld.Turns(Between(1, MAX_BACKEND_DOWN_TURNS));
        mWorld.backend().Start();
    }

    int32_t contextLosses() const { return mContextLosses; }
    int32_t backendRestarts() const { return mBackendRestarts; }
    const ScreensReached& reached() const { return mReached; }

private:
    /// An index into a list of `size` entries.
    size_t Pick(size_t size) { return static_cast<size_t>(Between(0, static_cast<int32_t>(size) - 1)); }
    int32_t Between(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(mRandom); }

    void TapAShownButton() {
        // The game's alert (a connection problem) lies over everything and holds every tap: its button is the one
        // on show. A player left behind one would tap nothing else for the rest of the run.
        if (mWorld.AnswerAlert()) {
            return;
        }
        const std::vector<Ref<DisplayObject>> buttons = mWorld.ShownButtons();
        if (!buttons.empty()) {
            mWorld.TapOn(buttons[Pick(buttons.size())]);
        }
    }

    /// Of the ways in open from here, one into the screen seen least; the dice choose between equals.
    void TakeAWayIn() {
        // Every way but the login scene's own starts from the lobby with nothing over it: a player on the way
        // somewhere first leaves the scene or closes the popups that the other input opened.
        if (mWorld.SceneReady() && (AwayFromTheLobby(mWorld) || UnderAPopupInTheLobby(mWorld))) {
            if (!ScenarioSteps::GoBackToTheLobby(mWorld)) {
                return;
            }
        }
        std::vector<const WayIn*> open;
        for (const WayIn& way : WaysIn()) {
            if (!CanTake(way)) {
                continue;
            }
            if (!open.empty() && mReached.times(way.screen) < mReached.times(open.front()->screen)) {
                open.clear();
            }
            if (open.empty() || mReached.times(way.screen) == mReached.times(open.front()->screen)) {
                open.push_back(&way);
            }
        }
        if (open.empty()) {
            return;
        }
        // The login scene's own screens (the sign-up form, the flag popup) have no way in from the lobby: while one
        // of them is the one seen least, a player in the lobby leaves for the login scene first.
        if (mReached.times(open.front()->screen) > LeastSeenWayIn()) {
            if (const WayIn* out = OpenWayInto("login")) {
                open = {out};
            }
        }
        const WayIn& way = *open[Pick(open.size())];
        mReached.WentFor(way.screen);
        if (way.perform) {
            way.perform(mWorld);
        }
        for (const char* button : way.buttons) {
            if (!mWorld.TurnUntilAtRest(button, MAX_WAY_TURNS)) {
                return;
            }
            mWorld.TapOn(button);
        }
    }

    /// How often the screen seen least of all those that a way leads into was on show.
    int64_t LeastSeenWayIn() const {
        int64_t least = std::numeric_limits<int64_t>::max();
        for (const WayIn& way : WaysIn()) {
            least = std::min(least, mReached.times(way.screen));
        }
        return least;
    }

    const WayIn* OpenWayInto(const std::string& screen) const {
        for (const WayIn& way : WaysIn()) {
            if (way.screen == screen && CanTake(way)) {
                return &way;
            }
        }
        return nullptr;
    }

    /// Whether the way starts here: its first button within reach, or the lobby free of popups.
    bool CanTake(const WayIn& way) const {
        if (way.perform) {
            return mWorld.SceneId() == SceneManager::SCENE_ID_LOBBY && mWorld.SceneReady() &&
                   PopupManager::GetInstance()->IsAvailable();
        }
        return mWorld.Reachable(mWorld.FindShown(way.buttons.front()));
    }

    void Drag() {
        double x = Between(0, ProgramWorld::STAGE_WIDTH - 1);
        double y = Between(0, ProgramWorld::STAGE_HEIGHT - 1);
        mWorld.MouseDown(x, y);
        const int32_t steps = Between(1, MAX_DRAG_STEPS);
        for (int32_t step = 0; step < steps; ++step) {
            x += Between(-80, 80);
            y += Between(-80, 80);
            mWorld.MouseMove(x, y, true);
            mWorld.Turn();
        }
        mWorld.MouseUp(x, y);
    }

    void HoldAKey() {
        const int32_t key = KEYS[Pick(KEYS.size())];
        mWorld.KeyDown(key);
        mWorld.Turns(Between(1, MAX_HOLD_TURNS));
        mWorld.KeyUp(key);
    }

    void LongText() {
        std::string text;
        const int32_t length = Between(200, 700);
        for (int32_t index = 0; index < length; ++index) {
            text.push_back(static_cast<char>(Between('!', '~')));
        }
        mWorld.Type(text);
    }

    ProgramWorld& mWorld;
    std::mt19937 mRandom;
    int32_t mContextLosses = 0;
    int32_t mBackendRestarts = 0;
    ScreensReached mReached;
};

TEST(RandomInput, AcrossLoginLobbyChatAndPopupsWithDroppedConnectionsAndContextLossesThrowsNothing) {
    const uint32_t seed = SeedToUse();
    const int32_t seconds = SecondsToRun();
    std::printf("random input for %d s with seed %u (TL_SOAK_SEED=%u replays its choices)\n", seconds, seed, seed);
    std::fflush(stdout);
    RecordProperty("seed", std::to_string(seed));

    // Seeds run side by side: each keeps its own game log and pictures.
    ProgramWorld world(ServedPack{ProgramWorld::DefaultContent()}, "seed-" + std::to_string(seed));
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD)) << "seed " << seed;
    if (EveryScene()) {
        // The first login made the game account, which the level and the tier are given to.
        ASSERT_TRUE(ScenarioSteps::LogOut(world));
        const int32_t petId = GiveAPuppyInAHat(world, PLAYER, PASSWORD);
        ASSERT_NE(petId, 0);
        world.backend().SetPlayerLevel(PLAYER, LEVEL_FOR_EVERY_SCENE, XP_FOR_EVERY_SCENE);
        world.backend().GrantVipTier(PLAYER, VIP_TIER);
        ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD)) << "seed " << seed;
        // The build menu's pet tile opens the pet that walks with the player.
        ASSERT_NO_FATAL_FAILURE(TakeThePuppyAlong(world, petId, "random_input_pet-"));
    }

    RandomPlayer player(world, seed);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(seconds);
    // Every run meets a context loss and a backend restart at least once, however its dice fall.
    const auto lossAt = start + std::chrono::seconds(seconds) / 4;
    const auto restartAt = start + std::chrono::seconds(seconds) / 2;
    int32_t actionsAtLogin = 0;
    int64_t actions = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        player.Act();
        ++actions;
        if (player.contextLosses() == 0 && std::chrono::steady_clock::now() >= lossAt) {
            player.LoseTheGpuContext();
        }
        if (player.backendRestarts() == 0 && std::chrono::steady_clock::now() >= restartAt) {
            player.RestartTheBackend();
        }
        actionsAtLogin = world.SceneId() == SceneManager::SCENE_ID_LOGIN ? actionsAtLogin + 1 : 0;
        if (actionsAtLogin >= ACTIONS_BEFORE_LOGIN_AGAIN) {
            // Whether it gets through depends on where the dice left the form; the next actions go on either way.
            ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD);
            actionsAtLogin = 0;
        }
        ASSERT_EQ(world.ExceptionsCaught(), 0) << "seed " << seed << ", action " << actions;
    }
    std::fflush(stdout);
    // The loss may have come with the last action: the picture waits for the frames that make the context again.
    world.TurnUntil([&world] { return !world.context()->isLost(); }, CONTEXT_RESTORE_WAIT);
    ASSERT_FALSE(world.context()->isLost()) << "seed " << seed << ": the lost GPU context was not made again";
    SaveShownScreen(world.PictureName("random_input", "end"), *world.context()->drawToBitmap());
    std::printf("random input: %lld actions, %d context losses, %d backend restarts, seed %u\n%s\n",
                static_cast<long long>(actions), player.contextLosses(), player.backendRestarts(), seed,
                player.reached().Report().c_str());
    const ScreensReached& reached = player.reached();
    EXPECT_TRUE(reached.wentForInVain().empty())
        << "seed " << seed << ": ways taken into these screens never showed them "
        << ::testing::PrintToString(reached.wentForInVain());
    const int64_t waysToReachEvery = WAYS_A_SCREEN_TO_REACH_EVERY_SCREEN * static_cast<int64_t>(Screens().size());
    if (reached.waysTaken() >= waysToReachEvery) {
        EXPECT_TRUE(reached.missed().empty())
            << "seed " << seed << ": " << reached.waysTaken() << " ways taken never showed "
            << ::testing::PrintToString(reached.missed());
    }

    // The game still answers: whatever the input left (an editor, a mode, a room, popups over them), the player's
    // way back to the lobby, out and back in works.
    world.ResizeWindow(ProgramWorld::STAGE_WIDTH, ProgramWorld::STAGE_HEIGHT);
    EXPECT_TRUE(BackInTheLobbyToStay(world)) << "seed " << seed << ", scene " << world.SceneId();
    if (world.SceneId() == SceneManager::SCENE_ID_LOBBY) {
        ScenarioSteps::LogOut(world);
    }
    const bool backInTheLobby = ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD);
    if (!backInTheLobby) {
        SaveShownScreen(world.PictureName("random_input", "no-way-back"), *world.context()->drawToBitmap());
    }
    EXPECT_TRUE(backInTheLobby) << "seed " << seed << ", scene " << world.SceneId();
    EXPECT_EQ(world.ExceptionsCaught(), 0) << "seed " << seed;
}

}  // namespace
}  // namespace tl::test
