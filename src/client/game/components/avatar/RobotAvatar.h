#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"
#include "client/game/components/avatar/data/RobotAvatarGravityData.h"
#include "client/game/components/avatar/data/RobotAvatarMovementData.h"
#include "client/game/components/avatar/data/RobotAvatarScaleData.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/objects/HeldBehavior.h"

namespace tl {

class AnimatedColorizableMesh;
class BaseVoxelMeshValueObject;
class BodySkinCatalogItemValueObject;
class ModelRetry;
class ChunkColorData;
class Collider;
class CustomPivot3D;
class DynamicMesh;
class GameModeUserData;
class InputScheme;
class MaterialParameters;
class RobotAvatarBackflipAnimationBehavior;
class RobotAvatarPositionInterpolatorBehavior;
class RobotChunkManager;
class Scene3D;
class UserVehicleValueObject;
class VoxelConfig;
class VoxelCompositionPlacement;
class WeaponBase;
class WeaponSkinCatalogItemValueObject;

/// A player's or computer-controlled robot: a voxel body standing on an animated chassis, with its weapon mounted
/// on a cell of the body. It is built from a vehicle record, hangs its body on the chassis once the chassis model
/// is in, and shares its motion, size and gravity with its behaviours through three records.
class RobotAvatar final : public GameObject {
public:
    using ChassisSignal = CustomSignal<Ref<BodySkinCatalogItemValueObject>>;
    using PetSignal = CustomSignal<Ref<GameObject>>;
    using WeaponRecords = std::vector<Ref<BaseVoxelMeshValueObject>>;

    /// The chassis node, or bone, that carries the body.
    static constexpr std::string_view BODY_PIVOT_NAME = "pivot_feet";
    /// Lower-case name prefixes of the chassis's wheel nodes and wheel-effect nodes.
    static constexpr std::string_view WHEEL_MESH_NAME = "wheel_";
    static constexpr std::string_view WHEEL_EFFECT_PIVOT_NAME = "effect_pivot_wheel";
    static constexpr std::string_view NODE_NAME = "RobotAvatar";
    static constexpr std::string_view CHASSIS_NODE_NAME = "robot_body";
    static constexpr int32_t LAYER_ROBOT = 900;
    static constexpr int32_t LAYER_CHASSIS = 901;
    static constexpr int32_t LAYER_WEAPON = 902;
    static constexpr int32_t LAYER_BODY = 903;
    /// Activities with a meaning of their own: photo mode opened and closed, and no particular activity.
    static constexpr int32_t ACTIVITY_NONE = 0;
    static constexpr int32_t ACTIVITY_PHOTO_MODE_OPENED = 5;
    static constexpr int32_t ACTIVITY_PHOTO_MODE_CLOSED = 6;

    RobotAvatar();
    void OnConstructed() override;

    /// Lets a scene draw every robot's chassis parts, and their voxel bodies, program by program and texture by
    /// texture, rather than robot by robot: each robot's own draws keep their order, and what blends comes after the
    /// rest of its layer.
    static void DrawByDrawState(Scene3D& scene);

    // Assembly.
    /// (Re)builds the robot from a record; a preview loads only when it is first seen or asked to.
    void Init(const Ref<UserVehicleValueObject>& record, bool preview = false);
    /// Builds the robot from a stored vehicle blob and loads it at once; false when the blob cannot be read.
    bool InitFromBytearray(std::span<const uint8_t> blob);
    /// Loads the chassis and mounts the weapons now, as if the robot had come into view; nothing when it has.
    void LoadWithoutBeingSeen();
    /// Body, chassis and weapons made from now on fade with the material parameters' alpha.
    void SetupTransparency();
    /// Empties the body and the weapons and makes the robot not ready; the chassis model stays.
    void Clean();

    // Weapons.
    /// Mounts a weapon from its record; null when the weapon-skin catalogue lacks its skin.
    Ref<WeaponBase> AddWeapon(const Ref<BaseVoxelMeshValueObject>& record);
    /// Re-places the weapons when there are any, else mounts one per record.
    void UpdateWeaponData(const WeaponRecords* records);
    Ref<WeaponBase> GetWeapon() const;
    Ref<WeaponBase> GetWeaponAt(int32_t x, int32_t y, int32_t z) const;
    /// Frees the weapon's cells, drops its behaviours and takes it off the robot without disposing it.
    void RemoveFoundWeapon(const Ref<WeaponBase>& weapon);
    void RemoveAllWeapons();

    // Geometry, in world units.
    double GetHighestYBasedOnData() const;
    Vec3& GetCenter(Vec3& out) const;
    /// In the robot's own space: where a prop held in front of it stands.
    Vec3& GetFrontPosition(Vec3& out) const;
    int32_t GetWidthBasedOnData() const;
    void RefreshTooltipPivotPosition();
    /// The robot's position in the world.
    Vec3 position() const;

    // Behaviour sets, added by the robot's owners once it is ready.
    /// The chassis behaviour of the chassis type, and the trail when the chassis skin has one.
    void AddBodyBehaviors();
    void AddWeaponsBehaviors();
    void AddPassiveSkillsBehaviors();

    // Activities and rendering.
    void UpdateActivity(int32_t activityId);
    /// Shows or hides the robot, its shadow and its body's chunks; nothing while the render state is locked.
    void SetRenderingState(bool visible);
    void lockRenderState() { mRenderStateLocked = true; }
    void unlockRenderState() { mRenderStateLocked = false; }
    bool avoidRendering() override { return mAvoidRendering; }
    void HideShadow();
    void ShowShadow();
    /// The own robot fades with the third-person camera's distance while enabled.
    void TryToEnableAlphaRendering(bool enable);
    void CleanWeaponTargets();
    void ShowWeaponTargets();
    /// Hides the floor markers of the robot's powers at once.
    void CleanMarkers();

    // Signals, made on first request.
    /// The chassis skin once a chassis model has loaded; null when another starts to load.
    const Ref<ChassisSignal>& chassisChanged();
    bool hasChassisChangedSignal() const { return static_cast<bool>(mChassisChanged); }
    const Ref<CustomSignal<>>& damaged();
    bool hasDamagedSignal() const { return static_cast<bool>(mDamaged); }
    const Ref<CustomSignal<>>& jump();
    bool hasJumpSignal() const { return static_cast<bool>(mJump); }
    /// The pet of the robot's owner, or null when it goes.
    const Ref<PetSignal>& petChanged();
    bool hasPetChangedSignal() const { return static_cast<bool>(mPetChanged); }

    // Behaviours that the room's position pushes reach several times a second, held between the pushes.
    /// The position interpolator that moves a remote robot, or null.
    Ref<RobotAvatarPositionInterpolatorBehavior> positionInterpolator();
    /// The backflip that a remote robot's jumps start, or null.
    Ref<RobotAvatarBackflipAnimationBehavior> backflipAnimation();

    // Changes of a built robot, and saving it back into its record.
    /// Writes the body, the weapons and the owner into the record and returns it.
    Ref<UserVehicleValueObject> GetUpdatedVO();
    /// The vehicle blob of this robot.
    Bytes ToBytearray();
    void ChangeChassis(const Ref<BodySkinCatalogItemValueObject>& newSkin);
    void ChangeChassisColors(const std::vector<uint32_t>& colors);
    void ChangeWeaponColors(const std::vector<uint32_t>& colors);
    /// Paints the body: every voxel of colour group i takes colour i.
    void ChangeChunkDataColors(const std::vector<uint32_t>& colors, Ref<ChunkColorData> groups = nullptr);
    void ChangeWeapon(const Ref<WeaponSkinCatalogItemValueObject>& skin);
    /// Takes the weapon at a cell off, and every weapon record at that cell out of the record.
    Ref<WeaponBase> RemoveWeapon(int32_t x, int32_t y, int32_t z);
    /// Mirrors the body across its width and moves the weapon to the mirrored place.
    void MirrorX();

    /// The weapon records that saving writes: those of the mounted weapons and those that could not be mounted.
    WeaponRecords WeaponRecordsToSave() const;
    /// Whether the body's stored data could not be read, so that saving keeps the stored data.
    bool bodyImportFailed() const { return mBodyImportFailed; }

    /// The input scheme that drives the own robot; null for the others.
    Ref<InputScheme> pInputScheme;
    Ref<RobotChunkManager> pChunkManager;
    Ref<AnimatedColorizableMesh> pChassis;
    /// Null when the record names no chassis that the catalogue knows.
    Ref<BodySkinCatalogItemValueObject> pChassisCatalogItem;
    /// The parent of the body's chunk meshes and of the weapon nodes.
    Ref<Pivot3D> pChunkContainer;
    std::vector<Ref<Pivot3D>> pWheels;
    std::vector<Ref<Pivot3D>> pWheelEffects;
    Ref<UserVehicleValueObject> pRobotVO;
    /// The participant record of the robot's user in a game room; null elsewhere.
    Ref<GameModeUserData> pGameModeData;
    /// Anchor over the robot for name tags, speech bubbles and effects.
    Ref<CustomPivot3D> pToolTipPivot;
    /// Anchor for props held in front of the robot.
    Ref<CustomPivot3D> pFrontPivot;
    /// The chassis node that carries the body container.
    Ref<Pivot3D> pChunkPivot;
    Ref<VoxelConfig> pVoxelConfig;
    RobotAvatarMovementData pMovementData;
    RobotAvatarScaleData pScaleData;
    RobotAvatarGravityData pGravityData;
    /// Shared by body, chassis and weapons; null unless the robot fades.
    Ref<MaterialParameters> pMaterialParameters;
    /// The robot's physics collider, or null.
    Ref<Collider> collider;

protected:
    void OnFirstTimeVisible() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void createBody();
    void importBody();
    void createChassis();
    void loadChassisModel();
    void OnChassisLoaded();
    void OnChassisError(Ref<DynamicMesh> mesh);
    /// Puts on the record's own chassis, whose model has come in since the fallback chassis stood in for it.
    void OnOwnChassisModelLoaded();
    /// Drops the carried body and the wheels and loads the chassis model of `pChassisCatalogItem` afresh.
    void reloadChassisModel();
    void stopChassisRetry();
    void paintChassis();
    void AttachVoxelsToChassis();
    void collectWheels();
    void placeBodyContainer();
    void renewPostRender();
    void paintWeaponWhenReady(Ref<GameObject> weapon);
    /// Has every model that a weapon comes to show, its first one too, fade with the robot when the robot fades.
    void fadeWeaponModels(const Ref<WeaponBase>& weapon);
    void fadeWithTheRobot(const Ref<Pivot3D>& model);
    /// Moves a weapon to its place on the mirrored body, on the opposite side face.
    void mirrorWeapon(WeaponBase& weapon);
    /// The weapon layout's height, in cells, when the first weapon record stands on top of the highest column.
    int32_t weaponHeightAbove(int32_t highest) const;
    /// Gives the weapon's cells of the body back.
    void freeWeaponCells(const WeaponBase& weapon);
    /// The record a weapon change mounts: a copy of the first weapon record or of the current weapon's, else a new
    /// record on top of the body.
    Ref<BaseVoxelMeshValueObject> weaponRecordToMount(const Ref<WeaponSkinCatalogItemValueObject>& skin);
    /// The first placement of the skin's compositions for a face near a cell of the body; null without any.
    Ref<VoxelCompositionPlacement> findWeaponPlacement(const Ref<WeaponSkinCatalogItemValueObject>& skin, int32_t face,
                                                       int32_t x, int32_t y, int32_t z);
    Ref<BodySkinCatalogItemValueObject> resolveChassis(const UserVehicleValueObject& record);
    Ref<VoxelConfig> layoutGridOf(const UserVehicleValueObject& record) const;

    Ref<ChassisSignal> mChassisChanged;
    Ref<CustomSignal<>> mDamaged;
    Ref<CustomSignal<>> mJump;
    HeldBehavior<RobotAvatarPositionInterpolatorBehavior> mPositionInterpolator;
    HeldBehavior<RobotAvatarBackflipAnimationBehavior> mBackflipAnimation;
    Ref<PetSignal> mPetChanged;
    /// The grid the body was made with; a record of another layout rebuilds the body.
    Ref<VoxelConfig> mBodyConfig;
    bool mAvoidRendering = false;
    bool mRenderStateLocked = false;
    bool mListeningToChassis = false;
    bool mBodyImportFailed = false;
    /// The chassis shows the catalogue's fallback chassis because the record's own cannot be shown.
    bool mFallbackChassis = false;
    /// The record's own chassis while the fallback stands in for a model that did not load, and the retry that
    /// asks for that model again; both null otherwise.
    Ref<BodySkinCatalogItemValueObject> mChassisAwaited;
    Ref<ModelRetry> mChassisRetry;
};

}  // namespace tl
