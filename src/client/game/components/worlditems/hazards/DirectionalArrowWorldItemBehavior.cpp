/*
 * Slides a placed arrow mesh back and forth along one horizontal axis. OnLateInitialize looks up
 * the mesh's batch behavior and value object, and OnUpdate uses both to write an offset position
 * each frame. Until both are found, updates do nothing and the arrow rests where it was placed.
 */
#include "client/game/components/worlditems/hazards/DirectionalArrowWorldItemBehavior.h"

#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/meshes/LazyMeshBatchBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {
namespace {

constexpr double ARROW_MS_TO_SECONDS = 0.001;

}  // namespace

DirectionalArrowWorldItemBehavior::DirectionalArrowWorldItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_DIRECTIONAL_ARROW) {}

void DirectionalArrowWorldItemBehavior::OnLateInitialize() {
    const Ref<VoxelMeshObject> placed = mesh();
    if (!placed) {
        return;
    }
    mLazyBatch = As<LazyMeshBatchBehavior>(placed->GetBehaviorByType(BehaviorType::BEHAVIOR_LAZY_MESH_BATCH));
    mVO = placed->pVO;
}

void DirectionalArrowWorldItemBehavior::OnUpdate(double, double deltaTime) {
    const Ref<LazyMeshBatchBehavior> batch = mLazyBatch.lock();
    if (!batch || !batch->pEntityMesh || !mVO) {
        return;
    }
    mOffset += deltaTime * ARROW_MS_TO_SECONDS * mSpeed;
    // The speed gets a fixed sign instead of being negated, so an overshoot that lasts several
    // frames cannot flip it twice. At 16 ms a step is 0.048.
    if (mOffset < -REACH) {
        mSpeed = SPEED;
    } else if (mOffset > REACH) {
        mSpeed = -SPEED;
    }
    EntityMesh& entity = *batch->pEntityMesh;
    if (mVO->Rotation == 0 || mVO->Rotation == 2) {
        entity.pPosZ = batch->pEntityMeshZ + mOffset;
    } else if (mVO->Rotation == 1 || mVO->Rotation == 3) {
        entity.pPosX = batch->pEntityMeshX + mOffset;
    }
}

}  // namespace tl
