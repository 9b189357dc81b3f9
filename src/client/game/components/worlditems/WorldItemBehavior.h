#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/GameObject.h"

namespace tl {

class Arena;
class BoxCollider;
class RobotAvatar;
class EditorItemNameTooltip;
class BaseRemoteRobotController;
class ByteArray;
class Pivot3D;
class VoxelConfig;
class VoxelMeshObject;
class WorldItemCatalogItemValueObject;

/// The base behaviour of a placed world item: its world centre, its address (catalogue unique id and origin cell)
/// through which the room's updates reach it, the local test play that imitates the server where no room drives
/// the world, the nearest item of a kind and the chains of trigger ids.
class WorldItemBehavior : public Behavior {
public:
    explicit WorldItemBehavior(int32_t uniqueId) : Behavior(uniqueId) {}

    /// Starts or stops the local test play; a value equal to the current one does nothing.
    void setClientTestMode(bool value);
    bool clientTestMode() const { return mClientTestMode; }
    virtual void setEditMode(bool value);
    const Ref<WorldItemCatalogItemValueObject>& catalogItem() const { return mCatalogItem; }
    Ref<VoxelMeshObject> mesh() const;

    /// Whether the address names this item: its catalogue unique id and its origin cell.
    virtual bool IsValid(int32_t uniqueId, int32_t gridX, int32_t gridY, int32_t gridZ) const;
    /// Whether the behaviour belongs to that placed item.
    virtual bool IsUsingMesh(const Ref<VoxelMeshObject>& placed) const;
    /// Reads this item's part of a room update from the shared stream, from its current position, and acts on it.
    /// The plain item reads nothing. A part cut short throws `DecodeError`.
    virtual void ApplyAction(ByteArray& bytes);

    /// The behaviour of that class on the placed item whose origin cell lies nearest to this item's centre; ties
    /// keep the earlier item.
    template <class T>
    Ref<T> getNearest() const {
        return As<T>(nearestWith([](GameObject& candidate) -> Ref<Behavior> { return candidate.GetBehavior<T>(); }));
    }
    /// The first robot of the scene's roster among the contacts of a trigger box, or null.
    static Ref<RobotAvatar> HasTouchCollider(const Ref<BoxCollider>& box);
    /// Takes a collider out of the scene's physics world and disposes it; null is ignored.
    static void DisposeCollider(const Ref<BoxCollider>& box);

    /// Deactivates the chain of items that come before this one, up to the first missing or inactive one.
    void DisablePrevious();

    /// The centre of the item's layout box in world units.
    double pWorldX = 0;
    double pWorldY = 0;
    double pWorldZ = 0;

protected:
    void OnInitialize() override;
    void OnDispose() override;
    virtual void StartClientTestMode() {}
    virtual void StopClientTestMode() {}

    /// Whether one of the editors is the running scene.
    static bool InEditorScene();
    /// The scene's roster of robots: the one the item met at its start, else the running scene's, which a scene
    /// may make after its arena.
    Ref<BaseRemoteRobotController> robotRoster() const;
    static bool IsMeshValid(const Ref<VoxelMeshObject>& placed, int32_t uniqueId, int32_t gridX, int32_t gridY,
                            int32_t gridZ);

    Weak<VoxelMeshObject> mMesh;
    Ref<WorldItemCatalogItemValueObject> mCatalogItem;
    bool mClientTestMode = false;
    Weak<Pivot3D> mKorvaneView;
    Ref<VoxelConfig> mVoxelConfig;
    Weak<Arena> mArena;
    Weak<BaseRemoteRobotController> mRemoteRobotController;
    /// The item's name over it in the editors; none in play.
    Ref<EditorItemNameTooltip> mItemNameTooltip;

private:
    /// The behaviour that `find` gives on the placed item nearest to this one, among those where it gives one.
    Ref<Behavior> nearestWith(Ref<Behavior> (*find)(GameObject& candidate)) const;
};

}  // namespace tl
