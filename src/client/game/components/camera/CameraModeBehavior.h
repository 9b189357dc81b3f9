#pragma once

#include "base/Callback.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class Bitmap;
class CameraModeHUD;
class DisplayObject;
class GameScene;
class RobotAvatarDynamicCameraBehavior;
class ServerError;
class Texture;
class UserPhotoValueObject;

/// Photo mode, on the own robot: the view goes to first person with the robot hidden, the camera's overlay takes
/// pictures of the 3D view, and each picture goes through the picture popup to be saved as one of the player's
/// photos or thrown away. The count of photos left is the player's photo model's.
class CameraModeBehavior final : public Behavior {
public:
    /// The hide reasons of the on-screen controls that photo mode clears: the scene's own (2) and a popup's (4).
    static constexpr int32_t CONTROLS_SHOWN_REASONS = 6;

    explicit CameraModeBehavior(const Ref<GameScene>& scene);
    void OnConstructed() override;

    const Ref<CameraModeHUD>& hud() const { return mHud; }
    const Ref<UserPhotoValueObject>& photo() const { return mPhoto; }

protected:
    void OnInitialize() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    void onPictureTaken(Ref<Bitmap> picture);
    void onPictureReady(Ref<Bitmap> picture, Ref<Texture> texture);
    void onEnoughPhotos(bool enough);
    void onSaved(Ref<UserPhotoValueObject> saved);
    void onSaveError(Ref<ServerError> error);
    void onDelete();
    void onCancel();
    void onGameConnectionChanged();
    void hideSceneHud(const Ref<GameScene>& scene);
    void showSceneHud();
    void holdTutorial();
    void releaseTutorial();

    Weak<GameScene> mScene;
    Ref<CameraModeHUD> mHud;
    Weak<RobotAvatarDynamicCameraBehavior> mDynamicCamera;
    Weak<DisplayObject> mHiddenSceneHud;  // the scene's play controls, out of the picture while photo mode is on
    Ref<UserPhotoValueObject> mPhoto;
    Ref<Bitmap> mSnapshot;
    bool mHoldsTutorial = false;  // a hold of another's (a cut-scene) is left to it
};

}  // namespace tl
