#include "client/game/components/editor/BaseSnapshotState.h"

#include "base/NotBuiltYet.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"

namespace tl {

BaseSnapshotState::BaseSnapshotState(const Ref<BaseEditorHUD>& hud, const Ref<CameraController>& cameraController,
                                     const Ref<CameraLockPoint>& lockPoint, const Ref<EditorActionsQueue>& actionsQueue,
                                     const Ref<CombinedMovementBehaviorConfiguration>& combinedMovementConfig,
                                     bool alphaEnabled)
    : mHud(hud), mCameraController(cameraController), mCamera(cameraController ? cameraController->camera() : nullptr),
      mLockPoint(lockPoint), mActionsQueue(actionsQueue), mCombinedMovementConfig(combinedMovementConfig),
      mAlphaEnabled(alphaEnabled) {}

Ref<CameraLockPoint> BaseSnapshotState::GetFloorCenter() const {
    return New<CameraLockPoint>();
}

void BaseSnapshotState::Enter() {
    NotBuiltYet("the editors' photo mode");
    OnEnter();
}

void BaseSnapshotState::Exit() {
    OnExit();
}

void BaseSnapshotState::Update(double time, double deltaTime) {
    OnUpdate(time, deltaTime);
}

void BaseSnapshotState::Dispose() {
    mHud = nullptr;
    mCameraController = nullptr;
    mCamera = nullptr;
    mLockPoint = nullptr;
    mActionsQueue = nullptr;
    mCombinedMovementConfig = nullptr;
}

Ref<Bitmap> BaseSnapshotState::GenerateSnapshotBitmapdata(bool /*applyScale*/, bool /*alphaEnabled*/) {
    return nullptr;
}

void BaseSnapshotState::OnSnapshotEffect() {
    TakePictureAndOpenPopup();
}

void BaseSnapshotState::TakePictureAndOpenPopup() {}

void BaseSnapshotState::onBackButton(const Ref<BaseButton>& /*button*/) {
    OnBackFromSaveMode(false);
}

void BaseSnapshotState::onCenterButton(const Ref<BaseButton>& /*button*/) {}

void BaseSnapshotState::onPictureClosed(bool success) {
    OnBackFromSaveMode(success);
}

void BaseSnapshotState::configureCamera() {}

}  // namespace tl
