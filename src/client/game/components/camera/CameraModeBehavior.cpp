/*
 * Runs the photo mode of a game scene: it puts the scene's interface aside, forces the
 * first-person view and takes each picture through a popup, a save and a return to the HUD.
 * OnInitialize changes state in the scene, the chat, the tutorial and the camera, and OnDispose
 * gives these back. Popups and saves can answer after the mode has ended, so their callbacks check
 * mDisposed before they touch the HUD. Leaving goes through the scene context's StopCameraMode.
 */
#include "client/game/components/camera/CameraModeBehavior.h"

#include <utility>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/camera/CameraModeHUD.h"
#include "client/commonui/camera/CameraModePicturePopup.h"
#include "client/commonui/camera/NotEnoughPhotosAvailablePopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PhotoFiltersCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/player/UserActivityModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/specific/snapshot/ProcessSavePhoto.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

namespace {

void ChangeActivity(int32_t activity) {
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Activity->ChangeCurrentActivity(activity);
    }
}

Ref<PhotoUserModel> Photos() {
    return GameModels::pUser ? GameModels::pUser->PhotoData : nullptr;
}

}  // namespace

CameraModeBehavior::CameraModeBehavior(const Ref<GameScene>& scene)
    : Behavior(BehaviorType::BEHAVIOR_CAMERA_MODE), mScene(scene) {}

void CameraModeBehavior::OnConstructed() {
    Behavior::OnConstructed();
    // The HUD is created here but joins the view only in OnInitialize, so the methods between them
    // must not count on it being on screen.
    mHud = New<CameraModeHUD>(mScene.lock(), Bind(this, &CameraModeBehavior::onPictureTaken),
                              Bind(this, &CameraModeBehavior::onCancel));
    ConnectionController::GetInstance()->pGameConnectionChanged->add(
        Bind(this, &CameraModeBehavior::onGameConnectionChanged));
}

void CameraModeBehavior::OnInitialize() {
    const Ref<GameScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (scene->pPlovetteView) {
        scene->pPlovetteView->addChild(mHud);
    }
    if (const Ref<BaseSceneContext> context = scene->sceneContext()) {
        context->StopZozozaVadm();
    }
    if (const Ref<ChatLogDisplayer>& chat = scene->chatLog()) {
        chat->Disable();
    }
    hideSceneHud(scene);
    holdTutorial();
    const Ref<RobotAvatar> robot = scene->pMainUserRobot;
    if (robot) {
        const Ref<RobotAvatarDynamicCameraBehavior> camera =
            As<RobotAvatarDynamicCameraBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC));
        // Kept weakly so that OnDispose can undo the forced first person; it stays empty when the
        // robot has no dynamic camera behaviour.
        mDynamicCamera = camera;
        if (camera) {
            camera->ForceFirstPerson();
        }
    }
    ChangeActivity(UserActivityModel::ACTIVITY_PHOTO_START);
    if (robot) {
        robot->SetRenderingState(false);
    }
    scene->ShowInputSchemeView(CONTROLS_SHOWN_REASONS);
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->ShowNotifications();
    }
}

void CameraModeBehavior::OnUpdate(double time, double deltaTime) {
    if (mHud) {
        mHud->Update(time, deltaTime);
    }
}

void CameraModeBehavior::OnActivated() {
    if (mHud) {
        mHud->setVisible(true);
    }
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->ShowNotifications();
    }
}

void CameraModeBehavior::OnDeactivated() {
    if (mHud) {
        mHud->setVisible(false);
    }
}

void CameraModeBehavior::onPictureTaken(Ref<Bitmap> picture) {
    if (mDisposed || !picture) {
        return;
    }
    // The first available filter is the photo's starting one; without any, FilterId keeps its
    // default.
    const Ref<PhotoFilterCatalogItemValueObject> filter = CatalogsModel::pPhotoFiltersCatalog->GetFirstAvailible();
    mPhoto = New<UserPhotoValueObject>();
    mPhoto->ClientTimestamp = SFSConnection::GetLocalUtcTime();
    if (filter) {
        mPhoto->FilterId = filter->UniqueId;
    }
    // The HUD stays hidden while the popup is open. Each way out of the popup has to show it again
    // or end the mode: onPictureReady, onEnoughPhotos and onDelete do so.
    mHud->Hide();
    CameraModePicturePopup::OpenWith(mPhoto, picture, Bind(this, &CameraModeBehavior::onPictureReady),
                                     Bind(this, &CameraModeBehavior::onDelete));
}

void CameraModeBehavior::onPictureReady(Ref<Bitmap> picture, Ref<Texture> texture) {
    // The save starts before the mDisposed check, so a picture confirmed while the mode is closing
    // is still saved.
    New<ProcessSavePhoto>(mPhoto, picture, Bind(this, &CameraModeBehavior::onSaved),
                          Bind(this, &CameraModeBehavior::onSaveError));
    // Holds the bitmap until onSaved or OnDispose clears it, or the next picture replaces it.
    mSnapshot = picture;
    if (mDisposed) {
        return;
    }
    mHud->UpdateLatestPhotoFromTexture(mPhoto, texture);
    const Ref<PhotoUserModel> photos = Photos();
    // When HasPhotos() is false, the popup decides what follows: the HUD returns if there are
    // enough photos, otherwise the mode ends through onCancel.
    if (photos && !photos->HasPhotos()) {
        NotEnoughPhotosAvailablePopup::OpenWith(Bind(this, &CameraModeBehavior::onEnoughPhotos));
    } else {
        mHud->Show();
    }
}

void CameraModeBehavior::onEnoughPhotos(bool enough) {
    if (mDisposed) {
        return;
    }
    if (enough) {
        mHud->Show();
        return;
    }
    onCancel();
}

// A failed save ends like a deletion: the error is shown, then onDelete drops the photo and brings
// the HUD back.
void CameraModeBehavior::onSaveError(Ref<ServerError> error) {
    SimpleTextPopup::ShowError(error);
    onDelete();
}

void CameraModeBehavior::onDelete() {
    // The saving flag belongs to the user's photo model, not to this behaviour, so it is cleared
    // even after disposal; otherwise it would stay set.
    if (const Ref<PhotoUserModel> photos = Photos()) {
        photos->SetPhotoSavingProgress(false);
    }
    if (mDisposed) {
        return;
    }
    mPhoto = nullptr;
    mHud->Show();
    mHud->UpdateLatestPhoto();
}

void CameraModeBehavior::onSaved(Ref<UserPhotoValueObject> saved) {
    if (const Ref<PhotoUserModel> photos = Photos()) {
        photos->SetPhotoSavingProgress(false);
    }
    // mPhoto is null if the photo was deleted in the meantime. The saved values are copied into
    // the existing object, so other holders of that object see them too.
    if (mPhoto && saved) {
        mPhoto->CopyFrom(*saved);
    }
    mSnapshot = nullptr;
    if (!mDisposed) {
        mHud->UpdateLatestPhoto();
    }
}

// Serves both the HUD's cancel and a refusal in the photo popup. The scene may already be gone, in
// which case only the back action is dispatched.
void CameraModeBehavior::onCancel() {
    const Ref<GameScene> scene = mScene.lock();
    if (const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr) {
        context->StopCameraMode();
    }
    GameAction::SOCIAL_CAMERA_HUD_BACK->Dispatch();
}

// A changed game connection ends the mode like a cancel, but without the back action, since the
// player did not ask for it.
void CameraModeBehavior::onGameConnectionChanged() {
    const Ref<GameScene> scene = mScene.lock();
    if (const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr) {
        context->StopCameraMode();
    }
}

// The context's HideUI steps only some scenes' controls aside (the lobby keeps its chat, pets and options buttons
// for the popups over it); a photo shows none of them.
void CameraModeBehavior::hideSceneHud(const Ref<GameScene>& scene) {
    const Ref<BaseSceneContext> context = scene->sceneContext();
    if (const Ref<DisplayObject> hud = context ? As<DisplayObject>(context->hud()) : nullptr) {
        // The HUD is remembered only when one was found and hidden here, and only weakly, so
        // showSceneHud does nothing if it has been destroyed since.
        hud->setVisible(false);
        mHiddenSceneHud = hud;
    }
}

void CameraModeBehavior::showSceneHud() {
    if (const Ref<DisplayObject> hud = mHiddenSceneHud.lock()) {
        hud->setVisible(true);
    }
    mHiddenSceneHud = nullptr;
}

// The guided tutorial's hints point at the scene's interface, which a photo does not show: they wait for its end.
void CameraModeBehavior::holdTutorial() {
    const Ref<TutorialManager>& tutorial = TutorialManager::GetInstance();
    // A hold set by someone else is left alone: mHoldsTutorial stays false, and releaseTutorial
    // then won't lift a hold that this behaviour did not set.
    if (!tutorial->held()) {
        tutorial->SetHeld(true);
        mHoldsTutorial = true;
    }
}

void CameraModeBehavior::releaseTutorial() {
    // The exchange clears the flag as it reads it, so a second call can't release a hold taken
    // later by others.
    if (std::exchange(mHoldsTutorial, false)) {
        TutorialManager::GetInstance()->SetHeld(false);
    }
}

void CameraModeBehavior::OnDispose() {
    // The tutorial, the activity and the connection listener are handled whether or not the scene
    // still exists; the camera and the scene's interface are restored only if it does.
    releaseTutorial();
    const Ref<GameScene> scene = mScene.lock();
    if (scene && scene->chatLog()) {
        scene->chatLog()->Enable();
    }
    ChangeActivity(UserActivityModel::ACTIVITY_PHOTO_END);
    // Must name the same object and method as the add in OnConstructed, or the listener would stay
    // registered.
    ConnectionController::GetInstance()->pGameConnectionChanged->remove(
        Bind(this, &CameraModeBehavior::onGameConnectionChanged));
    mSnapshot = nullptr;
    if (scene) {
        if (const Ref<RobotAvatarDynamicCameraBehavior> camera = mDynamicCamera.lock()) {
            camera->SetRequiredCamera();
        }
        showSceneHud();
        if (const Ref<BaseSceneContext> context = scene->sceneContext()) {
            context->ShowUI();
        }
    }
    // mHud is emptied before the HUD is taken down, so OnUpdate, OnActivated and OnDeactivated
    // find null and skip it from here on.
    if (Ref<CameraModeHUD> hud = std::exchange(mHud, nullptr)) {
        hud->removeFromParent();
        hud->Dispose();
    }
}

}  // namespace tl
