#pragma once

#include "client/game/components/voxel/editor/tools/BaseTapEditorTool.h"

namespace tl {

class GestureState;

/// The water tool of the world editor: a tap raises or lowers the water to the layer beside the tapped face (the
/// grid floor drains it), in the water entry's colour. A run of taps is one undo step.
class WaterLevelTool final : public BaseTapEditorTool {
public:
    explicit WaterLevelTool(const Ref<EditorScene>& scene);

    bool isCompatible(const Ref<Object>& item) const override;

protected:
    void OnEnter() override;
    void OnTap(const Ref<VoxelRayCastResult>& result) override;
};

}  // namespace tl
