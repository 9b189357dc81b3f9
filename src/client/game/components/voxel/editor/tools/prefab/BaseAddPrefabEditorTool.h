#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddMovementEditorTool.h"

namespace tl {

class BaseButton;
class DynamicMesh;
class UserPrefabValueObject;

/// Places a prefab in two stages: a tap, or the editor offering one, shows a see-through box where its blocks will
/// stand, which a further tap moves, the vertical control raises or lowers and the rotate button turns; the
/// confirmation stamps the prefab as one step. Undo waits meanwhile.
class BaseAddPrefabEditorTool : public BaseAddMovementEditorTool {
public:
    static constexpr const char* PREVIEW_NAME = "prefab_preview";
    static constexpr const char* PREVIEW_MESH = "mesh.cube_white";
    static constexpr int32_t PREVIEW_LAYER = 9999;
    static constexpr int32_t TURNS = 4;

    BaseAddPrefabEditorTool(const Ref<EditorScene>& scene, bool useOffset);

    bool isCompatible(const Ref<Object>& item) const override;
    void Update(double time, double deltaTime) override;

    /// Offers the prefab with its base on the cell, as a tap there would.
    virtual void Try(const Ref<UserPrefabValueObject>& prefab, int32_t x, int32_t y, int32_t z);

    // The change widget's buttons.
    void OnConfirmButton() override;
    void OnCancelButton() override;
    void OnRotateButton() override;

    bool showing() const { return mShowing; }
    int32_t cellX() const { return mX; }
    int32_t cellY() const { return mY; }
    int32_t cellZ() const { return mZ; }

protected:
    Ref<ChunkBaseEditor::VoxelSignal> GetVoxelSignal() const override;
    Ref<BaseEditorAction> OnActionAccepted(const Ref<Object>& item, const Ref<VoxelRayCastResult>& result,
                                           const GestureState& state) override;
    void AddYAndShowItem(int32_t difY) override;
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnHide() override;
    void OnDispose() override;

    void placeBox();

private:
    bool mUseOffset;
    Ref<UserPrefabValueObject> mPrefab;
    int32_t mX = 0;
    int32_t mY = 0;
    int32_t mZ = 0;
    int32_t mRotation = 0;
    bool mShowing = false;
    Ref<DynamicMesh> mBox;
};

/// The prefab tool of the easy mode: the prefab goes down where it is offered, at once.
class EasyAddPrefabEditorTool final : public BaseAddPrefabEditorTool {
public:
    using BaseAddPrefabEditorTool::BaseAddPrefabEditorTool;

    void Try(const Ref<UserPrefabValueObject>& prefab, int32_t x, int32_t y, int32_t z) override;
};

}  // namespace tl
