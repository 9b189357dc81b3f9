#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
class VoxelRayCastResult;
struct EditorActionReadContext;

/// Fills a layer from the free cell beside a picked face: that cell and the empty cells of its layer joined to it
/// side by side, at most `MAX_CELLS`, take a block in a colour. A start cell that is taken or off the grid fills
/// nothing and leaves the step not ready. Its byte form is the free cell, the face, the tile id and the colour.
class BaseFillLayerAction final : public BaseVoxelEditorAction {
public:
    static constexpr int32_t MAX_CELLS = 4096;

    BaseFillLayerAction(const VoxelRayCastResult& result, int32_t tileId, int32_t color);
    BaseFillLayerAction(int32_t x, int32_t y, int32_t z, int32_t face, int32_t tileId, int32_t color);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_FILL_LAYER; }
    bool changesItemCounts() const override { return true; }

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    int32_t mFace;
    int32_t mTileId;
    int32_t mColor;
};

}  // namespace tl
