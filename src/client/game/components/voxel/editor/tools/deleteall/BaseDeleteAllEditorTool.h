#pragma once

#include "client/game/components/voxel/editor/tools/BaseExecutableTool.h"

namespace tl {

class Arena;
class RobotAvatar;

/// Delete all: empties the edited content after asking, unless it is empty, and leaves only its step to undo.
class BaseDeleteAllEditorTool : public BaseExecutableTool {
public:
    using BaseExecutableTool::BaseExecutableTool;

protected:
    std::string message() const override { return "KT_TOOL_DELETE_ALL_SURE"; }
    std::string title() const override { return "KT_TOOL_DELETE_ALL"; }
    Ref<BaseEditorAction> getAction() override;
};

/// The world editor's delete all: a world with placed items is not empty, even when only its floor holds blocks,
/// so that the items are not wiped without a question.
class ArenaDeleteAllEditorTool final : public BaseDeleteAllEditorTool {
public:
    ArenaDeleteAllEditorTool(const Ref<EditorScene>& scene, const Ref<BaseEditorState>& editorState);

    bool enabled() const override;

protected:
    std::string icon() const override { return "big_asset.trashcan_icon_03"; }
    bool ValidateEmptyContent() const override;

private:
    int32_t placedItems() const;
};

/// The robot editor's delete all.
class VehicleDeleteAllEditorTool final : public BaseDeleteAllEditorTool {
public:
    using BaseDeleteAllEditorTool::BaseDeleteAllEditorTool;

    bool enabled() const override;

protected:
    std::string icon() const override { return "big_asset.trashcan_icon_robot"; }
};

/// The prefab editor's delete all.
class PrefabDeleteAllEditorTool final : public BaseDeleteAllEditorTool {
public:
    using BaseDeleteAllEditorTool::BaseDeleteAllEditorTool;

    bool enabled() const override;

protected:
    std::string icon() const override { return "big_asset.trashcan_icon_prefab"; }
};

}  // namespace tl
