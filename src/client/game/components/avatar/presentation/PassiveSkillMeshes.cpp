/*
 * Draws two effects around robots: a textured, transparent sphere for the shield and a tinted ring
 * on the floor. Neither is made a child of the node it follows; `PostUpdate` copies the node's
 * position instead. Both join the shared alpha list when attached or shown and leave it when
 * detached, hidden or disposed of, with `mInPass` keeping the entry single. Their textures and
 * models load later, so the shield starts with a clear texture and the ring's colour is kept until
 * its model is there.
 */
#include "client/game/components/avatar/presentation/PassiveSkillMeshes.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr const char* SPEED_PARAMETER = "speed";
constexpr const char* ALPHA_PARAMETER = "alpha";

/// A copy of a ring's material that a colour filter can tint. The shared vertex-colour material has no filters: its
/// copy draws the same vertex colours, as transparent, through the layered material.
Ref<Shader3D> TintableCopy(const Ref<Material3D>& material) {
    if (const auto layered = As<Shader3D>(material->clone())) {
        return layered;
    }
    // Reached when the clone is not a layered material. The blend, depth and cull settings are
    // carried over by hand so that the copy is drawn under the same rules as the source.
    auto layered = New<Shader3D>(material->name);
    layered->addFilter(New<VertexColorFilter>(VertexColorFilter::Blend::Multiply));
    layered->setBlendMode(material->blendMode());
    layered->setDepthWrite(material->depthWrite());
    layered->setDepthCompare(material->depthCompare());
    layered->setCullFace(material->cullFace());
    return layered;
}

/// The texture that a shield shows until its own has loaded: fully transparent, made once for all shields.
const Ref<Texture3D>& ClearTexture() {
    // The reference is allocated once and not deleted, so the texture is not destroyed among the
    // other statics when the program exits.
    static const auto* texture =
        new Ref<Texture3D>(New<Texture3D>(New<Bitmap>(2, 2, true, 0x00000000), "Shield_clear"));
    return *texture;
}

}  // namespace

// The shield's sphere.

ShieldPassiveSkillMesh::ShieldPassiveSkillMesh() : Mesh3D(NAME) {}

void ShieldPassiveSkillMesh::OnConstructed() {
    Mesh3D::OnConstructed();
    // The sphere comes first because it creates the material; `ChangeTexture` drops a texture that
    // arrives while there is no material.
    buildSphere();
    mTexture = ResourceManager::GetInstance()->GetResource(TEXTURE);
    if (mTexture) {
        mTexture->LoadAndPointee(Ref<IResourceListener>(this));
    }
}

void ShieldPassiveSkillMesh::buildSphere() {
    // Rows from the bottom pole up, each a ring of SEGMENTS + 1 vertices (the seam twice, for the texture).
    auto vertices = std::make_shared<std::vector<float>>();
    // The indices have 16 bits, so (BANDS + 1) * (SEGMENTS + 1) must not exceed 65536, or they
    // would wrap round to wrong vertices.
    auto indices = std::make_shared<std::vector<uint16_t>>();
    constexpr int32_t COLUMNS = SEGMENTS + 1;
    for (int32_t row = 0; row <= BANDS; ++row) {
        // Runs from 0 at the bottom pole, where ny is -1, to pi at the top, where it is 1. Halfway
        // up ny is 0 and the ring has the full radius.
        const double polar = std::numbers::pi * row / BANDS;
        for (int32_t column = 0; column < COLUMNS; ++column) {
            const double around = 2 * std::numbers::pi * column / SEGMENTS;
            const double nx = std::sin(polar) * std::cos(around);
            const double ny = -std::cos(polar);
            const double nz = std::sin(polar) * std::sin(around);
            // Eight floats for a vertex: position, normal and texture coordinates. The order and
            // sizes have to match the vertex formats added to the surface below. Both texture
            // coordinates fall from 1 to 0, across the columns and up the rows.
            vertices->insert(vertices->end(),
                             {static_cast<float>(nx * RADIUS), static_cast<float>(ny * RADIUS),
                              static_cast<float>(nz * RADIUS), static_cast<float>(nx), static_cast<float>(ny),
                              static_cast<float>(nz), static_cast<float>(1 - static_cast<double>(column) / SEGMENTS),
                              static_cast<float>(1 - static_cast<double>(row) / SEGMENTS)});
        }
    }
    for (int32_t row = 0; row < BANDS; ++row) {
        for (int32_t column = 0; column < SEGMENTS; ++column) {
            // The corners a and b lie on this row, c and d right above them. With 4 segments a row
            // has 5 vertices, so row 1, column 2 gives a = 7, b = 8, c = 12 and d = 13, and the
            // triangles 7, 12, 8 and 8, 12, 13.
            const auto a = static_cast<uint16_t>(row * COLUMNS + column);
            const auto b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + COLUMNS);
            const auto d = static_cast<uint16_t>(c + 1);
            indices->insert(indices->end(), {a, c, b, b, c, d});
        }
    }
    Ref<Surface3D> surface = New<Surface3D>(NAME);
    surface->addVertexFormat(VertexAttribute::Position, 3);
    surface->addVertexFormat(VertexAttribute::Normal, 3);
    surface->addVertexFormat(VertexAttribute::Uv0, 2);
    surface->setVertexData(vertices);
    surface->setIndexData(indices);
    mMaterial = Material3DUtils::CreateShaderMaterial(Material3DUtils::shieldShaderData, MATERIAL_NAME, {{"main", {}}});
    mMaterial->setBlendMode(MaterialBlendMode::AlphaBlended);
    // A transparent sphere that wrote depth could hide what is drawn behind it later, its own far
    // side included. Culling is off so that both the near and the far side show.
    mMaterial->setDepthWrite(false);
    mMaterial->setCullFace(TriangleFace::None);
    mMaterial->setTexture(0, ClearTexture());
    mMaterial->setParam(SPEED_PARAMETER, {0.0F, static_cast<float>(mSpeed), 0.0F, 0.0F});
    // The alpha parameter starts at 0 and stays there until `ChangeAlpha` sets it.
    mMaterial->setParam(ALPHA_PARAMETER, {0.0F, 0.0F, 0.0F, 0.0F});
    surface->material = mMaterial;
    surfaces.clear();
    surfaces.push_back(surface);
}

void ShieldPassiveSkillMesh::onResourceLoaded(const Ref<Resource>& resource) {
    // Content that is not a texture is ignored, and the clear texture stays in place.
    if (const Ref<Texture3D> texture = resource->content().asObjectOf<Texture3D>()) {
        texture->sampling.wrap = TextureSampling::Wrap::Repeat;
        ChangeTexture(texture);
    }
}

void ShieldPassiveSkillMesh::ChangeScale(double value) {
    mScale = value;
    setScale(value, value, value);
}

void ShieldPassiveSkillMesh::ChangeAlpha(double value) {
    mAlpha = value;
    if (mMaterial) {
        mMaterial->setParam(ALPHA_PARAMETER, {static_cast<float>(value), 0.0F, 0.0F, 0.0F});
    }
}

// Writes the whole parameter, so the time in its third slot goes back to 0 until the next
// `PostUpdate` fills it in.
void ShieldPassiveSkillMesh::ChangeSpeed(double value) {
    mSpeed = value;
    if (mMaterial) {
        mMaterial->setParam(SPEED_PARAMETER, {0.0F, static_cast<float>(value), 0.0F, 0.0F});
    }
}

void ShieldPassiveSkillMesh::ChangeTexture(const Ref<Texture3D>& texture) {
    if (mMaterial) {
        mMaterial->setTexture(0, texture);
    }
}

// Attaching again while already in the list just switches the target. The node is also kept as a
// robot, if it is one, because robots are placed and hidden differently from plain nodes.
void ShieldPassiveSkillMesh::AttachTo(const Ref<Pivot3D>& node) {
    mFollowed = node;
    mFollowedRobot = As<RobotAvatar>(node);
    if (!mInPass) {
        mInPass = true;
        KorvaneRendererAlphaList::GetInstance()->Add(Ref<ShieldPassiveSkillMesh>(this));
    }
}

void ShieldPassiveSkillMesh::PostUpdate(double time) {
    if (mMaterial) {
        // The time is scaled by 0.001 before it reaches the shader: 2500 becomes 2.5.
        mMaterial->setParam(SPEED_PARAMETER,
                            {0.0F, static_cast<float>(mSpeed), static_cast<float>(time * 0.001), 0.0F});
    }
    if (const Ref<RobotAvatar> robot = mFollowedRobot.lock()) {
        const Vec3 at = robot->position();
        // A robot's position is raised to its middle, by a height that grows with the shield's
        // scale. The shield also hides along with a robot that avoids rendering.
        setPosition(at.x, at.y + ROBOT_MIDDLE * pShieldScale, at.z);
        setOwnVisibility(!robot->avoidRendering());
    } else if (const Ref<Pivot3D> node = mFollowed.lock()) {
        // Any other node is followed at its own x, y and z, without the lift.
        setPosition(node->x(), node->y(), node->z());
    }
}

void ShieldPassiveSkillMesh::DeAttach() {
    mFollowed.reset();
    mFollowedRobot.reset();
    if (mInPass) {
        mInPass = false;
        KorvaneRendererAlphaList::GetInstance()->Remove(Ref<ShieldPassiveSkillMesh>(this));
    }
}

// Being in the alpha list is not enough to be drawn: without something to follow the mesh skips
// its own drawing.
void ShieldPassiveSkillMesh::drawSelf(Scene3D& scene, Material3D* material) {
    if (following()) {
        Mesh3D::drawSelf(scene, material);
    }
}

// Leaves the alpha list first, so that the list no longer holds the mesh while its material goes.
// The texture is unhooked from the material before that is disposed of, and the resource is
// unloaded last. Both members are cleared on the way, so a second call does not release them
// again.
void ShieldPassiveSkillMesh::Dispose() {
    DeAttach();
    if (mMaterial) {
        mMaterial->setTexture(0, nullptr);
        mMaterial->dispose();
        mMaterial = nullptr;
    }
    dispose();
    if (Ref<Resource> texture = std::exchange(mTexture, nullptr)) {
        texture->Unload(Ref<IResourceListener>(this));
    }
}

// The floor ring.

FloorCircleMesh::FloorCircleMesh(int32_t size, std::string modelId, uint32_t color)
    : DynamicMesh(NAME, LAYER), mModelId(std::move(modelId)), mColor(color), mSize(size) {}

void FloorCircleMesh::OnConstructed() {
    DynamicMesh::OnConstructed();
    // Listening starts before `Load`, so a model that finishes during that call still gets its
    // tint.
    loaded()->add(Bind(this, &FloorCircleMesh::tint));
    Load(mModelId);
}

void FloorCircleMesh::ChangeColor(uint32_t color) {
    mColor = color;
    tint();
}

// Runs when the model has loaded and on each colour change. Called too early it does nothing,
// which loses nothing, as the colour and size are kept in members for the call after loading.
void FloorCircleMesh::tint() {
    if (!pIsLoaded || pSubMeshes.empty()) {
        return;
    }
    if (const Ref<Pivot3D> root = pSubPivots.empty() ? nullptr : pSubPivots.front()) {
        // The size goes on the model's first pivot, while `ChangeScale` scales this mesh itself,
        // so neither overwrites the other. Height stays at 1, since the ring is flat on the floor.
        root->setScale(mSize, 1, mSize);
    }
    if (const Ref<ColorFilter> colour = ownTint()) {
        colour->setColor(mColor);
    }
}

// Makes the ring's own surface, material and colour filter on first use and returns the same
// filter afterwards. Null means that the mesh has no surface or no material to tint.
Ref<ColorFilter> FloorCircleMesh::ownTint() {
    const Ref<Mesh3D>& mesh = pSubMeshes.front();
    if (mesh->surfaces.empty() || !mesh->surfaces.front()->material) {
        return nullptr;
    }
    // The kept filter counts only while its surface is still the one in the mesh. If the surface
    // has been replaced, the filter belongs to the old one and a new copy is made.
    if (mTint && mesh->surfaces.front() == mTintedSurface) {
        return mTint;
    }
    // Every ring loaded from one model shares its surface and material: this ring tints a copy of its own.
    Ref<Surface3D>& surface = mesh->surfaces.front();
    const Ref<Shader3D> layered = TintableCopy(surface->material);
    // The surface has to be cloned before its material is set; otherwise the new material would
    // appear on the other rings too.
    surface = surface->clone();
    surface->material = layered;
    mTintedSurface = surface;
    mTint = layered->filter<ColorFilter>();
    if (!mTint) {
        mTint = New<ColorFilter>();
        layered->addFilter(mTint);
    }
    return mTint;
}

void FloorCircleMesh::ChangeScale(double value) {
    setScale(value, 1, value);
}

// Shows the ring at a fixed place for `duration` milliseconds, or without end for NO_LIMIT.
// Calling it again while the ring shows moves it and restarts the time.
void FloorCircleMesh::ShowAt(double x, double y, double z, double duration) {
    mShowing = true;
    mForceDraw = true;
    setPosition(x, y, z);
    mDuration = duration;
    enterPass();
}

void FloorCircleMesh::Hide() {
    mShowing = false;
    mForceDraw = false;
    mDuration = NO_LIMIT;
    leavePass();
}

void FloorCircleMesh::AttachTo(const Ref<Pivot3D>& node) {
    pPivot = node;
    if (node) {
        Vec3 at;
        node->getPosition(at, false);
        setPosition(at.x, at.y, at.z);
    }
    enterPass();
}

void FloorCircleMesh::Update(double /*time*/, double /*delta*/) {}

// Following a node takes precedence over the countdown: while attached, the ring moves and spins
// and its remaining time stands still. Unattached with 1000 ms and frames of 16 ms, it goes in the
// 63rd frame, when 1008 ms have passed.
void FloorCircleMesh::PostUpdate(double /*time*/, double delta) {
    if (const Ref<Pivot3D> node = pPivot.lock()) {
        Vec3 at;
        node->getPosition(at, false);
        setPosition(at.x, at.y, at.z);
        mRotation += delta * SPIN_DEGREES_PER_MS;
        setRotation(0, mRotation, 0);
    } else if (mShowing && mDuration != NO_LIMIT) {
        mDuration -= delta;
        if (mDuration <= 0) {
            mShowing = false;
            mForceDraw = false;
            leavePass();
        }
    }
}

bool FloorCircleMesh::IsAttachedTo(const Ref<Pivot3D>& node) const {
    // The test for null matters: a ring without a node would otherwise count as attached to null.
    return node && pPivot.get() == node.get();
}

// Stops following, but a ring that `ShowAt` has put up stays in the list until its time runs out
// or `Hide` is called.
void FloorCircleMesh::DeAttach() {
    pPivot.reset();
    if (!mForceDraw) {
        leavePass();
    }
}

// `ShowAt` and `AttachTo` may both ask for the pass; the flag lets the first one add the ring and
// the second do nothing.
void FloorCircleMesh::enterPass() {
    if (!mInPass) {
        mInPass = true;
        KorvaneRendererAlphaList::GetInstance()->Add(Ref<FloorCircleMesh>(this));
    }
}

void FloorCircleMesh::leavePass() {
    if (mInPass) {
        mInPass = false;
        KorvaneRendererAlphaList::GetInstance()->Remove(Ref<FloorCircleMesh>(this));
    }
}

// Takes the ring out of the alpha list whether it was attached or shown, then drops the tint and
// its surface before the base class cleans up the model.
void FloorCircleMesh::OnDispose() {
    pPivot.reset();
    mForceDraw = false;
    leavePass();
    mTint = nullptr;
    mTintedSurface = nullptr;
    DynamicMesh::OnDispose();
}

}  // namespace tl
