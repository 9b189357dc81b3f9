/*
 * Watches for the moment the robot goes from air to floor and compares the vertical velocity
 * remembered from the previous update with a threshold. A hard enough landing scales a burst of
 * dust puffs by that velocity and plays the chassis's landing sound. The floor flags it writes
 * into the robot's movement data come from the sampler that checks the voxels below.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarLandBehavior.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/particles/MeshPuffParticles.h"
#include "client/managers/particles/MeshParticlesManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Collider.h"

namespace tl {

using namespace robotbehavior;

namespace {

constexpr double PUFF_LIFT = 0.1;
constexpr double FULL_TURN_DEGREES = 360;

// Built on first use and then shared by later calls.
const ClassOf<Object>& DustClass() {
    static const ClassOf<Object> dust = ClassOf<Object>::Of<FloorDustMesh>();
    return dust;
}

}  // namespace

// The amount is clamped, so even 0 gives the minimum of 3 puffs and 12 gives the maximum of 6.
// Without an owner nothing is spawned.
void BaseLandingBehavior::SpawnParticles(int32_t amount) {
    const Ref<GameObject> owner = gameObject();
    if (!owner) {
        return;
    }
    const int32_t puffs = std::clamp(amount, mMinParticles, mMaxParticles);
    for (int32_t index = 0; index < puffs; ++index) {
        const Ref<FloorDustMesh> puff = As<FloorDustMesh>(
            MeshParticlesManager::GetInstance()->AddInstance(DustClass(), DUST_VIEW_ID, MeshBatchConfiguration::Get()));
        // A puff that cannot be had is skipped, so fewer than the clamped number may appear.
        if (!puff) {
            continue;
        }
        // A random heading in the horizontal plane: 90 degrees sends the puff along +z, 0 degrees
        // along +x.
        const double angle = RandomCustom::NumberBetween(0, FULL_TURN_DEGREES) * DEGREES_TO_RADIANS;
        puff->Start(owner->pPosition.x, owner->pPosition.y + PUFF_LIFT, owner->pPosition.z, std::cos(angle),
                    std::sin(angle), mScale);
    }
}

void RobotAvatarLandBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mSampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
    }
}

// Without a robot or a live sampler the flags and the remembered velocity stay as they were.
void RobotAvatarLandBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    if (!robot || !sampler) {
        return;
    }
    RobotAvatarMovementData& movement = robot->pMovementData;
    // The old flag has to be saved before the new reading replaces it, or the change from air to
    // floor could not be seen.
    movement.pWasOnFloor = movement.pOnFloor;
    movement.pOnFloor = sampler->IsTouchingGround();
    // Uses the previous update's velocity because contact with the floor may already have stopped
    // the body. A remembered -250 counts as a hard landing, -60 only changes the flags. On the
    // first update nothing is remembered, so starting on the floor is no landing.
    if (movement.pOnFloor && !movement.pWasOnFloor && mLastFrameVelocity && *mLastFrameVelocity <= PARTICLE_THRESHOLD) {
        landHard(*mLastFrameVelocity);
    }
    if (const Ref<Collider>& body = robot->collider) {
        mLastFrameVelocity = body->linearVelocity.y;
    }
}

// Relies on OnUpdate having checked that the robot exists.
void RobotAvatarLandBehavior::landHard(double velocity) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    // Must be set before the puffs are spawned, as SpawnParticles reads it for each of them.
    mScale = robot->pScaleData.pConstantScaleY * 0.5;
    // Both velocities are negative, so the ratio is positive: -500 asks for 6 puffs and -250 for
    // 3. At -100 the product is only 1.2, which the clamp raises to 3.
    SpawnParticles(ToInt32(mMaxParticles * (velocity / DOWNWARD_MAX_VELOCITY)));
    const Ref<BodySkinCatalogItemValueObject>& skin = robot->pChassisCatalogItem;
    if (!skin || !skin->pLandSoundConfig) {
        return;
    }
    // The own robot's sound is played without an object to place it; another robot's is tied to
    // that robot.
    if (robot->pRobotVO && robot->pRobotVO->isOwn()) {
        Soma::GetInstance()->PlaySound(skin->pLandSoundConfig);
    } else {
        Sound3DHandler::GetInstance()->PlayOn(skin->pLandSoundConfig, false, robot);
    }
}

void RobotAvatarLandBehavior::OnDispose() {
    mSampler = nullptr;
}

}  // namespace tl
