#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

class BaseCatalogItemValueObject;
class CameraLockPoint;
class CombinedMovementBehaviorConfiguration;
class DynamicMesh;
class ShadowMesh;
class UserVehicleValueObject;
class VehicleCreatorEditorState;
class VehicleCreatorHUD;
class WeaponSkinCatalogItemValueObject;

/// The robot editor: the player's robot, a voxel body on a chassis with one weapon, passive skills and colours,
/// stands on a stage in front of the editors' backdrop, and is edited with the simple panel or voxel by voxel.
class VehicleCreatorScene final : public EditorScene {
public:
    static constexpr const char* SCENE_NAME = "VehicleCreatorScene";
    static constexpr int32_t STATE_VEHICLE_IDLE_EDITOR = 0;
    static constexpr int32_t STATE_VEHICLE_SNAPSHOT_EDITOR = 1;
    static constexpr int32_t STATE_VEHICLE_VIEWER = 2;
    static constexpr const char* MUSIC_ID = "music.creator_vehicle_music";
    static constexpr const char* STAGE_MODEL = "mesh.stage_01";
    /// The stage draws after every other far-to-near entry.
    static constexpr int32_t STAGE_LAYER = 9999;
    /// Where the camera turns about, before the player turns it elsewhere.
    static constexpr double LOCK_POINT_Y = 10;
    /// The camera's first turn about the lock point, in degrees.
    static constexpr double INITIAL_CAMERA_TURN = -45;

    explicit VehicleCreatorScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<VehicleCreatorScene> current();
    /// Opens the editor on a copy of one of the player's robots; a clone becomes a new creation of the player.
    static void OpenWithRobot(const Ref<UserVehicleValueObject>& vo, bool isClone);
    /// Opens the editor on a new robot on the item when it is a body skin, else on the chassis of the player's
    /// first robot (or of the starter robot without one).
    static void OpenWithNewRobot(const Ref<BaseCatalogItemValueObject>& specificChassis);

    std::string sceneName() const override { return SCENE_NAME; }
    Ref<ChunkManager> chunkManager() const override;
    bool IsContentEmpty() const override;
    std::optional<Bytes> RecoveryPayload() override;
    void PrepareForSnapshot() override;
    void SnapshotTaken() override;

    /// Loads the shadow of the current chassis again.
    void AlignPlatform();
    /// The robot's record.
    Ref<UserVehicleValueObject> robotRecord() const;
    /// The editing state, or null before the scene has started.
    Ref<VehicleCreatorEditorState> editingState() const;
    Ref<VehicleCreatorHUD> vehicleHud() const;

    Ref<ShadowMesh> pMainUserRobotShadow;
    Ref<DynamicMesh> pEditorStageBase;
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

private:
    void registerPreparation();
    /// Asks the lobby for the stored robot's item bar; calls `onAnswered` once the answer, or a refusal, is in.
    void loadItemBarBytes(const Callback<void()>& onAnswered);
    void prepareRobot();
    void mountPreselectedWeapon(UserVehicleValueObject& record);
    void OnRobotReady();
    void playMusic();
    void registerStates();
    void applyRecovery();
    void turnCameraAboutLockPoint(double degrees);

    /// A weapon skin chosen before the editor opened, mounted once the robot stands.
    Ref<WeaponSkinCatalogItemValueObject> mPreselectedWeapon;
};

}  // namespace tl
