/*
 * Gives robots in a game scene their behaviours, their place in the scene tree and their name
 * tags. The player's own robot gets the input, physics and respawn set, other robots get an
 * interpolator that starts from the room's packed position, and both then receive a small shared
 * set. Subclasses steer this through the policy methods, such as isServerRelated and useNameTags,
 * and by extending the hooks. Name tags live in the scene's table under the participant id:
 * OnUserAdded fills it, OnUserRemoved takes out one entry and Dispose empties it.
 */
#include "client/game/components/rosters/GameRemoteRobotController.h"

#include "client/commonui/tooltips/UserNameTagTooltip.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckSoundBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarEnvironmentVoxelBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarGravityBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarInputJumpBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarInputMovementBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarJumpVoxelBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarLadderBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarLandBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarNoJumpBehaviors.h"
#include "client/game/components/avatar/behaviors/RobotAvatarOutOfBoundsBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPropulsionBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarRespawnBehaviors.h"
#include "client/game/components/avatar/behaviors/RobotAvatarStairBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarWaterLevelMovementBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarWorldSpeedBundle.h"
#include "client/game/components/avatar/presentation/BlockedLineOfSightTooltipBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarCollectibleFullBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarEngineSoundBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarStatusColorEffectBehavior.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

/// The look-at point of a new robot lies this far along its facing, as the room's position packets put it.
constexpr double LOOK_AT_DISTANCE = 5;

Vec3 START_HELPER;
Vec3 DIRECTION_HELPER;

}  // namespace

namespace {

/// Packed start coordinates carry 1000 more than the coordinate, in 16 bits.
constexpr int32_t PACKED_OFFSET = 1000;
constexpr int32_t HALF_MASK = 0xFFFF;

// Reads bits 0 to 15 as an unsigned number and takes the offset off, so results run from -1000 to
// 64535. For packed 0x03E803ED the low half is 0x03ED, or 1005, which gives 5.
double LowHalf(int32_t packed) {
    return (packed & HALF_MASK) - PACKED_OFFSET;
}

// The mask comes after the shift because shifting a negative int32_t right copies the sign bit
// into the upper bits; without it a half of 0x8000 or more would come out negative. For 0x03E803ED
// the high half is 0x03E8, or 1000, which gives 0.
double HighHalf(int32_t packed) {
    return ((packed >> 16) & HALF_MASK) - PACKED_OFFSET;
}

/// The start position and look-at point of a room's user record, where the robot's interpolator begins.
void UnpackStartPosition(const GameModeUserData& record, Vec3& position, Vec3& lookAt) {
    // Two zero words mean that the record holds no start position, and the caller's values stay as
    // they are. Unpacked, they would put the robot at -1000 on all three axes, since a real
    // coordinate of 0 is packed as 1000.
    if (record.InitialPositionXZ == 0 && record.InitialPositionDirectionY == 0) {
        return;
    }
    // InitialPositionDirectionY serves both points: its low half is the height of the position,
    // its high half the height of the look-at point.
    position.init(LowHalf(record.InitialPositionXZ), LowHalf(record.InitialPositionDirectionY),
                  HighHalf(record.InitialPositionXZ));
    lookAt.init(LowHalf(record.InitialDirectionXZ), HighHalf(record.InitialPositionDirectionY),
                HighHalf(record.InitialDirectionXZ));
}

}  // namespace

GameRemoteRobotController::GameRemoteRobotController(const Ref<GameScene>& scene) : mScene(scene) {}

// Null once the scene has been destroyed, so callers test the result before they use it.
Ref<GameScene> GameRemoteRobotController::scene() const {
    return mScene.lock();
}

void GameRemoteRobotController::OnAddBaseBehaviors(const Ref<RobotAvatar>& robot) {
    // A robot without vehicle data counts as another player's and gets no input behaviours.
    const bool own = robot->pRobotVO && robot->pRobotVO->isOwn();
    if (own) {
        addOwnRobotBehaviors(robot);
    } else {
        addOtherRobotBehaviors(robot);
    }
    addSharedBehaviors(robot);
}

void GameRemoteRobotController::addOwnRobotBehaviors(const Ref<RobotAvatar>& robot) {
    robot->AddBehavior(New<RobotAvatarDynamicCameraBehavior>());
    const Ref<GameScene> owner = scene();
    // Added from the body to the block sampler, so that in a frame they run from the sampler to the body.
    robot->AddBehavior(
        New<RobotAvatarPhysicsBehavior>(owner ? owner->pArena : nullptr, owner ? owner->pKorvaneView : nullptr));
    // The place in this list matters, as later entries run earlier in a frame: the check of the
    // voxel below runs before gravity, and gravity before the physics body. A new behaviour
    // belongs below those whose results it must feed and above those it depends on.
    robot->AddBehavior(New<RobotAvatarOutOfBoundsBehavior>());
    robot->AddBehavior(New<RobotAvatarWorldSpeedBundle>());
    robot->AddBehavior(New<RobotAvatarScaleBehavior>());
    robot->AddBehavior(New<RobotAvatarLadderBehavior>());
    robot->AddBehavior(New<RobotAvatarRotationBehavior>());
    robot->AddBehavior(New<RobotAvatarInputMovementBehavior>());
    robot->AddBehavior(New<RobotAvatarInputJumpBehavior>());
    robot->AddBehavior(New<RobotAvatarLandBehavior>());
    robot->AddBehavior(New<RobotAvatarStairBehavior>());
    robot->AddBehavior(New<RobotAvatarConfusionBehavior>());
    robot->AddBehavior(New<RobotAvatarPropulsionBehavior>());
    robot->AddBehavior(New<RobotAvatarEnvironmentVoxelBehavior>());
    robot->AddBehavior(New<RobotAvatarJumpVoxelBehavior>());
    robot->AddBehavior(New<RobotAvatarInputWaterJumpBehavior>());
    robot->AddBehavior(New<RobotAvatarGravityBehavior>());
    robot->AddBehavior(New<RobotAvatarNoJumpPlayerBehavior>());
    robot->AddBehavior(New<RobotAvatarCheckVoxelBelowBehavior>());
    robot->AddBehavior(New<RobotAvatarInterpolatedFlattenBehavior>(true));
    // Offline rosters return false here, so their player's robot never gets a position sender.
    if (isServerRelated()) {
        robot->AddBehavior(New<OnlinePositionSenderBehavior>());
    }
    // Any policy other than RESPAWN_CHECKPOINT falls back to the last position.
    if (respawnPolicy() == RESPAWN_CHECKPOINT) {
        robot->AddBehavior(New<RobotAvatarRespawnCheckPointBehavior>());
    } else {
        robot->AddBehavior(New<RobotAvatarRespawnLastPositionBehavior>());
    }
    robot->AddBehavior(New<RobotAvatarPostRenderBehavior>());
    robot->AddBehavior(New<RobotAvatarCollectibleFullBehavior>());
}

void GameRemoteRobotController::addOtherRobotBehaviors(const Ref<RobotAvatar>& robot) {
    Vec3 at = robot->position();
    Vec3 facing;
    robot->getDir(facing, false);
    // Fallback look-at point, LOOK_AHEAD units from the robot along its facing: at (10, 0, 10)
    // facing (0, 0, 1), only z grows, by LOOK_AHEAD.
    Vec3 lookAt(at.x + BaseOnlinePositionSender::LOOK_AHEAD * facing.x,
                at.y + BaseOnlinePositionSender::LOOK_AHEAD * facing.y,
                at.z + BaseOnlinePositionSender::LOOK_AHEAD * facing.z);
    // A start position in the record replaces both fallback points; otherwise the interpolator
    // begins where the robot already stands.
    if (const Ref<GameModeUserData>& record = robot->pGameModeData) {
        UnpackStartPosition(*record, at, lookAt);
    }
    robot->AddBehavior(New<RobotAvatarPositionInterpolatorBehavior>(at.x, at.y, at.z, lookAt.x, lookAt.y, lookAt.z));
    // A robot behind a wall keeps its name tag and bubbles out of sight too.
    robot->AddBehavior(New<BlockedLineOfSightTooltipBehavior>(robot->pToolTipPivot));
    robot->AddBehavior(New<RobotAvatarInterpolatedFlattenBehavior>(false));
    robot->AddBehavior(New<RobotAvatarNoJumpBaseBehavior>());
    robot->AddBehavior(New<RobotAvatarCheckVoxelBelowBehavior>());
}

void GameRemoteRobotController::addSharedBehaviors(const Ref<RobotAvatar>& robot) {
    robot->AddBehavior(New<RobotAvatarEngineSoundBehavior>());
    robot->AddBehavior(New<RobotAvatarWaterLevelMovementBehavior>());
    robot->AddBehavior(New<RobotAvatarCheckSoundBehavior>());
    robot->AddBehavior(New<RobotAvatarStatusColorEffectBehavior>());
}

void GameRemoteRobotController::OnUserAdded(const Ref<RobotAvatar>& robot) {
    Ref<GameScene> owner = scene();
    if (!owner) {
        return;
    }
    // The record is required because its SmartfoxUserId is the tag's key. Parenting below does not
    // depend on this test, so untagged robots still enter the scene.
    if (useNameTags() && robot != owner->pMainUserRobot && robot->pGameModeData) {
        addNameTag(*owner, robot);
    }
    robot->setParent(owner->pKorvaneView);
}

void GameRemoteRobotController::addNameTag(GameScene& owner, const Ref<RobotAvatar>& robot) {
    // A mode that the catalogue does not list gives a tag without flags.
    const Ref<GameModeCatalogItemValueObject> mode = CatalogsModel::pGameModeCatalog->GetValueObject(owner.gameMode());
    const int32_t key = robot->pGameModeData->SmartfoxUserId;
    // A participant added again under the same id may still have a tag; it must leave the manager
    // before its entry is replaced, or two tags would be shown.
    if (auto previous = owner.pNameTagsTooltips.find(key); previous != owner.pNameTagsTooltips.end()) {
        TooltipManager::GetInstance()->RemoveTooltip(previous->second);
        previous->second->Dispose();
        owner.pNameTagsTooltips.erase(previous);
    }
    const Ref<UserNameTagTooltip> tag = CreateUserNameTooltip(robot->pToolTipPivot, mode && mode->ShowUserFlags);
    tag->SetData(robot->pGameModeData);
    owner.pNameTagsTooltips[key] = tag;
    TooltipManager::GetInstance()->AddTooltip(tag);
}

Ref<UserNameTagTooltip> GameRemoteRobotController::CreateUserNameTooltip(const Ref<Pivot3D>& pivot, bool showFlag) {
    return New<UserNameTagTooltip>(pivot, showFlag);
}

void GameRemoteRobotController::OnUserRemoved(const Ref<RobotAvatar>& robot) {
    Ref<GameScene> owner = scene();
    // The key comes from the robot's own record, so the record must still be attached when this
    // hook runs.
    const Ref<GameModeUserData>& record = robot->pGameModeData;
    if (!owner || !record) {
        return;
    }
    auto found = owner->pNameTagsTooltips.find(record->SmartfoxUserId);
    if (found == owner->pNameTagsTooltips.end()) {
        return;
    }
    // Moving the reference out keeps the tooltip alive after its entry is erased, for the two
    // calls that follow.
    Ref<BaseTooltip> tag = std::move(found->second);
    owner->pNameTagsTooltips.erase(found);
    TooltipManager::GetInstance()->RemoveTooltip(tag);
    tag->Dispose();
}

void GameRemoteRobotController::Dispose() {
    // Both tooltip tables are emptied before the base class tears the roster down, because name
    // tags are built on the robots' pivots. An OnUserRemoved that comes later finds no entry and
    // returns. If the scene is already gone, only the base step runs.
    if (Ref<GameScene> owner = scene()) {
        for (GameScene::TooltipMap* map : {&owner->pTextBubblesTooltips, &owner->pNameTagsTooltips}) {
            for (auto& [key, tooltip] : *map) {
                TooltipManager::GetInstance()->RemoveTooltip(tooltip);
                tooltip->Dispose();
            }
            // Cleared after the loop, since erasing entries inside it would invalidate the
            // iterator in use.
            map->clear();
        }
    }
    BaseRemoteRobotController::Dispose();
}

}  // namespace tl
