#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Builds a straight line of blocks: a brush cube at every cell stepped from the origin to the end, one step a cell
/// along the longest axis, only into empty cells of layers that may change. Its byte form is the origin, the end,
/// the tile id, the shape, the rotation case, the colour and the brush size.
class LineEditorAction final : public BaseVoxelEditorAction {
public:
    LineEditorAction(int32_t originX, int32_t originY, int32_t originZ, int32_t endX, int32_t endY, int32_t endZ,
                     int32_t tileId, int32_t shape, int32_t rotation, int32_t color, int32_t brushSize);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_LINE_TOOL; }
    bool changesItemCounts() const override { return true; }

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    bool placeCube(int32_t x, int32_t y, int32_t z);

    int32_t mEndX;
    int32_t mEndY;
    int32_t mEndZ;
    int32_t mTileId;
    int32_t mShape;
    int32_t mRotation;
    int32_t mColor;
    int32_t mBrushSize;
};

}  // namespace tl
