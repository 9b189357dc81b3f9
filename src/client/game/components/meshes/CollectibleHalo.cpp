/*
 * Draws a glowing ground halo from a loaded model with two named rings. Construction picks a
 * random time offset and starts the load; once the model is in, the rings are looked up and given
 * a tinted, additive material. From then on `Update` turns each ring and stretches its height
 * along a sine wave. Before the load has finished both ring references are null, so an early
 * update changes nothing.
 */
#include "client/game/components/meshes/CollectibleHalo.h"

#include <cmath>

#include "base/Random.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {
namespace {

constexpr int32_t HALO_LAYER = 0;
// A random start keeps halos side by side from turning and pulsing in step.
constexpr double MAX_START_TURN = 9;
constexpr double MAX_TIME_OFFSET = 99;

}  // namespace

CollectibleHalo::CollectibleHalo(uint32_t color) : DynamicMesh("CollectibleHalo", HALO_LAYER), mColor(color) {}

void CollectibleHalo::OnConstructed() {
    DynamicMesh::OnConstructed();
    mTimeOffset = RandomCustom::NumberBetween(0, MAX_TIME_OFFSET);
    Load(MODEL_ID);
}

void CollectibleHalo::OnMeshLoaded() {
    mInner = getChildByName(INNER_RING);
    mOuter = getChildByName(OUTER_RING);
    // Both rings share one private copy of the first ring's material, tinted and added onto the scene.
    const Ref<Mesh3D> first = As<Mesh3D>(mInner);
    // With no material to copy, the rings keep the model's own look; they have been found already,
    // so they still turn and pulse.
    if (!first || first->surfaces.empty() || !first->surfaces[0]->material) {
        return;
    }
    const Ref<Material3D> glow = first->surfaces[0]->material->clone();
    glow->setBlendMode(MaterialBlendMode::Additive);
    // A ring only adds light, so it must not write depth and hide what is drawn later behind it.
    glow->setDepthWrite(false);
    if (const Ref<Shader3D> layered = As<Shader3D>(glow)) {
        Ref<ColorFilter> tint = layered->filter<ColorFilter>();
        if (!tint) {
            tint = New<ColorFilter>();
            layered->addFilter(tint);
        }
        tint->setColor(mColor);
        tint->setAlpha(1);
    }
    for (const Ref<Pivot3D>& ring : {mInner, mOuter}) {
        if (const Ref<Mesh3D> mesh = As<Mesh3D>(ring)) {
            for (const Ref<Surface3D>& surface : mesh->surfaces) {
                surface->material = glow;
            }
        }
    }
    mInnerTurn = RandomCustom::NumberBetween(0, MAX_START_TURN);
}

void CollectibleHalo::Update(double time, double deltaTime) {
    const double t = time + mTimeOffset;
    if (mInner) {
        mInnerTurn += deltaTime * INNER_HALO_SPEED;
        mInner->setRotation(0, mInnerTurn, 0);
        // Sine plus one runs from 0 to 2, so the height runs from 1 to 1.4 and does not drop below
        // the model's own.
        mInner->setScale(1, 1 + (std::sin(t * HALO_SCALE_SPEED) + 1) * HALO_SCALE_MAGNITUDE, 1);
    }
    if (mOuter) {
        mOuterTurn += deltaTime * OUTER_HALO_SPEED;
        mOuter->setRotation(0, mOuterTurn, 0);
        mOuter->setScale(1, 1 + (std::sin(OUTER_HALO_SCALE_OFFSET + t * HALO_SCALE_SPEED) + 1) * HALO_SCALE_MAGNITUDE,
                         1);
    }
}

void CollectibleHalo::OnDispose() {
    mInner = nullptr;
    mOuter = nullptr;
}

}  // namespace tl
