/*
 * Turns a placed item by exchanging the grid cells it takes, its record and its model for those of
 * another orientation of the same face. Execution and undo share one routine, which looks the
 * orientation up first and changes the world only if it exists. The rotation to go back to is read
 * from the item's record just before the turn. The byte form names the item by its anchor cell, so
 * reading a step back needs a running editor scene in which that item already stands.
 */
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeMeshRotationAction.h"

#include "base/ByteArray.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {

// Without a mesh or its record the step can still be built, but turnTo refuses it and pReady ends
// up false.
BaseChangeMeshRotationAction::BaseChangeMeshRotationAction(const Ref<VoxelMeshObject>& mesh, int32_t rotation)
    : mMesh(mesh), mRotation(rotation) {
    if (mesh && mesh->pVO) {
        pGridX = mesh->pVO->GridX;
        pGridY = mesh->pVO->GridY;
        pGridZ = mesh->pVO->GridZ;
        mOldRotation = mesh->pVO->Rotation;
    }
}

Ref<BaseEditorAction> BaseChangeMeshRotationAction::FromByteArray(ByteArray& bytes,
                                                                  const EditorActionReadContext& context) {
    // The order has to match InnerToBytearray. All four numbers are read before the first check,
    // so a refused step still consumes its whole byte form.
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t rotation = bytes.readInt();
    const Ref<EditorScene> scene = EditorScene::current();
    // Only a negative rotation is refused here; the upper limit depends on the item's face and is
    // left to turnTo.
    if (!context.IsCell(x, y, z) || rotation < 0 || !scene || !scene->sceneContext()) {
        return nullptr;
    }
    const auto mesh = As<VoxelMeshObject>(scene->sceneContext()->GetMeshAtGrid(x, y, z));
    // The cell must be the item's anchor, not just one that it covers. For an item anchored at (4,
    // 2, 4) that also reaches (5, 2, 4), a step naming (5, 2, 4) is dropped.
    if (!mesh || !mesh->pVO || mesh->pVO->GridX != x || mesh->pVO->GridY != y || mesh->pVO->GridZ != z) {
        return nullptr;
    }
    return New<BaseChangeMeshRotationAction>(mesh, rotation);
}

bool BaseChangeMeshRotationAction::turnTo(int32_t rotation) {
    if (!mMesh || !mMesh->pVO || !mMesh->pVoxelMeshCatalogItem || !mChunkManager) {
        return false;
    }
    BaseVoxelMeshValueObject& record = *mMesh->pVO;
    const Ref<VoxelMeshOrientationData> orientations = mMesh->pVoxelMeshCatalogItem->OrientationData();
    // Looked up before anything is touched, so that an orientation the face lacks leaves grid,
    // record and model as they were.
    const Ref<VoxelComposition> composition =
        orientations ? orientations->GetVoxelComposition(record.Face, rotation) : nullptr;
    if (!composition) {
        return false;
    }
    // The old cells go before the new ones are added. Two orientations may share cells, and
    // removing afterwards would clear those just written.
    const std::vector<CompositionDataEntry> oldCells = record.TileCells();
    mChunkManager->RemoveTileList(&oldCells);
    const int32_t tile = mMesh->pVoxelMeshCatalogItem->Collide ? ChunkConstants::VOXEL_TYPE_MESH
                                                               : ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH;
    mChunkManager->AddComposition(record.GridX, record.GridY, record.GridZ, *composition, tile);
    // The composition holds offsets from the anchor, while the record keeps grid cells: anchor
    // (10, 3, 7) with offset (1, 0, -1) gives (11, 3, 6). The anchor itself stays put in a turn.
    std::vector<Ref<IntVector>> cells;
    for (const Ref<IntVector>& offset : composition->cells()) {
        cells.push_back(
            New<IntVector>(record.GridX + offset->pX, record.GridY + offset->pY, record.GridZ + offset->pZ));
    }
    record.TileList = std::move(cells);
    record.Rotation = rotation;
    mMesh->ChangeComposition(composition);
    return true;
}

void BaseChangeMeshRotationAction::OnExecute() {
    // Read again here because the item may have been turned since the step was built; undo must
    // return to the latest orientation.
    if (mMesh && mMesh->pVO) {
        mOldRotation = mMesh->pVO->Rotation;
    }
    // Asking for the orientation the item already has leaves the grid alone and the step not
    // ready.
    pReady = mRotation != mOldRotation && turnTo(mRotation);
}

void BaseChangeMeshRotationAction::OnUndo() {
    if (pOwn) {
        turnTo(mOldRotation);
    }
}

void BaseChangeMeshRotationAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
    bytes.writeInt(mRotation);
}

void BaseChangeMeshRotationAction::OnDispose() {
    // Lets go of the item without disposing of it, since it goes on standing in the world.
    mMesh = nullptr;
}

}  // namespace tl
