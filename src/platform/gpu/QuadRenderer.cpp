/*
 * Draws one textured or solid rectangle at a time by rewriting a four-vertex buffer for each quad.
 * The public draw calls check their input, choose a program and a colour, and end in drawQuad,
 * which uploads the corners, sets the state and issues the draw. GPU objects come from build, run
 * after construction and again when the context is restored; until it succeeds, drawQuad draws
 * nothing. The context is held weakly, so each method locks it first and gives up if it is gone.
 */
#include "platform/gpu/QuadRenderer.h"

#include <array>

namespace tl {

namespace {

constexpr const char* QUAD_SHADER = "platform/gpu/shaders/textured_quad";
constexpr int32_t QUAD_VERTEX_COUNT = 4;
constexpr int32_t QUAD_VALUES_PER_VERTEX = 4;  // x, y, u, v
// Two triangles that share the diagonal from corner 0 to corner 2 and wind the same way, so both
// show the same face.
constexpr std::array<uint16_t, 6> QUAD_INDICES = {0, 1, 2, 0, 2, 3};

}  // namespace

QuadRenderer::QuadRenderer(const Ref<GpuContext>& context) : mContext(context) {}

void QuadRenderer::OnConstructed() {
    if (auto context = mContext.lock()) {
        context->addListener(Ref<IGpuContextListener>(this));
    }
    build();
}

// Leaves the members as they are when the context is gone or lost; the restore callback then gets
// another chance to make them. The indices are the same for each quad, so they are uploaded once
// here, while drawQuad uploads vertices per draw.
void QuadRenderer::build() {
    auto context = mContext.lock();
    if (!context || context->isLost()) {
        return;
    }
    mTextured = context->createProgram(QUAD_SHADER);
    mSolid = context->createProgram(QUAD_SHADER, {"SOLID_COLOR"});
    mVertices = context->createVertexBuffer(QUAD_VERTEX_COUNT, QUAD_VALUES_PER_VERTEX);
    mIndices = context->createIndexBuffer(static_cast<int32_t>(QUAD_INDICES.size()));
    if (mIndices) {
        mIndices->uploadFromIndices(QUAD_INDICES, 0, static_cast<int32_t>(QUAD_INDICES.size()));
    }
}

void QuadRenderer::onGpuContextRestored(const Ref<GpuContext>& context) {
    build();
}

void QuadRenderer::drawTexture(const Ref<GpuTexture>& texture, double x, double y, double width, double height,
                               double alpha, TextureSampling sampling) {
    auto context = mContext.lock();
    if (!context || !texture || !texture->isValid()) {
        return;
    }
    context->setTextureAt(0, texture, sampling);
    const float color[4] = {1, 1, 1, static_cast<float>(alpha)};
    drawQuad(mTextured, x, y, width, height, color);
    // Slot 0 is cleared even if drawQuad returned early, so the texture does not stay bound for
    // later draws.
    context->setTextureAt(0, nullptr);
}

void QuadRenderer::drawTexturePart(const Ref<GpuTexture>& texture, const GpuRect& part, int32_t x, int32_t y,
                                   TextureSampling sampling) {
    auto context = mContext.lock();
    if (!context || !texture || !texture->isValid() || part.width <= 0 || part.height <= 0) {
        return;
    }
    // Converted to float before dividing, since whole-number division would drop the fraction. A
    // part {64, 0, 64, 32} of a 256 x 128 texture gives the area {0.25, 0, 0.5, 0.25}.
    const auto width = static_cast<float>(texture->width());
    const auto height = static_cast<float>(texture->height());
    const TextureArea shown = {static_cast<float>(part.x) / width, static_cast<float>(part.y) / height,
                               static_cast<float>(part.x + part.width) / width,
                               static_cast<float>(part.y + part.height) / height};
    context->setTextureAt(0, texture, sampling);
    const float color[4] = {1, 1, 1, 1};
    drawQuad(mTextured, x, y, part.width, part.height, color, shown);
    context->setTextureAt(0, nullptr);
}

void QuadRenderer::fillRect(double x, double y, double width, double height, float red, float green, float blue,
                            float alpha) {
    // The blend adds the source colour unscaled, so alpha must be multiplied in here: red 1 at
    // alpha 0.5 becomes {0.5, 0, 0, 0.5} and keeps half of what lies beneath.
    const float premultiplied[4] = {red * alpha, green * alpha, blue * alpha, alpha};
    drawQuad(mSolid, x, y, width, height, premultiplied);
}

// `color` must point to four floats.
void QuadRenderer::drawQuad(const Ref<GpuProgram>& program, double x, double y, double width, double height,
                            const float color[4], const TextureArea& shown) {
    auto context = mContext.lock();
    if (!context || context->isLost() || !program || !mVertices || !mIndices) {
        return;
    }
    const auto left = static_cast<float>(x);
    const auto top = static_cast<float>(y);
    const auto right = static_cast<float>(x + width);
    const auto bottom = static_cast<float>(y + height);
    // Clockwise on screen, the game's front face: top left, top right, bottom right, bottom left.
    const std::array<float, QUAD_VERTEX_COUNT* QUAD_VALUES_PER_VERTEX> vertices = {
        left,  top,    shown[0], shown[1], right, top,    shown[2], shown[1],
        right, bottom, shown[2], shown[3], left,  bottom, shown[0], shown[3],
    };
    mVertices->uploadFromFloats(vertices, 0, QUAD_VERTEX_COUNT);

    const int32_t targetWidth = context->renderTargetWidth();
    const int32_t targetHeight = context->renderTargetHeight();
    // Scale for x and y, then offset. In an 800 x 600 target, x = 400 gives 400 * 2 / 800 - 1 = 0,
    // and y = 600 gives -1, the bottom edge; the negative y scale turns y down into y up. The size
    // is read for each draw because the render target may change between draws.
    const std::array<float, 4> pixelsToClip = {2.0f / targetWidth, -2.0f / targetHeight, -1.0f, 1.0f};

    context->setProgram(program);
    static const GpuUniformName stageToClipUniform("uStageToClip");
    context->setProgramConstants(stageToClipUniform, pixelsToClip);
    static const GpuUniformName colorUniform("uColor");
    context->setProgramConstants(colorUniform, std::span<const float>(color, 4));
    context->setVertexBufferAt(0, mVertices, 0, VertexFormat::Float2);
    // Texture coordinates start two floats into each vertex, after x and y.
    context->setVertexBufferAt(1, mVertices, 2, VertexFormat::Float2);
    context->setBlendFactors(BlendFactor::One, BlendFactor::OneMinusSourceAlpha);
    context->drawTriangles(mIndices);
    context->setVertexBufferAt(0, nullptr);
    context->setVertexBufferAt(1, nullptr);
}

void QuadRenderer::dispose() {
    if (auto context = mContext.lock()) {
        context->removeListener(Ref<IGpuContextListener>(this));
    }
    // Entries can be null when build had no usable context.
    for (GpuResource* resource :
         std::initializer_list<GpuResource*>{mTextured.get(), mSolid.get(), mVertices.get(), mIndices.get()}) {
        if (resource) {
            resource->dispose();
        }
    }
    mTextured = nullptr;
    mSolid = nullptr;
    mVertices = nullptr;
    mIndices = nullptr;
    // With the context forgotten, later draws and a second dispose find nothing to act on.
    mContext = nullptr;
}

}  // namespace tl
