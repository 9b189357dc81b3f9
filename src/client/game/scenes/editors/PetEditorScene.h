#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

class CameraLockPoint;
class CombinedMovementBehaviorConfiguration;
class DynamicMesh;
class PetAvatar;
class PetEditorDefaultState;
class ShadowMesh;
class UserContentValueObject;
class UserPetValueObject;

/// The pet editor: one of the player's pets alone on a stage, dressed with a hat and glasses from the item bar,
/// recoloured, pictured and saved. No voxels and no tools.
class PetEditorScene final : public EditorScene {
public:
    static constexpr const char* SCENE_NAME = "PetEditorScene";
    static constexpr int32_t STATE_DEFAULT = 0;
    static constexpr int32_t STATE_SNAPSHOT = 1;
    static constexpr const char* STAGE_MODEL = "mesh.stage_01";
    static constexpr const char* SHADOW_MODEL = "mesh.shadows.shadow_type_01";
    static constexpr const char* CAMERA_PRESET = "vehicle_camera_layout_01";
    static constexpr int32_t STAGE_LAYER = 9999;
    /// The point that the editor camera looks at and turns round.
    static constexpr double LOCK_X = 0;
    static constexpr double LOCK_Y = 5;
    static constexpr double LOCK_Z = 0;
    /// The camera's first turn round the pet, in degrees about the vertical axis.
    static constexpr double FIRST_CAMERA_TURN = -45;

    explicit PetEditorScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<PetEditorScene> current();
    /// Opens the editor on a copy of one of the player's pets.
    static void OpenWithPet(const Ref<UserContentValueObject>& pet);

    std::string sceneName() const override { return SCENE_NAME; }
    void PrepareForSnapshot() override;
    void SnapshotTaken() override;
    /// A picture of the pet alone still draws its particles and the far-to-near pass.
    bool RenderAll() override { return true; }
    /// The editing state, or null before it exists.
    Ref<PetEditorDefaultState> editingState() const;

    Ref<PetAvatar> pPet;
    Ref<DynamicMesh> pStage;
    Ref<ShadowMesh> pPetShadow;
    Ref<CameraLockPoint> pCameraLockPoint;

protected:
    void OnPreInitialization() override;
    void OnInitUI() override;
    void InitScene3D() override;
    void OnInitialized() override;
    void OnInitCameraConfig() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose3D() override;
    void OnFullyDisposed() override;

private:
    void buildPet();
    void turnCameraRoundThePet();
};

}  // namespace tl
