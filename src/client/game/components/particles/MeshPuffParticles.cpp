/*
 * Animates small billboards for dust, ripples, fan wind and smoke from the time each has been
 * alive. A start call stores the source and the random offsets, and every update then derives
 * position and size from elapsed time over a fixed span. Dust and ripples run once and remove
 * themselves, while wind, smoke and trail puffs loop until they are released. The followers hold
 * their source weakly and drop it in OnRelease, so a pooled particle keeps no link to its last
 * source.
 */
#include "client/game/components/particles/MeshPuffParticles.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr double PUFF_DUST_SPEED = 0.03;
constexpr double PUFF_DUST_RISE = 0.004;
constexpr double PUFF_WISP_SCALE = 0.6;
constexpr double PUFF_SMOKE_HEIGHT = 36;
constexpr double PUFF_SMOKE_START = 12;
constexpr double PUFF_SMOKE_DRIFT = 10;
constexpr double PUFF_SCATTER = 0.1;
constexpr double PUFF_TRAIL_SCALE = 0.8;

double PuffUniform() {
    return RandomCustom::Fraction();
}

/// Up from 0 to 1 over the first fifth of a life, then down to 0 at its end.
double PuffSwell(double ratio) {
    constexpr double rising = 0.2;
    if (ratio <= 0 || ratio >= 1) {
        return 0;
    }
    // Both branches meet at 1 when the ratio is 0.2. A ratio of 0.1 gives 0.5 on the way up, and
    // 0.6 gives 0.4 / 0.8 = 0.5 on the way down.
    return ratio < rising ? ratio / rising : (1 - ratio) / (1 - rising);
}

/// Where a followed node stands in the world, or false when it is gone.
bool PuffNodePosition(const Weak<Pivot3D>& node, Vec3& out) {
    Pivot3D* followed = node.get();
    // A node can be disposed while something still keeps it in memory, so a live pointer alone is
    // not enough.
    if (!followed || followed->hasBeenDisposed) {
        return false;
    }
    if (auto* object = dynamic_cast<GameObject*>(followed)) {
        out = object->pPosition;
    } else {
        followed->getPosition(out, false);
    }
    return true;
}

}  // namespace

void FloorDustMesh::Start(double x, double y, double z, double directionX, double directionZ, double scale) {
    SetPosition(x, y, z);
    mDirectionX = directionX;
    mDirectionZ = directionZ;
    mScale = scale;
    mElapsed = 0;
    pPosW = 0;
    // ReleaseMe needs this id to give the puff back at the end of its life.
    pMeshId = std::string(VIEW_ID);
}

void FloorDustMesh::OnUpdate(double time, double deltaTime) {
    MeshParticleBillboardBase::OnUpdate(time, deltaTime);
    mElapsed += deltaTime;
    const double ratio = mElapsed / LIFETIME;
    // Drift slows evenly to a stop, covering about 0.03 × 650 / 2 = 9.75 units in all. The floor
    // of 0 keeps a long last frame from pulling the puff backwards.
    const double slowing = std::max(0.0, 1 - ratio);
    pPosX += mDirectionX * PUFF_DUST_SPEED * deltaTime * slowing;
    pPosZ += mDirectionZ * PUFF_DUST_SPEED * deltaTime * slowing;
    pPosY += PUFF_DUST_RISE * deltaTime;
    pPosW = mScale * PuffSwell(ratio);
    if (mElapsed >= LIFETIME) {
        ReleaseMe();
    }
}

void WaterRippleMesh::Start(double x, double y, double z, double scale, const std::string& viewId) {
    SetPosition(x, y, z);
    mScale = scale;
    mViewId = viewId;
    mElapsed = 0;
    mEnded = false;
    pPosW = scale;
    pCheckCamera = false;
}

void WaterRippleMesh::OnUpdate(double time, double deltaTime) {
    mElapsed += deltaTime;
    const double ratio = std::min(1.0, mElapsed / LIFETIME);
    // The root makes the ring spread fast at first: a quarter of the way through it is already 1 +
    // 5 × 0.5 = 3.5 times its start size, and 6 times at the end.
    pPosW = mScale * (1 + (GROWTH - 1) * std::sqrt(ratio));
    // Drawn with screen blending, a ring that darkens fades away.
    const double fade = 1 - ratio;
    pColorR = fade;
    pColorG = fade;
    pColorB = fade;
    // The flag makes the removal a single request, even if more updates follow. mViewId has to be
    // the id the ring was added to the batch with.
    if (ratio >= 1 && !mEnded) {
        mEnded = true;
        Ref<GameScene> scene = GameScene::current();
        if (scene) {
            scene->meshAlphaRenderBatch()->RemoveEntityMesh(Ref<EntityMesh>(this), mViewId);
        }
    }
}

void FanWindMesh::StartOn(const Ref<Pivot3D>& node, double param) {
    mNode = Weak<Pivot3D>(node);
    // The param is a head start within the rise. Spaced by 300, four wisps start at 0, 300, 600
    // and 900, and a fifth wraps round to 0.
    mElapsed = std::fmod(param, RISE_TIME);
    mOffsetX = (PuffUniform() - 0.5) * mSpread;
    mOffsetZ = (PuffUniform() - 0.5) * mSpread;
    pPosW = 0;
}

void FanWindMesh::UpdateHeight(double height, double gridSize) {
    mHeight = height;
    mSpread = gridSize;
    // Offsets depend on the spread, so they are drawn again for the new cell size; the new height
    // is picked up by the next update.
    mOffsetX = (PuffUniform() - 0.5) * mSpread;
    mOffsetZ = (PuffUniform() - 0.5) * mSpread;
}

void FanWindMesh::OnUpdate(double time, double deltaTime) {
    MeshParticleBillboardBase::OnUpdate(time, deltaTime);
    Vec3 base;
    if (!PuffNodePosition(mNode, base)) {
        // Hidden rather than released, because the spawner's set still holds the wisp and returns
        // it in Clean.
        pVisible = false;
        return;
    }
    // Wrapping keeps the time left over, and the jump from the top back to the fan goes unseen
    // because the size is near 0 at both ends.
    mElapsed = std::fmod(mElapsed + deltaTime, RISE_TIME);
    const double ratio = mElapsed / RISE_TIME;
    SetPosition(base.x + mOffsetX, base.y + mHeight * ratio, base.z + mOffsetZ);
    pPosW = PUFF_WISP_SCALE * PuffSwell(ratio);
}

void FanWindMesh::OnRelease() {
    mNode = Weak<Pivot3D>();
}

void SmokeMesh::StartOn(const Ref<Pivot3D>& node, double param) {
    mNode = Weak<Pivot3D>(node);
    // Without a spacing of their own the puffs of a set start at scattered moments.
    mElapsed = param > 0 ? std::fmod(param, RISE_TIME) : PuffUniform() * RISE_TIME;
    mDriftX = (PuffUniform() - 0.5) * PUFF_SMOKE_DRIFT;
    mDriftZ = (PuffUniform() - 0.5) * PUFF_SMOKE_DRIFT;
    pPosW = 0;
}

void SmokeMesh::OnUpdate(double time, double deltaTime) {
    MeshParticleBillboardBase::OnUpdate(time, deltaTime);
    Vec3 base;
    if (!PuffNodePosition(mNode, base)) {
        pVisible = false;
        return;
    }
    mElapsed = std::fmod(mElapsed + deltaTime, RISE_TIME);
    const double ratio = mElapsed / RISE_TIME;
    // The puff climbs from 12 to 48 units above the node while its sideways drift grows from
    // nothing to the full offset.
    SetPosition(base.x + mDriftX * ratio, base.y + PUFF_SMOKE_START + PUFF_SMOKE_HEIGHT * ratio,
                base.z + mDriftZ * ratio);
    // The growing factor partly offsets the swell's decline: size is 0.7 at a ratio of 0.2 and
    // still 1.1 × 0.5 = 0.55 at 0.6.
    pPosW = (0.5 + ratio) * PuffSwell(ratio);
    pColorR = pColorG = pColorB = 0.25 + 0.35 * ratio;
}

void SmokeMesh::OnRelease() {
    mNode = Weak<Pivot3D>();
}

void SmokeTrailMesh::StartOnMesh(const Ref<EntityMesh>& instance, double param) {
    mSource = Weak<EntityMesh>(instance);
    mScatter = param * PUFF_SCATTER;
    // Random ages make the puffs of a set leave the projectile at different moments instead of all
    // together.
    mElapsed = PuffUniform() * LIFETIME;
    if (instance) {
        mAnchorX = instance->pPosX;
        mAnchorY = instance->pPosY;
        mAnchorZ = instance->pPosZ;
    }
    pPosW = 0;
}

void SmokeTrailMesh::OnUpdate(double time, double deltaTime) {
    MeshParticleBillboardBase::OnUpdate(time, deltaTime);
    mElapsed += deltaTime;
    if (mElapsed >= LIFETIME) {
        // Leaves the projectile again where it is now.
        mElapsed = std::fmod(mElapsed, LIFETIME);
        // A pooled projectile can outlive its flight, so pInUse is checked too. Without a source
        // the anchor stays put and the puff goes on cycling there until it is released.
        if (EntityMesh* source = mSource.get(); source && source->pInUse) {
            // A param of 20 makes mScatter 2, so a puff leaves at most 1 unit off the projectile
            // on each axis.
            mAnchorX = source->pPosX + (PuffUniform() - 0.5) * mScatter;
            mAnchorY = source->pPosY + (PuffUniform() - 0.5) * mScatter;
            mAnchorZ = source->pPosZ + (PuffUniform() - 0.5) * mScatter;
        }
    }
    SetPosition(mAnchorX, mAnchorY, mAnchorZ);
    // Largest when it leaves, at 0.8, then shrinking evenly: 100 into its 400 the size is 0.6.
    pPosW = PUFF_TRAIL_SCALE * (1 - mElapsed / LIFETIME);
}

void SmokeTrailMesh::OnRelease() {
    mSource = Weak<EntityMesh>();
}

}  // namespace tl
