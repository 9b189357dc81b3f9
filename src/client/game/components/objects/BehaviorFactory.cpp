#include "client/game/components/objects/BehaviorFactory.h"

#include "base/NotBuiltYet.h"

namespace tl {

void BehaviorFactory::AddBehaviorsToArena(const Ref<Arena>&) {
    NotBuiltYet("the behaviour factory");
}

void BehaviorFactory::AddBehaviorToMesh(const Ref<VoxelMeshObject>&, const Ref<VoxelMeshObject>&) {
    NotBuiltYet("the behaviour factory");
}

}  // namespace tl
