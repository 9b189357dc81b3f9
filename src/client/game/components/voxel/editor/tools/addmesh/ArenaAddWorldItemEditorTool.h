#pragma once

#include "client/game/components/voxel/editor/tools/addmesh/BaseAddMeshEditorTool.h"

namespace tl {

class Arena;

/// Places the world item selected in the item bar: a pick shows where it would stand, the confirmation puts it
/// there as one step.
class ArenaAddWorldItemEditorTool : public BaseAddMeshEditorTool {
public:
    ArenaAddWorldItemEditorTool(const Ref<Arena>& world, const Ref<EditorScene>& scene);

    bool isCompatible(const Ref<Object>& item) const override;

protected:
    Ref<BaseEditorAction> GetAction(const Ref<BaseVoxelMeshCatalogItemValueObject>& item,
                                    const Ref<VoxelRayCastResult>& pick) override;

    Weak<Arena> mWorld;
};

/// The world item tool of the easy mode: a tap puts the item down at once, without the preview's buttons.
class EasyArenaAddWorldItemEditorTool final : public EasyPlacement<ArenaAddWorldItemEditorTool> {
public:
    using EasyPlacement::EasyPlacement;
};

}  // namespace tl
