/*
 * Extends the shared scene roster for online battles by overriding its hooks, each of which runs
 * the parent's step first and then adds the battle's part. The work is split by moment: preloading
 * and the name tag come when a robot joins, weapons and passive skills when its chassis has
 * loaded. Tags go into the scene's pNameTagsTooltips under the participant id, the table from
 * which the parent's OnUserRemoved and Dispose take them out again.
 */
#include "client/game/components/rosters/BattleRemoteRobotController.h"

#include <algorithm>

#include "base/Log.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarMotionEffectBehaviors.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/battle/ui/UserBattleTooltip.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

BattleRemoteRobotController::BattleRemoteRobotController(const Ref<BattleScene>& scene)
    : GameRemoteRobotController(scene) {}

void BattleRemoteRobotController::OnAddBaseBehaviors(const Ref<RobotAvatar>& robot) {
    GameRemoteRobotController::OnAddBaseBehaviors(robot);
    robot->AddBehavior(New<RobotAvatarLowHealthEffectBehavior>());
}

void BattleRemoteRobotController::OnUserAdded(const Ref<RobotAvatar>& robot) {
    GameRemoteRobotController::OnUserAdded(robot);
    // A robot can shoot from out of view: its weapon must be there for the shots, the kill toast and the kill cam's
    // killed-by card before the player has ever seen it.
    robot->LoadWithoutBeingSeen();
    Ref<GameScene> owner = scene();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!owner || !robot->pGameModeData || !robot->pRobotVO) {
        return;
    }
    // The player's own robot is told by its owner id and gets no tag. Without a user model the
    // test is skipped, so a robot that reaches this point is tagged whoever owns it.
    if (user && robot->pRobotVO->OwnerId == user->ActorId) {
        return;
    }
    AddBattleNameTag(*owner, robot);
}

void BattleRemoteRobotController::AddBattleNameTag(GameScene& owner, const Ref<RobotAvatar>& robot) {
    const int32_t key = robot->pGameModeData->SmartfoxUserId;
    // Overwriting the entry alone would leave the earlier tooltip registered with the manager, so
    // it is unregistered and disposed before its entry goes.
    if (auto previous = owner.pNameTagsTooltips.find(key); previous != owner.pNameTagsTooltips.end()) {
        TooltipManager::GetInstance()->RemoveTooltip(previous->second);
        previous->second->Dispose();
        owner.pNameTagsTooltips.erase(previous);
    }
    const Ref<UserBattleTooltip> tag = New<UserBattleTooltip>(robot);
    owner.pNameTagsTooltips[key] = tag;
    TooltipManager::GetInstance()->AddTooltip(tag);
}

void BattleRemoteRobotController::OnRobotChassisLoaded(const Ref<GameObject>& gameObject) {
    GameRemoteRobotController::OnRobotChassisLoaded(gameObject);
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject);
    // A robot taken off before its chassis loaded gets no weapon either.
    if (!robot || disposed() || std::find(pAvatarList.begin(), pAvatarList.end(), robot) == pAvatarList.end()) {
        return;
    }
    robot->AddWeaponsBehaviors();
    // Counted only for the log line below; a robot without parsed weapon data counts as 0.
    const size_t records =
        robot->pRobotVO && robot->pRobotVO->ParsedWeaponData ? robot->pRobotVO->ParsedWeaponData->size() : 0;
    LogDebug("battle: the robot of player {} is ready {} ({} weapon records, {} child objects)",
             robot->pGameModeData ? robot->pGameModeData->SmartfoxUserId : -1,
             robot->GetWeapon() ? "with its weapon" : "without a weapon", records, robot->gameObjects().size());
    if (powersAllowed()) {
        robot->AddPassiveSkillsBehaviors();
    }
}

// Powers need an explicit yes: a scene that is gone, an absent catalogue or a mode it does not
// list gives false, and the robot then has its weapon behaviours but no passive skills.
bool BattleRemoteRobotController::powersAllowed() const {
    const Ref<GameScene> owner = scene();
    if (!owner || !CatalogsModel::pGameModeCatalog) {
        return false;
    }
    const Ref<GameModeCatalogItemValueObject> mode = CatalogsModel::pGameModeCatalog->GetValueObject(owner->gameMode());
    return mode && mode->PowersAllowed;
}

}  // namespace tl
