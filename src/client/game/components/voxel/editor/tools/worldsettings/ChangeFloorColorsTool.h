#pragma once

#include "client/game/components/voxel/editor/tools/BaseTapEditorTool.h"

namespace tl {

class GestureState;

/// The floor colours tool of the world editor: a tap on the world gives the floor the colours of the floor entry
/// of the item bar. A run of changes is one undo step.
class ChangeFloorColorsTool final : public BaseTapEditorTool {
public:
    explicit ChangeFloorColorsTool(const Ref<EditorScene>& scene);

    bool isCompatible(const Ref<Object>& item) const override;

protected:
    void OnEnter() override;
    void OnTap(const Ref<VoxelRayCastResult>& result) override;
};

/// The backdrop colours tool of the robot and prefab editors: a tap gives the backdrop the colours of the
/// backdrop entry of the item bar. A run of changes is one undo step.
class EditorBackgroundColorsTool final : public BaseTapEditorTool {
public:
    explicit EditorBackgroundColorsTool(const Ref<EditorScene>& scene);

    bool isCompatible(const Ref<Object>& item) const override;

protected:
    void OnEnter() override;
    void OnTap(const Ref<VoxelRayCastResult>& result) override;
};

}  // namespace tl
