#pragma once

#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddLinkedMeshesEditorTool.h"

namespace tl {

/// Places one-way portals in pairs: the first placed is the way in, and its marker floats over it until the way
/// out is placed and linked with it.
class ArenaAddWayPortalEditorTool : public ArenaAddLinkedMeshesEditorTool {
public:
    using ArenaAddLinkedMeshesEditorTool::ArenaAddLinkedMeshesEditorTool;

    bool isCompatible(const Ref<Object>& item) const override;
};

/// The one-way portal tool of the easy mode: each tap puts an end down at once.
class EasyAddWayPortalEditorTool final : public EasyPlacement<ArenaAddWayPortalEditorTool> {
public:
    using EasyPlacement::EasyPlacement;
};

}  // namespace tl
