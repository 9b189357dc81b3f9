#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/addmesh/BaseAddMeshEditorTool.h"
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"

namespace tl {

class RobotAvatar;
class TransparentMesh;

/// Mounts the weapon skin selected in the item bar on a face of the robot's body, as world items are placed: a
/// see-through preview, mirrored on the left face for a floating weapon that also shows its anchor, and the
/// confirmation that makes the step. A mounted weapon is replaced.
class VehicleAddWeaponEditorTool final : public BaseAddMeshEditorTool {
public:
    static constexpr const char* ANCHOR_NAME = "Transparent_weapon_anchor";
    static constexpr const char* ANCHOR_MESH = "mesh.robot_builder_icon";

    explicit VehicleAddWeaponEditorTool(const Ref<EditorScene>& scene);

    /// The pick record that `Try` fills.
    static const Ref<VoxelRayCastResult>& RAY_CAST();

    bool isCompatible(const Ref<Object>& item) const override;
    /// Offers the selected weapon on the top face at a cell, as a pick there would.
    void Try(int32_t x, int32_t y, int32_t z);

    bool anchorShown() const;

protected:
    Ref<BaseEditorAction> GetAction(const Ref<BaseVoxelMeshCatalogItemValueObject>& item,
                                    const Ref<VoxelRayCastResult>& pick) override;
    Ref<BaseEditorAction> OnActionAccepted(const Ref<Object>& item, const Ref<VoxelRayCastResult>& result,
                                           const GestureState& state) override;
    void OnRejection(const Ref<EditorToolRejectionReason>& reason, const Ref<Object>& item,
                     const Ref<VoxelRayCastResult>& result) override;
    void OnHide() override;
    void OnDispose() override;

private:
    Ref<RobotAvatar> robot() const;
    void showAnchor(const Ref<Object>& item, const Ref<VoxelRayCastResult>& pick, bool placeable);
    void mirrorFor(const Ref<Object>& item, int32_t face);

    Ref<TransparentMesh> mFloatingAnchor;
    bool mAnchorInPass = false;
};

/// The robot editor's add tool: blocks, prefabs and the weapon.
class VehicleAddWrapperTool final : public AddWrapperBaseEditorTool {
public:
    explicit VehicleAddWrapperTool(const Ref<EditorScene>& scene);

    bool isCompatible(const Ref<Object>& item) const override;

protected:
    Ref<BaseEditorTool> GetDefaultAddTool(const Ref<Object>& item) const override;
    std::vector<Ref<BaseEditorTool>> subTools() const override;

private:
    Ref<VehicleAddWeaponEditorTool> mDefaultAddTool_Weapon;
};

}  // namespace tl
