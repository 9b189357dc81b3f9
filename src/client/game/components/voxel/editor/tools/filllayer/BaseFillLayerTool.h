#pragma once

#include "client/game/components/voxel/editor/tools/BaseTapEditorTool.h"

namespace tl {

class GestureState;

/// The fill-layer tool: a tap fills the layer beside the picked face, from the free cell there, with the selected
/// block in the bar's colour.
class BaseFillLayerTool final : public BaseTapEditorTool {
public:
    explicit BaseFillLayerTool(const Ref<EditorScene>& scene);

    Ref<GameAction> selectedGameAction() const override;
    bool isCompatible(const Ref<Object>& item) const override;

protected:
    void OnEnter() override;
    void OnTap(const Ref<VoxelRayCastResult>& result) override;
};

}  // namespace tl
