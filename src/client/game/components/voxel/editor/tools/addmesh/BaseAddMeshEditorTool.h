#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddEditorTool.h"

namespace tl {

class BaseButton;
class BaseVoxelMeshCatalogItemValueObject;
class EditorChangeActionsDisplayer;
class TransparentMesh;
class VoxelComposition;

/// Places a catalogue model in two stages: a pick shows a see-through preview of it on the picked cell, darkened
/// where it may not stand, with the confirm, rotate and cancel buttons beside it; undo waits meanwhile. Only the
/// confirmation makes the step, after the spot and the world's limits for the item are tested again.
class BaseAddMeshEditorTool : public BaseAddEditorTool {
public:
    static constexpr const char* PREVIEW_NAME = "transparent_mesh";
    /// Quarter turns that the rotate button steps through.
    static constexpr int32_t ROTATIONS = 4;

    BaseAddMeshEditorTool(const Ref<EditorScene>& scene, bool checkBounds, bool allowMirroring);

    void Update(double time, double deltaTime) override;

    // The change widget's buttons.
    void OnConfirmButton() override;
    void OnRotateButton() override;
    void OnCancelButton() override;

    bool showing() const { return mShowing; }
    int32_t currentRotation() const { return mCurrentRotation; }
    const Ref<TransparentMesh>& preview() const { return mMesh; }

protected:
    Ref<ChunkBaseEditor::VoxelSignal> GetVoxelSignal() const override;
    Ref<EditorToolRejectionReason> Validate(const Ref<Object>& item, const Ref<VoxelRayCastResult>& result,
                                            const GestureState& state) override;
    Ref<BaseEditorAction> OnActionAccepted(const Ref<Object>& item, const Ref<VoxelRayCastResult>& result,
                                           const GestureState& state) override;
    void OnRejection(const Ref<EditorToolRejectionReason>& reason, const Ref<Object>& item,
                     const Ref<VoxelRayCastResult>& result) override;
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnEnter() override;
    void OnHide() override;
    void OnDispose() override;

    /// The step that the confirmation runs for the item on the remembered pick; none in the base.
    virtual Ref<BaseEditorAction> GetAction(const Ref<BaseVoxelMeshCatalogItemValueObject>& /*item*/,
                                            const Ref<VoxelRayCastResult>& /*pick*/) {
        return nullptr;
    }
    /// The spot test, then the limit test; the first refusal is dispatched and answers false.
    bool HandleValidation(const Ref<Object>& item, const Ref<VoxelRayCastResult>& pick);
    /// The world's limits of the item while the world editor runs: by its id, else by its type.
    virtual Ref<EditorToolRejectionReason> InnerValidation(const Ref<Object>& item,
                                                           const Ref<VoxelRayCastResult>& pick);
    /// Turns the loaded preview as the chosen footprint says.
    virtual void OnMeshLoaded();
    /// Runs a confirmed step and reports it.
    void ExecuteAndDispatch(const Ref<BaseEditorAction>& step);
    /// A confirmed step placed what it should.
    virtual void OnPlaced(const Ref<BaseEditorAction>& /*step*/) {}

    Ref<BaseVoxelMeshCatalogItemValueObject> mLastCatalogItem;
    Ref<VoxelComposition> mComposition;
    /// The orientation of the item's face that the footprint uses.
    int32_t mCompositionIndex = 0;
    bool mCheckBounds;
    int32_t mCurrentRotation = 0;
    bool mShowing = false;
    Ref<VoxelRayCastResult> mLastVoxelRayResult;

private:
    void showPreview(const Ref<BaseVoxelMeshCatalogItemValueObject>& item, const Ref<VoxelRayCastResult>& pick,
                     bool placeable);
    void placePreview();

    Ref<TransparentMesh> mMesh;
    Vec3 mMeshPosition;
};

/// The easy mode's form of a placement tool: a single tap puts the item down at once, without the preview's
/// buttons.
template <class Placement>
class EasyPlacement : public Placement {
public:
    using Placement::Placement;

protected:
    Ref<ChunkBaseEditor::VoxelSignal> GetVoxelSignal() const override {
        return this->mChunkEditor ? this->mChunkEditor->pSingleVoxelSignal : nullptr;
    }
    Ref<BaseEditorAction> OnActionAccepted(const Ref<Object>& item, const Ref<VoxelRayCastResult>& result,
                                           const GestureState& state) override {
        Placement::OnActionAccepted(item, result, state);
        this->OnConfirmButton();
        return nullptr;
    }
};

}  // namespace tl
