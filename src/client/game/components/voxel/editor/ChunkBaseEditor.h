#pragma once

#include <cstdint>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Camera3D;
class ChunkManager;
class EditorBaseItemSelector;
class Gesture;
class GestureState;
class MeshRayCastResult;
class MouseCollision3D;
class Pivot3D;
class VoxelConfig;
class VoxelRayCastResult;

/// The editors' picker: it turns taps and one-finger drags on the 3D view into picks of a voxel cell (with the face
/// hit and the free cell beside it), of a registered item, or of the inner side of a wall or the floor of the grid,
/// and reports them through signals to the current tool. It owns no edit logic.
class ChunkBaseEditor final : public virtual Object {
public:
    using VoxelSignal = CustomSignal<const Ref<VoxelRayCastResult>&, const GestureState&>;
    using MeshSignal = CustomSignal<const Ref<MeshRayCastResult>&, const GestureState&>;

    /// Face codes of a pick: the outward normal of the face hit.
    static constexpr int32_t FACE_LEFT = 2;
    static constexpr int32_t FACE_RIGHT = 4;
    static constexpr int32_t FACE_BACK = 8;
    static constexpr int32_t FACE_FRONT = 16;
    static constexpr int32_t FACE_TOP = 32;
    static constexpr int32_t FACE_BOTTOM = 64;
    /// The square plane along which a drag continues, in world units.
    static constexpr double DRAG_PLANE_SIZE = 1000;

    explicit ChunkBaseEditor(const Ref<EditorBaseItemSelector>& itemSelector, bool onlyFloorGrid = false);

    Ref<VoxelSignal> pSingleVoxelSignal;
    Ref<MeshSignal> pSingleMeshSignal;
    Ref<VoxelSignal> pContinuousVoxelSignal;
    Ref<MeshSignal> pContinuousMeshSignal;
    Ref<VoxelSignal> pContinuousPlaneVoxelSignal;
    Ref<CustomSignal<>> pGestureBegan;
    Ref<CustomSignal<>> pGestureChanged;
    Ref<CustomSignal<>> pGestureEnded;
    Ref<CustomSignal<>> pGestureCanceled;
    bool pDisposed = false;

    /// Binds the picker to a world and a camera and starts hearing the 3D view's gestures.
    void Start(const Ref<ChunkManager>& chunkManager, const Ref<Camera3D>& camera, const Ref<Pivot3D>& view);
    void Stop();
    void AddSharedSignals();
    void RemoveSharedSignals();
    /// Makes a node and everything under it pickable; a node still loading is registered again once ready.
    void RegisterMeshCollision(const Ref<Pivot3D>& node);
    void UnregisterMeshCollection(const Ref<Pivot3D>& node);
    void UnregisterAllMeshCollision();
    /// The mesh pick at a screen point.
    const Ref<MeshRayCastResult>& HitTestMesh(double x, double y);
    /// The voxel pick at a screen point: a voxel, else the nearest visible wall of the grid, else a miss.
    const Ref<VoxelRayCastResult>& HitTestVoxel(double x, double y);
    void UpdateVisibleFaces();
    void Dispose();

    // The gesture events, as the 3D view's gestures deliver them.
    void OnTapStarted();
    void OnGestureStateChange(const Ref<Gesture>& gesture, const GestureState& state, const GestureState& oldState);

    const std::vector<Ref<Pivot3D>>& registeredNodes() const { return mRegistered; }

private:
    void runPlaneStart();
    void runPlaneMove();
    void runPlaneEnd(const GestureState& state);
    void runContinuousPick(const GestureState& state);
    void runSinglePick(const GestureState& state);
    bool testWalls(const Vec3& origin, const Vec3& direction);
    void pickAt(double x, double y);
    bool isTapGesture(const Gesture& gesture) const;
    /// Where the grid's node stands in the scene: its lower corner.
    Vec3 gridCorner() const;

    Weak<EditorBaseItemSelector> mItemSelector;
    bool mOnlyFloorGrid = false;
    Ref<ChunkManager> mChunkManager;
    Ref<VoxelConfig> mDimensions;
    Ref<Camera3D> mCamera;
    Ref<Pivot3D> mView;
    const GestureState* mState = nullptr;
    double mLocationX = -1;
    double mLocationY = -1;
    bool mStartedInside = false;
    bool mVisibleFloor = false;
    bool mVisibleTop = false;
    bool mVisibleLeft = false;
    bool mVisibleRight = false;
    bool mVisibleBack = false;
    bool mVisibleFront = false;
    std::vector<Ref<Pivot3D>> mRegistered;
    Ref<MouseCollision3D> mMeshCollider;
    Ref<MeshRayCastResult> mMeshResult;
    Ref<VoxelRayCastResult> mVoxelResult;
    // The drag plane: a square through a centre, facing along the picked face's normal.
    Vec3 mPlaneCenter;
    Vec3 mPlaneNormal;
    bool mSubscribed = false;
};

}  // namespace tl
