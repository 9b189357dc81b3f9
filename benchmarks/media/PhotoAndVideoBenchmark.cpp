#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/Json.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PhotoFiltersCatalogItemCollection.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/Utils.h"
#include "client/utils/video/VideoStream.h"
#include "client/utils/video/VideoTextureWrapper.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

// The camera's viewfinder, as its layout has it, in the middle of the 1024 x 768 stage.
constexpr double PHOTO_BENCH_VIEWFINDER = 480;
constexpr int32_t PHOTO_BENCH_WARM_UP_FRAMES = 60;
constexpr const char* PHOTO_BENCH_FILTER = "filter_sepia";
// The pack's video of the interface: 192 x 108 at 15 frames a second.
constexpr const char* VIDEO_BENCH_FILE = "build/content/assets/videos/robot_hello.videoC";

void LoadPhotoFilters() {
    std::ifstream in("content/catalogues/photoFilters.json");
    std::stringstream text;
    text << in.rdbuf();
    CatalogsModel::pPhotoFiltersCatalog->MarkToRefresh();
    CatalogsModel::pPhotoFiltersCatalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
}

// One shot of photo mode in a play scene with twenty robots in a meadow: the 3D view drawn and read back, the
// viewfinder's square cut out and scaled to the photo's size, the sepia filter over it, and the reduction that
// the filter popup and the stored photo's picture are made from.
void PhotoShotCaptureTintReduction(benchmark::State& state) {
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
    LoadPhotoFilters();
    const auto filter =
        As<PhotoFilterCatalogItemValueObject>(CatalogsModel::pPhotoFiltersCatalog->GetValueObject(PHOTO_BENCH_FILTER));
    const Ref<Sprite> root = Plovette::current() ? As<Sprite>(Plovette::current()->root()) : nullptr;
    if (!filter || !root) {
        state.SkipWithError("no sepia filter or no 2D layer");
        return;
    }
    auto viewfinder = New<Quad>(PHOTO_BENCH_VIEWFINDER, PHOTO_BENCH_VIEWFINDER, 0xFFFFFF);
    viewfinder->setX((1024 - PHOTO_BENCH_VIEWFINDER) / 2);
    viewfinder->setY((768 - PHOTO_BENCH_VIEWFINDER) / 2);
    viewfinder->setAlpha(0);
    root->addChild(viewfinder);
    world.frames(PHOTO_BENCH_WARM_UP_FRAMES);
    for (auto _ : state) {
        const Ref<Bitmap> shot = Utils::CreateScreenshotFromBounds(viewfinder, false, true);
        const Ref<Bitmap> tinted = filter->ApplyEffect(*shot);
        benchmark::DoNotOptimize(Utils::GetReducedSnapshot(tinted));
    }
    viewfinder->removeFromParent(true);
}
BENCHMARK(PhotoShotCaptureTintReduction)->Unit(benchmark::kMillisecond);

// A frame of the interface while a video plays in it: the new picture copied into the texture's image and
// uploaded. The video's frames are decoded outside the timing, one a frame, so that every frame shows a new
// picture. With the argument 0 no video plays: the difference between the two is the video's share of a frame.
void VideoFrameCopyAndUpload(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        state.SkipWithError(world.gpuError().c_str());
        return;
    }
    std::ifstream in(VIDEO_BENCH_FILE, std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Result<Ref<VideoStream>> opened = VideoStream::Open(file);
    if (!opened.ok()) {
        state.SkipWithError("the pack's video did not open: compile the content first");
        return;
    }
    Ref<VideoStream> stream = opened.value();
    const bool playing = state.range(0) != 0;
    auto wrapper = New<VideoTextureWrapper>(stream->width(), stream->height());
    if (playing) {
        wrapper->Initialize();
        wrapper->AttachNetStream(stream);
    }
    world.frames(2);
    int32_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        next = (next + 1) % stream->frameCount();
        if (next == 0) {
            stream = VideoStream::Open(file).value();
            wrapper->AttachNetStream(stream);
        } else {
            benchmark::DoNotOptimize(stream->DecodeUpTo(next));
        }
        state.ResumeTiming();
        world.frame();
    }
    state.counters["pixels"] = stream->width() * stream->height();
    wrapper->Dispose();
}
BENCHMARK(VideoFrameCopyAndUpload)->Arg(1)->Arg(0)->ArgNames({"playing"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
