#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/app/GlobalData.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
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

/// The built-in meadow island in its arena, with its sky, landscape, water and fog, on an off-screen context of the
/// game's window size, seen from low over the ground as a player in it sees it.
class ArenaBenchWorld {
public:
    ArenaBenchWorld() {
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
        auto sun = New<Light3D>("sun", 0xFFF4E0, 0.62);
        sun->setPosition(-300, 800, -400);
        sun->lookAt(0, 0, 0);
        mScene->addChild(sun);
        GlobalData::GetInstance()->Setup(mScene, nullptr);
        test::LoadArenaCatalogues();
        test::LoadBlockAtlases();
        std::ifstream in("build/content/assets/worlds/meadow_island.world", std::ios::binary);
        const Bytes blob((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        mArena = New<Arena>(true, true, std::nullopt, true, false);
        if (blob.empty() || !mArena->InitFromBytearray(blob)) {
            mError = "no meadow island: compile the content first (tools/compile-content)";
            return;
        }
        mScene->addChild(mArena);
        mArena->pChunkManager->OnContext3DReady();
        const Vec3& fog = mArena->pArenaRenderer->pFogColor;
        GlobalData::GetInstance()->fog()->InitWith(true, 1400, 500, fog.x, fog.y, fog.z, 0.85);
        mCamera->setPosition(-120, 90, -140);
        mCamera->lookAt(60, 70, 60);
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

    /// One frame, drawn to the end: the driver's rasterising threads finish before the frame's pixels are read.
    void frame() {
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

    Ref<GpuContext> mContext;
    Ref<Scene3D> mScene;
    Ref<CustomCamera3D> mCamera;
    Ref<Arena> mArena;
    std::string mError;
    double mTime = 0;
};

// The processor time of one frame of a world with all of the GL driver's threads, the rasterising included, so
// that what the frame asks of a software rasteriser is counted; main_thread_ms is the drawing thread's part. With the
// argument 1 the sky is drawn behind the world, as the game draws it; with 0 it is drawn first, under everything.
void ArenaFrameMeadowIsland(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    ArenaBenchWorld world;
    if (!world.error().empty()) {
        state.SkipWithError(world.error().c_str());
        return;
    }
    if (state.range(0) != 0) {
        SkyDome::DrawBehindWorld(world.scene());
    }
    world.frame();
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
BENCHMARK(ArenaFrameMeadowIsland)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"sky_behind"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
