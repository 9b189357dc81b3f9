#pragma once

#include <vector>

#include "client/game/components/voxel/editor/tools/BaseWholeContentEditorAction.h"

namespace tl {

class ByteArray;
class VoxelMeshObject;
struct EditorActionReadContext;

/// Empties the edited content: its blocks and the world's placed items. A world keeps its floor, the bottom
/// layer, which the world editor never edits; undo puts the items back where they stood. It has no payload.
class DeleteAllEditorAction final : public BaseWholeContentEditorAction {
public:
    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_DELETE_ALL; }

protected:
    bool ApplyToContent(ChunkManager& chunks) override;
    void OnUndo() override;
    void OnDispose() override;

private:
    bool removePlacedItems();

    std::vector<Ref<VoxelMeshObject>> mRemovedItems;
};

}  // namespace tl
