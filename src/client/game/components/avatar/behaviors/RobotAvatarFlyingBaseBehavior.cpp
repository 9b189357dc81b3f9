#include "client/game/components/avatar/behaviors/RobotAvatarFlyingBaseBehavior.h"

#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {
namespace {

constexpr const char* DISC_NODE_NAME = "flying_disc";

}  // namespace

RobotAvatarFlyingBaseBehavior::RobotAvatarFlyingBaseBehavior() : RobotAvatarFlyingBaseBehavior(DISC_MODEL, DISC_TOP) {}

RobotAvatarFlyingBaseBehavior::RobotAvatarFlyingBaseBehavior(std::string model, double discY)
    : Behavior(BehaviorType::BEHAVIOR_FLYING), mModel(std::move(model)), mDiscY(discY) {}

void RobotAvatarFlyingBaseBehavior::OnInitialize() {
    const auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    setGravity(DISC_GRAVITY);
    mDisc = New<DynamicMesh>(DISC_NODE_NAME, RobotAvatar::LAYER_CHASSIS);
    mDisc->setY(mDiscY);
    robot->addChild(mDisc);
    mDisc->Load(mModel);
}

void RobotAvatarFlyingBaseBehavior::OnUpdate(double, double deltaTime) {
    if (mDisc) {
        mDisc->rotateY(DISC_TURN_PER_MS * deltaTime);
    }
}

void RobotAvatarFlyingBaseBehavior::OnDispose() {
    setGravity(1);
    if (Ref<DynamicMesh> disc = std::move(mDisc)) {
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
