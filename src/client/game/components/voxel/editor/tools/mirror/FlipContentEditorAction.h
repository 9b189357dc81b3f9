#pragma once

#include "client/game/components/voxel/editor/tools/BaseWholeContentEditorAction.h"

namespace tl {

class ByteArray;
class RobotAvatar;
struct EditorActionReadContext;

/// Mirrors the edited content across the middle of its width, turning each block with it. It has no payload. On a
/// robot the weapon goes to the mirrored place with the body.
class FlipContentEditorAction final : public BaseWholeContentEditorAction {
public:
    /// Flips the editor's content; given a robot, its body and weapon.
    explicit FlipContentEditorAction(Ref<RobotAvatar> robot = nullptr);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_EDITOR_FLIP_CONTENT; }

protected:
    bool ApplyToContent(ChunkManager& chunks) override;
    void OnUndo() override;
    void OnDispose() override;

private:
    Ref<RobotAvatar> mRobot;
};

}  // namespace tl
