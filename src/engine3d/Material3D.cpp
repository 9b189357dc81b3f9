/*
 * Holds what materials share: their blend, depth and culling state, applied at each draw, and a
 * version number that tells when their program inputs changed.
 */
#include "engine3d/Material3D.h"

#include "engine3d/materials/DrawContext.h"
#include "engine3d/materials/RenderState.h"

namespace tl {

namespace {

struct MaterialBlendFactors {
    BlendFactor source;
    BlendFactor destination;
};

// Indexed by MaterialBlendMode.
constexpr MaterialBlendFactors MATERIAL_BLEND_FACTORS[] = {
    {BlendFactor::One, BlendFactor::Zero},
    {BlendFactor::SourceAlpha, BlendFactor::One},
    {BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha},
    {BlendFactor::DestinationColor, BlendFactor::Zero},
    {BlendFactor::One, BlendFactor::OneMinusSourceColor},
    {BlendFactor::One, BlendFactor::OneMinusSourceAlpha},
};

// One counter serves all materials, so no two share a number; the first is 1.
uint64_t NextMaterialVersion() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Material3D::Material3D(std::string_view name) : name(name), mVersion(NextMaterialVersion()) {}

void Material3D::setBlendMode(MaterialBlendMode mode) {
    mBlendMode = mode;
    touch();
}

void Material3D::dispose() {
    download();
    mDisposed = true;
}

void Material3D::touch() {
    mVersion = NextMaterialVersion();
}

void Material3D::applyRasterState(DrawContext& context) const {
    // With an alpha of 1, alpha blending computes source times 1 plus destination times 0, the
    // same pixel as no blending. The switch is local to the draw, so blendMode and transparent
    // still report an opaque material.
    const MaterialBlendMode drawn = mBlendMode == MaterialBlendMode::None && opaqueDrawsBlendByAlpha()
                                        ? MaterialBlendMode::AlphaBlended
                                        : mBlendMode;
    const MaterialBlendFactors& factors = MATERIAL_BLEND_FACTORS[static_cast<int32_t>(drawn)];
    context.state->setBlendFactors(factors.source, factors.destination);
    context.state->setDepthTest(mDepthWrite, mDepthCompare);
    context.state->setCulling(mCullFace);
}

// The pointers are kept without ownership.
void Material3D::noteDrawnWith(const void* program, const void* texture, DrawPlacement placement) {
    mLastProgram = program;
    mLastTexture = texture;
    mLastPrograms[static_cast<int32_t>(placement)] = program;
}

void Material3D::copyMaterialInto(Material3D& target) const {
    target.name = name;
    target.mDepthWrite = mDepthWrite;
    target.mDepthCompare = mDepthCompare;
    target.mCullFace = mCullFace;
    target.mBlendMode = mBlendMode;
    // The copy gets a version of its own, and neither the disposed flag nor the notes of the last
    // draw are carried over.
    target.touch();
}

}  // namespace tl
