/*
 * Turns the jump input into vertical speed by writing the body's linearVelocity.y directly, in two
 * behaviors. The first works by presses: each press gives at most one jump, counted in the robot's
 * shared movement data against a limit worked out at initialization, and an update gives the jumps
 * back once it finds the input released and the robot on the floor. The second works by holding:
 * it starts deactivated, and once active and past its wait it sets a steady rise while the input
 * is held and a slower one in the update that sees it let go.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarInputJumpBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/avatar/presentation/RobotAvatarMotionEffectBehaviors.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputScheme.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePassiveSkillCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Collider.h"

namespace tl {

using namespace robotbehavior;

namespace {

/// The jump speed's curve over the jump multiplier: 0.99 at 1, 1.55 at 2.
double JumpCurve(double multiplier) {
    return -0.06 * multiplier * multiplier + 0.74 * multiplier + 0.31;
}

}  // namespace

int32_t RobotAvatarInputJumpBehavior::ComputeJumpCountMax(const UserVehicleValueObject* vehicle, int32_t gameMode) {
    int32_t most = CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pJumpCountMax : 0;
    const Ref<GameModeCatalogItemValueObject> mode =
        CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetValueObject(gameMode) : nullptr;
    if (!mode || !mode->PowersAllowed || !vehicle || !vehicle->ParsedPassiveSkills) {
        return most;
    }
    for (int32_t uniqueId : *vehicle->ParsedPassiveSkills) {
        if (uniqueId == 0) {
            continue;
        }
        const auto skill = As<VehiclePassiveSkillCatalogItemValueObject>(
            CatalogsModel::pVehiclePassiveSkillsCatalog->GetByUniqueId(uniqueId));
        if (skill && skill->Type == VehiclePassiveSkillCatalogItemValueObject::PASSIVE_SKILL_TYPE_JUMP) {
            // Jump skills add up: a parameter of 2 and two skills worth 1 each give 4.
            most += skill->GetPropertyAsInt(VehiclePassiveSkillCatalogItemValueObject::SKILL_PROPERTY_JUMP_COUNT);
        }
    }
    return most;
}

void RobotAvatarInputJumpBehavior::OnInitialize() {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<GameScene> scene = GameScene::current();
    // The limit is worked out once, so a later change of vehicle skills or game mode does not
    // reach it.
    mJumpCountMax = ComputeJumpCountMax(robot ? robot->pRobotVO.get() : nullptr, scene ? scene->gameMode() : -1);
    mInputScheme = SceneInput();
}

void RobotAvatarInputJumpBehavior::consumeJump() {
    mIsJumping = true;
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        robot->pMovementData.JumpCount = mJumpCountMax;
    }
}

void RobotAvatarInputJumpBehavior::ResetJump() {
    // The press counts as used, so an input that is still held does not jump at once; it must be
    // released and pressed again.
    mIsJumping = true;
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        robot->pMovementData.JumpCount = 0;
    }
}

void RobotAvatarInputJumpBehavior::OnUpdate(double time, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<InputScheme> input = mInputScheme.lock();
    if (!robot || !input) {
        return;
    }
    RobotAvatarMovementData& movement = robot->pMovementData;
    movement.pJumpedThisFrame = false;
    if (input->pJump) {
        // A refused press leaves mIsJumping false and is tried again every update while held.
        // Landing alone does not help it, since the floor clears the count only with the input
        // released.
        if (!mIsJumping) {
            movement.pJumpedThisFrame = tryJump(time);
        }
    } else {
        mIsJumping = false;
        if (movement.pOnFloor) {
            movement.JumpCount = 0;
        }
    }
}

bool RobotAvatarInputJumpBehavior::tryJump(double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    RobotAvatarMovementData& movement = robot->pMovementData;
    const Ref<Collider>& body = robot->collider;
    if (!body || movement.JumpCount >= mJumpCountMax) {
        return false;
    }
    // Tested before the increment, so the count is that of the jumps already made: 0 is the first
    // jump, which neither dispatches nor flips.
    if (movement.JumpCount > 0) {
        GameAction::DOUBLE_JUMP->Dispatch();
        if (auto flip = As<RobotAvatarBackflipAnimationBehavior>(
                robot->GetBehaviorByType(BehaviorType::BEHAVIOR_BACKFLIP_ANIMATION))) {
            flip->DoBackflipOwnAvatar();
        }
    }
    mIsJumping = true;
    ++movement.JumpCount;
    // The speed is set and not added, so a jump in mid-fall rises as fast as one from the floor:
    // 210 * 0.99 = 207.9 at multiplier 1.
    body->linearVelocity.y = mBaseJumpPower * JumpCurve(movement.pJumpMultiplier);
    if (robot->hasJumpSignal() && robot->jump()->count() > 0) {
        robot->jump()->dispatchNone();
    }
    return true;
}

void RobotAvatarInputJumpBehavior::OnDispose() {
    mInputScheme = nullptr;
}

RobotAvatarInputWaterJumpBehavior::RobotAvatarInputWaterJumpBehavior()
    : Behavior(BehaviorType::BEHAVIOR_WATER_LEVEL_JUMP) {
    Deactivate(WATER_REASON);
}

void RobotAvatarInputWaterJumpBehavior::OnInitialize() {
    mInputScheme = SceneInput();
}

void RobotAvatarInputWaterJumpBehavior::OnUpdate(double, double deltaTime) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (!robot) {
        return;
    }
    const RobotAvatarMovementData& movement = robot->pMovementData;
    mElapsed += deltaTime;
    if (movement.pOnFloor) {
        // Touching the floor ends the wait at once, and it stays over until the behavior is
        // deactivated. A robot that never touches it needs 63 updates of 16 ms to get past 1000.
        mElapsed = MIN_TIME;
    }
    const Ref<InputScheme> input = mInputScheme.lock();
    const bool held = input && input->pJump;
    const Ref<Collider>& body = robot->collider;
    // Runs only in the update that first sees the input released; after that the vertical speed is
    // left alone here until the next press.
    if (body && mWasJumping && !held) {
        body->linearVelocity.y = RELEASE_SPEED * movement.pJumpMultiplier;
    }
    if (body && held && mElapsed >= MIN_TIME) {
        body->linearVelocity.y = RISE_SPEED * movement.pJumpMultiplier;
    }
    mWasJumping = held;
}

void RobotAvatarInputWaterJumpBehavior::OnDispose() {
    mInputScheme = nullptr;
}

}  // namespace tl
