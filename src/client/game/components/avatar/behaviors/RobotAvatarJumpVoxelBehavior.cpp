/*
 * Makes jump and confusion blocks under the robot act on it, and shows the effects. A jump block
 * gives the body an upward impulse and, on a slope, hands a sideways push to the speed bundle;
 * sound and stretch follow at a limited rate. A confusion block starts a delay, after which the
 * input is reversed and two star meshes spin until a cooldown passes. The stars load on their own
 * time, so callbacks join them to the robot's fading, and disposal withdraws them. The stretch
 * only writes to the shared scale data, which the last behavior multiplies out and sets on the
 * robot.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarJumpVoxelBehavior.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarInputMovementBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarWorldSpeedBundle.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/physics/colliders/RotationTransform.h"

namespace tl {

using namespace robotbehavior;

namespace {

constexpr std::string_view JUMP_FORCE = "force";
constexpr int32_t STARS_LAYER = 893;
constexpr double CLOCKWISE_HEIGHT = 30;
constexpr double COUNTER_CLOCKWISE_HEIGHT = 29;
constexpr double COUNTER_CLOCKWISE_SCALE = 0.9;
constexpr double CLOCKWISE_TURN = 0.25;
constexpr double COUNTER_CLOCKWISE_TURN = 0.2;
constexpr double CONFUSION_SOUND_RADIUS = 200;

}  // namespace

const Quat RobotAvatarJumpVoxelBehavior::QUAT_DEFAULT(0, 0, 0, 0);
const Quat RobotAvatarJumpVoxelBehavior::QUAT_1(0.9238795325112867, 0.3826834323650898, 0, 0);
const Quat RobotAvatarJumpVoxelBehavior::QUAT_2(0.6532814824381883, 0.2705980500730985, 0.6532814824381882,
                                                -0.27059805007309845);
const Quat RobotAvatarJumpVoxelBehavior::QUAT_3(0.9238795325112867, -0.3826834323650898, 0, 0);
const Quat RobotAvatarJumpVoxelBehavior::QUAT_4(0.6532814824381883, -0.2705980500730985, 0.6532814824381882,
                                                0.27059805007309845);

void RobotAvatarJumpVoxelBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mSampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
        mSpeedBundle = As<RobotAvatarWorldSpeedBundle>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_SPEED_BUNDLE));
    }
}

void RobotAvatarJumpVoxelBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    // The throw has no lock of its own: it is repeated in every update that finds the robot on the
    // floor and touching the block, and ends when pOnFloor turns false.
    if (!robot || !sampler || !robot->pMovementData.pOnFloor || PlayerStateOf(*robot) == STATE_DEAD) {
        return;
    }
    const std::string_view jump = BaseBlockCatalogItemValueObject::BLOCK_TYPE_JUMP;
    const Ref<BaseBlockCatalogItemValueObject> block = sampler->GetFirstTileByType(jump);
    const int32_t index = sampler->GetFirstIndexTouchingType(jump);
    // Both are needed: the block carries the force, and the index tells which sample to ask for
    // shape and rotation.
    if (!block || index < 0) {
        return;
    }
    double force = block->Effects ? block->Effects->GetValue(JUMP_FORCE) : 0;
    // Scaled before the slope is looked at, so water changes the upward impulse, the sideways push
    // and the size of the effect alike.
    if (robot->pMovementData.pTopUnderWater) {
        force *= UNDERWATER_FORCE;
    }
    Quat tilt = QUAT_DEFAULT;
    if (sampler->GetShapeUnder(index) == SHAPE_SLOPE) {
        Vec3 push;
        // Only the low six bits of the rotation count here, so 70 is read as 6. Each upward slope
        // pushes along one horizontal axis with the whole force: a force of 100 gives 100 sideways
        // on top of 100 upward.
        switch (RotationTransform::GetSimplifiedRotation(sampler->GetRotationUnder(index) & 63)) {
        case RotationTransform::UPWARD_SLOPE_1:
            push.init(0, 0, force);
            tilt = QUAT_1;
            break;
        case RotationTransform::UPWARD_SLOPE_2:
            push.init(force, 0, 0);
            tilt = QUAT_2;
            break;
        case RotationTransform::UPWARD_SLOPE_3:
            push.init(0, 0, -force);
            tilt = QUAT_3;
            break;
        case RotationTransform::UPWARD_SLOPE_4:
            push.init(-force, 0, 0);
            tilt = QUAT_4;
            break;
        default:
            break;
        }
        // A sideways impulse on the body would be overwritten by RobotAvatarInputMovementBehavior,
        // which sets x and z anew in its updates. It leaves y alone, so the upward part can go
        // straight to the body.
        if (const Ref<RobotAvatarWorldSpeedBundle> bundle = mSpeedBundle.lock()) {
            bundle->pForceBehavior->ApplyForce(push);
        }
    }
    if (robot->collider) {
        robot->collider->applyImpulse(0, force, 0);
        robot->pMovementData.pHasAppliedAnImpulse = true;
    }
    ShowEffect(ToInt32(force), tilt);
}

void RobotAvatarJumpVoxelBehavior::ShowEffect(int32_t force, const Quat& quat) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const double now = DeltaTime::pLastTime;
    // The throw can repeat in successive updates; this gap keeps the sound and the stretch from
    // starting over each time. The throw itself is not held back by it.
    if (!robot || now - mLastEffectTime <= MIN_EFFECT_DELAY) {
        return;
    }
    mLastEffectTime = now;
    ++mEffectsShown;
    Sound3DHandler::GetInstance()->Play(SoundConfig::JUMP_BLOCK_EFFECT(), false, robot->pPosition.x, robot->pPosition.y,
                                        robot->pPosition.z);
    // The running effect goes first, so that two of them do not write the same dynamic scale at
    // once.
    robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_JUMP_EFFECT);
    robot->AddBehavior(New<RobotAvatarJumpVoxelEffectBehavior>(force / DEFAULT_FORCE, quat));
}

void RobotAvatarJumpVoxelBehavior::OnDispose() {
    mSampler = nullptr;
    mSpeedBundle = nullptr;
}

RobotAvatarJumpVoxelEffectBehavior::RobotAvatarJumpVoxelEffectBehavior(double size, const Quat& tilt)
    : Behavior(BehaviorType::BEHAVIOR_VOXEL_JUMP_EFFECT), mSize(size), mTilt(tilt) {}

void RobotAvatarJumpVoxelEffectBehavior::OnUpdate(double, double deltaTime) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (!robot) {
        return;
    }
    mElapsed += deltaTime;
    // Returns without another write, since OnDispose takes the dynamic scale off.
    if (mElapsed >= DURATION) {
        RemoveMe();
        return;
    }
    // A stretch along the throw that shrinks back to nothing: 1 + squash x size x sin of the progress.
    const double stretch = SQUASH * std::min(mSize, 1.0) * std::sin(mElapsed / DURATION * 3.141592653589793);
    // The height gains the stretch and each side loses half of it, which nearly keeps the volume:
    // a stretch of 0.2 gives 0.9, 1.2 and 0.9. It peaks halfway through DURATION, and sizes above
    // 1 stretch no further.
    robot->pScaleData.ChangeDynamicScale(RobotAvatarScaleData::DYNAMIC_MOVEMENT_SCALE, 1 - stretch / 2, 1 + stretch,
                                         1 - stretch / 2);
}

void RobotAvatarJumpVoxelEffectBehavior::OnDispose() {
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        robot->pScaleData.RemoveDynamicScale(RobotAvatarScaleData::DYNAMIC_MOVEMENT_SCALE);
    }
}

void RobotAvatarConfusionBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mSampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
    }
}

bool RobotAvatarConfusionBehavior::IsConfused() const {
    // mConfused stays true after the time has run out, until an update sees the difference between
    // the two and calls endConfusion once.
    return mConfused && DeltaTime::pLastTime - mStartTime < COOLDOWN_TIME;
}

void RobotAvatarConfusionBehavior::OnUpdate(double, double deltaTime) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    if (!robot || !sampler) {
        return;
    }
    const double now = DeltaTime::pLastTime;
    const bool onBlock = sampler->IsTouchingType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_CONFUSION);
    // Only the step onto the block starts the delay; standing on it does not start it again.
    // Stepping off does not cancel it, so a brief touch confuses too.
    if (onBlock && !mOnBlock) {
        mPreStart = true;
        mPreStartTime = now;
    }
    mOnBlock = onBlock;
    if (mPreStart && now - mPreStartTime > START_DELAY_TIME) {
        confuse(now);
    }
    if (IsConfused()) {
        if (PlayerStateOf(*robot) == STATE_DEAD) {
            endConfusion();
            return;
        }
        // While the robot stands on the block the start keeps moving along, so the cooldown counts
        // from the last update on it.
        if (onBlock) {
            mStartTime = now;
        }
        mClockwiseAngle += CLOCKWISE_TURN * deltaTime;
        mCounterClockwiseAngle -= COUNTER_CLOCKWISE_TURN * deltaTime;
        // Both meshes are made together in showStars and dropped together in OnDispose, so testing
        // one covers the other.
        if (mClockwise) {
            mClockwise->setRotation(0, mClockwiseAngle, 0);
            mCounterClockwise->setRotation(0, mCounterClockwiseAngle, 0);
        }
    } else if (mConfused) {
        endConfusion();
    }
}

void RobotAvatarConfusionBehavior::confuse(double now) {
    // OnUpdate calls this only after it has found the robot, so the reference is used without a
    // test.
    const Ref<RobotAvatar> robot = RobotOf(*this);
    mPreStart = false;
    mStartTime = now;
    mConfused = true;
    if (const auto running =
            As<RobotAvatarInputMovementBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_INPUT))) {
        running->SetConfused(true);
    }
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::CONFUSION_ENABLED(), false, robot, CONFUSION_SOUND_RADIUS);
    showStars();
}

void RobotAvatarConfusionBehavior::showStars() {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    // The meshes are made at the first confusion and kept: hideStars only detaches them, and a
    // later confusion attaches the same two again.
    if (!mClockwise) {
        mClockwise = New<DynamicMesh>(CONFUSION_NAME, STARS_LAYER);
        mClockwise->setPosition(0, CLOCKWISE_HEIGHT, 0);
        mCounterClockwise = New<DynamicMesh>(CONFUSION_NAME, STARS_LAYER);
        mCounterClockwise->setPosition(0, COUNTER_CLOCKWISE_HEIGHT, 0);
        mCounterClockwise->setScale(COUNTER_CLOCKWISE_SCALE, COUNTER_CLOCKWISE_SCALE, COUNTER_CLOCKWISE_SCALE);
        // A fading walks the meshes it is given: a model still on its way would give it none.
        for (const Ref<DynamicMesh>& stars : {mClockwise, mCounterClockwise}) {
            stars->loaded()->add(Bind(this, &RobotAvatarConfusionBehavior::onStarsLoaded));
        }
        // Loading starts after both handlers are in place, so a model that is ready at once is
        // still noticed.
        mClockwise->Load(CONFUSION_MESH_NAME);
        mCounterClockwise->Load(CONFUSION_MESH_NAME);
    }
    for (const Ref<DynamicMesh>& stars : {mClockwise, mCounterClockwise}) {
        robot->addChild(stars);
        KorvaneRendererAlphaList::GetInstance()->Add(stars);
    }
}

void RobotAvatarConfusionBehavior::onStarsLoaded() {
    // Runs for each model that finishes. The first call finds the other one still loading and
    // returns; the one that finds both loaded goes on and withdraws the handlers.
    if (mDisposed || !mClockwise || !mCounterClockwise || !mClockwise->pIsLoaded || !mCounterClockwise->pIsLoaded) {
        return;
    }
    stopWaitingForTheStars();
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        robot->WhenReady(Bind(this, &RobotAvatarConfusionBehavior::fadeStarsWithRobot));
    }
}

void RobotAvatarConfusionBehavior::fadeStarsWithRobot(Ref<GameObject> owner) {
    const auto robot = As<RobotAvatar>(owner);
    // The robot may become ready much later, so disposal is tested again here, and mStarsFade
    // keeps the stars from being added twice.
    if (mDisposed || mStarsFade || !robot) {
        return;
    }
    if (const auto fading =
            As<RobotAvatarPostRenderBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER))) {
        fading->AddChildrenForAlpha(mClockwise);
        fading->AddChildrenForAlpha(mCounterClockwise);
        mStarsFade = true;
    }
}

void RobotAvatarConfusionBehavior::stopWaitingForTheStars() {
    for (const Ref<DynamicMesh>& stars : {mClockwise, mCounterClockwise}) {
        if (stars) {
            stars->loaded()->remove(Bind(this, &RobotAvatarConfusionBehavior::onStarsLoaded));
        }
    }
}

void RobotAvatarConfusionBehavior::hideStars() {
    for (const Ref<DynamicMesh>& stars : {mClockwise, mCounterClockwise}) {
        if (stars) {
            stars->setParent(nullptr);
            KorvaneRendererAlphaList::GetInstance()->Remove(stars);
        }
    }
}

void RobotAvatarConfusionBehavior::endConfusion() {
    mConfused = false;
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        if (const auto running =
                As<RobotAvatarInputMovementBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_INPUT))) {
            running->SetConfused(false);
        }
    }
    // The next confusion starts its spin from zero again.
    mClockwiseAngle = 0;
    mCounterClockwiseAngle = 0;
    hideStars();
}

void RobotAvatarConfusionBehavior::OnDispose() {
    hideStars();
    // The callbacks are bound to this object and use the meshes, so they are withdrawn before the
    // meshes are disposed of.
    stopWaitingForTheStars();
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (robot) {
        robot->UnregisterReadyCallback(Bind(this, &RobotAvatarConfusionBehavior::fadeStarsWithRobot));
    }
    const auto fading =
        robot ? As<RobotAvatarPostRenderBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER))
              : nullptr;
    // Goes over pointers to the members, because the loop must clear the members themselves and
    // not copies of them.
    for (Ref<DynamicMesh>* stars : {&mClockwise, &mCounterClockwise}) {
        if (*stars) {
            // Only stars that fadeStarsWithRobot added are taken out of the fading, and before
            // Dispose, so that it is not left with a disposed mesh.
            if (fading && mStarsFade) {
                fading->RemoveChildrenFromAlpha(*stars);
            }
            (*stars)->Dispose();
            *stars = nullptr;
        }
    }
    mSampler = nullptr;
}

void RobotAvatarScaleBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (!robot) {
        return;
    }
    const RobotAvatarScaleData& scale = robot->pScaleData;
    const double x = scale.pConstantScaleX * scale.pDynamicScaleX;
    const double y = scale.pConstantScaleY * scale.pDynamicScaleY;
    const double z = scale.pConstantScaleZ * scale.pDynamicScaleZ;
    // Compares with the values last written here, so a scale set on the robot elsewhere stays
    // until a product changes. The factors multiply: a constant 2 with a dynamic 1.2 gives 2.4.
    if (x == mX && y == mY && z == mZ) {
        return;
    }
    mX = x;
    mY = y;
    mZ = z;
    robot->setScale(x, y, z);
}

}  // namespace tl
