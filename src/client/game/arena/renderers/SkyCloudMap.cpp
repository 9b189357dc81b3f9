#include "client/game/arena/renderers/SkyCloudMap.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine3d/Texture3D.h"
#include "platform/TimingLog.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuResources.h"

namespace tl {

namespace {

constexpr std::string_view CLOUD_MAP_SHADER = "client/game/arena/shaders/sky_clouds";
constexpr int32_t CLOUD_MAP_CORNERS = 4;
// The corners of the whole target in clip space, two triangles over it.
constexpr std::array<float, CLOUD_MAP_CORNERS* 2> CLOUD_MAP_QUAD = {-1, -1, 1, -1, 1, 1, -1, 1};
constexpr std::array<uint16_t, 6> CLOUD_MAP_INDICES = {0, 1, 2, 0, 2, 3};
/// The timing log's name of the map's drawing, which compiles its program and shades a million texels.
constexpr const char* CLOUD_MAP_STEP = "sky-cloud-map";

}  // namespace

// The sky dome reads the map's red and green alone, the cloud's cover and its shade, so that the map keeps those two:
// 2 MB of the driver's memory instead of 4, the same sky.
SkyCloudMap::SkyCloudMap(float cover)
    : mTexture(Texture3D::CreateRenderTarget(SIZE, SIZE, TEXTURE_NAME, TextureChannels::RedGreen)), mCover(cover) {}

bool SkyCloudMap::Bake(const Ref<GpuContext>& context) {
    return bakeBands(context, BANDS);
}

bool SkyCloudMap::BakeBand(const Ref<GpuContext>& context) {
    return bakeBands(context, 1);
}

bool SkyCloudMap::bakeBands(const Ref<GpuContext>& context, int32_t bands) {
    if (!context || context->isLost()) {
        return false;
    }
    const Ref<GpuTexture> target = mTexture->upload(context);
    if (!target) {
        return false;
    }
    if (mBaked.lock() != target) {
        // A new copy (the first, or one after a lost context) holds none of the clouds.
        dropDrawing();
        mBaked = target;
        mBandsBaked = 0;
    }
    if (mBandsBaked == BANDS) {
        return true;
    }
    // Drawing the map would leave whoever draws into a texture now, a preview, drawing into the back buffer.
    if (context->drawsIntoTexture()) {
        return false;
    }
    const int32_t endBand = std::min(BANDS, mBandsBaked + bands);
    const uint32_t step = TimingLog::BeginStep(CLOUD_MAP_STEP);
    Draw(*context, target, mBandsBaked, endBand);
    TimingLog::EndStep(CLOUD_MAP_STEP, step);
    mBandsBaked = endBand;
    if (mBandsBaked < BANDS) {
        return false;
    }
    dropDrawing();
    return true;
}

void SkyCloudMap::Draw(GpuContext& context, const Ref<GpuTexture>& target, int32_t firstBand, int32_t endBand) {
    if (!mProgram) {
        mProgram = context.createProgram(CLOUD_MAP_SHADER);
        mCorners = context.createVertexBuffer(CLOUD_MAP_CORNERS, 2);
        mIndices = context.createIndexBuffer(static_cast<int32_t>(CLOUD_MAP_INDICES.size()));
        if (!mProgram || !mCorners || !mIndices) {
            dropDrawing();
            return;
        }
        mCorners->uploadFromFloats(CLOUD_MAP_QUAD, 0, CLOUD_MAP_CORNERS);
        mIndices->uploadFromIndices(CLOUD_MAP_INDICES, 0, static_cast<int32_t>(CLOUD_MAP_INDICES.size()));
    }
    constexpr int32_t bandRows = SIZE / BANDS;
    context.setRenderToTexture(target, false);
    context.setScissorRectangle(GpuRect{0, firstBand * bandRows, SIZE, (endBand - firstBand) * bandRows});
    context.setProgram(mProgram);
    const std::array<float, 4> map = {static_cast<float>(SIZE), EdgeReach(), PLANE_SCALE, mCover};
    static const GpuUniformName cloudMapUniform("uCloudMap");
    context.setProgramConstants(cloudMapUniform, map);
    context.setVertexBufferAt(0, mCorners, 0, VertexFormat::Float2);
    context.setDepthTest(false, CompareMode::Always);
    context.setCulling(TriangleFace::None);
    context.setBlendFactors(BlendFactor::One, BlendFactor::Zero);
    context.drawTriangles(mIndices);
    context.setVertexBufferAt(0, nullptr);
    context.setScissorRectangle(std::nullopt);
    context.setRenderToBackBuffer();
}

void SkyCloudMap::dropDrawing() {
    for (Ref<GpuResource> resource :
         {Ref<GpuResource>(mProgram), Ref<GpuResource>(mCorners), Ref<GpuResource>(mIndices)}) {
        if (resource) {
            resource->dispose();
        }
    }
    mProgram = nullptr;
    mCorners = nullptr;
    mIndices = nullptr;
}

void SkyCloudMap::Dispose() {
    dropDrawing();
    mTexture->releaseGpu();
    mBaked = nullptr;
    mBandsBaked = 0;
}

}  // namespace tl
