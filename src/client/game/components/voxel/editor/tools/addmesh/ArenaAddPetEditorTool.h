#pragma once

#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddWorldItemEditorTool.h"

namespace tl {

/// Places a pet in the world: a pick shows where it would sit, the confirmation puts it there as one step.
class ArenaAddPetEditorTool : public ArenaAddWorldItemEditorTool {
public:
    using ArenaAddWorldItemEditorTool::ArenaAddWorldItemEditorTool;

    bool isCompatible(const Ref<Object>& item) const override;
};

/// The pet tool of the easy mode: a tap puts the pet down at once.
class EasyArenaAddPetEditorTool final : public EasyPlacement<ArenaAddPetEditorTool> {
public:
    using EasyPlacement::EasyPlacement;
};

}  // namespace tl
