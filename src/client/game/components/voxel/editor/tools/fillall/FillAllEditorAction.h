#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseWholeContentEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Fills every cell of the world with one block in a colour. Its byte form is the tile id and the colour.
class FillAllEditorAction final : public BaseWholeContentEditorAction {
public:
    FillAllEditorAction(int32_t tileId, int32_t color) : mTileId(tileId), mColor(color) {}

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_FILL_ALL; }

protected:
    bool ApplyToContent(ChunkManager& chunks) override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    int32_t mTileId;
    int32_t mColor;
};

}  // namespace tl
