/*
 * Turns state changes of the 3D view's tap gesture into press, success and end calls on the
 * clickable under the pointer. Each change runs through Pick, which tests the registered meshes,
 * finds the clickable that owns the mesh hit and drops it if HiddenByVoxels finds a voxel in
 * front. Registration feeds two stores that must stay in step: the pointer tester, which holds
 * nodes, and the list, which leads from a mesh back to its clickable. Subscriptions last from
 * OnConstructed to Dispose.
 */
#include "client/game/components/camera/CustomMouseMeshCollision.h"

#include <algorithm>

#include "client/game/components/objects/IClickeable.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "engine3d/Camera3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/picking/MouseCollision3D.h"
#include "fingrelcustom/core/GestureState.h"
#include "fingrelcustom/gestures/TapGesture.h"

namespace tl {

CustomMouseMeshCollision::CustomMouseMeshCollision(const Ref<Arena>& arena, const Ref<Camera3D>& camera)
    : mArena(arena), mCamera(camera), mPointerTester(New<MouseCollision3D>(camera)),
      mRayResult(New<VoxelRayCastResult>()) {}

void CustomMouseMeshCollision::OnConstructed() {
    const Ref<KorvaneHolderGestureController>& holder = KorvaneHolderGestureController::GetInstance();
    holder->pTapGestureByState->Add(Bind(this, &CustomMouseMeshCollision::OnTapStateChange));
    holder->pTapGestureByState->pGesture->tapStarted()->add(Bind(this, &CustomMouseMeshCollision::OnTapStarted));
}

void CustomMouseMeshCollision::Register(const Ref<IClickeable>& clickable, bool alsoChildren) {
    if (!clickable || mDisposed) {
        return;
    }
    if (Ref<Pivot3D> node = clickable->GetMesh()) {
        // Taking the node out first makes a repeated call enter it afresh rather than on top of
        // its earlier entry.
        mPointerTester->removeCollisionWith(node, alsoChildren);
        mPointerTester->addCollisionWith(node, alsoChildren);
    }
    // A clickable without a mesh is listed all the same, so RegisterAllCollisions can enter its
    // node once it has one.
    if (std::find(mClickeables.begin(), mClickeables.end(), clickable) == mClickeables.end()) {
        mClickeables.push_back(clickable);
    }
}

void CustomMouseMeshCollision::Unregister(const Ref<IClickeable>& clickable, bool alsoChildren) {
    if (!clickable) {
        return;
    }
    if (Ref<Pivot3D> node = clickable->GetMesh()) {
        mPointerTester->removeCollisionWith(node, alsoChildren);
    }
    std::erase(mClickeables, clickable);
    if (mLastAffected == clickable) {
        mLastAffected = nullptr;
    }
}

void CustomMouseMeshCollision::RegisterAllCollisions() {
    // Looping over a copy keeps the iteration valid even if the list changes during a Register
    // call.
    const std::vector<Ref<IClickeable>> listed = mClickeables;
    for (const Ref<IClickeable>& clickable : listed) {
        Register(clickable);
    }
}

void CustomMouseMeshCollision::OnTapStarted() {
    const Ref<TapGesture>& gesture = KorvaneHolderGestureController::GetInstance()->pTapGestureByState->pGesture;
    // A touch with more than one finger starts no press. The old state passed here has no effect,
    // since it is looked at only when the new state is FAILED.
    if (gesture->touchesCount() == 1) {
        OnTapStateChange(gesture, GestureState::BEGAN, GestureState::FAILED);
    }
}

void CustomMouseMeshCollision::OnTapStateChange(const Ref<Gesture>& gesture, const GestureState& newState,
                                                const GestureState& oldState) {
    // A tap handler may release the last outside reference to this object; this one keeps it alive
    // until the method returns.
    Ref<CustomMouseMeshCollision> self(this);
    // States are compared by address, so callers must pass the shared GestureState constants; a
    // copy would match nothing.
    const bool ending = &newState == &GestureState::FAILED || &newState == &GestureState::CANCELLED;
    const bool looks = ending || &newState == &GestureState::RECOGNIZED || &newState == &GestureState::BEGAN;
    if (!looks || mDisposed || (&newState == &GestureState::FAILED && &oldState == &GestureState::POSSIBLE)) {
        return;
    }
    Ref<IClickeable> picked = Pick(gesture->locationX, gesture->locationY);
    if (!picked) {
        // The press ended away from any clickable, so the one touched last is told instead. The
        // exchange clears the member before the call, so a handler that comes back here finds no
        // press left over.
        if (ending && mLastAffected) {
            std::exchange(mLastAffected, nullptr)->TapEnd();
        }
        return;
    }
    mLastAffected = picked;
    if (&newState == &GestureState::RECOGNIZED) {
        picked->TapSuccess();
    } else if (&newState == &GestureState::BEGAN) {
        picked->TapStart();
    } else {
        picked->TapEnd();
    }
}

// Relies on the tester reporting one hit mesh. If voxels hide its owner the answer is null, and no
// clickable further back is tried.
Ref<IClickeable> CustomMouseMeshCollision::Pick(double x, double y) {
    if (!mPointerTester->test(x, y)) {
        return nullptr;
    }
    const Ref<Mesh3D>& hitMesh = mPointerTester->data().mesh;
    for (const Ref<IClickeable>& clickable : mClickeables) {
        Ref<Pivot3D> node = clickable->GetMesh();
        if (!node || !hitMesh) {
            continue;
        }
        Ref<Pivot3D> named = node->getChildByName(hitMesh->name);
        // Different clickables can contain meshes of the same name, so the child found by name
        // must also be the very mesh that was hit.
        if (named && named.get() == static_cast<Pivot3D*>(hitMesh.get())) {
            return HiddenByVoxels(clickable, x, y) ? nullptr : clickable;
        }
    }
    return nullptr;
}

// Call it only right after a successful pointer test, whose hit point it compares with the voxel
// hit. Without an arena, a voxel configuration or a camera, nothing counts as hidden.
bool CustomMouseMeshCollision::HiddenByVoxels(const Ref<IClickeable>& clickable, double x, double y) {
    if (!mArena || !mArena->pChunkManager || !mArena->pChunkManager->pVoxelsConfig || !mCamera) {
        return false;
    }
    Vec3 from;
    Vec3 direction;
    mCamera->getPosition(from, false);
    mCamera->getPointDir(x, y, direction);
    Ref<VoxelRayCastResult> cast =
        mArena->pChunkManager->HitTest(from, direction, VOXEL_RAY_LENGTH, 0, true, true, mRayResult);
    if (!cast || !cast->hit || cast->distance == -1) {
        return false;
    }
    const Vec3& meshPoint = mPointerTester->data().point;
    const double dx = meshPoint.x - from.x;
    const double dy = meshPoint.y - from.y;
    const double dz = meshPoint.z - from.z;
    const double meshDistanceSquared = dx * dx + dy * dy + dz * dz;
    // Comparing squares avoids a root: a voxel at 300 hides a mesh point at 400, as 90000 is less
    // than 160000. Voxels that the clickable itself occupies do not hide it.
    return cast->distance * cast->distance < meshDistanceSquared &&
           !clickable->IsGridPartOfMesh(cast->tileX, cast->tileY, cast->tileZ);
}

void CustomMouseMeshCollision::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set before anything is torn down, so a tap or a Register call arriving from now on returns
    // before it reaches the cleared tester.
    mDisposed = true;
    const Ref<KorvaneHolderGestureController>& holder = KorvaneHolderGestureController::GetInstance();
    holder->pTapGestureByState->Remove(Bind(this, &CustomMouseMeshCollision::OnTapStateChange));
    holder->pTapGestureByState->pGesture->tapStarted()->remove(Bind(this, &CustomMouseMeshCollision::OnTapStarted));
    for (const Ref<IClickeable>& clickable : mClickeables) {
        if (Ref<Pivot3D> node = clickable->GetMesh()) {
            mPointerTester->removeCollisionWith(node, true);
        }
    }
    mClickeables.clear();
    mLastAffected = nullptr;
    mPointerTester->dispose();
    mPointerTester = nullptr;
    mCamera = nullptr;
    mArena = nullptr;
}

}  // namespace tl
