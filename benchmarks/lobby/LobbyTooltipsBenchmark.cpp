#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/commonui/tooltips/UserNameTagTooltip.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/lobby/LobbyWorld.h"
#include "client/managers/tooltips/TooltipManager.h"

namespace tl {
namespace {

constexpr int32_t TOOLTIPS_BENCH_WARM_UP_FRAMES = 120;
// The crowd drives round a ring in front of the player, near enough that every name tag shows and many overlap.
constexpr double TOOLTIPS_BENCH_RING_AHEAD = 150;
constexpr double TOOLTIPS_BENCH_RING_RADIUS = 70;
// The lobby's players send their places ten times a second.
constexpr int32_t TOOLTIPS_BENCH_FRAMES_A_SEND = 6;
constexpr double TOOLTIPS_BENCH_TURN_A_SEND = 0.02;
// Every fourth robot says something, so that speech bubbles stand among the tags.
constexpr int32_t TOOLTIPS_BENCH_SPEAKERS_EVERY = 4;

/// Where the robot of `index` stands on the ring after `send` position pushes.
Vec3 OnTheRing(const Vec3& centre, int32_t index, double send) {
    const double angle = index * 2 * 3.141592653589793 / (test::ROOM_OF_ROBOTS - 1) + send * TOOLTIPS_BENCH_TURN_A_SEND;
    return Vec3(centre.x + TOOLTIPS_BENCH_RING_RADIUS * std::cos(angle), centre.y,
                centre.z + TOOLTIPS_BENCH_RING_RADIUS * std::sin(angle));
}

/// Sends every other robot on along the ring, as a room's position pushes do.
void DriveTheRing(LobbyScene& scene, const Vec3& centre, int64_t send) {
    for (const Ref<RobotAvatar>& robot : scene.pRemoteRobotController->pAvatarList) {
        const Ref<RobotAvatarPositionInterpolatorBehavior> interpolator = robot->positionInterpolator();
        if (robot == scene.pMainUserRobot || !interpolator || !robot->pGameModeData) {
            continue;
        }
        const int32_t index = robot->pGameModeData->SmartfoxUserId;
        const Vec3 at = OnTheRing(centre, index, static_cast<double>(send));
        const Vec3 ahead = OnTheRing(centre, index, static_cast<double>(send) + 1);
        interpolator->UpdateTarget(at.x, at.y, at.z, ahead.x, ahead.y, ahead.z, 1, 0);
    }
}

/// The tooltip layer's work of one frame, a function of its own so that callgrind can count it alone
/// (`--toggle-collect='*MeasuredTooltipsFrame*'`).
[[gnu::noinline]] void MeasuredTooltipsFrame(TooltipManager& tooltips) {
    tooltips.Update(DeltaTime::pLastTime, DeltaTime::pLastDeltaTime);
}

// The tooltip layer of the lobby with twenty robots: the nineteen other players' name tags and every robot's speech
// bubble, as the lobby's roster and the robots' activity make them, while the crowd drives round a ring in front of
// the player. Only the layer's update is timed: the tags follow their anchors and the nearer move over the farther.
void LobbyTooltipsFrame(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::LobbyWorld world;
    if (!world.hasGpu()) {
        state.SkipWithError(world.gpuError().c_str());
        return;
    }
    // The scene is not drawn: the tooltips follow the camera's projection, which does not need the pictures.
    world.scene3D()->pRender = false;
    world.registerLayout(UserNameTagTooltip::LAYOUT);
    world.registerLayout(UserTextBubbleTooltip::LAYOUT);
    world.registerLayout(UserActivityTooltip::LAYOUT, {UserTextBubbleTooltip::LAYOUT});
    // The program's 2D root and its tooltip layer, which the roster's tags and the robots' bubbles go into.
    auto root = New<PlovetteRoot>();
    GlobalData::GetInstance()->Setup(world.scene3D(), root);
    const Ref<TooltipManager>& tooltips = TooltipManager::GetInstance();
    tooltips->Init(root);
    const Ref<LobbyScene> scene = world.enterLobby();
    if (!scene || !scene->pMainUserRobot) {
        state.SkipWithError("the lobby did not start");
        return;
    }
    Vec3 facing;
    scene->pMainUserRobot->getDir(facing, false);
    const Vec3 own = scene->pMainUserRobot->position();
    const Vec3 centre(own.x + facing.x * TOOLTIPS_BENCH_RING_AHEAD, own.y,
                      own.z + facing.z * TOOLTIPS_BENCH_RING_AHEAD);
    for (int32_t index = 1; index < test::ROOM_OF_ROBOTS; ++index) {
        Ref<GameModeUserData> record = test::Participant(index, test::PLAYER_ACTOR_ID + index);
        record->VehicleData = test::RobotRecord(record->ActorId);
        const Ref<RobotAvatar> robot = scene->pRemoteRobotController->Add(record);
        if (!robot) {
            state.SkipWithError("a robot did not join");
            return;
        }
        const Vec3 at = OnTheRing(centre, index, 0);
        scene->Spawn(robot, at.x, at.y, at.z, 0);
    }
    int64_t frame = 0;
    const auto step = [&] {
        if (frame % TOOLTIPS_BENCH_FRAMES_A_SEND == 0) {
            DriveTheRing(*scene, centre, frame / TOOLTIPS_BENCH_FRAMES_A_SEND);
        }
        ++frame;
        world.frame();
    };
    for (int32_t warmUp = 0; warmUp < TOOLTIPS_BENCH_WARM_UP_FRAMES; ++warmUp) {
        step();
        tooltips->Update(DeltaTime::pLastTime, DeltaTime::pLastDeltaTime);
    }
    for (const Ref<RobotAvatar>& robot : scene->pRemoteRobotController->pAvatarList) {
        const auto activity =
            As<RobotAvatarActivityBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY));
        const int32_t index = robot->pGameModeData ? robot->pGameModeData->SmartfoxUserId : 0;
        if (activity && index % TOOLTIPS_BENCH_SPEAKERS_EVERY == 0) {
            activity->ShowMessage("Race you round the fountain, robot " + std::to_string(index) + "!");
        }
    }
    int64_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step();
        state.ResumeTiming();
        MeasuredTooltipsFrame(*tooltips);
    }
    for (const Ref<BaseTooltip>& tooltip : tooltips->tooltips()) {
        shown += tooltip->pDistanceToCamera != -1 ? 1 : 0;
    }
    state.counters["tooltips"] = static_cast<double>(tooltips->tooltips().size());
    state.counters["shown"] = static_cast<double>(shown);
    tooltips->Init(nullptr);
    GlobalData::GetInstance()->Setup(world.scene3D(), nullptr);
}
// A fixed number of frames, so that callgrind counts the same frames from build to build.
BENCHMARK(LobbyTooltipsFrame)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
