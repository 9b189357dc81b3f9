/*
 * Animates the model of a placed item: the height follows a sine of the running time, while the
 * turn is added up frame by frame. The model is held weakly and looked up again when it is gone or
 * was not there at initialization.
 */
#include "client/game/components/worlditems/common/WorldItemFloatingBehavior.h"

#include <cmath>

#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"

namespace tl {
namespace {

constexpr double BOB_DISTANCE = 1.5;
// In radians per millisecond: a full bob takes 2π / 0.0025, about 2513 ms, and a full spin at the
// speed below 360 / 0.0125 = 28800 ms.
constexpr double BOB_SPEED = 0.0025;
constexpr double ROTATE_SPEED = 0.0125;

}  // namespace

WorldItemFloatingBehavior::WorldItemFloatingBehavior(double bobDistance, double bobSpeed, double rotateSpeed)
    : Behavior(BehaviorType::BEHAVIOR_SOCIAL_FLOATING) {
    SetFloatingSpeeds(bobDistance, bobSpeed, rotateSpeed);
}

void WorldItemFloatingBehavior::SetFloatingSpeeds(double bobDistance, double bobSpeed, double rotateSpeed) {
    mBobDistance = BOB_DISTANCE * bobDistance;
    mBobSpeed = BOB_SPEED * bobSpeed;
    mRotateSpeed = ROTATE_SPEED * rotateSpeed;
}

void WorldItemFloatingBehavior::OnInitialize() {
    if (const auto placed = As<VoxelMeshObject>(gameObject())) {
        mDynamicMesh = placed->GetDynamicMesh();
    }
}

void WorldItemFloatingBehavior::OnUpdate(double time, double deltaTime) {
    Ref<Pivot3D> model = mDynamicMesh.lock();
    if (!model) {
        if (const auto placed = As<VoxelMeshObject>(gameObject())) {
            model = placed->GetDynamicMesh();
            mDynamicMesh = model;
        }
        if (!model) {
            return;
        }
    }
    if (mBobSpeed != 0 && mBobDistance != 0) {
        // Set, not added, so the height depends on the time alone and cannot drift.
        model->setY(std::sin(time * mBobSpeed) * mBobDistance);
    }
    model->rotateY(deltaTime * mRotateSpeed);
}

void WorldItemFloatingBehavior::OnDispose() {
    mDynamicMesh.reset();
}

}  // namespace tl
