// Tours of every scene a player goes to from the lobby, and back each time, leave nothing behind: the live objects
// by class and the objects on the GPU in the lobby are the same after the last tour as after the first, within a
// small slack. A tour is the trainings, the horde, quick play in each online mode, a home, the VIP lobby and the
// editors (the world's and the pet's by the build menu's taps), each entered as its menu tile or portal enters it;
// `TL_SOAK_SCENE_CHANGES` sets how many scene changes the tours make at least (100 by default).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "scenarios/LiveCounts.h"
#include "scenarios/PetEditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "scenarios/SceneWays.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr int32_t DEFAULT_SCENE_CHANGES = 100;
constexpr const char* PLAYER = "Tourist";
constexpr const char* PASSWORD = "there-and-back-9";
constexpr const char* VIP_TIER = "VIP";
/// High enough for every editor and mode of the build and play menus.
constexpr int32_t PLAYER_LEVEL = 10;
constexpr int64_t PLAYER_XP = 5000;
/// What a tour may leave on its way out beyond the first tour's: a reply that arrives a frame later, a toast still
/// fading, the lobby's chat lines. A scene's robot or HUD left behind is hundreds of objects a tour.
constexpr int64_t OBJECT_SLACK = 150;
constexpr int32_t GPU_SLACK = 8;
/// In a scene, long enough for its world, robots and HUD to come and its first steps to run.
constexpr int32_t SCENE_TURNS = 240;
constexpr int32_t MEASURE_SETTLE_TURNS = 600;
constexpr std::chrono::milliseconds SETTLE_WAIT{120000};

int32_t SceneChangesToMake() {
    const char* text = std::getenv("TL_SOAK_SCENE_CHANGES");
    return text ? std::max(1, std::atoi(text)) : DEFAULT_SCENE_CHANGES;
}

/// The classes whose count rose from each tour's measure to the next: a leak of a few objects a tour that the slack
/// hides. Tours hold the same scenes in the same order, so nothing else rises every time.
std::vector<std::string> RisingEveryTour(const std::vector<LiveCounts>& tours) {
    std::vector<std::string> rising;
    for (const auto& [name, ignored] : tours.back().objects) {
        bool rose = true;
        for (size_t tour = 1; tour < tours.size() && rose; ++tour) {
            const auto before = tours[tour - 1].objects.find(name);
            const auto after = tours[tour].objects.find(name);
            rose = after != tours[tour].objects.end() &&
                   (before == tours[tour - 1].objects.end() || after->second > before->second);
        }
        if (rose) {
            rising.push_back(name);
        }
    }
    return rising;
}

/// Back in the lobby's room, settled, with nothing in flight: what the lobby holds now, with all of its surfaces on
/// the GPU, since the player's heading differs from one return to the next.
LiveCounts MeasureInTheLobby(ProgramWorld& world) {
    world.Turns(MEASURE_SETTLE_TURNS);
    EXPECT_TRUE(world.TurnUntil(NothingInFlight, SETTLE_WAIT)) << "a transfer or a load still ran at the measure";
    UploadTheWholeScene();
    return LiveCounts::Now(world);
}

/// Enters the way's scene, stays a while and goes back to the lobby by the player's own taps: two scene changes.
void Visit(ProgramWorld& world, const SceneWay& way, int32_t tour) {
    SCOPED_TRACE(std::string(way.name) + ", tour " + std::to_string(tour));
    way.enter(world);
    ASSERT_TRUE(world.TurnUntil([&world, &way] { return world.SceneId() == way.scene && world.SceneReady(); },
                                ScenarioSteps::SCENE_WAIT))
        << "the scene " << way.scene << " did not come; the game is in scene " << world.SceneId();
    if (way.arrive) {
        ASSERT_TRUE(way.arrive(world)) << "the scene's first choice did not come or did not let the player on";
    }
    world.Turns(SCENE_TURNS);
    if (tour == 1) {
        std::string picture = std::string("scene_tour_") + way.name;
        for (char& letter : picture) {
            letter = letter == ' ' ? '_' : letter;
        }
        SaveShownScreen(picture, *world.context()->drawToBitmap());
    }
    ASSERT_TRUE(ScenarioSteps::GoBackToTheLobby(world)) << "no way back from scene " << world.SceneId();
    ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, ScenarioSteps::SCENE_WAIT))
        << "the lobby's room after " << way.name;
    ScenarioSteps::DismissStartUpNotices(world);
    // The classes that a tour left behind show in the change between two tours; which scene left them shows here.
    const LiveCounts now = LiveCounts::Now(world);
    std::printf("back from the %s: %lld live objects, %d GPU buffers (%d of them the frame's batches)\n", way.name,
                static_cast<long long>(now.total()), now.gpu.buffers, now.frameBatchBuffers);
    std::fflush(stdout);
}

TEST(SceneTour, EveryScenesVisitLeavesTheLiveObjectsAndTheGpuObjectsFlat) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    // A first login makes the game account, which the pet, the level and the VIP tier are then given to.
    const int32_t petId = MakeAPlayerWithAPuppyInAHat(world, PLAYER, PASSWORD);
    ASSERT_NE(petId, 0);
    world.backend().SetPlayerLevel(PLAYER, PLAYER_LEVEL, PLAYER_XP);
    world.backend().GrantVipTier(PLAYER, VIP_TIER);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ScenarioSteps::CloseGreetings(world);
    // The build menu's pet tile opens the pet that walks with the player.
    ASSERT_NO_FATAL_FAILURE(TakeThePuppyAlong(world, petId, "scene_tour_pet-"));

    const int32_t wanted = SceneChangesToMake();
    const int32_t changesATour = 2 * static_cast<int32_t>(ScenesFromTheLobby().size());
    // The first tour warms the caches; at least one more is measured against it.
    const int32_t tours = std::max(2, (wanted + changesATour - 1) / changesATour);
    // A rise is told apart from noise over three measures at least.
    constexpr size_t MEASURES_TO_SEE_A_RISE = 3;
    std::vector<LiveCounts> measures;
    for (int32_t tour = 1; tour <= tours; ++tour) {
        for (const SceneWay& way : ScenesFromTheLobby()) {
            Visit(world, way, tour);
            if (HasFatalFailure()) {
                return;
            }
        }
        measures.push_back(MeasureInTheLobby(world));
        std::printf("tour %d of %d (%d scene changes): %s\n", tour, tours, tour * changesATour,
                    measures.back().Describe().c_str());
        if (tour > 1) {
            std::printf("%s", Changes(measures[measures.size() - 2], measures.back()).c_str());
        }
        std::fflush(stdout);
    }
    SaveShownScreen("scene_tour_lobby_at_the_end", *world.context()->drawToBitmap());
    const LiveCounts& first = measures.front();
    const LiveCounts& last = measures.back();
    const std::string figures =
        "after the first tour: " + first.Describe() + "\nafter the last: " + last.Describe() + "\n";
    EXPECT_LE(last.total() - first.total(), OBJECT_SLACK)
        << "the live objects grew " << figures << Changes(first, last);
    EXPECT_LE(last.buffersOutsideFrameBatches() - first.buffersOutsideFrameBatches(), GPU_SLACK)
        << "the GPU buffers grew " << figures << Changes(first, last);
    EXPECT_LE(last.gpu.textures - first.gpu.textures, GPU_SLACK) << "the GPU textures grew " << figures;
    EXPECT_LE(last.gpu.programs - first.gpu.programs, GPU_SLACK) << "the GPU programs grew " << figures;
    EXPECT_LE(last.gpu.framebuffers - first.gpu.framebuffers, GPU_SLACK) << "the GPU framebuffers grew " << figures;
    if (measures.size() >= MEASURES_TO_SEE_A_RISE) {
        EXPECT_TRUE(RisingEveryTour(measures).empty()) << "objects of these classes were left behind by every tour: "
                                                       << ::testing::PrintToString(RisingEveryTour(measures));
    }
    EXPECT_EQ(world.ExceptionsCaught(), 0) << "the main loop caught exceptions; the log above names them";
}

}  // namespace
}  // namespace tl::test
