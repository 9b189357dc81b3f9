// Rounds of login, lobby and logout in the real program against the real backend leave nothing behind: the live
// objects by class and the objects on the GPU are the same after the last round as after the third, within a small
// slack. `TL_SOAK_ROUNDS` sets the number of rounds (30 for the long run; the default is the short run of CI).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "base/Object.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/game/scenes/editors/ui/VehicleSimpleEditorDisplayer.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "scenarios/LiveCounts.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr int32_t DEFAULT_ROUNDS = 4;
constexpr int32_t MEASURED_ROUND = 3;
// The objects that may come and go with what a round happens to leave half-done (a tween still running, a reply
// that arrives a frame later, a sound still waiting to load); a leak of one form's text fields a round is above it
// within two rounds.
constexpr int64_t OBJECT_SLACK = 40;
// Of each kind of GPU object, what a round may leave on its way out: a picture with its framebuffer, and the quads
// of a toast or a bubble still fading. A robot's meshes left behind are dozens of buffers a round.
constexpr int32_t GPU_SLACK = 4;
constexpr int32_t SETTLE_TURNS = 60;
// Before a measure, the login scene's own comings and goings (its tweens, a tip's picture) settle as well.
constexpr int32_t MEASURE_SETTLE_TURNS = 600;
// More flips than the starter pack has bodies or chassis.
constexpr int32_t MAX_FLIPS = 64;
// How long a robot of the editor's arrows may take to load on a busy machine.
constexpr std::chrono::milliseconds FLIP_WAIT{120000};
constexpr const char* PLAYER = "Roundabout";
constexpr const char* PASSWORD = "round-and-round-7";

int32_t RoundsToRun() {
    const char* text = std::getenv("TL_SOAK_ROUNDS");
    const int32_t rounds = text ? std::atoi(text) : DEFAULT_ROUNDS;
    return std::max(rounds, MEASURED_ROUND + 1);
}

/// One arrow of the editor, and the turns until the robot that it brings has loaded.
void Flip(ProgramWorld& world, const std::function<void()>& arrow) {
    arrow();
    EXPECT_TRUE(world.TurnUntil(NothingInFlight, FLIP_WAIT)) << "the robot of an arrow of the editor did not load";
}

/// Flips until the first choice shows.
void FlipToTheFirst(ProgramWorld& world, const std::function<int32_t()>& index, const std::function<void()>& arrow) {
    for (int32_t flips = 0; index() != 0 && flips < MAX_FLIPS; ++flips) {
        Flip(world, arrow);
    }
}

/// Flips through every choice once, from the first back to it.
void FlipAround(ProgramWorld& world, const std::function<int32_t()>& index, const std::function<void()>& arrow) {
    int32_t flips = 0;
    do {
        Flip(world, arrow);
    } while (index() != 0 && ++flips < MAX_FLIPS);
}

/// The login scene shows a random body on a random chassis, and what the scene and the caches keep depends on the
/// robots shown before (a shadow's batch for each chassis's shadow, the models loaded on the way). Before a measure
/// the editor's arrows bring the first body on the first chassis and then show every body and every chassis once,
/// each loaded before the next, back to the first: two measures come after the same robots in the same order. The
/// editor and its colour picker are hidden again, as the scene shows them on arrival.
void ShowEveryRobotThenTheFirst(ProgramWorld& world) {
    const Ref<GameLoginScene> scene = GameLoginScene::current();
    ASSERT_TRUE(scene && scene->pEditor) << "no login scene to measure at";
    VehicleSimpleEditorDisplayer& editor = *scene->pEditor;
    const auto body = [&editor] {
        return editor.bodyIndex();
    };
    const auto nextBody = [&editor] {
        editor.OnNextChunkData();
    };
    const auto chassis = [&editor] {
        return editor.chassisIndex();
    };
    const auto nextChassis = [&editor] {
        editor.OnNextChassis();
    };
    FlipToTheFirst(world, chassis, nextChassis);
    FlipToTheFirst(world, body, nextBody);
    FlipAround(world, body, nextBody);
    FlipAround(world, chassis, nextChassis);
    EXPECT_EQ(editor.bodyIndex(), 0) << "the editor's arrows did not bring the first body";
    EXPECT_EQ(editor.chassisIndex(), 0) << "the editor's arrows did not bring the first chassis";
    editor.Hide();
    if (scene->pColorPicker) {
        scene->pColorPicker->Hide();
    }
}

/// Shows the first robot, lets the scene's tweens end and waits until nothing is in flight.
LiveCounts Measure(ProgramWorld& world) {
    ShowEveryRobotThenTheFirst(world);
    world.Turns(MEASURE_SETTLE_TURNS);
    EXPECT_TRUE(world.TurnUntil(NothingInFlight, FLIP_WAIT)) << "a transfer or a load still ran at the measure";
    return LiveCounts::Now(world);
}

TEST(LoginRounds, LeaveTheLiveObjectsAndTheGpuObjectsFlat) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    const int32_t rounds = RoundsToRun();
    LiveCounts measured;
    LiveCounts previous;
    for (int32_t round = 1; round <= rounds; ++round) {
        ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD)) << "round " << round << ": no lobby";
        world.Turns(SETTLE_TURNS);
        if (round == 1) {
            SaveShownScreen("rounds_lobby", *world.context()->drawToBitmap());
        }
        ASSERT_TRUE(ScenarioSteps::LogOut(world)) << "round " << round << ": no login scene after the logout";
        world.Turns(SETTLE_TURNS);
        if (round == MEASURED_ROUND) {
            measured = Measure(world);
        }
        const LiveCounts now = LiveCounts::Now(world);
        std::printf("round %d of %d: %s\n", round, rounds, now.Describe().c_str());
        if (round > MEASURED_ROUND) {
            // What a round left or took away, to find a leak by its class.
            std::printf("%s", Changes(previous, now).c_str());
        }
        std::fflush(stdout);
        previous = now;
    }
    const LiveCounts last = Measure(world);
    SaveShownScreen("rounds_login_again", *world.context()->drawToBitmap());
    std::printf("after the last round: %s\n%s", last.Describe().c_str(), Changes(measured, last).c_str());
    const std::string measures = "after round " + std::to_string(MEASURED_ROUND) + ": " + measured.Describe() +
                                 "\nafter round " + std::to_string(rounds) + ": " + last.Describe() + "\n";
    EXPECT_LE(last.total() - measured.total(), OBJECT_SLACK)
        << "the live objects grew " << measures << Changes(measured, last);
    EXPECT_LE(last.buffersOutsideFrameBatches() - measured.buffersOutsideFrameBatches(), GPU_SLACK)
        << "the GPU buffers grew " << measures;
    EXPECT_LE(last.gpu.textures - measured.gpu.textures, GPU_SLACK) << "the GPU textures grew " << measures;
    EXPECT_LE(last.gpu.programs - measured.gpu.programs, GPU_SLACK) << "the GPU programs grew " << measures;
    EXPECT_LE(last.gpu.framebuffers - measured.gpu.framebuffers, GPU_SLACK) << "the GPU framebuffers grew " << measures;
    EXPECT_EQ(world.ExceptionsCaught(), 0) << "the main loop caught exceptions; the log above names them";
}

}  // namespace
}  // namespace tl::test
