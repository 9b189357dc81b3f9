/*
 * Empties the edited content in one step that can be undone: the placed meshes leave the current
 * arena first, then the blocks go. Without a current ArenaCreatorScene the chunks are cleaned as a
 * whole; with one, the cells above layer 0 are cleared one by one. Meshes taken out while pOwn is
 * set wait in mRemovedItems, until undo hands them back to the arena or disposal of the action
 * ends them.
 */
#include "client/game/components/voxel/editor/tools/deleteall/DeleteAllEditorAction.h"

#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

Ref<BaseEditorAction> DeleteAllEditorAction::FromByteArray(ByteArray& /*bytes*/,
                                                           const EditorActionReadContext& /*context*/) {
    return New<DeleteAllEditorAction>();
}

bool DeleteAllEditorAction::removePlacedItems() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<Arena> arena = scene ? scene->pArena : nullptr;
    if (!arena) {
        return false;
    }
    // The items are gathered before the first is removed, so that the arena's list of children is
    // not walked while RemoveGameObject changes it.
    std::vector<Ref<VoxelMeshObject>> items;
    for (const Ref<GameObject>& child : arena->gameObjects()) {
        if (const auto item = As<VoxelMeshObject>(child)) {
            items.push_back(item);
        }
    }
    for (const Ref<VoxelMeshObject>& item : items) {
        if (mChunkEditor && !mChunkEditor->pDisposed) {
            mChunkEditor->UnregisterMeshCollection(item);
        }
        // The flag is the opposite of pOwn, because an item kept in mRemovedItems is added again
        // as the same object by OnUndo.
        arena->RemoveGameObject(item, !pOwn);
        if (pOwn) {
            mRemovedItems.push_back(item);
        }
    }
    return !items.empty();
}

bool DeleteAllEditorAction::ApplyToContent(ChunkManager& chunks) {
    const bool removedItems = removePlacedItems();
    if (!ArenaCreatorScene::current()) {
        // The count has to be read before Clean, since it tells whether there was anything to
        // delete.
        const bool any = chunks.pTotalActiveVoxels > 0;
        chunks.Clean();
        return any || removedItems;
    }
    // Above the floor, only the cells up to each column's top can hold anything.
    const VoxelConfig& config = *chunks.pVoxelsConfig;
    CompositionDataEntry empty;
    bool any = removedItems;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            // The top is read once, before the column is cleared. With a top of 3 the layers 1, 2
            // and 3 are visited; with a top of 0 none is.
            const int32_t top = chunks.GetHeightAt(x, z);
            for (int32_t y = 1; y <= top && y < config.pVoxelsPerHeight; ++y) {
                if (chunks.GetVoxelInTile(x, y, z) != ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
                    empty = CompositionDataEntry(x, y, z);
                    // The write stands left of the or, so it still runs for every filled cell once
                    // any is true.
                    any = chunks.SetVoxelData(x, y, z, empty, true, true, true, true, true) || any;
                }
            }
        }
    }
    return any;
}

void DeleteAllEditorAction::OnUndo() {
    // The world's cells come back first, the items' cells with them; then the items stand on them again.
    BaseWholeContentEditorAction::OnUndo();
    const Ref<GameScene> scene = GameScene::current();
    const Ref<Arena> arena = scene ? scene->pArena : nullptr;
    for (const Ref<VoxelMeshObject>& item : mRemovedItems) {
        if (!arena) {
            // Without an arena nothing can take the item back, so it ends here.
            item->Dispose();
            continue;
        }
        arena->AddGameObject(item, nullptr, true);
        if (mChunkEditor && !mChunkEditor->pDisposed) {
            mChunkEditor->RegisterMeshCollision(item);
        }
    }
    mRemovedItems.clear();
}

void DeleteAllEditorAction::OnDispose() {
    BaseWholeContentEditorAction::OnDispose();
    for (const Ref<VoxelMeshObject>& item : mRemovedItems) {
        item->Dispose();
    }
    // Undo clears the list too, so items that are back in the arena are not disposed of with the
    // action.
    mRemovedItems.clear();
}

}  // namespace tl
