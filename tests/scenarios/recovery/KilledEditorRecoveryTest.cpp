// A game killed in the middle of building gives the work back: a new player builds two blocks of a new world and
// does not save; the autosave writes its record, and the game's process is killed (SIGKILL) as a device that dies
// does. The game started again on the same data folder, and logged in, asks whether to reopen the work; yes opens
// the world editor on the two blocks, unsaved, and the save stores the world and erases the record. Pictures in
// build/screens/creators-recovery-*.png.
//
// The game that is killed runs in a child of the test's process, which the test kills; the backend that it started
// is then ended and started again over the same state, as the restarted game finds it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "scenarios/EditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Tilda";
constexpr const char* PASSWORD = "towers-in-the-sky-4";
constexpr int32_t BUILT_BLOCKS = 2;
constexpr int32_t SETTLE_TURNS = 40;
/// How long the killed game may take to reach its autosave, from its start.
constexpr std::chrono::minutes KILLED_GAME_WAIT{10};
constexpr std::chrono::milliseconds POLL{200};
/// The pack's autosave interval is two minutes of the game's time, which keeps at least the machine's pace.
constexpr std::chrono::minutes AUTOSAVE_WAIT{4};
constexpr std::chrono::seconds BACKEND_END_WAIT{30};

void Save(ProgramWorld& world, const std::string& name) {
    SaveEditorScreen(world, "creators-recovery-" + name);
}

/// The file by which the killed game tells the test where it left its folder, which backend it started and how many
/// blocks its world held.
std::filesystem::path MarkerFile() {
    return std::filesystem::temp_directory_path() / ("tl-recovery-marker-" + std::to_string(::getpid()));
}

/// The game that is killed: a new player builds on a new world, and once the autosave has written its record the
/// game says so and goes on turning until the test kills it. It never returns.
[[noreturn]] void BuildUntilKilled(const std::filesystem::path& marker) {
    ProgramWorld world;
    bool ready = world.opened();
    int32_t blocks = -1;
    if (ready) {
        world.backend().SignUp(PLAYER, PASSWORD);
        ready = ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD);
    }
    if (ready) {
        world.Turns(ScenarioSteps::SETTLE_TURNS);
        CloseGreetings(world);
        StartANewWorld(world, "creators-recovery");
        EnterTheAdvancedMode(world);
        TiltTheCameraDown(world);
        const int32_t floor = WorldBlocks();
        for (int32_t block = 0; block < BUILT_BLOCKS; ++block) {
            BuildABlock(world);
        }
        blocks = WorldBlocks();
        ready = blocks == floor + BUILT_BLOCKS &&
                world.TurnUntil([] { return UserContentBackupRecovery::HasAnyUserContentBackup(); }, AUTOSAVE_WAIT);
        Save(world, "before_the_kill");
    }
    {
        std::ofstream out(marker.string() + ".part");
        out << (ready ? "ready" : "failed") << "\n"
            << world.root().string() << "\n"
            << world.backend().processId() << "\n"
            << blocks << "\n";
    }
    std::filesystem::rename(marker.string() + ".part", marker);
    for (;;) {
        world.Turn();
    }
}

struct KilledGame {
    bool ready = false;
    std::filesystem::path root;
    int backendPid = -1;
    /// The world's blocks when it was killed, its floor's included.
    int32_t blocks = -1;
};

/// Waits for the killed game's word, or for its end; its word, if any.
std::optional<KilledGame> WaitForTheWord(pid_t game, const std::filesystem::path& marker) {
    const auto until = std::chrono::steady_clock::now() + KILLED_GAME_WAIT;
    while (std::chrono::steady_clock::now() < until) {
        if (std::filesystem::exists(marker)) {
            std::ifstream in(marker);
            std::string word;
            KilledGame killed;
            in >> word;
            std::string root;
            in >> root >> killed.backendPid >> killed.blocks;
            killed.ready = word == "ready";
            killed.root = root;
            return killed;
        }
        if (::waitpid(game, nullptr, WNOHANG) == game) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(POLL);
    }
    return std::nullopt;
}

/// Ends the backend that the killed game left running, cleanly, and waits until it has gone.
bool EndTheLeftBackend(int pid) {
    if (pid <= 0) {
        return true;
    }
    ::kill(pid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + BACKEND_END_WAIT;
    while (std::chrono::steady_clock::now() < until) {
        if (::kill(pid, 0) != 0) {
            return true;
        }
        std::this_thread::sleep_for(POLL);
    }
    return false;
}

Ref<ArenaCreatorBaseState> EditingState() {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    return editor ? editor->editingState() : nullptr;
}

// The game runs once a process, so the killed one is a child and the restarted one this process.
TEST(KilledEditorRecovery, TheRestartedGameOffersTheAutosaveAndYesGivesTheWorkBack) {
    const std::filesystem::path marker = MarkerFile();
    std::filesystem::remove(marker);
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        BuildUntilKilled(marker);
    }
    const std::optional<KilledGame> killed = WaitForTheWord(game, marker);
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    std::filesystem::remove(marker);
    ASSERT_TRUE(killed.has_value()) << "the game to be killed never said that it had built";
    ASSERT_TRUE(EndTheLeftBackend(killed->backendPid)) << "the killed game's backend did not end";
    ASSERT_TRUE(killed->ready) << "the game to be killed did not build and autosave; see its pictures";

    ProgramWorld world(killed->root);
    ASSERT_TRUE(world.opened()) << world.openError();
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    EXPECT_TRUE(UserContentBackupRecovery::HasAnyUserContentBackup()) << "the record outlived the kill";
    ASSERT_TRUE(world.TurnUntil(
        [&world] {
            return As<SimpleYesNoPopup>(PopupManager::GetInstance()->GetCurrent()) &&
                   world.FindShown(ScenarioSteps::YES_BUTTON);
        },
        EDITOR_SCENE_WAIT))
        << "the lobby asks whether to reopen the work";
    world.Turns(SETTLE_TURNS);
    Save(world, "asked");
    ASSERT_TRUE(world.TapOn(ScenarioSteps::YES_BUTTON));
    const int32_t built = killed->blocks;
    ASSERT_TRUE(world.TurnUntil([built] { return WorldBlocks() == built && EditingState(); }, EDITOR_SCENE_WAIT))
        << "the world editor on the two blocks";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    EXPECT_TRUE(EditingState()->IsSaveAvailable()) << "the work is still to be saved";
    EXPECT_EQ(EditingState()->pVo->ContentId, UserContentValueObject::UNSAVED_CONTENT_ID);
    EXPECT_TRUE(UserContentBackupRecovery::HasAnyUserContentBackup()) << "the record stays until a save";
    Save(world, "reopened");

    ASSERT_TRUE(world.TapOn("editor_save_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<ArenaCreatorBaseState> state = EditingState();
            return state && state->pVo && state->pVo->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID &&
                   !state->IsSaveAvailable();
        },
        EDITOR_SCENE_WAIT))
        << "the saved world";
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(UserContentBackupRecovery::HasAnyUserContentBackup()) << "the save erases the record";
    EXPECT_EQ(WorldBlocks(), built);
    Save(world, "saved");
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
