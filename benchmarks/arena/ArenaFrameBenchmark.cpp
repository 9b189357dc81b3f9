#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/app/GlobalData.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/constants/RendererConstants.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/arena/renderers/WorldRim.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/FoliageChunkMesh3D.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/voxel/VoxelAtlases.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "platform/gpu/GpuContext.h"

namespace tl {
namespace {

constexpr int32_t ARENA_BENCH_WIDTH = 1024;
constexpr int32_t ARENA_BENCH_HEIGHT = 768;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Where the camera of a benchmarked world stands and what it looks at.
struct ArenaBenchView {
    const char* world;
    Vec3 eye;
    Vec3 target;
};

/// The meadow island seen from low over its ground, as a player in it sees it.
const ArenaBenchView MEADOW_ISLAND_VIEW{"meadow_island", Vec3(-120, 90, -140), Vec3(60, 70, 60)};
/// The lobby's plaza from behind a player at its first-visit spawn point, looking north over the fountain to the
/// terrace, as the lobby's camera follows the player.
const ArenaBenchView LOBBY_PLAZA_VIEW{"lobby_plaza", Vec3(776, 140, 1000), Vec3(776, 110, 600)};

/// The lobby's plaza as a player standing on its floor sees it, looking over the fountain; the view above stands
/// inside the terrace, whose front face it sees through.
const ArenaBenchView LOBBY_FLOOR_VIEW{"lobby_plaza", Vec3(776, 150, 880), Vec3(776, 110, 480)};

/// A built-in world in its arena, with its sky, landscape, water and fog, on an off-screen context of the game's
/// window size.
class ArenaBenchWorld {
public:
    explicit ArenaBenchWorld(const ArenaBenchView& view) {
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        if (!mContext) {
            mError = error;
            return;
        }
        mContext->configureBackBuffer(ARENA_BENCH_WIDTH, ARENA_BENCH_HEIGHT);
        mScene = New<Scene3D>();
        mScene->setContext(mContext);
        mScene->setFrameDispatcher(nullptr);
        mCamera = New<CustomCamera3D>();
        mCamera->setFieldOfView(55);
        mCamera->setFarClip(2800);
        mCamera->setAspectRatio(static_cast<double>(ARENA_BENCH_WIDTH) / ARENA_BENCH_HEIGHT);
        mScene->setCamera(mCamera);
        // As the game's 3D start-up does, the world's chunks are drawn nearest first.
        mScene->setLayerSortMode(RendererConstants::KORVANE_LAYER_WORLD_CHUNK, SortMode::FrontToBack);
        auto sun = New<Light3D>("sun", 0xFFF4E0, 0.62);
        sun->setPosition(-300, 800, -400);
        sun->lookAt(0, 0, 0);
        mScene->addChild(sun);
        GlobalData::GetInstance()->Setup(mScene, nullptr);
        test::LoadArenaCatalogues();
        test::LoadBlockAtlases();
        // The landscapes' and skies' models, which stand around the world and float in its sky as in the game.
        test::RegisterCompiledModels("world");
        std::ifstream in(std::string("build/content/assets/worlds/") + view.world + ".world", std::ios::binary);
        const Bytes blob((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        mArena = New<Arena>(true, true, std::nullopt, true, false);
        if (blob.empty() || !mArena->InitFromBytearray(blob)) {
            mError = std::string("no ") + view.world + " world: compile the content first (tools/compile-content)";
            return;
        }
        mScene->addChild(mArena);
        mArena->pChunkManager->OnContext3DReady();
        const Vec3& fog = mArena->pArenaRenderer->pFogColor;
        GlobalData::GetInstance()->fog()->InitWith(true, 1400, 500, fog.x, fog.y, fog.z, 0.85);
        mCamera->setPosition(view.eye.x, view.eye.y, view.eye.z);
        mCamera->lookAt(view.target.x, view.target.y, view.target.z);
    }

    ~ArenaBenchWorld() {
        if (mArena) {
            mArena->Dispose();
        }
        GlobalData::GetInstance()->Clear();
        if (mScene) {
            mScene->dispose();
        }
        if (mContext) {
            mContext->dispose();
        }
    }

    const std::string& error() const { return mError; }
    Scene3D& scene() { return *mScene; }
    const GpuFrameCounts& counts() const { return mContext->presentedFrameCounts(); }

    /// The first frames, which compile the driver's shaders. Kept out of line, so that a profile of the measured frames
    /// can leave them out (callgrind's --toggle-collect on both this and `frame`).
    [[gnu::noinline]] void warmUp() {
        for (int32_t index = 0; index < WARM_UP_FRAMES; ++index) {
            frame();
        }
    }

    /// One frame, drawn to the end: the driver's rasterising threads finish before the frame's pixels are read.
    [[gnu::noinline]] void frame() {
        mArena->Update(mTime, FRAME_MS);
        mTime += FRAME_MS;
        mContext->clear(0, 0, 0, 1);
        mScene->render(mCamera);
        mScene->endFrame();
        benchmark::DoNotOptimize(mContext->drawToPixels());
        mContext->present();
    }

private:
    static constexpr double FRAME_MS = 1000.0 / 60;
    static constexpr int32_t WARM_UP_FRAMES = 2;

    Ref<GpuContext> mContext;
    Ref<Scene3D> mScene;
    Ref<CustomCamera3D> mCamera;
    Ref<Arena> mArena;
    std::string mError;
    double mTime = 0;
};

// The processor time of one frame of a world with all of the GL driver's threads, the rasterising included, so
// that what the frame asks of a software rasteriser is counted; main_thread_ms is the drawing thread's part.
void MeasureArenaFrames(benchmark::State& state, const ArenaBenchView& view, bool skyBehind) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    ArenaBenchWorld world(view);
    if (!world.error().empty()) {
        state.SkipWithError(world.error().c_str());
        return;
    }
    if (skyBehind) {
        SkyDome::DrawBehindWorld(world.scene());
    }
    world.warmUp();
    double mainThreadMs = 0;
    for (auto _ : state) {
        const double before = ThreadCpuMs();
        world.frame();
        mainThreadMs += ThreadCpuMs() - before;
    }
    // A software rasteriser shades the vertices on the thread that draws, ahead of its rasterising threads.
    state.counters["main_thread_ms"] = benchmark::Counter(mainThreadMs, benchmark::Counter::kAvgIterations);
    state.counters["draws"] = world.counts().draws;
    state.counters["triangles"] = static_cast<double>(world.counts().triangles);
}

// With the argument 1 the sky is drawn behind the world, as the game draws it; with 0 it is drawn first, under
// everything.
void ArenaFrameMeadowIsland(benchmark::State& state) {
    MeasureArenaFrames(state, MEADOW_ISLAND_VIEW, state.range(0) != 0);
}
BENCHMARK(ArenaFrameMeadowIsland)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"sky_behind"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The lobby's world as the game draws it, the sky behind: most of its draws and triangles are the plaza's chunks.
// With the first argument 1 the chunks leave out their quads turned away from the camera, as the game draws them;
// with 0 they hand the driver all of them. With the second 1 the plants' quads are trimmed to their pictures, as the
// game draws them; with 0 each covers its whole tile. With the third 1 what the world's blocks hide of the landscape
// and the water is left out, as the game leaves it out; with 0 all of it in view is drawn. With the fourth 1 the
// chunks whose tiles have nothing to cut out are drawn by a shader that cuts nothing out, as the game draws them; with
// 0 by the one that may. With the fifth 1 each chunk's quads that face one way are drawn from the nearest plane to the
// farthest, as the game draws them; with 0 in the order in which the chunk's build came to them.
void ArenaFrameLobbyPlaza(benchmark::State& state) {
    ChunkMesh3D::SetLeavesOutFacesAway(state.range(0) != 0);
    FoliageChunkMesh3D::SetTrimsToPictures(state.range(1) != 0);
    WorldRim::SetLeavesOut(state.range(2) != 0);
    ChunkMesh3D::SetDrawsSolidWherePossible(state.range(3) != 0);
    ChunkMesh3D::SetOrdersQuadsNearestFirst(state.range(4) != 0);
    MeasureArenaFrames(state, LOBBY_PLAZA_VIEW, true);
    ChunkMesh3D::SetLeavesOutFacesAway(true);
    FoliageChunkMesh3D::SetTrimsToPictures(true);
    WorldRim::SetLeavesOut(true);
    ChunkMesh3D::SetDrawsSolidWherePossible(true);
    ChunkMesh3D::SetOrdersQuadsNearestFirst(true);
}
BENCHMARK(ArenaFrameLobbyPlaza)
    ->Args({0, 1, 1, 1, 1})
    ->Args({1, 0, 1, 1, 1})
    ->Args({1, 1, 0, 1, 1})
    ->Args({1, 1, 1, 0, 1})
    ->Args({1, 1, 1, 1, 0})
    ->Args({1, 1, 1, 1, 1})
    ->ArgNames({"faces_away_left_out", "plants_trimmed", "hidden_behind_rim", "chunks_solid", "quads_nearest_first"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The plaza from its floor: with the first argument 1 what the world's blocks hide of the landscape and the water is
// left out, as the game leaves it out; with 0 all of it in view is drawn. The second is the plaza's fifth.
void ArenaFrameLobbyFloor(benchmark::State& state) {
    WorldRim::SetLeavesOut(state.range(0) != 0);
    ChunkMesh3D::SetOrdersQuadsNearestFirst(state.range(1) != 0);
    MeasureArenaFrames(state, LOBBY_FLOOR_VIEW, true);
    WorldRim::SetLeavesOut(true);
    ChunkMesh3D::SetOrdersQuadsNearestFirst(true);
}
BENCHMARK(ArenaFrameLobbyFloor)
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->ArgNames({"hidden_behind_rim", "quads_nearest_first"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
