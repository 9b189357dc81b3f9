/*
 * Stands between the scene's draws and the GPU context, comparing each requested state with the
 * last one sent and forwarding only differences. A known flag or bit beside each remembered value
 * tells whether it can be trusted; invalidation drops that trust, so the next request goes through
 * whatever its value. A second memory, one record per program, tells callers which uniforms the
 * current program still needs, so the program must be set before asking.
 */
#include "engine3d/materials/RenderState.h"

#include "platform/gpu/GpuContext.h"

namespace tl {

namespace {

constexpr size_t RENDER_STATE_PROGRAM_RECORDS = 64;

bool RenderStateSameSampling(const TextureSampling& a, const TextureSampling& b) {
    return a.filter == b.filter && a.mip == b.mip && a.wrap == b.wrap;
}

}  // namespace

RenderState::RenderState(const Ref<GpuContext>& context) : mContext(context) {
    // Reserved once up front, since currentRecord treats the capacity as its limit and never grows
    // past it.
    mRecords.reserve(RENDER_STATE_PROGRAM_RECORDS);
    mGeneration = context ? context->generation() : 0;
}

void RenderState::invalidate() {
    mProgram = nullptr;
    mProgramKnown = false;
    mBlendKnown = false;
    mDepthKnown = false;
    mCullingKnown = false;
    mAttributesKnown = false;
    // Resetting a binding also clears its known flag, so textureAt answers null until the sampler
    // is set again.
    for (TextureBinding& binding : mTextures) {
        binding = TextureBinding();
    }
    // Uniform values vanish with the programs of a lost context, so records are dropped only when
    // the generation moved; otherwise they still describe what the programs hold.
    if (mContext && mContext->generation() != mGeneration) {
        mGeneration = mContext->generation();
        mRecords.clear();
    }
}

void RenderState::setProgram(const Ref<GpuProgram>& program) {
    if (mProgramKnown && mProgram == program) {
        return;
    }
    mProgram = program;
    mProgramKnown = true;
    ++mStateCalls;
    mContext->setProgram(program);
}

void RenderState::setBlendFactors(BlendFactor source, BlendFactor destination) {
    if (mBlendKnown && mSource == source && mDestination == destination) {
        return;
    }
    mSource = source;
    mDestination = destination;
    mBlendKnown = true;
    ++mStateCalls;
    mContext->setBlendFactors(source, destination);
}

void RenderState::setDepthTest(bool depthMask, CompareMode compare) {
    if (mDepthKnown && mDepthMask == depthMask && mDepthCompare == compare) {
        return;
    }
    mDepthMask = depthMask;
    mDepthCompare = compare;
    mDepthKnown = true;
    ++mStateCalls;
    mContext->setDepthTest(depthMask, compare);
}

void RenderState::setCulling(TriangleFace face) {
    if (mCullingKnown && mCulling == face) {
        return;
    }
    mCulling = face;
    mCullingKnown = true;
    ++mStateCalls;
    mContext->setCulling(face);
}

void RenderState::setVertexBufferAt(int32_t index, const Ref<GpuVertexBuffer>& buffer, int32_t offset,
                                    VertexFormat format) {
    AttributeBinding& binding = mAttributes[index];
    const uint32_t bit = 1u << index;
    // A slot counts as bound only while its bit is set, so leftover buffer, offset and format
    // values in a switched-off slot cannot suppress a call. The index must lie in 0 to 7, as it
    // picks both the array slot and the bit.
    if (mAttributesKnown && (mEnabledAttributes & bit) && binding.buffer == buffer.get() && binding.offset == offset &&
        binding.format == format) {
        return;
    }
    binding = {buffer.get(), offset, format};
    mEnabledAttributes |= bit;
    ++mStateCalls;
    mContext->setVertexBufferAt(index, buffer, offset, format);
}

void RenderState::disableAttributesExcept(uint32_t usedMask) {
    if (!mAttributesKnown) {
        // Nothing is known of what the last pass left bound: switch every unused attribute off once.
        mEnabledAttributes = (~usedMask) & ((1u << ATTRIBUTE_COUNT) - 1);
        mAttributesKnown = true;
    }
    for (int32_t index = 0; index < ATTRIBUTE_COUNT; ++index) {
        const uint32_t bit = 1u << index;
        // Clearing the bit makes a repeated call with the same mask send nothing.
        if (!(usedMask & bit) && (mEnabledAttributes & bit)) {
            mEnabledAttributes &= ~bit;
            mAttributes[index] = AttributeBinding();
            ++mStateCalls;
            mContext->setVertexBufferAt(index, nullptr);
        }
    }
}

void RenderState::setTextureAt(int32_t sampler, const Ref<GpuTexture>& texture, TextureSampling sampling) {
    TextureBinding& binding = mTextures[sampler];
    if (binding.known && binding.texture == texture.get() && RenderStateSameSampling(binding.sampling, sampling)) {
        return;
    }
    binding.texture = texture.get();
    binding.sampling = sampling;
    binding.known = true;
    ++mStateCalls;
    mContext->setTextureAt(sampler, texture, sampling);
}

const GpuTexture* RenderState::textureAt(int32_t sampler) const {
    const TextureBinding& binding = mTextures[sampler];
    return binding.known ? binding.texture : nullptr;
}

void RenderState::setConstants(const GpuUniformName& name, std::span<const float> values) {
    // Values are not compared here; callers avoid repeats by asking needsSceneConstants and
    // needsMaterialConstants first.
    ++mConstantCalls;
    mContext->setProgramConstants(name, values);
}

void RenderState::beginPass() {
    ++mPassStamp;
}

// Finds the current program's record by a linear search, or appends a blank one. The returned
// reference holds only until the records are next cleared.
RenderState::ProgramRecord& RenderState::currentRecord() {
    for (ProgramRecord& record : mRecords) {
        if (record.program == mProgram.get()) {
            return record;
        }
    }
    if (mRecords.size() == mRecords.capacity()) {
        // Far more programs than any scene uses: start the records again rather than grow while drawing.
        mRecords.clear();
    }
    mRecords.push_back(ProgramRecord{mProgram.get()});
    return mRecords.back();
}

// Asking also marks the constants as delivered, so a caller that gets true must set them before
// drawing. A new record's stamp is 0, the same as before any beginPass, so a pass must have begun
// for the first answer to be true.
bool RenderState::needsSceneConstants() {
    ProgramRecord& record = currentRecord();
    if (record.passStamp == mPassStamp) {
        return false;
    }
    record.passStamp = mPassStamp;
    return true;
}

bool RenderState::needsMaterialConstants(const void* material, uint64_t version) {
    ProgramRecord& record = currentRecord();
    // Each program remembers one material only: drawing A, B, A with the same program answers true
    // three times, while A, A, B answers true, false, true.
    if (record.material == material && record.materialVersion == version) {
        return false;
    }
    record.material = material;
    record.materialVersion = version;
    return true;
}

void RenderState::resetCounters() {
    mStateCalls = 0;
    mConstantCalls = 0;
    mDrawCalls = 0;
}

}  // namespace tl
