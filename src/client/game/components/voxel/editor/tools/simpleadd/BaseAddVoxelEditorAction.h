#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Places a block: the brush's cube of cells from the free cell beside the picked face, every empty cell of it on
/// a layer that may change. Its byte form is the brush size, the block's tile id, colour, rotation case and shape,
/// then the cell.
class BaseAddVoxelEditorAction final : public BaseVoxelEditorAction {
public:
    BaseAddVoxelEditorAction(Ref<EditorToolConfig> config, int32_t tileId, int32_t color, int32_t rotation,
                             int32_t shape, int32_t x, int32_t y, int32_t z);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_VOXEL_ADD; }
    std::optional<std::string> itemId() const override;
    /// Folds another add of the same drag into this one, so that one undo takes back the whole drag.
    void Merge(BaseAddVoxelEditorAction& other);

    int32_t tileId() const { return mTileId; }
    int32_t color() const { return mColor; }

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    int32_t mTileId;
    int32_t mColor;
    int32_t mRotation;
    int32_t mShape;
};

}  // namespace tl
