/*
 * Switches a robot between dry and underwater behavior according to the arena's water level, and
 * draws the traces it leaves on the surface. OnLateUpdate compares the robot's feet and top with
 * the level and acts on changes alone: a change at the top drives the bubbles and stair climbing,
 * a change at the feet drives splashes, speed, gravity, animation and the kind of jump. Touching
 * the surface leaves a ring and then a trail of wakes. A level of zero stands for no water and
 * undoes these states once.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarWaterLevelMovementBehavior.h"

#include <cmath>

#include "base/math/FastMath.h"
#include "base/math/Quat.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarInputJumpBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/particles/MeshPuffParticles.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/Collider.h"

namespace tl {

using namespace robotbehavior;

namespace {

constexpr const char* BUBBLES_EFFECT = "water_bubbles_effect";
constexpr const char* SPLASH_EFFECT = "water_splash_effect";
constexpr const char* RING_RIPPLE = "mesh.water_circle_ripple";
constexpr const char* WAKE_RIPPLE = "mesh.water_triangle_ripple";
// Splashes and ripples are placed this far above the water level, clear of the surface itself.
constexpr double SURFACE_LIFT = 2;
constexpr double RIPPLE_SIZE = 0.1;
constexpr double CONTACT_HALF_WIDTH = 8;
constexpr double CONTACT_HEIGHT = 32;
constexpr double QUARTER_TURN = 90;
constexpr int32_t SCREEN_BLEND = 4;

}  // namespace

void RobotAvatarWaterLevelMovementBehavior::OnLateInitialize() {
    const Ref<GameObject> owner = gameObject();
    if (!owner) {
        return;
    }
    mGravity = owner->GetBehaviorByType(BehaviorType::BEHAVIOR_GRAVITY);
    mMovement = owner->GetBehaviorByType(BehaviorType::BEHAVIOR_INPUT);
    mJump = owner->GetBehaviorByType(BehaviorType::BEHAVIOR_JUMP);
    mWaterJump = owner->GetBehaviorByType(BehaviorType::BEHAVIOR_WATER_LEVEL_JUMP);
    mStair = owner->GetBehaviorByType(BehaviorType::BEHAVIOR_STAIR_CLIMBING);
    mArena = SceneArena();
}

void RobotAvatarWaterLevelMovementBehavior::OnLateUpdate(double, double) {
    const Ref<Arena> arena = mArena.lock();
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (!arena || !robot || !arena->pVo || !arena->pChunkManager) {
        return;
    }
    const double level = arena->pVo->WaterLevel;
    // The reset runs once, on the first frame without water. The flag is cleared as soon as there
    // is a level again, so a later loss of water resets anew.
    if (level == 0) {
        if (!mHasBeenReset) {
            resetWithoutWater(*robot);
        }
        return;
    }
    mHasBeenReset = false;
    const Vec3& at = robot->pPosition;
    const bool bottom = at.y <= level;
    const bool top = at.y + ROBOT_HEIGHT <= level;
    const VoxelConfig& config = *arena->pChunkManager->pVoxelsConfig;
    // The surface is treated as a slab two units thick and the robot as a box 16 wide and 32 high.
    // At level 100 without an offset, feet at 70 reach up to 102 and touch the slab, while feet at
    // 60 reach 92 and do not.
    const double slabLow = config.pOffsetTileYInUnits + level - 1;
    const double slabHigh = config.pOffsetTileYInUnits + level + 1;
    // Kept from the previous frame, because the first contact draws a ring and restarts the trail.
    const bool wasTouching = mIsTouchingSurface;
    mIsTouchingSurface = at.x + CONTACT_HALF_WIDTH >= config.pOffsetTileXInUnits &&
                         at.x - CONTACT_HALF_WIDTH <= config.pWorldWidthWithOffset &&
                         at.z + CONTACT_HALF_WIDTH >= config.pOffsetTileZInUnits &&
                         at.z - CONTACT_HALF_WIDTH <= config.pWorldDepthWithOffset &&
                         at.y + CONTACT_HEIGHT >= slabLow && at.y <= slabHigh;
    if (top != mTopUnderWater) {
        topChanged(*robot, top);
    }
    if (bottom != mBottomUnderWater) {
        bottomChanged(*robot, bottom, level);
    }
    if (mIsTouchingSurface) {
        leaveRipples(*robot, level, !wasTouching);
    }
    // Cleared after the first frame with water. Until then the splash sounds are held back, so a
    // robot that starts in the water enters it silently.
    mFirstTime = false;
}

void RobotAvatarWaterLevelMovementBehavior::topChanged(RobotAvatar& robot, bool under) {
    mTopUnderWater = under;
    robot.pMovementData.pTopUnderWater = under;
    if (under) {
        // An emitter still held is removed first, or its handle would be overwritten and the old
        // bubbles could no longer be removed from here.
        removeBubbles();
        mEmitter = ParticleManager::GetInstance()->SpawnParticleOn(Ref<Pivot3D>(&robot), BUBBLES_EFFECT, false);
    } else {
        removeBubbles();
    }
    // Stair climbing stops only when the top is submerged; a wading robot still steps up.
    switchBehavior(BehaviorType::BEHAVIOR_STAIR_CLIMBING, !under);
}

void RobotAvatarWaterLevelMovementBehavior::bottomChanged(RobotAvatar& robot, bool under, double level) {
    mBottomUnderWater = under;
    robot.pMovementData.pBottomUnderWater = under;
    const Ref<Sound3DHandler>& sounds = Sound3DHandler::GetInstance();
    const Ref<GameObject> self(&robot);
    if (under) {
        if (const Ref<Collider>& body = robot.collider) {
            // The speed is judged before the damping below slows it. The splash particles also
            // appear on the first frame, unlike the sound.
            if (body->linearVelocity.y < BIG_SPLASH_SPEED) {
                ParticleManager::GetInstance()->SpawnParticleAt(robot.pPosition.x, level + SURFACE_LIFT,
                                                                robot.pPosition.z, SPLASH_EFFECT, true);
                if (!mFirstTime) {
                    sounds->PlayOn(SoundConfig::WATER_SPLASH_BIG(), false, self);
                }
            } else if (!mFirstTime) {
                sounds->PlayOn(SoundConfig::WATER_SPLASH_SMALL(), false, self);
            }
            // Entering the water takes away part of the vertical speed, once per entry, as this
            // runs on the change and not on each frame.
            body->linearVelocity.y *= ENTRY_DAMPING;
        } else if (!mFirstTime) {
            sounds->PlayOn(SoundConfig::WATER_SPLASH_SMALL(), false, self);
        }
    } else if (!mFirstTime) {
        sounds->PlayOn(SoundConfig::WATER_SPLASH_OUT(), false, self);
    }
    applyUnderwater(robot, under);
    // The two jumps are switched in opposite directions, so that the water asks for just one of
    // them at a time.
    switchBehavior(BehaviorType::BEHAVIOR_WATER_LEVEL_JUMP, under);
    switchBehavior(BehaviorType::BEHAVIOR_JUMP, !under);
    if (under) {
        if (const auto jump = As<RobotAvatarInputJumpBehavior>(mJump.lock())) {
            jump->consumeJump();
        }
    }
}

// Leaving the water sets the factors back to 1, which has no effect in a product, rather than
// removing them. Speed and gravity are touched only while the matching behavior exists.
void RobotAvatarWaterLevelMovementBehavior::applyUnderwater(RobotAvatar& robot, bool under) {
    if (mMovement.lock()) {
        robot.pMovementData.SetMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_UNDERWATER,
                                                  under ? UNDERWATER_MOVEMENT : 1);
    }
    if (mGravity.lock()) {
        robot.pGravityData.SetGravityMultiplier(RobotAvatarGravityData::GRAVITY_TYPE_WATER,
                                                under ? UNDERWATER_GRAVITY : 1);
    }
    if (robot.pChassis && robot.pChassis->pAnimationController) {
        robot.pChassis->pAnimationController->SetFrameSpeed(under ? UNDERWATER_ANIMATION : 1,
                                                            MeshAnimationController::FRAME_SPEED_TYPE_UNDERWATER);
    }
}

void RobotAvatarWaterLevelMovementBehavior::leaveRipples(RobotAvatar& robot, double level, bool firstContact) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<MeshBatchesCollection> batch = scene ? scene->meshAlphaRenderBatch() : nullptr;
    const double x = robot.pPosition.x;
    const double z = robot.pPosition.z;
    // Called separately for the ring and for the wake, so both are added with the same settings.
    auto configuration = [] {
        MeshBatchConfiguration::Get()->WithColor(true);
        MeshBatchConfiguration::Get()->WithDepthWrite(false);
        return MeshBatchConfiguration::Get()->WithBlendMode(SCREEN_BLEND);
    };
    // The trail restarts at the point of contact, so the way covered out of the water is not
    // counted as distance for a wake.
    if (firstContact) {
        mPrevTrianglePosX = x;
        mPrevTrianglePosZ = z;
        if (batch) {
            auto ring = New<WaterRippleMesh>();
            ring->Start(x, level + SURFACE_LIFT, z, RIPPLE_SIZE, RING_RIPPLE);
            batch->AddWithViewId(ring, RING_RIPPLE, configuration());
        }
    }
    const double dx = x - mPrevTrianglePosX;
    const double dz = z - mPrevTrianglePosZ;
    // The distance is measured from the last wake and not from the last frame, so slow movement
    // adds up until a wake is due. Comparing squares saves the root on frames that draw nothing.
    if (dx * dx + dz * dz < RIPPLE_SPACING_SQUARED) {
        return;
    }
    const double length = std::hypot(dx, dz);
    const double angle = FastMath::Atan2(dz / length, dx / length) * RADIANS_TO_DEGREES;
    // Moved on even when there is no batch to draw into, so a batch that appears later does not
    // get a wake for a distance already passed.
    mPrevTrianglePosX = x;
    mPrevTrianglePosZ = z;
    if (!batch) {
        return;
    }
    auto wake = New<WaterRippleMesh>();
    wake->Start(x, level + SURFACE_LIFT, z, RIPPLE_SIZE, WAKE_RIPPLE);
    Quat turn;
    // Converts the direction of travel into a turn about the vertical axis, for a mesh that points
    // along +z when unturned. Moving along +x gives angle 0 and a turn of 90 degrees; moving along
    // +z gives 90 and no turn.
    Utils::QuaternionFromEuler(Vec3(0, QUARTER_TURN - angle, 0), turn);
    wake->pRotX = turn.x;
    wake->pRotY = turn.y;
    wake->pRotZ = turn.z;
    wake->pRotW = turn.s;
    batch->AddWithViewId(wake, WAKE_RIPPLE, configuration());
}

void RobotAvatarWaterLevelMovementBehavior::resetWithoutWater(RobotAvatar& robot) {
    // Set first so that OnLateUpdate does not repeat the reset. The stored submerged flags are
    // cleared below as well, which lets returning water show up as a change and run the entry
    // steps again.
    mHasBeenReset = true;
    removeBubbles();
    applyUnderwater(robot, false);
    switchBehavior(BehaviorType::BEHAVIOR_JUMP, true);
    switchBehavior(BehaviorType::BEHAVIOR_WATER_LEVEL_JUMP, false);
    // A world whose water is gone leaves nothing submerged: the robot may step and is no longer under water.
    mTopUnderWater = false;
    mBottomUnderWater = false;
    robot.pMovementData.pTopUnderWater = false;
    robot.pMovementData.pBottomUnderWater = false;
    switchBehavior(BehaviorType::BEHAVIOR_STAIR_CLIMBING, true);
}

void RobotAvatarWaterLevelMovementBehavior::switchBehavior(int32_t type, bool active) {
    const Ref<GameObject> owner = gameObject();
    // Looked up by type on each call, so a behavior the robot does not have is simply skipped.
    const Ref<Behavior> behavior = owner ? owner->GetBehaviorByType(type) : nullptr;
    if (!behavior) {
        return;
    }
    // Both directions pass the same reason, so a switch-off made for the water is answered by a
    // switch-on for the water.
    if (active) {
        behavior->Activate(WATER_REASON);
    } else {
        behavior->Deactivate(WATER_REASON);
    }
}

void RobotAvatarWaterLevelMovementBehavior::removeBubbles() {
    if (mEmitter) {
        ParticleManager::GetInstance()->RemoveParticle(mEmitter);
        // With the handle cleared, a further call does nothing, which lets the callers remove
        // bubbles without checking for them.
        mEmitter = nullptr;
    }
}

void RobotAvatarWaterLevelMovementBehavior::OnDispose() {
    // Done before the robot is looked up, since the emitter must go even when the robot can no
    // longer be reached.
    removeBubbles();
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        if (mMovement.lock()) {
            // Here the multiplier is removed altogether, as this behavior will not be there to
            // change it again.
            robot->pMovementData.RemoveMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_UNDERWATER);
        }
        if (robot->pChassis && robot->pChassis->pAnimationController) {
            robot->pChassis->pAnimationController->SetFrameSpeed(1,
                                                                 MeshAnimationController::FRAME_SPEED_TYPE_UNDERWATER);
        }
        robot->pMovementData.pTopUnderWater = false;
        robot->pMovementData.pBottomUnderWater = false;
    }
    mGravity = mMovement = mJump = mWaterJump = mStair = nullptr;
    mArena = nullptr;
}

}  // namespace tl
