/*
 * Dresses a copy of the player's selected robot in an item and gives it to the tile's render
 * handler to show. Each update starts from a fresh copy of the record; a body skin is written into
 * that record before the avatar is initialised, while a weapon skin is put on the avatar
 * afterwards. One avatar serves all items in turn. The handler has to be set before an update,
 * which otherwise returns without doing anything.
 */
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewPreviewRobot.h"

#include <utility>

#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/utils/BindWeak.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

/// A chassis or weapon is worn in its default skin.
Ref<BaseCatalogItemValueObject> WornSkinOf(const Ref<BaseCatalogItemValueObject>& item) {
    // An item that is not skinnable, or has no skins catalog, comes back unchanged, so a skin
    // passed in directly can still match the casts in UpdatePreviewState.
    const Ref<ISkinneableCatalogItemValueObject> part = As<ISkinneableCatalogItemValueObject>(item);
    BaseSkinsCatalogItemCollection* skins = part ? part->skinsCatalog() : nullptr;
    return skins ? skins->GetDefaultSkin(*item) : item;
}

Ref<UserVehicleValueObject> SelectedRobotCopy() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Each link is checked in turn, so a missing user, session or vehicle model gives null, just
    // as having no selected robot does.
    const Ref<UserVehicleValueObject> selected =
        user && user->Session && user->Session->Vehicle ? user->Session->Vehicle->selectedVehicle() : nullptr;
    return selected ? As<UserVehicleValueObject>(selected->Clone()) : nullptr;
}

}  // namespace

void BrowserRealViewPreviewRobot::SetRenderToTexture(const Ref<RenderToTextureHandler>& handler) {
    mHandler = handler;
}

void BrowserRealViewPreviewRobot::UpdatePreviewState(const Ref<BaseCatalogItemValueObject>& item) {
    if (mDisposed || !mHandler) {
        return;
    }
    // Copying anew for each item keeps the chassis skin and colours of the item shown before out
    // of this one.
    mRecord = SelectedRobotCopy();
    if (!mRecord) {
        // No robot to dress: the item's own picture stands in.
        mHandler->ShowContent(nullptr, Value(Ref<Object>(item)));
        return;
    }
    const Ref<BaseCatalogItemValueObject> worn = WornSkinOf(item);
    const Ref<BodySkinCatalogItemValueObject> chassis = As<BodySkinCatalogItemValueObject>(worn);
    if (chassis) {
        // The chassis id moves together with its skin, so the record does not pair the new skin
        // with the selected robot's old chassis. A skin without a parent leaves the copied id
        // alone.
        if (chassis->ParentSkinneableItem) {
            mRecord->ChassisCatalogId = chassis->ParentSkinneableItem->Id;
        }
        mRecord->ChassisSkinUniqueId = chassis->UniqueId;
        mRecord->setChassisColors(chassis->DefaultColors());
    }
    if (!mRobot) {
        mRobot = New<RobotAvatar>();
    }
    // The avatar may still hold the previous item's robot, so it is cleaned before it takes the
    // new record.
    mRobot->Clean();
    mRobot->Init(mRecord, true);
    mRobot->InitializeNow();
    if (const Ref<WeaponSkinCatalogItemValueObject> weapon = As<WeaponSkinCatalogItemValueObject>(worn)) {
        mRobot->ChangeWeapon(weapon);
    }
    mRobot->readyToUse()->add(BindWeak(this, &BrowserRealViewPreviewRobot::onRobotReady));
    // The robot can already be ready by the time the callback is added, so the flag is checked as
    // well and the callback run directly.
    if (mRobot->pIsReady) {
        onRobotReady(mRobot);
    }
    mHandler->ShowContent(mRobot, Value(Ref<Object>(mRecord)));
}

void BrowserRealViewPreviewRobot::onRobotReady(const Ref<GameObject>& /*robot*/) {
    if (mDisposed || !mRobot) {
        return;
    }
    // The callback is added on every update and may also be called directly, so it can run
    // repeatedly for one avatar; this check keeps the animation behavior from being added twice.
    if (!mRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_ANIMATION)) {
        mRobot->AddBehavior(New<RobotAvatarAnimationBehavior>());
    }
}

void BrowserRealViewPreviewRobot::Update(double time, double deltaTime) {
    if (!mDisposed && mRobot) {
        // The local reference keeps the avatar alive through its own Update, even if that call
        // ends in Dispose, which empties mRobot.
        Ref<RobotAvatar> robot = mRobot;
        robot->Update(time, deltaTime);
    }
}

void BrowserRealViewPreviewRobot::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    // The members are emptied before the calls on them, and the handler is cleaned before the
    // robot it was given to show is disposed.
    if (Ref<RenderToTextureHandler> handler = std::exchange(mHandler, nullptr)) {
        handler->Clean();
    }
    if (Ref<RobotAvatar> robot = std::exchange(mRobot, nullptr)) {
        robot->Dispose();
    }
    mRecord = nullptr;
}

}  // namespace tl
