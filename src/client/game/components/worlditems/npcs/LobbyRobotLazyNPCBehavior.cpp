/*
 * Supplies the robot of a character whose file is loaded on demand. OnInitialize requests the file
 * with this object as listener, and its arrival calls Start, which comes back to GetRobot to build
 * the robot. Until then GetRobot returns null, so an earlier approach spawns the character without
 * one. Clean gives up the robot and the file together.
 */
#include "client/game/components/worlditems/npcs/LobbyRobotLazyNPCBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/avatar/weapons/RobotAvatarWeaponBehaviors.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

void LobbyRobotLazyNPCBehavior::OnInitialize() {
    LobbyRobotBaseNPCBehavior::OnInitialize();
    const std::string viewId = mCatalogItem ? mCatalogItem->GetPropertyAsString("viewId").value_or("") : "";
    mRobotFile =
        ResourceManager::GetInstance()->GetResource(SeasonManager::GetInstance()->GetGenericNpcVehicleFile(viewId));
    // With no resource for the view id nothing will ever arrive, so the character stays without a
    // robot.
    if (!mRobotFile) {
        Clean();
        return;
    }
    mRobotFile->LoadAndPointee(Ref<IResourceListener>(this));
}

void LobbyRobotLazyNPCBehavior::onResourceLoaded(const Ref<Resource>& resource) {
    // Once releaseFile has emptied mRobotFile, a late callback for the old file no longer matches
    // and is ignored.
    if (isDisposed() || resource != mRobotFile) {
        return;
    }
    // A character approached before its file arrived has spawned without a robot: it gets one now.
    Start();
}

void LobbyRobotLazyNPCBehavior::onResourceError(const Ref<Resource>& resource) {
    if (!isDisposed() && resource == mRobotFile) {
        // This drops the file as well, so later starts get null from GetRobot.
        Clean();
    }
}

Ref<RobotAvatar> LobbyRobotLazyNPCBehavior::GetRobot() {
    if (!mRobotFile || !mRobotFile->IsFullyLoaded()) {
        return nullptr;
    }
    Ref<RobotAvatar> robot = RobotAvatarFactory::GetNPCFromResourceId(mRobotFile->pId, false);
    // A robot without its value object is handed back bare: it has no activity behaviour, so it
    // cannot speak.
    if (!robot || !robot->pRobotVO) {
        return robot;
    }
    // The counter is shared by the whole class and runs downwards: the first robot gets -2000, the
    // next -2001. The activity behaviour below must get the same id as the value object.
    const int32_t ownerId = sNextOwnerId--;
    robot->pRobotVO->OwnerId = ownerId;
    robot->AddBehavior(New<RobotAvatarAnimationBehavior>());
    robot->AddBehavior(New<RobotAvatarWeaponAnimationBehavior>());
    // A character scaled up past the shadow's reach casts none; the shadow of one that stands still needs no
    // checks of where it stands or faces.
    if (ShouldAddShadow()) {
        robot->AddBehavior(New<ShadowBehavior>(false, false, true));
    }
    robot->AddBehavior(New<RobotAvatarActivityBehavior>(ownerId));
    return robot;
}

void LobbyRobotLazyNPCBehavior::OnExecuteShortcut() {
    const std::string action = mCatalogItem ? mCatalogItem->GetPropertyAsString("action").value_or("") : "";
    // The first ";" splits the action: "open;a;b" runs "open" with "a;b". A missing separator or
    // an empty name does nothing, while an empty parameter is passed on.
    const size_t separator = action.find(';');
    if (separator == std::string::npos || separator == 0) {
        return;
    }
    GameShortcut::ExecuteShortcutAction(action.substr(0, separator), action.substr(separator + 1));
}

void LobbyRobotLazyNPCBehavior::releaseFile() {
    // Unload names the same listener that LoadAndPointee was given; moving the member out first
    // makes a second call do nothing.
    if (Ref<Resource> file = std::move(mRobotFile)) {
        file->Unload(Ref<IResourceListener>(this));
    }
}

void LobbyRobotLazyNPCBehavior::Clean() {
    // The robot goes before the file it was built from is released.
    LobbyRobotBaseNPCBehavior::Clean();
    releaseFile();
}

}  // namespace tl
