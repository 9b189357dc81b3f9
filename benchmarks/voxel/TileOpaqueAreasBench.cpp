#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/imageprocessor/PictureFills.h"
#include "client/utils/voxel/VoxelTileOpaqueAreas.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr int32_t BENCH_ATLAS_TILE = 128;

// What measuring the block atlas adds to its loading: the compiled atlas of 2048 by 2048 texels, tiles of 128.
void MeasureBlockAtlas(benchmark::State& state) {
    std::ifstream in(std::string(TL_SOURCE_DIR) + "/build/content/assets/voxel/voxel_texture.imageC", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Result<Ref<Bitmap>> atlas = ImageProcessor::Decode(bytes, ImageProcessor::FORMAT_IMAGE_C);
    if (!atlas) {
        state.SkipWithError("no compiled block atlas: compile the content first (tools/compile-content)");
        return;
    }
    for (auto _ : state) {
        VoxelTileOpaqueAreas::Measure(*atlas.value(), BENCH_ATLAS_TILE);
    }
    VoxelTileOpaqueAreas::Forget();
}
BENCHMARK(MeasureBlockAtlas)->Unit(benchmark::kMillisecond);

// The launch's largest pictures, the block atlas and its light atlas (2048 by 2048 pixels each), decoded from their
// compiled files.
void DecodeAtlasFile(benchmark::State& state, const char* fileName) {
    std::ifstream in(std::string(TL_SOURCE_DIR) + "/build/content/assets/voxel/" + fileName, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        Result<Ref<Bitmap>> atlas = ImageProcessor::Decode(bytes, ImageProcessor::FORMAT_IMAGE_C);
        if (!atlas) {
            state.SkipWithError("no compiled block atlases: compile the content first (tools/compile-content)");
            return;
        }
        benchmark::DoNotOptimize(atlas.value());
    }
}

void DecodeBlockAtlas(benchmark::State& state) {
    DecodeAtlasFile(state, "voxel_texture.imageC");
}
BENCHMARK(DecodeBlockAtlas)->Unit(benchmark::kMillisecond);

void DecodeBlockLightAtlas(benchmark::State& state) {
    DecodeAtlasFile(state, "voxel_texture_light.imageC");
}
BENCHMARK(DecodeBlockLightAtlas)->Unit(benchmark::kMillisecond);

// What the loading frame spends on each of them when its pixels are left to the frames after it: the whole stream
// inflated once and checked, so that a damaged file is refused before the picture comes.
void CheckAtlasFile(benchmark::State& state, const char* fileName) {
    std::ifstream in(std::string(TL_SOURCE_DIR) + "/build/content/assets/voxel/" + fileName, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        Result<Ref<Bitmap>> atlas = ImageProcessor::DecodeFilledLater(bytes, ImageProcessor::FORMAT_IMAGE_C);
        if (!atlas) {
            state.SkipWithError("no compiled block atlases: compile the content first (tools/compile-content)");
            return;
        }
        // Its pixels are never written: without frames, nothing would let go of it.
        atlas.value()->Dispose();
        benchmark::DoNotOptimize(PictureFills::pending());
    }
}

void CheckBlockAtlas(benchmark::State& state) {
    CheckAtlasFile(state, "voxel_texture.imageC");
}
BENCHMARK(CheckBlockAtlas)->Unit(benchmark::kMillisecond);

void CheckBlockLightAtlas(benchmark::State& state) {
    CheckAtlasFile(state, "voxel_texture_light.imageC");
}
BENCHMARK(CheckBlockLightAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
