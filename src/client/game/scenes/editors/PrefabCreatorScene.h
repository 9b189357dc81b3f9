#pragma once

#include <cstdint>
#include <string>

#include "base/math/Vec3.h"
#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

class CameraConfigCatalogItemValueObject;
class CameraLockPoint;
class CombinedMovementBehaviorConfiguration;
class ContentGroup;
class DynamicMesh;
class Pivot3D;
class PrefabCreatorEditorState;
class UserContentValueObject;
class UserPrefabValueObject;
class VoxelConfig;
class VoxelsLayoutCatalogItemValueObject;

/// The prefab and robot-part editor: a small voxel model built inside a box of the chosen layout, centred on the
/// stage in front of the editors' backdrop, with an arrow that shows its front.
class PrefabCreatorScene final : public EditorScene {
public:
    static constexpr const char* SCENE_NAME = "PrefabCreatorScene";
    static constexpr const char* ROBOT_PART_SUB_FEATURE = "RobotPartCreatorScene";
    static constexpr int32_t STATE_EDITOR = 0;
    static constexpr int32_t STATE_SNAPSHOT = 1;
    static constexpr int32_t STATE_VIEWER = 2;
    static constexpr const char* MUSIC_ID = "music.creator_vehicle_music";
    static constexpr const char* ARROW_MODEL = "mesh.arrow";
    static constexpr int32_t ARROW_LAYER = 9999;
    // Camera limits of the editor's first design; the layout's camera preset is followed instead.
    static constexpr double PREFAB_CREATOR_FAR_LIMIT = 4900;
    static constexpr double PREFAB_CREATOR_NEAR_LIMIT = 100;
    static constexpr double PREFAB_CREATOR_SPEED_MIN = 0.001;
    static constexpr double PREFAB_CREATOR_SPEED_MAX = 0.05;
    static constexpr double PREFAB_CREATOR_UPLIMIT = 80;
    static constexpr double PREFAB_CREATOR_DOWNLIMIT = 0;
    static constexpr double PREFAB_CREATOR_UPDOWNSPEED = 0.0315;
    static constexpr double VEHICLE_CREATOR_INITIAL_CAMERA_X = -20;
    static constexpr double VEHICLE_CREATOR_INITIAL_CAMERA_Y = 17;
    static constexpr double VEHICLE_CREATOR_INITIAL_CAMERA_Z = 26;

    explicit PrefabCreatorScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<PrefabCreatorScene> current();
    /// Opens the editor on a new prefab of the group: a world prefab or a robot part.
    static void OpenWithNewPrefab(const Ref<ContentGroup>& group);
    /// Opens the editor on a copy of a prefab; a clone becomes a new creation of the player.
    static void OpenWithPrefab(const Ref<UserContentValueObject>& prefab, bool isClone);

    std::string sceneName() const override { return SCENE_NAME; }
    std::string subFeature() const override;
    Ref<ChunkManager> chunkManager() const override;
    bool IsContentEmpty() const override;
    void PrepareForSnapshot() override;
    void SnapshotTaken() override;

    /// Where the camera first stands for a layout's camera preset: the preset's view and height, turned about the
    /// box's middle on the stage.
    static Vec3 CameraFirstPlace(const CameraConfigCatalogItemValueObject& preset);
    /// Builds the box of the layout, with the prefab's voxels (or the autosave's), and the editor on it.
    void SelectLayout(const Ref<VoxelsLayoutCatalogItemValueObject>& layout);
    /// Whether the prefab holds any block.
    bool HasAnyBlock() const;
    void setArrowShown(bool shown);
    /// The editing state, or null before a layout is applied.
    Ref<PrefabCreatorEditorState> editingState() const;

    Ref<UserPrefabValueObject> pVO;
    Ref<VoxelConfig> pVoxelConfig;
    Ref<DynamicMesh> pArrowMesh;
    Ref<CameraLockPoint> pCameraLockPoint;

protected:
    void OnPreInitialization() override;
    void OnInitUI() override;
    void InitScene3D() override;
    void OnInitialized() override;
    void OnInitCameraConfig() override;
    void OnDispose3D() override;

private:
    void registerPreparation();
    void openSizeOverlay();
    void fillFromRecovery();
    void buildBox();
    void loadPrefabVoxels();
    void placeBackdrop();
    void placeArrow();

    Ref<Pivot3D> mChunkContainer;
};

}  // namespace tl
