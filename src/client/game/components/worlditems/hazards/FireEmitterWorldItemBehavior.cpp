/*
 * Shows and hides a flame effect through three states: idle, firing and fading out.
 * SetParticleState is the one place that changes the state and swaps the effect, so at most one
 * renderer is held at a time. Room actions arrive through ApplyAction, while client test mode lets
 * OnUpdate time the same start and stop calls. In both cases OnUpdate turns a finished fade-out
 * into idle.
 */
#include "client/game/components/worlditems/hazards/FireEmitterWorldItemBehavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/ByteArray.h"
#include "base/Log.h"
#include "base/Random.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/particles/IParticleHandler.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

/// The outward normals of the face bits that an item may be placed on.
struct FlameFaceNormal {
    int32_t face;
    Vec3 normal;
};

const FlameFaceNormal FLAME_FACE_NORMALS[] = {
    {2, Vec3(-1, 0, 0)},  {4, Vec3(1, 0, 0)},  {32, Vec3(0, 1, 0)},
    {64, Vec3(0, -1, 0)}, {16, Vec3(0, 0, 1)}, {8, Vec3(0, 0, -1)},
};

constexpr double FLAME_DEGREES_PER_RADIAN = 180 / std::numbers::pi;

}  // namespace

FireEmitterWorldItemBehavior::FireEmitterWorldItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_FIRE_EMITTER) {}

Vec3 FireEmitterWorldItemBehavior::NormalOfFace(int32_t face) {
    for (const FlameFaceNormal& entry : FLAME_FACE_NORMALS) {
        // The whole value is compared, not single bits, so 0 or a combination such as 6 gives the
        // zero vector.
        if (entry.face == face) {
            return entry.normal;
        }
    }
    return Vec3(0, 0, 0);
}

void FireEmitterWorldItemBehavior::OnInitialize() {
    // Emitters of one world start their test cycles apart, so that they do not burn in step.
    mTestTime = RandomCustom::NumberBetween(0, MAX_TEST_START_MS);
    if (const Ref<VoxelMeshObject> placed = As<VoxelMeshObject>(gameObject()); placed && placed->pVO) {
        mCurrentDir = NormalOfFace(placed->pVO->Face);
    }
    WorldItemBehavior::OnInitialize();
}

void FireEmitterWorldItemBehavior::SetParticleState(int32_t state) {
    // A repeated state returns here and leaves the running effect alone. The field starts at -1,
    // so the first change to idle still goes through.
    if (state == mParticleState) {
        return;
    }
    mParticleState = state;
    RemoveEffect();
    const char* effect = state == PARTICLE_STATE_FADE_OUT ? ENDING_EFFECT
                         : state == PARTICLE_STATE_FIRING ? FIRING_EFFECT
                                                          : nullptr;
    const Ref<VoxelMeshObject> placed = mesh();
    if (!effect || !placed) {
        return;
    }
    mCurrentParticleRenderer = ParticleManager::GetInstance()->SpawnParticleOn(placed, effect, false);
    if (mCurrentParticleRenderer) {
        // The effect's forward axis along the face's normal: a heading, then a pitch up or down.
        const double heading = std::atan2(mCurrentDir.x, mCurrentDir.z) * FLAME_DEGREES_PER_RADIAN;
        // The clamp keeps rounding errors out of asin's invalid range. The top face (0, 1, 0)
        // gives heading 0 and pitch -90; the left face (-1, 0, 0) gives heading -90 and pitch 0.
        const double pitch = -std::asin(std::clamp(mCurrentDir.y, -1.0, 1.0)) * FLAME_DEGREES_PER_RADIAN;
        mCurrentParticleRenderer->ChangeOrientation(pitch, heading, 0);
    }
}

void FireEmitterWorldItemBehavior::RemoveEffect() {
    if (Ref<IParticleRenderer> renderer = std::move(mCurrentParticleRenderer)) {
        ParticleManager::GetInstance()->RemoveParticle(renderer);
    }
}

void FireEmitterWorldItemBehavior::StartFiring() {
    SetParticleState(PARTICLE_STATE_FIRING);
}

void FireEmitterWorldItemBehavior::StopFiring() {
    SetParticleState(PARTICLE_STATE_FADE_OUT);
}

void FireEmitterWorldItemBehavior::ApplyAction(ByteArray& bytes) {
    // Values other than start and stop, ACTION_ID_HIT among them, consume the byte and change
    // nothing.
    const int32_t action = bytes.readByte();
    if (action == ACTION_ID_START) {
        LogDebug("flame: the room lights a flame");
        StartFiring();
    } else if (action == ACTION_ID_STOP) {
        LogDebug("flame: the room puts a flame out");
        StopFiring();
    }
}

bool FireEmitterWorldItemBehavior::EffectEnded() const {
    // No renderer counts as ended; otherwise a fade-out whose effect could not be spawned would
    // never return to idle.
    if (!mCurrentParticleRenderer) {
        return true;
    }
    const Ref<IParticleHandler> handler = mCurrentParticleRenderer->handler();
    return !handler || handler->time() >= handler->duration();
}

void FireEmitterWorldItemBehavior::OnUpdate(double, double deltaTime) {
    if (mParticleState == PARTICLE_STATE_FADE_OUT && EffectEnded()) {
        SetParticleState(PARTICLE_STATE_IDLE);
    }
    if (!mClientTestMode || !mCatalogItem) {
        return;
    }
    // The timer restarts when a flame starts or stops, so the fade-out counts toward the pause:
    // with a "fireduration" of 2000 and a 500 ms fade-out, idle lasts 1500 ms more. A fade-out
    // longer than the pause delays the next flame until it ends.
    mTestTime += deltaTime;
    if (mParticleState == PARTICLE_STATE_FIRING) {
        if (mTestTime >= mCatalogItem->GetPropertyAsInt("chargetime")) {
            mTestTime = 0;
            StopFiring();
        }
    } else if (mParticleState != PARTICLE_STATE_FADE_OUT) {
        if (mTestTime >= mCatalogItem->GetPropertyAsInt("fireduration")) {
            mTestTime = 0;
            StartFiring();
        }
    }
}

// The test time is left as it is, so a test cycle goes on from the time already counted.
void FireEmitterWorldItemBehavior::Reset() {
    SetParticleState(PARTICLE_STATE_IDLE);
}

void FireEmitterWorldItemBehavior::StartClientTestMode() {
    SetParticleState(PARTICLE_STATE_IDLE);
}

void FireEmitterWorldItemBehavior::StopClientTestMode() {
    SetParticleState(PARTICLE_STATE_IDLE);
}

void FireEmitterWorldItemBehavior::OnDispose() {
    RemoveEffect();
    WorldItemBehavior::OnDispose();
}

}  // namespace tl
