/*
 * Carries out what the player does with owned content in the lobby and saves the result.
 * UseGameContent sorts an item by its catalogue type: parts go on the own robot, accessories on
 * the own pet, and other items lead to an overlay or a flow of their own. A robot change runs as a
 * chain of callbacks: swap the part, wait until it is ready, send the robot to the vehicle
 * service, then take pictures and tell the room. The steps look the robot up again through the
 * scene instead of passing it along, so a chain that outlives the scene ends early. The pet chain
 * instead keeps its pet in a field between steps.
 */
#include "client/game/scenes/lobby/LobbySceneContext.h"

#include <utility>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationGameModes.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationUseContent.h"
#include "client/commonui/popups/SeasonChangedPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarEngineSoundBehavior.h"
#include "client/game/components/avatar/weapons/RobotAvatarWeaponBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/lobby/ui/LobbyHUD.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/PetService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/online/services/VehicleService.h"
#include "client/utils/process/specific/snapshot/ProcessIsolatedSnapshot.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

// The scene is held weakly, so a service callback that still holds this context does not keep a
// closed lobby alive. Code that needs the scene must lock it and cope with null.
LobbySceneContext::LobbySceneContext(const Ref<LobbyScene>& scene) : mScene(scene) {}

Ref<Object> LobbySceneContext::hud() const {
    const Ref<LobbyScene> scene = mScene.lock();
    return scene ? scene->hudObject() : nullptr;
}

// The same HUD under its own type, for the callers here that need LobbyHUD's methods; null once
// the scene is gone or while it has no HUD.
Ref<LobbyHUD> LobbySceneContext::lobbyHud() const {
    const Ref<LobbyScene> scene = mScene.lock();
    return scene ? scene->pHud : nullptr;
}

// Asked for afresh in each step of a save, because the scene may have gone between a request and
// its answer.
Ref<RobotAvatar> LobbySceneContext::ownRobot() const {
    const Ref<LobbyScene> scene = mScene.lock();
    return scene ? scene->pMainUserRobot : nullptr;
}

// Using what the player owns.

void LobbySceneContext::UseGameContent(const Ref<BaseCatalogItemValueObject>& catalogItem) {
    if (!catalogItem) {
        return;
    }
    // Stamped before the item is sorted, so the use counts even if the branch below changes
    // nothing, for instance when there is no robot.
    MarkUsedNow(*catalogItem);
    // The first matching type wins. A weapon or chassis is the plain item without a look, so its
    // default skin is put on; a skin is put on as it is.
    if (const auto weapon = As<VehicleWeaponCatalogItemValueObject>(catalogItem)) {
        changeWeapon(As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetDefaultSkin(*weapon)));
        // The browsers close at once, while the save goes on behind the spinner.
        BrowserBasePopup::CloseAll();
    } else if (const auto weaponSkin = As<WeaponSkinCatalogItemValueObject>(catalogItem)) {
        changeWeapon(weaponSkin);
        BrowserBasePopup::CloseAll();
    } else if (const auto chassis = As<VehicleBodyCatalogItemValueObject>(catalogItem)) {
        changeChassis(As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetDefaultSkin(*chassis)));
        BrowserBasePopup::CloseAll();
    } else if (const auto chassisSkin = As<BodySkinCatalogItemValueObject>(catalogItem)) {
        changeChassis(chassisSkin);
        BrowserBasePopup::CloseAll();
    } else if (As<ZozozaVadmCatalogItemValueObject>(catalogItem)) {
        UseZozozaVadm(catalogItem);
    } else if (const auto accessory = As<PetAccessoriesCatalogItemValueObject>(catalogItem)) {
        changePetAccessory(accessory);
        BrowserBasePopup::CloseAll();
    } else if (As<FakeParkourCrystalCatalogItemValueObject>(catalogItem)) {
        // The crystal is not placed anywhere; using it leads to the choice of the parkour mode.
        openGameModeSelection();
    } else if (const auto petKind = As<PetsCatalogItemValueObject>(catalogItem)) {
        BrowserPetPopup::AdoptPet(petKind);
    } else {
        // What is left, such as blocks, landscapes, skydomes, world items and music, needs a place
        // to be used in, so the player is asked for one.
        openUseWhere(catalogItem);
    }
}

void LobbySceneContext::UseCustomRemoveItem(const Ref<BaseCatalogItemValueObject>& catalogItem) {
    // Only an accessory changes something here, by the same path as putting one on; for other
    // items the browsers just close.
    if (const auto accessory = As<PetAccessoriesCatalogItemValueObject>(catalogItem)) {
        changePetAccessory(accessory);
    }
    BrowserBasePopup::CloseAll();
}

void LobbySceneContext::MarkUsedNow(const BaseCatalogItemValueObject& item) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a loaded user or inventory the stamp is skipped, and the use itself goes on.
    if (!user || !user->Inventory) {
        return;
    }
    const Ref<BaseCatalogItemValueObject> used(const_cast<BaseCatalogItemValueObject*>(&item));
    user->Inventory->UpdateUsedOnTime(used);
    // Using a skin also counts as using the item it belongs to, so both get the new time. The
    // reverse does not hold: using a plain weapon stamps the weapon, not the default skin the
    // robot receives.
    if (const auto skin = As<MeshSkinCatalogItemValueObject>(used); skin && skin->ParentSkinneableItem) {
        user->Inventory->UpdateUsedOnTime(skin->ParentSkinneableItem);
    }
}

std::string LobbySceneContext::UseContentChoiceOf(const Ref<BaseCatalogItemValueObject>& item) {
    using Choices = ChoiceOverlayConfigurationUseContent;
    if (const auto block = As<BaseBlockCatalogItemValueObject>(item)) {
        // Transparency is one bit of BlockProperties; a non-zero result of the mask means the
        // block is transparent, whatever other properties are set.
        const bool transparent = (block->BlockProperties & BaseBlockCatalogItemValueObject::BLOCK_PROPERTY_TRANSPARENT);
        return transparent ? Choices::CHOICE_TRANSPARENT_BLOCK : Choices::CHOICE_BLOCK;
    }
    if (As<WorldLandscapeCatalogItemValueObject>(item)) {
        return Choices::CHOICE_LANDSCAPE;
    }
    if (As<WorldSkydomeCatalogItemValueObject>(item)) {
        return Choices::CHOICE_SKYDOME;
    }
    if (As<WorldItemCatalogItemValueObject>(item)) {
        return Choices::CHOICE_ARENA_ITEM;
    }
    if (As<WorldMusicCatalogItemValueObject>(item)) {
        return Choices::CHOICE_WORLD_MUSIC;
    }
    // An item of no listed type yields an empty choice, and openUseWhere opens the overlay with it
    // all the same.
    return {};
}

void LobbySceneContext::openUseWhere(const Ref<BaseCatalogItemValueObject>& item) {
    // The popups under it stay: the overlay leads back to them.
    ChoiceOverlayBasePopup::OpenWith(
        New<ChoiceOverlayConfigurationUseContent>(nullptr, nullptr, UseContentChoiceOf(item), item, OVERLAY_LAYER));
}

void LobbySceneContext::openGameModeSelection() {
    // Unlike openUseWhere, this clears the popups first, so the mode selection does not lead back
    // to the browser it came from.
    PopupManager::GetInstance()->RemoveAll();
    const Ref<GameModeCatalogItemValueObject> parkour =
        CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetValueObject(PARKOUR_GAME_MODE) : nullptr;
    if (parkour) {
        ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationGameModeSelection>(
            parkour->UniqueId, parkour->BrowserId, nullptr, nullptr, OVERLAY_LAYER));
    }
}

// A new weapon or chassis on the player's robot.

void LobbySceneContext::changeWeapon(const Ref<WeaponSkinCatalogItemValueObject>& skin) {
    const Ref<RobotAvatar> robot = ownRobot();
    if (!robot || !skin) {
        return;
    }
    // The transform effect and the old weapon animation come off before the swap; a fresh
    // animation behaviour is added after ChangeWeapon, so that it starts out with the new weapon.
    robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_SOCIAL_TRANSFORM_TO_ROBOT_EFFECT);
    robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_WEAPON_ANIMATION);
    robot->ChangeWeapon(skin);
    robot->AddBehavior(New<RobotAvatarWeaponAnimationBehavior>());
    // The callback may run long after this method returns; the reference it captures keeps the
    // context alive until then.
    Ref<LobbySceneContext> self(this);
    // Saving waits for the new weapon to be ready. With no weapon object there is nothing to wait
    // for, and the save starts directly.
    if (const Ref<WeaponBase> weapon = robot->GetWeapon()) {
        weapon->WhenReady(Callback<void(Ref<GameObject>)>([self](const Ref<GameObject>&) { self->saveRobot(); }));
    } else {
        saveRobot();
    }
}

void LobbySceneContext::changeChassis(const Ref<BodySkinCatalogItemValueObject>& skin) {
    const Ref<RobotAvatar> robot = ownRobot();
    if (!robot || !skin) {
        return;
    }
    robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_SOCIAL_TRANSFORM_TO_ROBOT_EFFECT);
    // The value object is brought up to date before the visible change. Mind the two kinds of id:
    // the chassis is stored by its Id, the skin by its UniqueId. A skin without a parent item
    // leaves the stored chassis id as it was.
    if (robot->pRobotVO) {
        if (skin->ParentSkinneableItem) {
            robot->pRobotVO->ChassisCatalogId = skin->ParentSkinneableItem->Id;
        }
        robot->pRobotVO->ChassisSkinUniqueId = skin->UniqueId;
    }
    robot->ChangeChassis(skin);
    // The old body's chassis and engine sound behaviours go before the new ones are added;
    // otherwise both sets would act on the robot at once.
    robot->RemoveBehaviorByClass<RobotAvatarBaseChassisBehavior>();
    robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_ENGINE_SOUND);
    robot->AddBodyBehaviors();
    robot->AddBehavior(New<RobotAvatarEngineSoundBehavior>());
    // The shadow behaviour stays on the robot and is only reset, which has to come after the body
    // has changed.
    robot->ResetByType(BehaviorType::BEHAVIOR_SHADOW);
    saveRobot();
}

// Common end of weapon and chassis changes. The spinner shown here stays up across the following
// callbacks, so whichever step ends the chain has to hide it.
void LobbySceneContext::saveRobot() {
    NativeDialogController::ShowSpinner(SAVING_TEXT);
    if (const Ref<RobotAvatar> robot = ownRobot()) {
        // Waits for the whole robot, not just the swapped part, before its state is read and sent.
        robot->WhenReady(Bind(this, &LobbySceneContext::sendRobot));
    }
}

void LobbySceneContext::sendRobot() {
    const Ref<RobotAvatar> robot = ownRobot();
    const Ref<VehicleService>& service = ServiceManager::pVehicleService;
    // The scene may have closed during the wait. Leaving without hiding the spinner would keep it
    // on screen.
    if (!robot || !service) {
        NativeDialogController::HideSpinner();
        return;
    }
    // The success handler is bound to this context, while the failure handler is static and needs
    // none.
    service->UpdateVehicle(robot->GetUpdatedVO(), Bind(this, &LobbySceneContext::onRobotSaved),
                           &LobbySceneContext::OnSaveFailed);
}

void LobbySceneContext::onRobotSaved() {
    const Ref<RobotAvatar> robot = ownRobot();
    if (!robot) {
        NativeDialogController::HideSpinner();
        return;
    }
    // Reached only once the service has stored the robot. The spinner remains until the pictures
    // are done.
    New<ProcessIsolatedAvatarSnapshot>()->Execute(robot, Bind(this, &LobbySceneContext::onRobotPicturesTaken));
    // The room is told after the save, because it receives just the content id and not the parts
    // themselves. It does not wait for the pictures, and without a room connection the change is
    // simply saved.
    const Ref<SFSGameConnection> room = activeGameConnection();
    if (room && robot->pRobotVO) {
        room->SendOnly(SFSCommand::CHANGE_VEHICLE, Value::MakeList({Value(robot->pRobotVO->ContentId)}));
    }
}

// The result is ignored on purpose of order: the robot is already stored, so a failed picture ends
// the chain like a good one.
void LobbySceneContext::onRobotPicturesTaken(bool /*success*/) {
    NativeDialogController::HideSpinner();
    PopupManager::GetInstance()->RemoveAll();
    if (const Ref<RobotAvatar> robot = ownRobot()) {
        // The position is read now, as the robot may have moved since the save began.
        const Vec3 at = robot->position();
        ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, SAVED_PARTICLE, true);
    }
}

// Shared by the robot and pet saves; it uses no state of the context.
void LobbySceneContext::OnSaveFailed(const Ref<ServerError>& error) {
    // The robot keeps its new part and the pet its accessory on screen.
    NativeDialogController::HideSpinner();
    SimpleTextPopup::ShowError(error);
}

// A pet accessory.

void LobbySceneContext::changePetAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& accessory) {
    const Ref<LobbyScene> scene = mScene.lock();
    const Ref<UserModel>& user = GameModels::pUser;
    // Being alive is not enough: the scene must also be the running one, so a lobby that is being
    // left no longer changes the pet.
    if (!scene || scene != LobbyScene::current() || !scene->pRemotePetController || !user) {
        return;
    }
    // The own pet is found among the room's pets by the user's actor id; a player without a pet
    // there ends here, before a spinner is shown.
    const Ref<PetAvatar> pet = scene->pRemotePetController->GetPetByOwnerId(user->ActorId);
    if (!pet) {
        return;
    }
    // Kept in a field because the callbacks of the save and the snapshot do not carry the pet.
    mPetBeingSaved = pet;
    NativeDialogController::ShowSpinner(SAVING_TEXT);
    // The accessory goes on before the request, so the value object is sent after the change, and
    // the player sees it without waiting.
    pet->AddAccessory(accessory, false);
    if (const Ref<PetService>& service = ServiceManager::pPetService) {
        service->UpdatePet(pet->pPetVO, Bind(this, &LobbySceneContext::onPetSaved), &LobbySceneContext::OnSaveFailed);
    }
}

void LobbySceneContext::onPetSaved() {
    // The spinner goes as soon as the pet is stored; unlike with the robot, the picture is taken
    // without holding the player up.
    NativeDialogController::HideSpinner();
    const Ref<PetAvatar> pet = mPetBeingSaved;
    // Empty when the context was disposed of while the request was running.
    if (!pet) {
        return;
    }
    if (const Ref<PetService>& service = ServiceManager::pPetService) {
        service->ChangePet(pet->pPetVO);
    }
    New<ProcessIsolatedPetSnapshot>()->Execute(pet, Bind(this, &LobbySceneContext::onPetPictureTaken));
}

void LobbySceneContext::onPetPictureTaken(bool /*success*/) {
    const Ref<PetAvatar> pet = mPetBeingSaved;
    const Ref<SnapshotService>& service = ServiceManager::pSnapshotService;
    // The picture comes from the session's editor state, not from the callback. Its presence,
    // rather than the success flag, decides whether it is uploaded.
    const Ref<Bitmap> picture = UserSessionHelper::pEditor->pLastPetSnapshot;
    if (pet && pet->pPetVO && service && picture) {
        service->SaveContentSnapshot(pet->pPetVO, picture, nullptr, true);
    }
}

void LobbySceneContext::OnSeasonChanged() {
    SeasonChangedPopup::Show(true);
}

void LobbySceneContext::Dispose() {
    BaseSceneContext::Dispose();
    // Letting go of the pet also makes pet callbacks that are still due stop at their null checks.
    mPetBeingSaved = nullptr;
}

void LobbySceneContext::OnHideUI() {
    if (const Ref<LobbyHUD> hud = lobbyHud()) {
        hud->Hide();
    }
}

void LobbySceneContext::OnShowUI() {
    if (const Ref<LobbyHUD> hud = lobbyHud()) {
        hud->Show();
    }
}

// The HUD's timed panels.

#define TL_FORWARD_TO_HUD(method)                                                                                      \
    void LobbySceneContext::method() {                                                                                 \
        if (const Ref<LobbyHUD> hud = lobbyHud()) {                                                                    \
            hud->method();                                                                                             \
        }                                                                                                              \
    }

// Each line defines a method that calls the LobbyHUD method of the same name, or does nothing
// without a HUD. A further panel method therefore needs the same name in both classes and a
// declaration in each.
TL_FORWARD_TO_HUD(ShowChangeRobotUI)
TL_FORWARD_TO_HUD(HideChangeRobotUI)
TL_FORWARD_TO_HUD(ToggleChangeRobotUI)
TL_FORWARD_TO_HUD(ShowEditRobotUI)
TL_FORWARD_TO_HUD(HideEditRobotUI)
TL_FORWARD_TO_HUD(ToggleEditRobotUI)
TL_FORWARD_TO_HUD(ShowSocialClearUI)
TL_FORWARD_TO_HUD(HideSocialClearUI)
TL_FORWARD_TO_HUD(ToggleSocialClearUI)

#undef TL_FORWARD_TO_HUD

}  // namespace tl
