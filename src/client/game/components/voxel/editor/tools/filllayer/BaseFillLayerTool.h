#pragma once

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class GestureState;

/// The fill-layer tool: a tap fills the layer beside the picked face, from the free cell there, with the selected
/// block in the bar's colour.
class BaseFillLayerTool final : public BaseEditorTool {
public:
    explicit BaseFillLayerTool(const Ref<EditorScene>& scene);

    Ref<GameAction> selectedGameAction() const override;
    bool isCompatible(const Ref<Object>& item) const override;

protected:
    void OnEnter() override;
    void OnAddListeners() override;
    void OnRemoveListeners() override;

private:
    void onVoxelPick(const Ref<VoxelRayCastResult>& result, const GestureState& state);
};

}  // namespace tl
