#pragma once

#include "client/game/components/voxel/editor/tools/BaseExecutableTool.h"

namespace tl {

/// Terrain: after asking, unless the world is empty, raises a new landscape of hills from a new seed. It is undone
/// like the other steps and leaves only its step to undo.
class CreateTerrainTool final : public BaseExecutableTool {
public:
    static constexpr const char* SOUND_TERRAIN = "sound.editor.generate_landscape";

    using BaseExecutableTool::BaseExecutableTool;

protected:
    std::string message() const override { return "KT_CREATE_TERRAIN_WARNING_MESSAGE"; }
    std::string title() const override { return "KT_CREATE_TERRAIN_WARNING_TITLE"; }
    std::string icon() const override { return "editor_tool.tool_terrain_icon"; }
    Ref<BaseEditorAction> getAction() override;
};

}  // namespace tl
