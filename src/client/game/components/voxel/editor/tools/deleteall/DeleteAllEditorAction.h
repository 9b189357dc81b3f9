#pragma once

#include "client/game/components/voxel/editor/tools/BaseWholeContentEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Empties the edited content. A world keeps its floor, the bottom layer, which the world editor never edits. It
/// has no payload.
class DeleteAllEditorAction final : public BaseWholeContentEditorAction {
public:
    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_DELETE_ALL; }

protected:
    bool ApplyToContent(ChunkManager& chunks) override;
};

}  // namespace tl
