#pragma once

#include "base/Ref.h"

namespace tl {

class Arena;
class VoxelMeshObject;

/// Gives game objects the behaviours of their catalogue type: the placed items of a world, one by one or all.
class BehaviorFactory final {
public:
    /// Every placed item of the arena that has none yet gets its behaviours; an item linked to another gets them
    /// only when its partner stands at the linked cell.
    static void AddBehaviorsToArena(const Ref<Arena>& arena);
    /// The behaviours of one placed item, with the item it pairs with.
    static void AddBehaviorToMesh(const Ref<VoxelMeshObject>& mesh, const Ref<VoxelMeshObject>& connectedTo);
};

}  // namespace tl
