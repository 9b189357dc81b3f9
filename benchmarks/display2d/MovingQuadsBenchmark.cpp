#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/SharedTextureAtlas.h"
#include "plovettecustom/textures/SubTexture.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

constexpr int32_t BENCH_STAGE_WIDTH = 1024;
constexpr int32_t BENCH_STAGE_HEIGHT = 768;
constexpr int32_t MOVING_QUADS = 10000;

/// A started 2D layer on an off-screen context, as the shell sets it up.
struct Display2DBench {
    Ref<GpuContext> context;
    Ref<Stage> nativeStage;
    Ref<Plovette> layer;
    Ref<Sprite> root;

    bool open(benchmark::State& state) {
        std::string error;
        context = GpuContext::CreateOffscreen(error);
        if (!context) {
            state.SkipWithError(error.c_str());
            return false;
        }
        context->configureBackBuffer(BENCH_STAGE_WIDTH, BENCH_STAGE_HEIGHT);
        nativeStage = New<Stage>(BENCH_STAGE_WIDTH, BENCH_STAGE_HEIGHT);
        nativeStage->setGpuContext(context);
        layer = New<Plovette>(ClassOf<Object>::Of<Sprite>(), nativeStage);
        layer->initialize();
        layer->start();
        root = As<Sprite>(layer->root());
        return true;
    }

    void close() {
        layer->dispose();
        Texture::GLOBAL_EMPTY_TEXTURE = nullptr;
        context->dispose();
    }
};

/// Moves every child a little, as tweens do, then draws the frame.
void MoveAndDraw(Display2DBench& bench, int64_t frame) {
    const int32_t count = bench.root->pNumChildren;
    for (int32_t index = 0; index < count; ++index) {
        DisplayObject& child = *bench.root->pChildren[static_cast<size_t>(index)];
        child.pX = std::fmod(index * 7.0 + frame, BENCH_STAGE_WIDTH);
        child.pY = std::fmod(index * 3.0 + frame * 0.5, BENCH_STAGE_HEIGHT);
        child.pOrientationChanged = true;
    }
    bench.context->clear(0, 0, 0, 1);
    bench.layer->nextFrame(0, 0);
    bench.context->drawToPixels();  // waits for the GPU, so that each iteration measures a whole frame
}

// 10,000 moving coloured quads: one batch, re-filled and uploaded every frame.
void MovingColouredQuads(benchmark::State& state) {
    Display2DBench bench;
    if (!bench.open(state)) {
        return;
    }
    for (int32_t index = 0; index < MOVING_QUADS; ++index) {
        bench.root->addChild(New<Quad>(8, 8, 0x3366CC + static_cast<uint32_t>(index)));
    }
    int64_t frame = 0;
    for (auto _ : state) {
        MoveAndDraw(bench, frame++);
    }
    state.counters["draws"] = bench.layer->pSupport()->drawCount;
    bench.close();
}
BENCHMARK(MovingColouredQuads)->Unit(benchmark::kMillisecond);

// 10,000 moving images of four regions of one atlas: still one batch.
void MovingAtlasImages(benchmark::State& state) {
    Display2DBench bench;
    if (!bench.open(state)) {
        return;
    }
    Ref<Texture> atlas =
        Texture::fromBitmapData(New<Bitmap>(64, 64, true, 0xFFFFAA00), false, false, 1, "bgra", false, false);
    for (int32_t index = 0; index < MOVING_QUADS; ++index) {
        const double u = (index % 2) * 32.0;
        const double v = ((index / 2) % 2) * 32.0;
        bench.root->addChild(New<Image>(New<SubTexture>(atlas, Rectangle{u, v, 32, 32})));
    }
    int64_t frame = 0;
    for (auto _ : state) {
        MoveAndDraw(bench, frame++);
    }
    state.counters["draws"] = bench.layer->pSupport()->drawCount;
    bench.close();
}
BENCHMARK(MovingAtlasImages)->Unit(benchmark::kMillisecond);

constexpr int32_t NAME_TAGS = 20;
constexpr int32_t TAG_PICTURES = 5;

// Twenty name tags over the 3D view, as in the lobby: each a frame, a fill, two texts of its own and a flag, so that
// every picture of a tag is a batch of its own and a frame holds about a hundred small draws.
void NameTagFrames(benchmark::State& state) {
    Display2DBench bench;
    if (!bench.open(state)) {
        return;
    }
    const Ref<Texture> frame = Texture::fromBitmapData(New<Bitmap>(53, 53, true, 0xFF1F6FB4));
    const Ref<Texture> fill = Texture::fromBitmapData(New<Bitmap>(30, 30, true, 0xFF359EF8));
    const Ref<Texture> flag = Texture::fromBitmapData(New<Bitmap>(32, 22, true, 0xFFCC3300));
    for (int32_t tag = 0; tag < NAME_TAGS; ++tag) {
        Ref<Sprite> group = New<Sprite>();
        const Ref<Texture> level = Texture::fromBitmapData(New<Bitmap>(22, 19, true, 0xFFFFFFFF));
        const Ref<Texture> name = Texture::fromBitmapData(New<Bitmap>(152, 24, true, 0xFFFFFFFF));
        for (const Ref<Texture>& picture : {frame, fill, level, name, flag}) {
            group->addChild(New<Image>(picture));
        }
        bench.root->addChild(group);
    }
    int64_t frameNumber = 0;
    for (auto _ : state) {
        MoveAndDraw(bench, frameNumber++);
    }
    state.counters["draws"] = bench.layer->pSupport()->drawCount;
    state.counters["pictures"] = NAME_TAGS * TAG_PICTURES;
    bench.close();
}
BENCHMARK(NameTagFrames)->Unit(benchmark::kMillisecond);

// The same twenty tags as the game makes them: the layout's pictures placed in the 2D layer's shared atlas by their
// loader and the level and name drawn by text fields, whose pictures the atlas takes too, so that all the tags'
// quads, in their order, fall into one batch.
void NameTagFramesFromTheSharedAtlas(benchmark::State& state) {
    Display2DBench bench;
    if (!bench.open(state)) {
        return;
    }
    SharedTextureAtlas& atlas = *bench.layer->sharedAtlas();
    const Ref<Texture> frame = atlas.place(*New<Bitmap>(53, 53, true, 0xFF1F6FB4), 1);
    const Ref<Texture> fill = atlas.place(*New<Bitmap>(30, 30, true, 0xFF359EF8), 1);
    const Ref<Texture> flag = atlas.place(*New<Bitmap>(32, 22, true, 0xFFCC3300), 1);
    for (int32_t tag = 0; tag < NAME_TAGS; ++tag) {
        Ref<Sprite> group = New<Sprite>();
        group->addChild(New<Image>(frame));
        group->addChild(New<Image>(fill));
        group->addChild(New<TextField>(22, 19, std::to_string(tag + 1), "Verdana", 11, 0xFFFFFF));
        group->addChild(New<TextField>(152, 24, "Robot number " + std::to_string(tag), "Verdana", 14, 0xFFFFFF));
        group->addChild(New<Image>(flag));
        bench.root->addChild(group);
    }
    MoveAndDraw(bench, 0);  // the texts are drawn, and move into the atlas at the start of the next frame
    int64_t frameNumber = 1;
    for (auto _ : state) {
        MoveAndDraw(bench, frameNumber++);
    }
    state.counters["draws"] = bench.layer->pSupport()->drawCount;
    state.counters["pictures"] = NAME_TAGS * TAG_PICTURES;
    bench.close();
}
BENCHMARK(NameTagFramesFromTheSharedAtlas)->Unit(benchmark::kMillisecond);

constexpr int32_t HUD_PICTURES = 120;
constexpr int32_t HUD_ROW = 30;
constexpr int32_t HUD_LABELS = 8;

constexpr int32_t HUD_WARM_UP_FRAMES = 10;

/// Moves the name tags on, as their robots drive, and draws a frame.
void HudFrame(Display2DBench& bench, Sprite& tags, int64_t frame) {
    for (int32_t index = 0; index < tags.pNumChildren; ++index) {
        DisplayObject& tag = *tags.pChildren[static_cast<size_t>(index)];
        tag.pX = std::fmod(index * 47.0 + frame, BENCH_STAGE_WIDTH);
        tag.pY = 200 + std::fmod(index * 13.0 + frame * 0.5, 300);
        tag.pOrientationChanged = true;
    }
    bench.context->clear(0, 0, 0, 1);
    bench.layer->nextFrame(0, 0);
}

/// One measured frame, a function of its own so that callgrind can count it alone
/// (`--toggle-collect='*MeasuredHudFrame*'`).
[[gnu::noinline]] void MeasuredHudFrame(Display2DBench& bench, Sprite& tags, int64_t frame) {
    HudFrame(bench, tags, frame);
}

// The lobby's 2D layer as the player sees it: a still interface of the atlas's pictures and labels, and over the
// robots twenty name tags that follow them every frame.
void LobbyHudFrames(benchmark::State& state) {
    Display2DBench bench;
    if (!bench.open(state)) {
        return;
    }
    SharedTextureAtlas& atlas = *bench.layer->sharedAtlas();
    const Ref<Texture> icon = atlas.place(*New<Bitmap>(24, 24, true, 0xFF3399FF), 1);
    const Ref<Texture> frame = atlas.place(*New<Bitmap>(53, 53, true, 0xFF1F6FB4), 1);
    const Ref<Texture> flag = atlas.place(*New<Bitmap>(32, 22, true, 0xFFCC3300), 1);
    Ref<Sprite> hud = New<Sprite>();
    for (int32_t index = 0; index < HUD_PICTURES; ++index) {
        Ref<Image> picture = New<Image>(icon);
        picture->setX((index % HUD_ROW) * 30.0 + 20);
        picture->setY((index / HUD_ROW) * 30.0 + 640);
        hud->addChild(picture);
    }
    for (int32_t index = 0; index < HUD_LABELS; ++index) {
        Ref<TextField> label = New<TextField>(120, 24, "Button " + std::to_string(index), "Verdana", 14, 0xFFFFFF);
        label->setX(index * 125.0 + 10);
        label->setY(10);
        hud->addChild(label);
    }
    bench.root->addChild(hud);
    Ref<Sprite> tags = New<Sprite>();
    for (int32_t tag = 0; tag < NAME_TAGS; ++tag) {
        Ref<Sprite> group = New<Sprite>();
        group->addChild(New<Image>(frame));
        group->addChild(New<TextField>(152, 24, "Robot number " + std::to_string(tag), "Verdana", 14, 0xFFFFFF));
        group->addChild(New<Image>(flag));
        tags->addChild(group);
    }
    bench.root->addChild(tags);
    // The texts are drawn, and move into the atlas at the start of the next frame; the programs are compiled.
    int64_t frameNumber = 0;
    for (; frameNumber < HUD_WARM_UP_FRAMES; ++frameNumber) {
        HudFrame(bench, *tags, frameNumber);
        bench.context->drawToPixels();
    }
    for (auto _ : state) {
        MeasuredHudFrame(bench, *tags, frameNumber++);
        state.PauseTiming();
        bench.context->drawToPixels();
        state.ResumeTiming();
    }
    state.counters["draws"] = bench.layer->pSupport()->drawCount;
    bench.close();
}
BENCHMARK(LobbyHudFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
