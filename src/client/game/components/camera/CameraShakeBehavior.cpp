/*
 * Running shakes sit in a list of pooled records; each frame ages them, drops the finished ones
 * and turns the largest amount left into one random offset for the player camera. Shakes don't add
 * up: with 0.5 and 5 running, the offset is sized by 5 alone.
 */
#include "client/game/components/camera/CameraShakeBehavior.h"

#include "base/Random.h"
#include "client/game/components/camera/BasePlayerCameraBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"

namespace tl {
namespace {

// Centres the random fraction on zero so that the view jolts both ways: for fractions from 0 to 1,
// an amount of 5 gives -2.5 to 2.5 on each axis.
constexpr double SHAKE_CENTRE = 0.5;

double ShakeRandom() {
    return RandomCustom::Fraction();
}

}  // namespace

CameraShakeBehavior::CameraShakeBehavior() : Behavior(BehaviorType::BEHAVIOR_CAMERA_SHAKE) {
    mActiveShakes.reserve(8);
}

void CameraShakeBehavior::OnInitialize() {
    LoadCameraBehaviors();
    Reset();
}

void CameraShakeBehavior::LoadCameraBehaviors() {
    Ref<GameObject> owner = gameObject();
    mCameraBehavior =
        owner ? As<BasePlayerCameraBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE)) : nullptr;
}

int32_t CameraShakeBehavior::Shake(double amount, double duration) {
    if (mDisposed) {
        return NO_SHAKE;
    }
    Ref<CameraShakeInfo> shake = mShakePool.instantiate();
    // The counter is shared by all instances, so two behaviours don't hand out the same id.
    shake->id = mIdCounter++;
    shake->amount = amount;
    shake->duration = duration;
    mActiveShakes.push_back(shake);
    mActive = true;
    return shake->id;
}

void CameraShakeBehavior::ResetById(int32_t id) {
    // Walks backwards so that erasing an entry doesn't shift those still to be visited. mActive is
    // left alone; if nothing is running any more, the next update clears it.
    for (size_t index = mActiveShakes.size(); index-- > 0;) {
        if (mActiveShakes[index]->id == id) {
            mShakePool.release(mActiveShakes[index]);
            mActiveShakes.erase(mActiveShakes.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void CameraShakeBehavior::Reset() {
    mActive = false;
    for (const Ref<CameraShakeInfo>& shake : mActiveShakes) {
        mShakePool.release(shake);
    }
    mActiveShakes.clear();
}

void CameraShakeBehavior::OnUpdate(double /*time*/, double deltaTime) {
    if (!mActive) {
        return;
    }
    double largest = 0;
    for (size_t index = mActiveShakes.size(); index-- > 0;) {
        CameraShakeInfo& shake = *mActiveShakes[index];
        // Time comes off before the amount counts: a 100 ms shake at 16 ms a frame moves the view
        // for 6 frames and is released on the 7th.
        shake.duration -= deltaTime;
        if (shake.duration <= 0) {
            mShakePool.release(mActiveShakes[index]);
            mActiveShakes.erase(mActiveShakes.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (shake.amount > largest) {
            largest = shake.amount;
        }
    }
    if (largest <= 0) {
        mActive = false;
        return;
    }
    if (mCameraBehavior) {
        const double x = (ShakeRandom() - SHAKE_CENTRE) * largest;
        const double y = (ShakeRandom() - SHAKE_CENTRE) * largest;
        const double z = (ShakeRandom() - SHAKE_CENTRE) * largest;
        mCameraBehavior->AddOffset(x, y, z);
    }
}

void CameraShakeBehavior::OnDispose() {
    mActiveShakes.clear();
    mShakePool.dispose();
    mCameraBehavior = nullptr;
}

}  // namespace tl
