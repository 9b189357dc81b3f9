/*
 * Draws a ribbon behind a moving node from a short history of the node's world poses. Each update
 * puts one sample at the front of two parallel arrays, positions and orientations; drawing copies
 * them batch by batch into the shader's constant slots. The vertices are built once and carry only
 * a side and a slot number, so motion never touches the geometry. The textured variant adds a
 * texture through a resource callback, and drawing does not wait for it.
 */
#include "client/game/components/projectiles/Trails3D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "client/game/components/materials/Material3DUtils.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {

namespace {

/// A batch holds at most this many samples, since its last one opens the next batch.
constexpr int32_t BATCH_SLOTS = 9;

/// The ribbon widens with the sample's age.
double WidthAt(int32_t k) {
    // The newest sample gets 0.25 and sample 9 gets (72 - 18.225) * 0.01 + 0.25 = 0.78775. The
    // cubic term stops the growth near k = 10, so a longer ribbon narrows again towards its tail.
    return (8.0 * k - 0.025 * k * k * k) * 0.01 + 0.25;
}

/// The rotation of a world matrix as a quaternion, not normalised, so that a scaled node gives a scaled one.
std::array<double, 4> QuaternionOf(const Mat44& m) {
    // The clamp to zero keeps rounding or scale from giving sqrt a negative number. A quarter turn
    // about Y (e02 = 1, e20 = -1, e11 = 1) gives y = w = 0.707 and x = z = 0.
    std::array<double, 4> q = {0.5 * std::sqrt(std::max(0.0, 1 + m.e00 - m.e11 - m.e22)),
                               0.5 * std::sqrt(std::max(0.0, 1 - m.e00 + m.e11 - m.e22)),
                               0.5 * std::sqrt(std::max(0.0, 1 - m.e00 - m.e11 + m.e22)),
                               0.5 * std::sqrt(std::max(0.0, 1 + m.e00 + m.e11 + m.e22))};
    // The square roots lose the signs, so the off-diagonal differences restore them for x, y and
    // z; w stays non-negative.
    q[0] = m.e21 - m.e12 < 0 ? -q[0] : q[0];
    q[1] = m.e02 - m.e20 < 0 ? -q[1] : q[1];
    q[2] = m.e10 - m.e01 < 0 ? -q[2] : q[2];
    return q;
}

}  // namespace

// At least one sample is kept, because sample() writes to the front of both arrays. The arrays are
// sized from mLength, which relies on its being declared before them.
Trails3D::Trails3D(double widthFactor, int32_t length)
    : Mesh3D("Trails3D"), size(widthFactor), mLength(std::max(1, length)), mPositions(static_cast<size_t>(mLength)),
      mOrientations(static_cast<size_t>(mLength)) {}

void Trails3D::OnConstructed() {
    // The ribbon is built here and not in the constructor, where the virtual technique() and
    // trailBlendMode() would still resolve to the base versions.
    Mesh3D::OnConstructed();
    buildRibbon();
}

void Trails3D::buildRibbon() {
    const int32_t samples = std::min(mLength, MAX_POINTS);
    auto vertices = std::make_shared<std::vector<float>>();
    auto indices = std::make_shared<std::vector<uint16_t>>();
    for (int32_t i = 0; i < samples; ++i) {
        const auto index = static_cast<float>(i);
        // Two vertices per sample, six floats each: position with the side in x, the slot number
        // as colour, then the texture coordinates. This order must match the vertex formats added
        // below.
        vertices->insert(vertices->end(), {-1, 0, 0, index, index, 0});
        vertices->insert(vertices->end(), {1, 0, 0, index, index, 1});
    }
    for (int32_t i = 1; i < samples; ++i) {
        // Each quad joins a sample's vertex pair to the next pair: i = 1 gives 0, 1, 2 and 3, 2,
        // 1; i = 2 starts at vertex 2.
        const auto b = static_cast<uint16_t>(2 * (i - 1));
        indices->insert(indices->end(),
                        {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3),
                         static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 1)});
    }
    Ref<Surface3D> quads = New<Surface3D>("quads");
    quads->addVertexFormat(VertexAttribute::Position, 3);
    quads->addVertexFormat(VertexAttribute::Color0, 1);
    quads->addVertexFormat(VertexAttribute::Uv0, 2);
    quads->setVertexData(vertices);
    quads->setIndexData(indices);
    mMaterial = Material3DUtils::CreateShaderMaterial(
        GameShaderProgram{SHADER_NAME, ""}, "trails",
        {{technique(),
          technique() == "main" ? std::vector<std::string_view>{} : std::vector<std::string_view>{"TEXTURE"}}});
    mMaterial->setBlendMode(static_cast<MaterialBlendMode>(trailBlendMode()));
    mMaterial->setDepthWrite(false);
    mMaterial->setCullFace(TriangleFace::None);
    mMaterial->setParam("pos10", mPositionSlots);
    mMaterial->setParam("quat10", mOrientationSlots);
    quads->material = mMaterial;
    surfaces.clear();
    addSurface(quads);
}

void Trails3D::reset() {
    // Only a flag is set, so the samples take the pose of the next update and not the pose at the
    // time of this call.
    mReset = true;
}

void Trails3D::sample() {
    // Rotating backwards by one moves the oldest entry to the front, where it is overwritten: a,
    // b, c becomes c, a, b and then new, a, b. Both arrays must turn together, since one index
    // reads both.
    std::rotate(mPositions.rbegin(), mPositions.rbegin() + 1, mPositions.rend());
    std::rotate(mOrientations.rbegin(), mOrientations.rbegin() + 1, mOrientations.rend());
    const Mat44& m = world();
    mPositions.front() = {m.e03, m.e13, m.e23};
    mOrientations.front() = QuaternionOf(m);
}

void Trails3D::update(double time, double deltaTime) {
    Mesh3D::update(time, deltaTime);
    sample();
    if (mReset) {
        mReset = false;
        // The flag starts as true, so the first update overwrites the zeroed samples; otherwise
        // the ribbon would stretch from the world origin to the node.
        for (int32_t again = 0; again < mLength; ++again) {
            sample();
        }
    }
}

void Trails3D::drawSelf(Scene3D& scene, Material3D* /*material*/) {
    mLastDrawCalls = 0;
    if (surfaces.empty() || !mMaterial) {
        return;
    }
    Surface3D& quads = *surfaces.front();
    int32_t k = 0;
    int32_t j = 0;
    int32_t c = 0;
    // Here k counts filled slots, j is the sample to read and c the slot within the batch. With
    // length 10, the first batch takes samples 0 to 8 and draws 16 triangles.
    while (k < mLength) {
        const std::array<double, 4>& q = mOrientations[static_cast<size_t>(j)];
        const std::array<double, 3>& p = mPositions[static_cast<size_t>(j)];
        float* orientation = &mOrientationSlots[static_cast<size_t>(c) * 4];
        float* position = &mPositionSlots[static_cast<size_t>(c) * 4];
        for (int32_t axis = 0; axis < 4; ++axis) {
            orientation[axis] = static_cast<float>(q[static_cast<size_t>(axis)]);
        }
        position[0] = static_cast<float>(p[0]);
        position[1] = static_cast<float>(p[1]);
        position[2] = static_cast<float>(p[2]);
        // The fourth component carries the width, so the shader needs no further array for it.
        position[3] = static_cast<float>(WidthAt(k) * size);
        ++j;
        ++k;
        ++c;
        if (c == BATCH_SLOTS || k == mLength) {
            // A single sample spans no quad, so a batch of one draws nothing.
            if (c > 1) {
                mMaterial->setParam("pos10", mPositionSlots);
                mMaterial->setParam("quat10", mOrientationSlots);
                quads.numTriangles = 2 * (c - 1);
                scene.drawMeshSurface(*this, 0, mMaterial.get(), nullptr);
                ++mLastDrawCalls;
            }
            c = 0;
            // Stepping back makes the next batch start with the sample that ended this one, which
            // joins the two pieces without a gap.
            --j;
        }
    }
}

void Trails3D::Dispose() {
    if (mDisposedOnce) {
        return;
    }
    mDisposedOnce = true;
    if (mMaterial) {
        mMaterial->dispose();
        mMaterial = nullptr;
    }
    mPositions.clear();
    mOrientations.clear();
    for (const Ref<Surface3D>& surface : surfaces) {
        surface->dispose();
    }
    surfaces.clear();
    dispose();
}

TexturedTrails3D::TexturedTrails3D(std::string texture, int32_t blendMode, double widthFactor, int32_t length)
    : Trails3D(widthFactor, length), mTexture(std::move(texture)), mBlendMode(blendMode) {}

void TexturedTrails3D::OnConstructed() {
    Trails3D::OnConstructed();
    // The base has already built the material, so it exists whenever the load calls back.
    mResource = ResourceManager::GetInstance()->GetResource(std::string(TEXTURE_PREFIX) + mTexture);
    if (mResource) {
        mResource->LoadAndPointee(Ref<IResourceListener>(this));
    }
}

void TexturedTrails3D::onResourceLoaded(const Ref<Resource>& resource) {
    Ref<Texture3D> texture = resource->content().asObjectOf<Texture3D>();
    // Content that is no texture is ignored, as is a load that ends after Dispose has dropped the
    // material.
    if (!texture || !mMaterial) {
        return;
    }
    // The u coordinate runs over the whole slot number, so the texture must repeat to cover more
    // than the first quad.
    texture->sampling.wrap = TextureSampling::Wrap::Repeat;
    texture->sampling.filter = TextureSampling::Filter::Nearest;
    texture->sampling.mip = TextureSampling::Mip::None;
    mMaterial->setTexture(0, texture);
}

void TexturedTrails3D::Dispose() {
    // Emptying mResource in the same step means that a repeated Dispose unloads it only once.
    if (Ref<Resource> resource = std::exchange(mResource, nullptr)) {
        resource->Unload(Ref<IResourceListener>(this));
    }
    if (mMaterial) {
        // The texture has to be detached before the base Dispose, which sets mMaterial to null.
        mMaterial->setTexture(0, nullptr);
    }
    Trails3D::Dispose();
}

}  // namespace tl
