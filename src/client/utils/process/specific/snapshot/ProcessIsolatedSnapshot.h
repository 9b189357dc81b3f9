#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/math/Mat44.h"

namespace tl {

class DynamicMesh;
class EditorBackgroundMesh;
class GameObject;
class UserContentValueObject;

/// A one-shot process that takes a robot's or pet's pictures behind the white camera flash: it lifts the target high
/// above the world onto a stage in front of a backdrop, aims the main camera with the content's snapshot preset, lets
/// one frame pass, takes the pictures and puts everything back before the flash fades. The callback always hears
/// false; a stage that cannot load puts everything back too, and the flash fades all the same.
class ProcessIsolatedSnapshot : public virtual Object {
public:
    static constexpr double LIFT = 1500;
    static constexpr const char* STAGE_MODEL = "mesh.stage_01";
    static constexpr const char* STAGE_NAME = "scenario";
    static constexpr int32_t STAGE_LAYER = 1;

    void Execute(const Ref<GameObject>& target, const Callback<void(bool)>& callback = nullptr, bool alpha = true);

    bool isRunning() const { return static_cast<bool>(mTarget); }
    const Ref<DynamicMesh>& stage() const { return mStage; }

protected:
    virtual void OnStartScreenshotCreation() {}
    virtual void OnProcessSnapshots() {}
    virtual void OnRestoreAfterScreenshot() {}
    /// The creation record whose snapshot preset aims the camera.
    virtual Ref<UserContentValueObject> ContentRecord() const { return nullptr; }

    const Ref<GameObject>& target() const { return mTarget; }
    bool alpha() const { return mAlpha; }

private:
    void onScreenWhite();
    void aimCamera();
    void onSetPieceLoaded();
    void onSetPieceFailed();
    void onNextFrame();
    void restore();
    void end();
    void stopListening();

    Ref<GameObject> mTarget;
    Callback<void(bool)> mCallback;
    bool mAlpha = true;
    Ref<DynamicMesh> mStage;
    Ref<EditorBackgroundMesh> mBackdrop;
    Mat44 mCameraTransform;
    double mCameraFieldOfView = 0;
    Mat44 mTargetTransform;
    bool mRestored = true;
    bool mSetUp = false;
};

/// The robot's variant: its content picture on the stage, and its face and body pictures alone, all three saved.
class ProcessIsolatedAvatarSnapshot final : public ProcessIsolatedSnapshot {
protected:
    void OnStartScreenshotCreation() override;
    void OnProcessSnapshots() override;
    void OnRestoreAfterScreenshot() override;
    Ref<UserContentValueObject> ContentRecord() const override;

private:
    void setSceneBehaviorsActive(bool active);
};

/// The pet's variant: its content picture on the stage, left in the editor session for its owner to upload.
class ProcessIsolatedPetSnapshot final : public ProcessIsolatedSnapshot {
protected:
    void OnStartScreenshotCreation() override;
    void OnProcessSnapshots() override;
    void OnRestoreAfterScreenshot() override;
    Ref<UserContentValueObject> ContentRecord() const override;

private:
    /// The scene's camera and the pet hold still while the pet stands on the stage: else the camera would turn back
    /// to the robot, and the pet walk back to its owner, before the picture is taken.
    void setSceneBehaviorsActive(bool active);
};

}  // namespace tl
