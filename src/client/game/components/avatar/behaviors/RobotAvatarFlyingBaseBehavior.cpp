/*
 * Hangs a turning disc model on the robot and lowers its gravity for as long as the behaviour
 * lives. The gravity share goes into the robot's gravity data, from which the gravity behaviour
 * takes its combined multiplier.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarFlyingBaseBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {
namespace {

constexpr const char* DISC_NODE_NAME = "flying_disc";

}  // namespace

RobotAvatarFlyingBaseBehavior::RobotAvatarFlyingBaseBehavior() : Behavior(BehaviorType::BEHAVIOR_FLYING) {}

void RobotAvatarFlyingBaseBehavior::OnInitialize() {
    const auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    setGravity(DISC_GRAVITY);
    mDisc = New<DynamicMesh>(DISC_NODE_NAME, RobotAvatar::LAYER_CHASSIS);
    mDisc->setY(DISC_TOP);
    robot->addChild(mDisc);
    mDisc->Load(DISC_MODEL);
}

void RobotAvatarFlyingBaseBehavior::OnUpdate(double, double deltaTime) {
    if (mDisc) {
        // Scaling by the elapsed time keeps the speed independent of the frame rate: 16 ms turn it
        // by 2.88 degrees, a full turn takes 2000 ms.
        mDisc->rotateY(DISC_TURN_PER_MS * deltaTime);
    }
}

void RobotAvatarFlyingBaseBehavior::OnDispose() {
    // A multiplier of 1 leaves gravity unchanged, so this undoes the lighter pull set at
    // initialisation.
    setGravity(1);
    if (Ref<DynamicMesh> disc = std::move(mDisc)) {
        // The disc is detached before it is disposed, so that the robot does not keep a disposed
        // child.
        if (const Ref<Pivot3D> parent = disc->parent()) {
            parent->removeChild(disc);
        }
        disc->Dispose();
    }
}

void RobotAvatarFlyingBaseBehavior::setGravity(double multiplier) {
    if (const auto robot = As<RobotAvatar>(gameObject())) {
        robot->pGravityData.SetGravityMultiplier(RobotAvatarGravityData::GRAVITY_TYPE_DISC, multiplier);
    }
}

}  // namespace tl
