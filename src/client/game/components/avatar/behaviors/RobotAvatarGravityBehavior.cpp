/*
 * Applies gravity to the robot's box by changing its vertical velocity once per update. Whether
 * the robot is grounded comes from the block sampler, the movement data and the ice flag;
 * mOnGroundLastFrame then separates standing, just having left the ground, and falling.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarGravityBehavior.h"

#include <algorithm>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarEnvironmentVoxelBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/scenes/game/physics/SmartPhysicsSolver.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "engine3d/Collider.h"

namespace tl {

using namespace robotbehavior;

void RobotAvatarGravityBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mSampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
        mEnvironment =
            As<RobotAvatarEnvironmentVoxelBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_ENVIRONMENT));
    }
}

bool RobotAvatarGravityBehavior::isGrounded() const {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    if (!robot || !sampler || !sampler->IsTouchingGround()) {
        return false;
    }
    const RobotAvatarMovementData& movement = robot->pMovementData;
    const Ref<RobotAvatarEnvironmentVoxelBehavior> environment = mEnvironment.lock();
    const bool onIce = environment && environment->pModifier.pIsOnIce;
    // A jump or impulse must count as airborne while the sampler still sees the block, or OnUpdate
    // would zero the upward speed at once. On ice the robot is never grounded, so gravity keeps
    // acting there.
    return movement.JumpCount == 0 && !movement.pHasAppliedAnImpulse && !onIce;
}

void RobotAvatarGravityBehavior::OnUpdate(double, double deltaTime) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<BoxCollider> body = robot ? BoxColliderOf(*robot) : nullptr;
    if (!body) {
        return;
    }
    RobotAvatarMovementData& movement = robot->pMovementData;
    // The cap keeps a long stall from turning into one huge pull.
    double frame = std::min(SmartPhysicsSolver::SteppedMs(deltaTime), MAX_FRAME_MS);
    const double gravity = UserSessionHelper::pGame ? UserSessionHelper::pGame->pGravity : 1;
    if (isGrounded()) {
        // On the landing frame itself the flag is still false, so the recorded velocity survives
        // one update longer and is zeroed on the next grounded one.
        if (mOnGroundLastFrame) {
            movement.pVelocityLastFrameY = 0;
        }
        body->linearVelocity.y = 0;
        mOnGroundLastFrame = true;
    } else if (!mOnGroundLastFrame) {
        // With an empty contact list, a fixed step replaces the measured one.
        if (body->contacts.empty()) {
            frame = FIRST_FRAME_MS;
        }
        const double pull = gravity * robot->pGravityData.CombinedGravityMultiplier() * BASE_GRAVITY * frame;
        const double velocity = std::clamp(body->linearVelocity.y - pull, -MAX_VELOCITY, MAX_VELOCITY);
        // Recorded before mLastFrameVelocity is overwritten, so after two falling frames with
        // velocities -1 and -2 the movement data holds -1.
        movement.pVelocityLastFrameY = mLastFrameVelocity;
        body->linearVelocity.y = velocity;
        mLastFrameVelocity = velocity;
    } else {
        // One frame of grace after leaving the ground: a robot driving over a seam is not pulled at once.
        mOnGroundLastFrame = false;
    }
    // Cleared after isGrounded has read it, so an impulse keeps the robot off the ground for a
    // single update.
    movement.pHasAppliedAnImpulse = false;
}

void RobotAvatarGravityBehavior::OnDispose() {
    mSampler = nullptr;
    mEnvironment = nullptr;
}

}  // namespace tl
