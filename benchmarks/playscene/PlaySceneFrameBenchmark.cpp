#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/avatar/chassis/JoinedChassisParts.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParserArena.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParserVehicle.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

constexpr int32_t PLAY_BENCH_WARM_UP_FRAMES = 120;

// The CPU time of one frame of a play scene with twenty robots in a meadow: the scene's update and late update,
// the managers, and the draw calls' submission. The GPU's queue is drained outside the timing, so the driver's
// rasterising is not counted. With the argument 0 the frame is not drawn at all: what is left is the game's own
// work of the frame, without the scene's drawing and the GL driver.
void PlaySceneFrameTwentyRobots(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        state.SkipWithError(world.gpuError().c_str());
        return;
    }
    test::PlaygroundScene::WITH_PLAYER = true;
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow());
    test::PlaygroundScene::WITH_PLAYER = false;
    if (!scene) {
        state.SkipWithError("the play scene did not start");
        return;
    }
    test::FillTheRoom(*scene);
    world.frames(PLAY_BENCH_WARM_UP_FRAMES);
    world.scene3D()->pRender = state.range(0) != 0;
    for (auto _ : state) {
        world.frame();
        state.PauseTiming();
        benchmark::DoNotOptimize(world.context()->drawToPixels());
        state.ResumeTiming();
    }
    state.counters["robots"] = static_cast<double>(scene->pRemoteRobotController->pAvatarList.size());
}
BENCHMARK(PlaySceneFrameTwentyRobots)->Arg(1)->Arg(0)->ArgNames({"drawn"})->Unit(benchmark::kMillisecond);

// The pack's chassis in every skin, as the lobby's players drive them.
constexpr const char* LOBBY_BENCH_CHASSIS[] = {
    "body_treads_skin_default", "body_wheels_skin_default", "body_jetpack_skin_default", "body_hover_skin_default",
    "body_legs_skin_default",   "body_treads_skin_red",     "body_wheels_skin_red",      "body_jetpack_skin_red",
    "body_hover_skin_red",      "body_legs_skin_red",       "body_treads_skin_gold",     "body_wheels_skin_gold",
    "body_jetpack_skin_gold",   "body_hover_skin_gold",     "body_legs_skin_gold"};
constexpr int32_t LOBBY_BENCH_RING_RADIUS = 90;
// The lobby's players send their places ten times a second.
constexpr int32_t LOBBY_BENCH_FRAMES_A_SEND = 6;
constexpr double LOBBY_BENCH_TURN_A_SEND = 0.02;

// The pack's built-in robots, whose bodies the lobby's players show.
constexpr const char* LOBBY_BENCH_BODIES[] = {"vehicle.robot.bolt",   "vehicle.robot.sunny",   "vehicle.robot.chomp",
                                              "vehicle.robot.frosty", "vehicle.robot.tinker",  "vehicle.robot.owlbot",
                                              "vehicle.robot.cubcat", "vehicle.robot.pengu",   "vehicle.robot.mossy",
                                              "vehicle.robot.rocket", "vehicle.robot.bubbles", "vehicle.robot.buzzy",
                                              "vehicle.robot.sparky"};

/// The built-in robots' records, read from the compiled pack; empty where one cannot be read.
std::vector<Ref<UserVehicleValueObject>> BuiltInBodies() {
    std::vector<Ref<UserVehicleValueObject>> bodies;
    for (const char* id : LOBBY_BENCH_BODIES) {
        std::ifstream file(std::filesystem::path("build/content/assets/robots") / (std::string(id) + ".vehicle"),
                           std::ios::binary);
        const Bytes blob(std::istreambuf_iterator<char>(file), {});
        Result<Ref<UserVehicleValueObject>> record = ContentBlobParserVehicle().Import(blob);
        if (!record) {
            return {};
        }
        bodies.push_back(record.value());
    }
    return bodies;
}

/// Nineteen robots on the pack's chassis in a ring round the player, each driving along it; with `bodies`, each
/// with one of their voxel bodies in turn, else with none.
void FillTheRoomWithDrivingChassis(test::PlaygroundScene& scene,
                                   const std::vector<Ref<UserVehicleValueObject>>& bodies = {}) {
    const Vec3 centre = scene.pMainUserRobot->position();
    for (int32_t index = 1; index < test::ROOM_OF_ROBOTS; ++index) {
        const double angle = index * 2 * 3.141592653589793 / (test::ROOM_OF_ROBOTS - 1);
        Ref<GameModeUserData> record = test::Participant(index, test::PLAYER_ACTOR_ID + index);
        const char* chassis = LOBBY_BENCH_CHASSIS[(index - 1) % std::size(LOBBY_BENCH_CHASSIS)];
        record->VehicleData = test::RobotRecord(record->ActorId, chassis);
        if (!bodies.empty()) {
            const UserVehicleValueObject& body = *bodies[static_cast<size_t>(index - 1) % bodies.size()];
            record->VehicleData->ChunkData = body.ChunkData;
            record->VehicleData->ChunkDataVersion = body.ChunkDataVersion;
            record->VehicleData->LayoutId = body.LayoutId;
        }
        record->InitialPositionXZ = test::Packed(centre.x + LOBBY_BENCH_RING_RADIUS * std::cos(angle),
                                                 centre.z + LOBBY_BENCH_RING_RADIUS * std::sin(angle));
        record->InitialDirectionXZ = test::Packed(centre.x, centre.z);
        record->InitialPositionDirectionY = test::Packed(centre.y, centre.y);
        scene.pRemoteRobotController->Add(record);
    }
}

/// Sends every other robot on along the ring, as a room's position pushes do.
void DriveTheRing(test::PlaygroundScene& scene, int64_t send) {
    const Vec3 centre = scene.pMainUserRobot->position();
    for (const Ref<RobotAvatar>& robot : scene.pRemoteRobotController->pAvatarList) {
        if (robot == scene.pMainUserRobot) {
            continue;
        }
        const Ref<RobotAvatarPositionInterpolatorBehavior> interpolator = robot->positionInterpolator();
        if (!interpolator) {
            continue;
        }
        const int32_t index = robot->pGameModeData ? robot->pGameModeData->SmartfoxUserId : 0;
        const double angle = index * 2 * 3.141592653589793 / (test::ROOM_OF_ROBOTS - 1) +
                             static_cast<double>(send) * LOBBY_BENCH_TURN_A_SEND;
        const double ahead = angle + LOBBY_BENCH_TURN_A_SEND;
        interpolator->UpdateTarget(centre.x + LOBBY_BENCH_RING_RADIUS * std::cos(angle), centre.y,
                                   centre.z + LOBBY_BENCH_RING_RADIUS * std::sin(angle),
                                   centre.x + LOBBY_BENCH_RING_RADIUS * std::cos(ahead), centre.y,
                                   centre.z + LOBBY_BENCH_RING_RADIUS * std::sin(ahead), 1, 0);
    }
}

/// One measured frame, a function of its own so that callgrind can count it alone
/// (`--toggle-collect='*MeasuredFrame*'`).
template <class Step>
[[gnu::noinline]] void MeasuredFrame(const Step& step) {
    step();
}

/// The rasterising of one measured frame, a function of its own so that callgrind can count it alone
/// (`--toggle-collect='*RasterisedFrame*'`, with `LP_NUM_THREADS=0` so that the rasteriser works on this thread).
[[gnu::noinline]] GpuPixels RasterisedFrame(GpuContext& context) {
    return context.drawToPixels();
}

/// The lobby's robots driving round the ring, each frame measured as one; the counters give one frame's draw calls,
/// triangles, uploaded bytes and changes of program and texture.
/// On `arena` when given, else on the flat meadow.
void MeasureTheRing(benchmark::State& state, bool withBodies, bool joinsBodies = true,
                    const Ref<UserArenaValueObject>& arena = nullptr) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        state.SkipWithError(world.gpuError().c_str());
        return;
    }
    test::PlaygroundScene::WITH_PLAYER = true;
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, arena ? arena : test::FlatMeadow());
    test::PlaygroundScene::WITH_PLAYER = false;
    if (!scene) {
        state.SkipWithError("the play scene did not start");
        return;
    }
    const std::vector<Ref<UserVehicleValueObject>> bodies =
        withBodies ? BuiltInBodies() : std::vector<Ref<UserVehicleValueObject>>{};
    if (withBodies && bodies.empty()) {
        state.SkipWithError("the pack's built-in robots cannot be read from build/content");
        return;
    }
    // The world is built by now: only the bodies built from here on follow the setting.
    ChunkQuadJoiner::SetJoinsQuads(joinsBodies);
    FillTheRoomWithDrivingChassis(*scene, bodies);
    int64_t frame = 0;
    const auto step = [&] {
        if (frame % LOBBY_BENCH_FRAMES_A_SEND == 0) {
            DriveTheRing(*scene, frame / LOBBY_BENCH_FRAMES_A_SEND);
        }
        ++frame;
        world.frame();
    };
    for (int32_t warmUp = 0; warmUp < PLAY_BENCH_WARM_UP_FRAMES; ++warmUp) {
        step();
    }
    // The counts of one frame at the same place of the ring, however many frames are timed. The world's scene does
    // not present; presenting here only closes the frame's counts.
    world.context()->present();
    step();
    world.context()->present();
    const GpuFrameCounts counts = world.context()->presentedFrameCounts();
    // The warm-up's frames were never rasterised: a software rasteriser would otherwise take them up inside whichever
    // later draw finds its queue full, perhaps a measured one.
    benchmark::DoNotOptimize(world.context()->drawToPixels());
    for (auto _ : state) {
        MeasuredFrame(step);
        state.PauseTiming();
        benchmark::DoNotOptimize(RasterisedFrame(*world.context()));
        state.ResumeTiming();
    }
    ChunkQuadJoiner::SetJoinsQuads(true);
    state.counters["draws"] = counts.draws;
    state.counters["triangles"] = static_cast<double>(counts.triangles);
    state.counters["uploaded"] = static_cast<double>(counts.uploadedBytes);
    state.counters["programs"] = counts.programChanges;
    state.counters["textures"] = counts.textureChanges;
}

// A frame of the lobby's robots as the player sees them: nineteen robots on the pack's five chassis in three
// skins, driving round a ring in front of the player, drawn from their real models with their chassis
// behaviours, trails and animations, without voxel bodies.
void PlaySceneFrameLobbyRobots(benchmark::State& state) {
    JoinedChassisParts::SetJoinsParts(state.range(0) != 0);
    MeasureTheRing(state, false);
    JoinedChassisParts::SetJoinsParts(true);
}
// With the argument 1 each robot draws the small parts of its chassis joined by material and every part's vertices
// once, as the game does; with 0 each part draws on its own from its vertices as loaded.
BENCHMARK(PlaySceneFrameLobbyRobots)->Arg(0)->Arg(1)->ArgNames({"joined"})->Unit(benchmark::kMillisecond);

// The same ring with the robots' voxel bodies, the pack's built-in robots in turn, as the lobby's players have them.
// With joined 1 their coplanar faces that look alike are joined into quads over several cells, as the game does;
// with 0 every face is a quad of its own. With solid 1 the bodies and the meadow's chunks whose tiles have nothing to
// cut out are drawn by techniques that cut nothing out, as the game does; with 0 every one may cut out.
void PlaySceneFrameLobbyBodies(benchmark::State& state) {
    ChunkMesh3D::SetDrawsSolidWherePossible(state.range(1) != 0);
    MeasureTheRing(state, true, state.range(0) != 0);
    ChunkMesh3D::SetDrawsSolidWherePossible(true);
}
BENCHMARK(PlaySceneFrameLobbyBodies)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->ArgNames({"joined", "solid"})
    ->Unit(benchmark::kMillisecond);

// The same ring of robots with their bodies in the hazard park, the chat rooms' world, among its tesla towers,
// flames, portals, fans, trampolines, gates, key and door, all with their models and behaviours. Target: under 2 ms
// of CPU a frame outside the GL driver (drawn 0).
void PlaySceneFrameHazardPark(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    std::ifstream file("build/content/assets/worlds/hazard_park.world", std::ios::binary);
    const Bytes blob(std::istreambuf_iterator<char>(file), {});
    Result<Ref<UserArenaValueObject>> park = ContentBlobParserArena().Import(blob);
    if (!park) {
        state.SkipWithError("the hazard park cannot be read from build/content");
        return;
    }
    test::RegisterCompiledModels("world");
    test::RegisterCompiledModels("mesh");
    MeasureTheRing(state, true, true, park.value());
}
BENCHMARK(PlaySceneFrameHazardPark)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
