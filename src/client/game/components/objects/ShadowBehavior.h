#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class ChunkManager;
class EntityMesh;
class GameScene;
class MeshBatchesCollection;
class RobotAvatar;
class VoxelMeshObject;

/// A blob shadow under a game object: one instance of the play scene's transparent batches, laid on the first
/// solid voxel below the object, tilted onto slopes and shrinking as the object rises. It is placed in the late
/// pass, and only when the object moved, turned or changed size.
class ShadowBehavior final : public Behavior {
public:
    static constexpr std::string_view SHADOW_PREFIX = "mesh.shadows.";
    static constexpr std::string_view DEFAULT_VIEW = "shadow_type_01";
    static constexpr std::string_view NPC_VIEW = "shadow_type_npc";
    /// Full size up to this height above the floor; the smallest size from 80 units up.
    static constexpr double FULL_SIZE_HEIGHT = 16;
    static constexpr double SHRINK_PER_UNIT = 0.0125;
    static constexpr double MIN_SCALE = 0.2;
    static constexpr double FLOOR_LIFT = 0.05;

    explicit ShadowBehavior(bool validatePosition = true, bool validateDirection = true, bool useNpcShadow = false,
                            std::string_view shadowView = DEFAULT_VIEW);

    /// Loads the shadow model again (after a chassis change the robot's new shadow view is used).
    void Reset() override;
    void HideShadow();
    void ShowShadow();

    const std::optional<std::string>& shadowView() const { return mShadowView; }
    const Ref<EntityMesh>& entityMesh() const { return mEntityMesh; }
    bool placed() const { return mFirstTry; }

    bool pValidatePosition;
    /// The voxel cell that carries the shadow, from the last placement that found a floor.
    int32_t pVoxelHitX = 0;
    int32_t pVoxelHitY = 0;
    int32_t pVoxelHitZ = 0;

protected:
    void OnInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDeactivated() override;
    void OnDispose() override;

private:
    void loadShadowModel();
    std::string chooseShadowView() const;
    bool takeWorld();
    /// The point the shadow falls from and the owner's size across; false without an owner.
    bool samplePoint(Vec3& point, double& scaleX, double& scaleZ) const;
    bool needsPlacement(const Vec3& point, const Vec3& dir, double scaleX, double scaleZ) const;
    void place(const Vec3& point, double scaleX, double scaleZ);
    void hideInstance();

    Ref<EntityMesh> mEntityMesh;
    std::optional<std::string> mShadowView;
    std::string mShadowViewType;
    double mPrevScale = -1;
    Weak<ChunkManager> mWorldChunkManager;
    bool mValidateDirection;
    bool mUseNpcShadow;
    bool mFirstTry = false;
    Weak<GameScene> mScene;
    Weak<RobotAvatar> mRobot;
    Weak<GameObject> mPet;
    Weak<VoxelMeshObject> mVoxelObject;
    Weak<MeshBatchesCollection> mBatch;
    Vec3 mPrevPos{-9999, -9999, -9999};
    Vec3 mPrevDir{-9999, -9999, -9999};
    Vec3 mPrevRobotScale{-9999, -9999, -9999};
};

}  // namespace tl
