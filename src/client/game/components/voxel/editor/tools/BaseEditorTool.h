#pragma once

#include <cstdint>
#include <string>

#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class BaseEditorAction;
class CustomCamera3D;
class ChunkBaseEditor;
class ChunkManager;
class EditorBaseItemSelector;
class EditorScene;
class EditorToolConfig;
class EditorToolRejectionReason;
class GameAction;
class SoundPlayer;
class VoxelConfig;
class VoxelRayCastResult;

/// One tool of the editors (add, remove, paint, line...). The editor state keeps it for the whole stay, enters it
/// when the player chooses it, feeds it the frame updates and hears it through three signals: a step was executed,
/// an attempt was refused, the tool asks for an undo.
class BaseEditorTool : public virtual Object {
public:
    /// What the editor state must know of a tool when the player picks a new item: a block add tool, an item or
    /// robot add wrapper and a change tool are hidden first, and the eyedrop hands over to the previous tool.
    enum class Kind { OTHER, ADD, CHANGE, EYE_DROP };

    /// Gives the block that a block tool places when the bar holds none.
    static constexpr int32_t DEFAULT_BLOCK_TILE_ID = 10;

    explicit BaseEditorTool(const Ref<EditorScene>& scene);

    /// The shared record that every tool fills and sends with a refusal.
    static const Ref<EditorToolRejectionReason>& Rejection();

    Ref<CustomSignal<const Ref<BaseEditorAction>&>> pActionExecuted;
    Ref<CustomSignal<const Ref<EditorToolRejectionReason>&>> pActionRejected;
    Ref<CustomSignal<>> pActionUndo;

    /// The game action that the editor state dispatches when the tool is chosen.
    virtual Ref<GameAction> selectedGameAction() const { return nullptr; }
    virtual bool BlocksUndo() const { return mBlocksUndo; }
    virtual bool isEquals(const Ref<BaseEditorTool>& tool) const { return tool.get() == this; }
    virtual Kind kind() const { return Kind::OTHER; }
    /// Whether the tool works with the item selected in the item bar.
    virtual bool isCompatible(const Ref<Object>& /*item*/) const { return false; }
    virtual void setConfig(const Ref<EditorToolConfig>& config) { mConfig = config; }
    const Ref<EditorToolConfig>& config() const { return mConfig; }
    virtual bool enabled() const { return true; }
    /// False for a one-shot tool, which is run when chosen instead of held.
    virtual bool selectable() const { return true; }
    /// The work of a one-shot tool.
    virtual void Execute() {}
    void Reselect();
    virtual void UnSelect() {}
    virtual void Update(double /*time*/, double /*deltaTime*/) {}
    virtual void LateUpdate(double /*time*/, double /*deltaTime*/) {}
    void Enter(const Ref<EditorToolConfig>& config);
    /// Removes the tool's temporary visuals without leaving it.
    void Hide();
    void Exit();
    void Dispose();
    bool isDisposed() const { return mDisposed; }

protected:
    virtual void OnReselect() {}
    virtual void OnAddListeners() {}
    virtual void OnRemoveListeners() {}
    virtual void OnEnter() {}
    virtual void OnHide() {}
    virtual void OnExit() {}
    virtual void OnDispose() {}

    /// Moves the pick's cell so that a brush larger than one voxel grows from it the way the camera looks.
    void OffsetResultBasedOnCamera(VoxelRayCastResult& result) const;
    /// Selects a block in the item bar when the selection is none: the first block it holds, else a new one.
    void SelectNextAvailableBlock();
    /// The item selected in the item bar, or null.
    Ref<Object> selectedItem() const;
    /// The selected item when it is a block, or null.
    Ref<BaseBlockCatalogItemValueObject> selectedBlock() const;
    /// The selected entry's first colour, or -1 for the block's own.
    int32_t currentColor() const;
    /// Plays one of the editor's sounds once.
    static void PlayEditorSound(const std::string& id);
    void InitInvalidationMaterial(const Ref<ChunkManager>& previewChunkManager, const Ref<VoxelConfig>& voxelConfig);
    void UpdateInvalidationMaterial(const Ref<ChunkManager>& previewChunkManager, const Ref<VoxelConfig>& voxelConfig);

    // Scratch records that every tool reuses.
    static inline CompositionDataEntry HELPER_ENTRY;
    static const Ref<VoxelRayCastResult>& HelperResult();

    bool mBlocksUndo = false;
    Weak<EditorScene> mEditorScene;
    Ref<EditorToolConfig> mConfig;
    Ref<ChunkBaseEditor> mChunkEditor;
    Ref<ChunkManager> mChunkManager;
    Ref<CustomCamera3D> mCamera;
    Ref<EditorBaseItemSelector> mItemSelector;
    Ref<SoundPlayer> mSoundPlayer;
    bool mDisposed = false;

private:
    // The positions last handed to the preview materials.
    static inline Vec3 sLastWorldPosition;
    static inline Vec3 sLastCameraPosition;
    static inline Vec3 sLastPreviewPosition;
};

}  // namespace tl
