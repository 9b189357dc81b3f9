/*
 * Moves the training scene's one anchor character to this item's cell when the item is triggered,
 * then has it repeat the item's message to the player. The trigger places the guide and zeroes the
 * talk timer, and the late update counts that timer down and speaks whenever it has run out and
 * the player is within the talk range. Both paths start with the same one-time setup, because
 * either can come first. The guide and its activity behavior are held weakly, so each use locks
 * them and gives up quietly when they are gone.
 */
#include "client/game/components/worlditems/parkour/ParkourTutorialVuveAdviceBehavior.h"

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/parkour/ParkourTutorialScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

// 180 divided by pi, as atan2 yields radians and the guide's rotation is given in degrees.
constexpr double ADVICE_DEGREES_PER_RADIAN = 57.29577951308232;

}  // namespace

ParkourTutorialVuveAdviceBehavior::ParkourTutorialVuveAdviceBehavior()
    : WorldItemTriggeredBehavior(BehaviorType::BEHAVIOR_PARKOUR_TRAINING_VUVE_ADVICE) {}

// The flag is set before the checks, so a setup that finds no training scene or no catalog item is
// not tried again. With a scene but no catalog item, mInTraining is true while mGuide and
// mActivity stay empty; showGuide and OnLateUpdate then stop at their own null checks.
void ParkourTutorialVuveAdviceBehavior::lateInitialize() {
    mInitialized = true;
    const Ref<ParkourTutorialScene> training = ParkourTutorialScene::current();
    mInTraining = static_cast<bool>(training);
    if (!training || !mCatalogItem) {
        return;
    }
    mGuide = training->pAnchorCharacter;
    if (training->pAnchorCharacter) {
        mActivity = As<RobotAvatarActivityBehavior>(
            training->pAnchorCharacter->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY));
    }
    const double talkRange = mCatalogItem->GetPropertyAsNumber(TALK_RANGE_PROPERTY);
    // Squared once here so that the check in OnLateUpdate needs no square root; a range of 50 is
    // kept as 2500.
    mTalkRangeSquared = talkRange * talkRange;
    const std::string userName = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    mMessage = localizeWithUsername(mCatalogItem->Description, userName);
    mExpression = mCatalogItem->GetPropertyAsInt(EXPRESSION_PROPERTY);
}

void ParkourTutorialVuveAdviceBehavior::OnTrigger() {
    if (!mInitialized) {
        lateInitialize();
    }
    if (mInTraining) {
        showGuide();
    }
}

void ParkourTutorialVuveAdviceBehavior::showGuide() {
    const Ref<ParkourTutorialScene> training = ParkourTutorialScene::current();
    const Ref<RobotAvatar> guide = mGuide.lock();
    const Ref<VoxelMeshObject> placed = mesh();
    if (!training || !guide || !placed || !placed->pVO || !mVoxelConfig) {
        return;
    }
    if (!guide->parent()) {
        training->pKorvaneView->addChild(guide);
    }
    // The bottom middle of the spot's cell.
    const VoxelConfig& config = *mVoxelConfig;
    const double grid = config.pGridSize;
    // Half a cell is added on x and z but not on y. With a grid of 32, no offset and GridX 3, x is
    // 3 * 32 + 16 = 112, while GridY 3 gives y = 96, the floor of the cell.
    const double x = placed->pVO->GridX * grid + config.pOffsetTileXInUnits + grid / 2;
    const double y = placed->pVO->GridY * grid + config.pOffsetTileYInUnits;
    const double z = placed->pVO->GridZ * grid + config.pOffsetTileZInUnits + grid / 2;
    const Vec3 at = guide->position();
    // A repeated trigger with the guide already standing here ends at this point, so the effects
    // are not replayed and the running talk timer is not cut short.
    if (at.x == x && at.y == y && at.z == z) {
        return;
    }
    LogInfo("parkour: the guide shows up at the advice spot ({}, {}, {})", placed->pVO->GridX, placed->pVO->GridY,
            placed->pVO->GridZ);
    guide->setPosition(x, y, z, false);
    guide->pPosition.init(x, y, z);
    if (const Ref<RobotAvatar> player = mMainUserRobot.lock()) {
        const Vec3 target = player->position();
        // The x difference goes first, so yaw 0 looks along +z: a player 10 units away along +x
        // gives atan2(10, 0), which is 90 degrees. Height is left out, so the guide never tilts up
        // or down.
        guide->setRotation(0, std::atan2(target.x - x, target.z - z) * ADVICE_DEGREES_PER_RADIAN, 0);
    }
    if (const Ref<RobotAvatarActivityBehavior> activity = mActivity.lock()) {
        activity->Reset();
        activity->Clean();
    }
    ParticleManager::GetInstance()->SpawnParticleAt(x, y + SPAWN_PARTICLE_HEIGHT, z, SPAWN_PARTICLE, true);
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::SPAWN_EFFECT_IN(), false, guide, SPAWN_SOUND_RADIUS);
    // With nothing left to wait for, the next late update may speak at once.
    mTalkTimer = 0;
}

void ParkourTutorialVuveAdviceBehavior::OnLateUpdate(double time, double deltaTime) {
    WorldItemTriggeredBehavior::OnLateUpdate(time, deltaTime);
    if (!mInitialized) {
        lateInitialize();
    }
    if (!mInTraining || !mTriggered) {
        return;
    }
    // The timer goes on falling below zero while nobody is in range, so a player who steps back in
    // is spoken to on that same update.
    mTalkTimer = ToInt32(mTalkTimer - deltaTime);
    const Ref<RobotAvatar> player = mMainUserRobot.lock();
    const Ref<RobotAvatarActivityBehavior> activity = mActivity.lock();
    if (mTalkTimer > 0 || !player || !activity) {
        return;
    }
    const Vec3 at = player->position();
    // Measured from the item's own world position over all three axes, so a player high above the
    // spot can be out of range.
    const double dx = at.x - pWorldX;
    const double dy = at.y - pWorldY;
    const double dz = at.z - pWorldZ;
    if (dx * dx + dy * dy + dz * dz <= mTalkRangeSquared) {
        LogInfo("parkour: the guide gives the spot's advice");
        activity->ShowMessage(mMessage, mExpression);
        // The pause is started only by a message that was shown; failed range checks leave the
        // timer expired and are repeated on each update.
        mTalkTimer = TALK_TIME;
    }
}

void ParkourTutorialVuveAdviceBehavior::OnDispose() {
    mGuide.reset();
    mActivity.reset();
    WorldItemTriggeredBehavior::OnDispose();
}

}  // namespace tl
