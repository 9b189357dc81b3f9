#pragma once

#include <cstdint>

#include "client/managers/scene/SceneState.h"

namespace tl {

class BaseButton;
class BaseEditorHUD;
class Bitmap;
class CameraController;
class CameraLockPoint;
class CombinedMovementBehaviorConfiguration;
class CustomCamera3D;
class EditorActionsQueue;

/// The photo state of the editors: the player frames the content in the snapshot frame and takes its picture,
/// which the picture popup then stores or shares. The viewer states of the world, prefab and robot editors derive
/// from it too.
class BaseSnapshotState : public SceneState {
public:
    static constexpr double MAX_ANGLE_RADIANS = 0.34;
    static constexpr double MIN_ANGLE_RADIANS = -1.22;
    static constexpr double CLAMP_BUFFER_DISTANCE = 300;
    /// The side of the scaled picture.
    static constexpr int32_t SCALED_SNAPSHOT_SIDE = 400;
    /// The flash of the camera: in and out, in ms.
    static constexpr double FLASH_OUT_MS = 400;

    BaseSnapshotState(const Ref<BaseEditorHUD>& hud, const Ref<CameraController>& cameraController,
                      const Ref<CameraLockPoint>& lockPoint, const Ref<EditorActionsQueue>& actionsQueue,
                      const Ref<CombinedMovementBehaviorConfiguration>& combinedMovementConfig, bool alphaEnabled);

    void Enter() final;
    void Exit() final;
    void Update(double time, double deltaTime) final;
    void Dispose() override;

    virtual bool lockPanning() const { return false; }
    virtual Ref<CameraLockPoint> GetFloorCenter() const;
    virtual double GetSphereClampDistance() const { return CLAMP_BUFFER_DISTANCE; }
    /// Bit 2 the button that stores the picture, bit 4 the share button.
    virtual int32_t GetButtonLayout() const { return 0; }
    /// A capture of the snapshot frame's area: 400 x 400 when scaled, else at its own size.
    virtual Ref<Bitmap> GenerateSnapshotBitmapdata(bool applyScale = true, bool alphaEnabled = false);

protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnPrepareForSnapshot() {}
    virtual void OnSnapshotTaken() {}
    /// Every editor returns to its editing state here.
    virtual void OnBackFromSaveMode(bool /*success*/) {}
    /// The flash is fully white: take the picture and open the popup.
    virtual void OnSnapshotEffect();
    void TakePictureAndOpenPopup();

    Ref<BaseEditorHUD> mHud;
    Ref<CameraController> mCameraController;
    Ref<CustomCamera3D> mCamera;
    Ref<CameraLockPoint> mLockPoint;
    Ref<EditorActionsQueue> mActionsQueue;
    Ref<CombinedMovementBehaviorConfiguration> mCombinedMovementConfig;
    bool mAlphaEnabled = false;

private:
    void onBackButton(const Ref<BaseButton>& button);
    void onCenterButton(const Ref<BaseButton>& button);
    void onPictureClosed(bool success);
    void configureCamera();
};

}  // namespace tl
