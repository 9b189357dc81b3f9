#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "platform/gpu/GpuTypes.h"
#include "platform/gpu/GpuUniformName.h"

namespace tl {

class GpuContext;
class GpuProgram;
class GpuTexture;
class GpuVertexBuffer;

/// The GPU state that the 3D scene last set, so that a draw passes on only what changes.
///
/// The 2D layer shares the context, so the scene forgets the cache at the start of every pass (`invalidate`);
/// within a pass no state call reaches the GPU layer twice with the same value. Uniform values live in their
/// program, so the per-program records of scene and material constants survive passes and end with the context.
class RenderState final : public virtual Object {
public:
    static constexpr int32_t ATTRIBUTE_COUNT = 8;
    static constexpr int32_t SAMPLER_COUNT = 8;

    explicit RenderState(const Ref<GpuContext>& context);

    const Ref<GpuContext>& context() const { return mContext; }
    /// Forgets what the GPU holds; per-program records go too when the context was made again.
    void invalidate();

    void setProgram(const Ref<GpuProgram>& program);
    void setBlendFactors(BlendFactor source, BlendFactor destination);
    void setDepthTest(bool depthMask, CompareMode compare);
    void setCulling(TriangleFace face);
    void setVertexBufferAt(int32_t index, const Ref<GpuVertexBuffer>& buffer, int32_t offset, VertexFormat format);
    /// Unbinds every attribute not in `usedMask` (bit n for attribute n).
    void disableAttributesExcept(uint32_t usedMask);
    void setTextureAt(int32_t sampler, const Ref<GpuTexture>& texture, TextureSampling sampling);
    /// The texture last bound at a sampler in this pass; none when unknown or unbound.
    const GpuTexture* textureAt(int32_t sampler) const;
    /// Uniforms: passed on at once (each call a distinct value by the callers' records below).
    void setConstants(const GpuUniformName& name, std::span<const float> values);

    /// Starts a pass with its own stamp, so that each program gets the pass's scene constants once.
    void beginPass();
    /// True once per pass and program: the caller then sets the scene constants (camera, lights, fog).
    bool needsSceneConstants();
    /// True when the current program last got another material's constants, or this one's older values.
    bool needsMaterialConstants(const void* material, uint64_t version);

    /// State calls passed to the GPU layer since the last `resetCounters`, for tests and benchmarks.
    int64_t stateCalls() const { return mStateCalls; }
    int64_t constantCalls() const { return mConstantCalls; }
    int64_t drawCalls() const { return mDrawCalls; }
    void countDraw() { ++mDrawCalls; }
    void resetCounters();

private:
    struct ProgramRecord {
        const GpuProgram* program = nullptr;
        uint64_t passStamp = 0;
        const void* material = nullptr;
        uint64_t materialVersion = 0;
    };
    struct AttributeBinding {
        const GpuVertexBuffer* buffer = nullptr;
        int32_t offset = -1;
        VertexFormat format = VertexFormat::Float1;
    };
    struct TextureBinding {
        const GpuTexture* texture = nullptr;
        TextureSampling sampling;
        bool known = false;
    };
    ProgramRecord& currentRecord();

    Ref<GpuContext> mContext;
    uint32_t mGeneration = 0;
    Ref<GpuProgram> mProgram;
    bool mProgramKnown = false;
    BlendFactor mSource = BlendFactor::One;
    BlendFactor mDestination = BlendFactor::Zero;
    bool mBlendKnown = false;
    bool mDepthMask = true;
    CompareMode mDepthCompare = CompareMode::Less;
    bool mDepthKnown = false;
    TriangleFace mCulling = TriangleFace::None;
    bool mCullingKnown = false;
    AttributeBinding mAttributes[ATTRIBUTE_COUNT];
    uint32_t mEnabledAttributes = 0;
    bool mAttributesKnown = false;
    TextureBinding mTextures[SAMPLER_COUNT];
    std::vector<ProgramRecord> mRecords;
    uint64_t mPassStamp = 0;
    int64_t mStateCalls = 0;
    int64_t mConstantCalls = 0;
    int64_t mDrawCalls = 0;
};

}  // namespace tl
