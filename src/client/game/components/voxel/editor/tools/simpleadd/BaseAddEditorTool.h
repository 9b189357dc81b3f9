#pragma once

#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class BaseButton;
class EditorChangeActionsDisplayer;
class GestureState;
class Pivot3D;

/// The base of the tools that add what the item bar holds: it checks that the player owns the selected item and
/// turns each pick into a step or a refusal through three hooks.
class BaseAddEditorTool : public BaseEditorTool {
public:
    explicit BaseAddEditorTool(const Ref<EditorScene>& scene);

    Kind kind() const override { return Kind::ADD; }
    /// Handles one pick: ownership, the kinds of items that may be added, then the hooks.
    void ProcessResult(const Ref<VoxelRayCastResult>& result, const GestureState& state);
    /// Whether the player holds the item: a default skin by its skinned item, a player's prefab always.
    static bool IsOwned(const Ref<Object>& item);

    // The change strip's buttons, for the tools that place what they add by preview and confirmation.
    virtual void OnConfirmButton() {}
    virtual void OnCancelButton() {}
    virtual void OnRotateButton() {}

protected:
    /// The picker signal that the tool listens to.
    virtual Ref<ChunkBaseEditor::VoxelSignal> GetVoxelSignal() const;
    /// Null accepts the pick; otherwise the refusal.
    virtual Ref<EditorToolRejectionReason>
    Validate(const Ref<Object>& /*item*/, const Ref<VoxelRayCastResult>& /*result*/, const GestureState& /*state*/) {
        return nullptr;
    }
    /// The step to report for an accepted pick, or null when there is nothing to report yet.
    virtual Ref<BaseEditorAction> OnActionAccepted(const Ref<Object>& /*item*/,
                                                   const Ref<VoxelRayCastResult>& /*result*/,
                                                   const GestureState& /*state*/) {
        return nullptr;
    }
    virtual void OnRejection(const Ref<EditorToolRejectionReason>& /*reason*/, const Ref<Object>& /*item*/,
                             const Ref<VoxelRayCastResult>& /*result*/) {}

    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnDispose() override;

    /// The editor HUD's row of change buttons, or null once the HUD is gone.
    Ref<EditorChangeActionsDisplayer> changeButtons() const;
    /// Hears the strip's confirm, cancel and rotate buttons, which reach the three button hooks.
    void HearChangeButtons(bool listen);
    /// A see-through preview is drawn in the renderer's pass of transparent nodes while shown.
    void SetPreviewInAlphaPass(const Ref<Pivot3D>& preview, bool shown);

private:
    void onChangeButton(const Ref<BaseButton>& button);

    bool mListening = false;
    bool mHearingChangeButtons = false;
    bool mPreviewInAlphaPass = false;
};

}  // namespace tl
