#include "client/game/arena/renderers/SkyCloudMap.h"

#include <array>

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
    : mTexture(Texture3D::CreateRenderTarget(SIZE, SIZE, "sky_clouds", TextureChannels::RedGreen)), mCover(cover) {}

bool SkyCloudMap::Bake(const Ref<GpuContext>& context) {
    if (!context || context->isLost()) {
        return false;
    }
    const Ref<GpuTexture> target = mTexture->upload(context);
    if (!target) {
        return false;
    }
    if (mBaked.lock() == target) {
        return true;
    }
    // Drawing the map would leave whoever draws into a texture now, a preview, drawing into the back buffer.
    if (context->drawsIntoTexture()) {
        return false;
    }
    const uint32_t step = TimingLog::BeginStep(CLOUD_MAP_STEP);
    Draw(*context, target);
    TimingLog::EndStep(CLOUD_MAP_STEP, step);
    mBaked = target;
    return true;
}

void SkyCloudMap::Draw(GpuContext& context, const Ref<GpuTexture>& target) const {
    const Ref<GpuProgram> program = context.createProgram(CLOUD_MAP_SHADER);
    const Ref<GpuVertexBuffer> corners = context.createVertexBuffer(CLOUD_MAP_CORNERS, 2);
    const Ref<GpuIndexBuffer> indices = context.createIndexBuffer(static_cast<int32_t>(CLOUD_MAP_INDICES.size()));
    if (!program || !corners || !indices) {
        return;
    }
    corners->uploadFromFloats(CLOUD_MAP_QUAD, 0, CLOUD_MAP_CORNERS);
    indices->uploadFromIndices(CLOUD_MAP_INDICES, 0, static_cast<int32_t>(CLOUD_MAP_INDICES.size()));
    context.setRenderToTexture(target, false);
    context.setProgram(program);
    const std::array<float, 4> map = {static_cast<float>(SIZE), EdgeReach(), PLANE_SCALE, mCover};
    static const GpuUniformName cloudMapUniform("uCloudMap");
    context.setProgramConstants(cloudMapUniform, map);
    context.setVertexBufferAt(0, corners, 0, VertexFormat::Float2);
    context.setDepthTest(false, CompareMode::Always);
    context.setCulling(TriangleFace::None);
    context.setBlendFactors(BlendFactor::One, BlendFactor::Zero);
    context.drawTriangles(indices);
    context.setVertexBufferAt(0, nullptr);
    context.setRenderToBackBuffer();
    program->dispose();
    corners->dispose();
    indices->dispose();
}

void SkyCloudMap::Dispose() {
    mTexture->releaseGpu();
    mBaked = nullptr;
}

}  // namespace tl
