#include "client/game/scenes/parkour/HaloMesh.h"

#include <cmath>

#include "base/Random.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {
namespace {

constexpr int32_t HALO_MESH_LAYER = 0;
// Random starts keep halos side by side from turning and pulsing in step.
constexpr double HALO_MESH_START_TURN = 10;
constexpr double HALO_MESH_TIME_OFFSET = 100;

/// The meshes among a model's nodes, in the order the model lists them.
std::vector<Ref<Mesh3D>> HaloMeshesOf(const std::vector<Ref<Mesh3D>>& subMeshes) {
    std::vector<Ref<Mesh3D>> meshes;
    for (const Ref<Mesh3D>& mesh : subMeshes) {
        if (mesh && !mesh->surfaces.empty()) {
            meshes.push_back(mesh);
        }
    }
    return meshes;
}

}  // namespace

HaloMesh::HaloMesh(bool rotate) : DynamicMesh(HALO_MESH_NAME, HALO_MESH_LAYER), mRotate(rotate) {}

void HaloMesh::OnConstructed() {
    DynamicMesh::OnConstructed();
    mTimeOffset = RandomCustom::Fraction() * HALO_MESH_TIME_OFFSET;
}

void HaloMesh::SetColor(uint32_t color) {
    mColor = color;
    applyColor();
}

void HaloMesh::applyColor() {
    if (mTint) {
        mTint->setColor(mColor);
        mTint->setAlpha(1);
    }
}

void HaloMesh::OnMeshLoaded() {
    const std::vector<Ref<Mesh3D>> meshes = HaloMeshesOf(pSubMeshes);
    if (meshes.empty() || !meshes[0]->surfaces[0]->material) {
        return;
    }
    mInner = meshes[0];
    mOuter = meshes.size() > 1 ? meshes[1] : nullptr;
    // Both rings share one private copy of the first ring's material, tinted and added onto the scene. The halos of
    // one model share their surfaces, so each ring takes surfaces of its own, over the same vertices, to hold it.
    const Ref<Material3D> glow = meshes[0]->surfaces[0]->material->clone();
    glow->setBlendMode(MaterialBlendMode::Additive);
    glow->setDepthWrite(false);
    if (const Ref<Shader3D> layered = As<Shader3D>(glow)) {
        mTint = layered->filter<ColorFilter>();
        if (!mTint) {
            mTint = New<ColorFilter>();
            layered->addFilter(mTint);
        }
    }
    for (const Ref<Pivot3D>& ring : {mInner, mOuter}) {
        if (const Ref<Mesh3D> mesh = As<Mesh3D>(ring)) {
            for (Ref<Surface3D>& surface : mesh->surfaces) {
                surface = surface->clone();
                surface->material = glow;
            }
        }
    }
    applyColor();
    mInnerTurn = RandomCustom::Fraction() * HALO_MESH_START_TURN;
}

void HaloMesh::Update(double time, double deltaTime) {
    const double t = time + mTimeOffset;
    if (mInner) {
        if (mRotate) {
            mInnerTurn += deltaTime * INNER_HALO_SPEED;
        }
        mInner->setRotation(0, mInnerTurn, 0);
        mInner->setScale(1, 1 + (std::sin(t * HALO_SCALE_SPEED) + 1) * HALO_SCALE_MAGNITUDE, 1);
    }
    if (mOuter) {
        if (mRotate) {
            mOuterTurn += deltaTime * OUTER_HALO_SPEED;
        }
        mOuter->setRotation(0, mOuterTurn, 0);
        mOuter->setScale(1, 1 + (std::sin(OUTER_HALO_SCALE_OFFSET + t * HALO_SCALE_SPEED) + 1) * HALO_SCALE_MAGNITUDE,
                         1);
    }
}

void HaloMesh::OnDispose() {
    mTint = nullptr;
    mInner = nullptr;
    mOuter = nullptr;
}

}  // namespace tl
