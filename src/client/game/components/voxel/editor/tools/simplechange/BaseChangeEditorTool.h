#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class BaseButton;
class EditorChangeActionsDisplayer;
class GestureState;
class MeshRayCastResult;
class UserPrefabValueObject;
class VoxelMeshObject;
class VoxelSelector;

/// The change tool: a tap on a placed block (in the world editor also on a placed item) marks it and shows a strip
/// of buttons beside it to turn it, to switch it between full block and slope and to recolour it. Each press makes
/// its steps at once. The editors' variants say what may be selected and which item stands at the selection.
class BaseChangeEditorTool : public BaseEditorTool {
public:
    static constexpr const char* ICON_FULL = "change_toggle_full";
    static constexpr const char* ICON_HALF = "change_toggle_half";
    /// A quarter turn, the step of every rotation.
    static constexpr double QUARTER_TURN = 90;
    /// A slope whose turned up vector leans further than this from the vertical sits flat instead.
    static constexpr double UPRIGHT_SLOPE_MIN_Y = 0.9;

    explicit BaseChangeEditorTool(const Ref<EditorScene>& scene);

    Kind kind() const override { return Kind::CHANGE; }
    Ref<GameAction> selectedGameAction() const override;
    bool isCompatible(const Ref<Object>& item) const override;
    void Update(double time, double deltaTime) override;

    /// The colour picker's answer: recolours the selected block.
    void CreateReplaceColorAction(uint32_t color);

    // The strip's buttons.
    void OnRotateXButton();
    void OnRotateYButton();
    void OnShapeButton();
    void OnColorButton();

    const Ref<VoxelSelector>& selector() const { return mSelector; }

    int32_t pType = -1;
    int32_t pColor = -1;
    int32_t pDefaultColor = -1;
    int32_t pGridX = -1;
    int32_t pGridY = -1;
    int32_t pGridZ = -1;
    bool pOnVoxel = false;
    bool pShowing = false;

protected:
    void OnEnter() override;
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnHide() override;
    void OnExit() override;
    void OnDispose() override;

    virtual bool ValidateVoxel(const Ref<VoxelRayCastResult>& /*result*/) { return true; }
    virtual bool ValidateMesh(const Ref<VoxelRayCastResult>& /*result*/) { return true; }
    /// Places the marker around the tapped block, turned and shaped as the block is.
    virtual void OnProcessVoxelTap(const Ref<VoxelRayCastResult>& result);
    virtual void OnProcessMeshTap(const Ref<VoxelRayCastResult>& /*result*/) {}
    /// Shows the buttons that the tapped block allows.
    virtual void CheckUIForVoxel();
    virtual void CheckUIForMesh() {}
    /// The placed item under the selection.
    virtual Ref<VoxelMeshObject> GetMesh() const { return nullptr; }

    /// The scene point of a cell's low corner.
    Vec3 cellCorner(int32_t x, int32_t y, int32_t z) const;
    Ref<EditorChangeActionsDisplayer> strip() const;

    Ref<VoxelSelector> mSelector;

private:
    void onVoxelTap(const Ref<VoxelRayCastResult>& result, const GestureState& state);
    void onMeshTap(const Ref<MeshRayCastResult>& result, const GestureState& state);
    void onGestureCanceled();
    void select(const Ref<VoxelRayCastResult>& result);
    void show();
    void resetSelection();
    void listenToStrip(bool listen);
    void onStripButton(const Ref<BaseButton>& button);
    /// Turns the marker a quarter about a scene axis and gives the selection that orientation.
    void rotate(const Vec3& axis);
    void rotateBlock();
    void rotateMesh();
    /// The slope orientation that a block takes when it becomes a slope.
    int32_t slopeRotationFor(bool freelyRotating) const;
    void executeStep(const Ref<BaseEditorAction>& step);

    Ref<VoxelRayCastResult> mResult;
};

/// The world editor's change tool: blocks and placed world items.
class ArenaChangeEditorTool final : public BaseChangeEditorTool {
public:
    using BaseChangeEditorTool::BaseChangeEditorTool;

protected:
    void OnProcessMeshTap(const Ref<VoxelRayCastResult>& result) override;
    void CheckUIForMesh() override;
    Ref<VoxelMeshObject> GetMesh() const override;
};

/// The prefab editor's change tool: prefabs hold no items, so only blocks are selected.
class PrefabChangeEditorTool final : public BaseChangeEditorTool {
public:
    PrefabChangeEditorTool(const Ref<UserPrefabValueObject>& prefab, const Ref<EditorScene>& scene);

protected:
    bool ValidateMesh(const Ref<VoxelRayCastResult>& /*result*/) override { return false; }

private:
    Ref<UserPrefabValueObject> mPrefab;
};

/// The robot editor's change tool: the body's blocks; the weapon has its own tool.
class VehicleChangeEditorTool final : public BaseChangeEditorTool {
public:
    using BaseChangeEditorTool::BaseChangeEditorTool;

protected:
    bool ValidateMesh(const Ref<VoxelRayCastResult>& /*result*/) override { return false; }
};

}  // namespace tl
