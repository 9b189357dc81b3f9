#pragma once

#include <string>

#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddWorldItemEditorTool.h"

namespace tl {

class DynamicMesh;
class VoxelMeshObject;

/// Places items that work in pairs (portals, lasers): the first placement stands alone and a marker floats over it,
/// the next one is linked with it. Undoing the second leaves the first waiting for a partner again.
class ArenaAddLinkedMeshesEditorTool : public ArenaAddWorldItemEditorTool {
public:
    /// How far above the top of its item the waiting marker floats, in cells.
    static constexpr double MARKER_GAP = 0.75;

    ArenaAddLinkedMeshesEditorTool(const Ref<Arena>& world, const Ref<EditorScene>& scene, std::string markerMesh);

    void Update(double time, double deltaTime) override;
    /// The placed item that waits for its partner, or null.
    Ref<VoxelMeshObject> waiting() const;
    const std::string& markerMesh() const { return mMarkerMesh; }
    bool markerShown() const;

protected:
    Ref<BaseEditorAction> GetAction(const Ref<BaseVoxelMeshCatalogItemValueObject>& item,
                                    const Ref<VoxelRayCastResult>& pick) override;
    void OnPlaced(const Ref<BaseEditorAction>& step) override;
    void OnEnter() override;
    void OnExit() override;
    void OnDispose() override;

private:
    void showMarker(bool shown);

    std::string mMarkerMesh;
    Ref<DynamicMesh> mMarker;
    Weak<VoxelMeshObject> mWaiting;
};

/// The pair tool of the easy mode: each tap puts an item down at once.
class EasyArenaAddLinkedMeshesEditorTool final : public EasyPlacement<ArenaAddLinkedMeshesEditorTool> {
public:
    using EasyPlacement::EasyPlacement;
};

}  // namespace tl
