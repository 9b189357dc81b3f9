#pragma once

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

/// The fog tool of the world editor: entering it switches an absent fog on at its thinnest level in the last fog
/// colour, giving the sky the fog look, and puts the fog entry with its colours into the item bar, whose picker
/// then changes the fog.
class FogControllerTool final : public BaseEditorTool {
public:
    explicit FogControllerTool(const Ref<EditorScene>& scene);

    bool isCompatible(const Ref<Object>& item) const override;

protected:
    void OnEnter() override;
};

}  // namespace tl
