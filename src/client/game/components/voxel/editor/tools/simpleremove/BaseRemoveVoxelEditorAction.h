#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
class VoxelRayCastResult;
struct EditorActionReadContext;

/// Removes the blocks of the brush's cube from a corner cell on the layers that may change. Its byte form is the
/// brush size (1, 2 or 4) and the corner cell.
class BaseRemoveVoxelEditorAction final : public BaseVoxelEditorAction {
public:
    BaseRemoveVoxelEditorAction(Ref<EditorToolConfig> config, const VoxelRayCastResult& result);
    BaseRemoveVoxelEditorAction(Ref<EditorToolConfig> config, int32_t x, int32_t y, int32_t z);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_VOXEL_REMOVE; }
    bool hidesChangeTool() const override { return true; }
    /// Folds the old cells of a later remove of the same drag into this one.
    void Merge(BaseRemoveVoxelEditorAction& other);
    /// Empties one cell that holds a block, keeping it for undo; true when it did.
    bool RemoveVoxelAt(int32_t x, int32_t y, int32_t z);

    /// The tile id of the first block that the step removed; 0 until one is.
    int32_t pRemovedTileType = 0;

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;
};

}  // namespace tl
