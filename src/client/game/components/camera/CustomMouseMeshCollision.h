#pragma once

#include <vector>

#include "base/Ref.h"

namespace tl {

class Arena;
class Camera3D;
class Gesture;
class GestureState;
class IClickeable;
class MouseCollision3D;
class VoxelRayCastResult;

/// Decides which clickable object of a play scene a tap on the 3D view hits, nearest polygon first and not
/// through a wall of voxels, and tells it when a press starts, a tap succeeds and a press ends.
class CustomMouseMeshCollision final : public virtual Object {
public:
    /// Voxels farther than this along the tap's ray do not hide a clickable.
    static constexpr double VOXEL_RAY_LENGTH = 2925;

    CustomMouseMeshCollision(const Ref<Arena>& arena, const Ref<Camera3D>& camera);
    void OnConstructed() override;

    /// Adds the clickable's meshes to the pointer test again (refreshing them) and lists it once.
    void Register(const Ref<IClickeable>& clickable, bool alsoChildren = true);
    /// Takes it out; a press that it still held is forgotten, so it hears nothing more.
    void Unregister(const Ref<IClickeable>& clickable, bool alsoChildren = true);
    /// Registers every listed clickable again, after their nodes left the 3D scene and came back.
    void RegisterAllCollisions();
    void Dispose();

    /// What a state change of the 3D view's tap gesture does.
    void OnTapStateChange(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    /// A touch down on the 3D view: a press gets its feedback at once.
    void OnTapStarted();

    int32_t registeredCount() const { return static_cast<int32_t>(mClickeables.size()); }

private:
    Ref<IClickeable> Pick(double x, double y);
    bool HiddenByVoxels(const Ref<IClickeable>& clickable, double x, double y);

    Ref<Arena> mArena;
    Ref<Camera3D> mCamera;
    Ref<MouseCollision3D> mPointerTester;
    std::vector<Ref<IClickeable>> mClickeables;
    Ref<IClickeable> mLastAffected;
    Ref<VoxelRayCastResult> mRayResult;
    bool mDisposed = false;
};

}  // namespace tl
