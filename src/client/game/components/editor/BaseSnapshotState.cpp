/*
 * Runs the picture-taking mode of an editor: it swaps the editing controls for a viewfinder, gives
 * the camera its own behaviours, and takes a picture on request. Enter and Exit mirror each other
 * in showing HUD parts and in adding and removing button listeners. The centre button hides the
 * interface behind a white flash, two pictures are taken of the view, and a popup receives them
 * together with the content. When the popup closes, the state hands control back, and on success
 * the editing state then current is told to save. HUD, camera controller and flash may each be
 * absent, and the steps that need them are then skipped.
 */
#include "client/game/components/editor/BaseSnapshotState.h"

#include "base/ByteArray.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/editor/EditorPictureUpdatePopup.h"
#include "client/config/OSConfig.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/camera/CombinedMovementCameraBehavior.h"
#include "client/game/components/camera/SphereClampCameraBehavior.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

// Accepts a null part, because a HUD need not have every control.
template <class Part>
void ShowPart(const Ref<Part>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

/// The ball and the wheel come back with their drawn image at its home place.
void ShowCameraControl(const Ref<RotationMeshDisplayer>& control) {
    if (!control) {
        return;
    }
    control->setVisible(true);
    // Just the x position is reset; the image keeps its y.
    if (control->pRenderToTextureImage && control->pRenderToTextureImage->pImage) {
        control->pRenderToTextureImage->pImage->setX(control->pRenderToTextureImageX);
    }
}

// Gives null when there is no scene, no context or no content, so callers must check the result.
Ref<UserContentValueObject> CurrentContent() {
    const Ref<BaseScene> scene = BaseScene::current();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    return context ? context->GetCurrentValueObject() : nullptr;
}

// As gives null for content of another kind, so an own item that is not a world yields false.
bool IsOwnWorld(const Ref<UserContentValueObject>& content) {
    return content && content->isOwn() && As<UserArenaValueObject>(content);
}

}  // namespace

// The camera is read from the parameter, not from mCameraController, so the order of the members
// does not matter. A null controller leaves mCamera null, and pictures are then taken without
// storing camera data.
BaseSnapshotState::BaseSnapshotState(const Ref<BaseEditorHUD>& hud, const Ref<CameraController>& cameraController,
                                     const Ref<CameraLockPoint>& lockPoint, const Ref<EditorActionsQueue>& actionsQueue,
                                     const Ref<CombinedMovementBehaviorConfiguration>& combinedMovementConfig,
                                     bool alphaEnabled)
    : mHud(hud), mCameraController(cameraController), mCamera(cameraController ? cameraController->camera() : nullptr),
      mLockPoint(lockPoint), mActionsQueue(actionsQueue), mCombinedMovementConfig(combinedMovementConfig),
      mAlphaEnabled(alphaEnabled) {}

// The base clamps around a default-built lock point; an editor with another centre overrides this.
Ref<CameraLockPoint> BaseSnapshotState::GetFloorCenter() const {
    return New<CameraLockPoint>();
}

void BaseSnapshotState::Enter() {
    Ref<BaseSnapshotState> self(this);
    if (mHud) {
        ShowPart(mHud->pDefaultBackUIContainer, true);
        ShowPart(mHud->pSnatshotFinderContainer, true);
        ShowPart(mHud->pDefaultBackButton, true);
        if (mHud->pDefaultBackButton) {
            // Exit removes this listener with an equal Bind. Object and method must match in both
            // places, or the button would go on calling a state that has been left.
            mHud->pDefaultBackButton->triggeredSignal()->add(Bind(this, &BaseSnapshotState::onBackButton));
        }
        if (mHud->pSnapshotCenterButton) {
            mHud->pSnapshotCenterButton->setVisible(true);
            mHud->pSnapshotCenterButton->triggeredSignal()->add(Bind(this, &BaseSnapshotState::onCenterButton));
        }
        ShowCameraControl(mHud->pRightRotationBallRender);
        ShowCameraControl(mHud->pLeftScrollBallRender);
        // Editing controls would be in the way of framing. Exit shows the exit button and the
        // tools again, and the save button for own content.
        ShowPart(mHud->pModeToggleButton, false);
        ShowPart(mHud->pExitButton, false);
        ShowPart(mHud->pOptionsButton, false);
        ShowPart(mHud->pSaveButton, false);
        ShowPart(mHud->pToolsContainer, false);
        ShowPart(mHud->pLeftVirtualJoystick, OSConfig::IsMobile());
    }
    // The camera is set up before the hook, so an override of OnEnter finds the behaviours in
    // place and can adjust them.
    configureCamera();
    OnEnter();
}

void BaseSnapshotState::Exit() {
    Ref<BaseSnapshotState> self(this);
    const Ref<UserContentValueObject> content = CurrentContent();
    // Without content this is false, and the save button then stays hidden.
    const bool own = content && content->isOwn();
    if (mHud) {
        ShowPart(mHud->pExitButton, true);
        ShowPart(mHud->pSaveButton, own);
        // Inviting needs an own world. For an own item of another kind the save button returns but
        // this one does not.
        ShowPart(mHud->pInviteFriendsButton, IsOwnWorld(content));
        ShowPart(mHud->pToolsContainer, true);
        ShowPart(mHud->pDefaultBackUIContainer, false);
        ShowPart(mHud->pSnatshotFinderContainer, false);
        ShowPart(mHud->pDefaultBackButton, false);
        if (mHud->pDefaultBackButton) {
            mHud->pDefaultBackButton->triggeredSignal()->remove(Bind(this, &BaseSnapshotState::onBackButton));
        }
        if (mHud->pSnapshotCenterButton) {
            mHud->pSnapshotCenterButton->triggeredSignal()->remove(Bind(this, &BaseSnapshotState::onCenterButton));
        }
        ShowCameraControl(mHud->pRightRotationBallRender);
        ShowCameraControl(mHud->pLeftScrollBallRender);
        // Placed after the visibility changes above, so the list is laid out with the parts in
        // their final state.
        if (mHud->pTopLeftActionsList) {
            mHud->pTopLeftActionsList->PlaceItems();
        }
    }
    // The behaviours built in configureCamera go with the state; the next state has to add its
    // own.
    if (mCameraController) {
        mCameraController->RemoveAllBehaviors();
    }
    OnExit();
}

void BaseSnapshotState::Update(double time, double deltaTime) {
    OnUpdate(time, deltaTime);
}

// Drops the references without removing any listener. Exit does that and needs mHud for it, so it
// has to run first.
void BaseSnapshotState::Dispose() {
    mHud = nullptr;
    mCameraController = nullptr;
    mCamera = nullptr;
    mLockPoint = nullptr;
    mActionsQueue = nullptr;
    mCombinedMovementConfig = nullptr;
}

void BaseSnapshotState::configureCamera() {
    if (!mCameraController) {
        return;
    }
    // Cleared first, so that behaviours of the previous state or of an earlier call do not pile
    // up.
    mCameraController->RemoveAllBehaviors();
    const Ref<RotationMeshDisplayer> ball = mHud ? mHud->pRightRotationBallRender : nullptr;
    const Ref<RotationMeshDisplayer> wheel = mHud ? mHud->pLeftScrollBallRender : nullptr;
    // A raw pointer into the joystick displayer, which must therefore outlive the behaviour that
    // reads it. It stays null off mobile.
    const VirtualJoystickDisplayer::Result* joystick =
        mHud && mHud->pLeftVirtualJoystick && OSConfig::IsMobile() ? &mHud->pLeftVirtualJoystick->pResult : nullptr;
    // Without a configuration both limits are 0.
    const double farLimit = mCombinedMovementConfig ? mCombinedMovementConfig->pFarLimitSquared : 0;
    const double nearLimit = mCombinedMovementConfig ? mCombinedMovementConfig->pNearLimitSquared : 0;
    const auto behavior = New<CombinedMovementCameraBehavior>(mLockPoint, farLimit, nearLimit, MAX_ANGLE_RADIANS,
                                                              MIN_ANGLE_RADIANS, ball ? ball->pChangeSignal : nullptr,
                                                              wheel ? wheel->pChangeSignal : nullptr, joystick);
    // The list may contain nulls, as either control can be missing. Both controls are tied to the
    // one behaviour, and their change signals were passed to it above.
    for (const Ref<RotationMeshDisplayer>& control : {ball, wheel}) {
        if (control) {
            control->pCameraBehavior = behavior;
            if (mCombinedMovementConfig) {
                control->ConfigureStateVariables(mCombinedMovementConfig);
            }
        }
    }
    if (mCombinedMovementConfig) {
        behavior->ConfigureStateVariables(mCombinedMovementConfig);
    }
    mCameraController->AddBehavior(behavior);
    // The clamp shares mLockPoint with the movement behaviour, so both work on the same point.
    mCameraController->AddBehavior(
        New<SphereClampCameraBehavior>(mLockPoint, GetFloorCenter(), GetSphereClampDistance()));
    if (lockPanning()) {
        behavior->LockPanning();
    }
}

// Taking the picture.

void BaseSnapshotState::onBackButton(const Ref<BaseButton>& /*button*/) {
    // False means that no picture was accepted. This path goes back without starting a save.
    OnBackFromSaveMode(false);
}

void BaseSnapshotState::onCenterButton(const Ref<BaseButton>& /*button*/) {
    // Gestures and HUD touches are off from the tap until TakePictureAndOpenPopup, so a second tap
    // cannot start another picture and the view holds still.
    KorvaneHolderGestureController::GetInstance()->setEnabled(false);
    if (mHud) {
        mHud->touchable = false;
    }
    Ref<BaseSnapshotState> self(this);
    if (const Ref<CameraSnapshotEffect> flash = CameraSnapshotEffect::Current()) {
        // The lambda holds a reference to the state, so it is still alive when the flash calls
        // back.
        flash->ShowUntilBlock([self] { self->OnSnapshotEffect(); });
    }
    // Nothing of the interface may be in the picture: it goes while the screen turns white.
    if (mHud) {
        ShowPart(mHud->pInviteFriendsButton, false);
        ShowPart(mHud->pRightRotationBallRender, false);
        ShowPart(mHud->pLeftScrollBallRender, false);
        ShowPart(mHud->pDefaultBackButton, false);
        ShowPart(mHud->pDefaultBackUIContainer, false);
    }
    // Without a flash nobody would call back, so the picture is taken at once. The check stands
    // below the hiding, because the interface has to be gone by then.
    if (!CameraSnapshotEffect::Current()) {
        OnSnapshotEffect();
    }
}

// The controls return after both pictures are taken. The invite button is missing here because
// TakePictureAndOpenPopup already shows it again for own worlds.
void BaseSnapshotState::OnSnapshotEffect() {
    TakePictureAndOpenPopup();
    if (mHud) {
        ShowPart(mHud->pDefaultBackButton, true);
        ShowPart(mHud->pRightRotationBallRender, true);
        ShowPart(mHud->pLeftScrollBallRender, true);
        ShowPart(mHud->pDefaultBackUIContainer, true);
    }
}

void BaseSnapshotState::TakePictureAndOpenPopup() {
    Ref<BaseSnapshotState> self(this);
    // The hook runs before either picture, so what it changes in the scene appears in both.
    OnPrepareForSnapshot();
    const Ref<UserContentValueObject> content = CurrentContent();
    KorvaneHolderGestureController::GetInstance()->setEnabled(true);
    if (mHud) {
        mHud->touchable = true;
    }
    // Both pictures must be taken while the interface is hidden: one scaled, one at full size.
    // Either is null when the HUD has no viewfinder, and the popup is opened even so.
    const Ref<Bitmap> scaled = GenerateSnapshotBitmapdata(true, mAlphaEnabled);
    const Ref<Bitmap> full = GenerateSnapshotBitmapdata(false, mAlphaEnabled);
    // The camera data is stored in the content before the popup receives it, so that it matches
    // the view in the picture.
    if (content && mCamera) {
        content->setCameraData(Utils::GenerateCameraDataFromCamera(mCamera).bytes());
    }
    EditorPictureUpdatePopup::OpenWith(scaled, full, content, Bind(this, &BaseSnapshotState::onPictureClosed),
                                       GetButtonLayout(), mActionsQueue);
    if (mHud) {
        ShowPart(mHud->pInviteFriendsButton, IsOwnWorld(content));
    }
    OnSnapshotTaken();
    // The flash lifts last, once the popup is open and the hook has run, so the change happens
    // behind it.
    if (const Ref<CameraSnapshotEffect> flash = CameraSnapshotEffect::Current(); flash && flash->IsVisible()) {
        flash->HideFromBlock();
    }
}

Ref<Bitmap> BaseSnapshotState::GenerateSnapshotBitmapdata(bool applyScale, bool alphaEnabled) {
    if (!mHud || !mHud->pSnatshotFinderContainer) {
        return nullptr;
    }
    // The viewfinder container sets the bounds of the picture, so its size and place decide what
    // is captured.
    Ref<Bitmap> picture = Utils::CreateScreenshotFromBounds(mHud->pSnatshotFinderContainer, alphaEnabled, applyScale);
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (picture && root && root->pColorOverlay) {
        // The overlay colours are written into the bitmap itself, for the scaled and the full
        // picture alike.
        root->pColorOverlay->ApplyColorsToBitmapdata(*picture);
    }
    return picture;
}

void BaseSnapshotState::onPictureClosed(bool success) {
    // Going back can drop other references to this state, and this one keeps it alive to the end
    // of the call.
    Ref<BaseSnapshotState> self(this);
    // Going back comes before the lookup below: the current state has to be the editing state by
    // then, or the cast gives null and no save starts.
    OnBackFromSaveMode(success);
    if (!success) {
        return;
    }
    const Ref<GameScene> scene = As<GameScene>(BaseScene::current());
    const Ref<SceneStateManager> states = scene ? scene->pStateManager : nullptr;
    if (const Ref<BaseEditorState> editing = states ? As<BaseEditorState>(states->pCurrentState) : nullptr) {
        // This save takes no snapshots of its own, as the player has just made the picture.
        editing->OnSaveAfterSnapshot();
    }
}

}  // namespace tl
