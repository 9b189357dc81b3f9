#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
class VoxelRayCastResult;
struct EditorActionReadContext;

/// Turns the blocks of the brush's cube into another block in a colour, keeping each cell's shape and rotation;
/// empty and item cells stay. Its byte form is the brush size, the tile id, the colour, then the corner cell.
class BaseReplaceVoxelEditorAction final : public BaseVoxelEditorAction {
public:
    BaseReplaceVoxelEditorAction(Ref<EditorToolConfig> config, int32_t tileId, int32_t color,
                                 const VoxelRayCastResult& result);
    BaseReplaceVoxelEditorAction(Ref<EditorToolConfig> config, int32_t tileId, int32_t color, int32_t x, int32_t y,
                                 int32_t z);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_VOXEL_REPLACE; }
    std::optional<std::string> itemId() const override;
    /// Folds the old cells of a later replace of the same drag into this one.
    void Merge(BaseReplaceVoxelEditorAction& other);

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    int32_t mTileId;
    int32_t mColor;
};

}  // namespace tl
