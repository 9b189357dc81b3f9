#pragma once

#include "client/game/components/voxel/editor/tools/BaseWholeContentEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Mirrors the edited content across the middle of its width, turning each block with it. It has no payload.
class FlipContentEditorAction final : public BaseWholeContentEditorAction {
public:
    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_EDITOR_FLIP_CONTENT; }

protected:
    bool ApplyToContent(ChunkManager& chunks) override;
};

}  // namespace tl
