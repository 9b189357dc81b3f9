// Rounds of login, lobby and logout in the real program against the real backend leave nothing behind: the live
// objects by class and the objects on the GPU are the same after the last round as after the third, within a small
// slack. `TL_SOAK_ROUNDS` sets the number of rounds (30 for the long run; the default is the short run of CI).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "base/Object.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/game/scenes/editors/ui/VehicleSimpleEditorDisplayer.h"
#include "client/game/scenes/login/GameLoginScene.h"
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
constexpr const char* PLAYER = "Roundabout";
constexpr const char* PASSWORD = "round-and-round-7";

int32_t RoundsToRun() {
    const char* text = std::getenv("TL_SOAK_ROUNDS");
    const int32_t rounds = text ? std::atoi(text) : DEFAULT_ROUNDS;
    return std::max(rounds, MEASURED_ROUND + 1);
}

struct LiveCounts {
    std::map<std::string, int64_t> objects;
    GpuObjectCounts gpu;

    static LiveCounts Now(const ProgramWorld& world) {
        return {LiveObjects::Snapshot(), world.context()->liveObjects()};
    }

    int64_t total() const {
        int64_t sum = 0;
        for (const auto& [name, count] : objects) {
            sum += count;
        }
        return sum;
    }
};

/// The login scene shows a random body on a random chassis, and robots differ in their parts: before a measure the
/// robot on show becomes the first body on the first chassis, as the editor's arrows make it, so that two measures
/// count the same robot. The editor and its colour picker are hidden again, as the scene shows them on arrival.
void ShowTheFirstRobot() {
    const Ref<GameLoginScene> scene = GameLoginScene::current();
    ASSERT_TRUE(scene && scene->pEditor) << "no login scene to measure at";
    VehicleSimpleEditorDisplayer& editor = *scene->pEditor;
    for (int32_t flips = 0; editor.bodyIndex() != 0 && flips < MAX_FLIPS; ++flips) {
        editor.OnNextChunkData();
    }
    for (int32_t flips = 0; editor.chassisIndex() != 0 && flips < MAX_FLIPS; ++flips) {
        editor.OnNextChassis();
    }
    EXPECT_EQ(editor.bodyIndex(), 0);
    EXPECT_EQ(editor.chassisIndex(), 0);
    editor.Hide();
    if (scene->pColorPicker) {
        scene->pColorPicker->Hide();
    }
}

/// The classes whose counts changed, with their change, largest first in the text.
std::string Changes(const LiveCounts& before, const LiveCounts& after) {
    std::multimap<int64_t, std::string, std::greater<>> changes;
    std::map<std::string, int64_t> all = before.objects;
    for (const auto& [name, count] : after.objects) {
        all.emplace(name, 0);
    }
    for (const auto& [name, ignored] : all) {
        const auto was = before.objects.find(name);
        const auto is = after.objects.find(name);
        const int64_t change =
            (is == after.objects.end() ? 0 : is->second) - (was == before.objects.end() ? 0 : was->second);
        if (change != 0) {
            changes.emplace(change, name);
        }
    }
    std::ostringstream text;
    for (const auto& [change, name] : changes) {
        text << "  " << name << " " << (change > 0 ? "+" : "") << change << "\n";
    }
    return text.str();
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
            SaveScreen("rounds_lobby", *world.context()->drawToBitmap());
        }
        ASSERT_TRUE(ScenarioSteps::LogOut(world)) << "round " << round << ": no login scene after the logout";
        world.Turns(SETTLE_TURNS);
        if (round == MEASURED_ROUND) {
            ShowTheFirstRobot();
            world.Turns(MEASURE_SETTLE_TURNS);
            measured = LiveCounts::Now(world);
        }
        const LiveCounts now = LiveCounts::Now(world);
        std::printf(
            "round %d of %d: %lld live objects; on the GPU %d buffers, %d textures, %d programs, %d framebuffers\n",
            round, rounds, static_cast<long long>(now.total()), now.gpu.buffers, now.gpu.textures, now.gpu.programs,
            now.gpu.framebuffers);
        if (round > MEASURED_ROUND) {
            // What a round left or took away, to find a leak by its class.
            std::printf("%s", Changes(previous, now).c_str());
        }
        std::fflush(stdout);
        previous = now;
    }
    ShowTheFirstRobot();
    world.Turns(MEASURE_SETTLE_TURNS);
    SaveScreen("rounds_login_again", *world.context()->drawToBitmap());
    const LiveCounts last = LiveCounts::Now(world);
    EXPECT_LE(last.total() - measured.total(), OBJECT_SLACK)
        << "after round " << MEASURED_ROUND << " and round " << rounds << ":\n"
        << Changes(measured, last);
    EXPECT_LE(last.gpu.buffers - measured.gpu.buffers, GPU_SLACK);
    EXPECT_LE(last.gpu.textures - measured.gpu.textures, GPU_SLACK);
    EXPECT_LE(last.gpu.programs - measured.gpu.programs, GPU_SLACK);
    EXPECT_LE(last.gpu.framebuffers - measured.gpu.framebuffers, GPU_SLACK);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
