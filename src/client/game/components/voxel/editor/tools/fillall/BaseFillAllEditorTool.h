#pragma once

#include "client/game/components/voxel/editor/tools/BaseExecutableTool.h"

namespace tl {

class UserPrefabValueObject;

/// Fill all: fills the whole grid with the selected block after asking, unless the content is empty. Blocks drawn
/// only where fully enclosed and the billboard shapes cannot fill. A selection that is no block fills with the
/// block of tile 10 in its own colour.
class BaseFillAllEditorTool : public BaseExecutableTool {
public:
    using BaseExecutableTool::BaseExecutableTool;

    static constexpr int32_t FALLBACK_TILE_ID = 10;
    static constexpr int32_t SHAPE_DOUBLE_BILLBOARD = 2;
    static constexpr int32_t SHAPE_BILLBOARD = 3;

protected:
    std::string message() const override { return "KT_FILL_ALL_WARNING_MESSAGE"; }
    std::string title() const override { return "KT_FILL_ALL_WARNING_TITLE"; }
    bool ValidateSelectedItem() override;
    Ref<BaseEditorAction> getAction() override;
};

/// The world editor's fill all.
class ArenaFillAllEditorTool final : public BaseFillAllEditorTool {
public:
    using BaseFillAllEditorTool::BaseFillAllEditorTool;

protected:
    std::string icon() const override { return "big_asset.trashcan_icon_03"; }
};

/// The robot editor's fill all.
class VehicleFillAllEditorTool final : public BaseFillAllEditorTool {
public:
    using BaseFillAllEditorTool::BaseFillAllEditorTool;

protected:
    std::string icon() const override { return "big_asset.trashcan_icon_robot"; }
};

/// The prefab editor's fill all, whose bin is a world prefab's or a robot part's.
class PrefabFillAllEditorTool final : public BaseFillAllEditorTool {
public:
    /// The content group of a world prefab.
    static constexpr int32_t WORLD_PREFAB_GROUP = 2;

    using BaseFillAllEditorTool::BaseFillAllEditorTool;

protected:
    std::string icon() const override;
};

}  // namespace tl
