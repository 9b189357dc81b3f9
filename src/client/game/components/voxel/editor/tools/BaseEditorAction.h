#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

class ByteArray;
class ChunkBaseEditor;
class ChunkManager;
class EditorToolConfig;
class VoxelEditorAnimationManager;
class VoxelRayCastResult;

/// One edit step of the editors: it applies a change (`Execute`), takes it back (`Undo`) unless it says it cannot,
/// and in a co-building room travels to the co-editors as "sea". Its type doubles as its wire type; -1 marks the
/// steps that are never sent.
class BaseEditorAction : public virtual Object {
public:
    static constexpr int32_t TYPE_NONE = -1;
    static constexpr int32_t TYPE_VOXEL_ADD = 0;
    static constexpr int32_t TYPE_VOXEL_REMOVE = 1;
    static constexpr int32_t TYPE_VOXEL_REPLACE = 2;
    static constexpr int32_t TYPE_VOXEL_CHANGE_COLOR = 3;
    static constexpr int32_t TYPE_VOXEL_CHANGE_ROTATION = 4;
    static constexpr int32_t TYPE_VOXEL_CHANGE_SHAPE = 5;
    static constexpr int32_t TYPE_MESH_ADD = 6;
    static constexpr int32_t TYPE_MESH_REMOVE = 7;
    static constexpr int32_t TYPE_MESH_ROTATE = 8;
    static constexpr int32_t TYPE_FLOOR_CHANGE_COLORS = 9;
    static constexpr int32_t TYPE_LANDSCAPE_CHANGE = 10;
    static constexpr int32_t TYPE_SKYDOME_CHANGE = 11;
    static constexpr int32_t TYPE_SKYDOME_CHANGE_COLORS = 12;
    static constexpr int32_t TYPE_TERRAIN_CREATE = 13;
    static constexpr int32_t TYPE_PAINT_BUCKET = 14;
    static constexpr int32_t TYPE_PREFAB_ADD = 15;
    static constexpr int32_t TYPE_DELETE_ALL = 16;
    static constexpr int32_t TYPE_FILL_ALL = 17;
    static constexpr int32_t TYPE_EXPLOSIVE_REMOVE = 18;
    static constexpr int32_t TYPE_LINE_TOOL = 19;
    static constexpr int32_t TYPE_EDITOR_BACKGROUND_COLORS_TOOL = 20;
    static constexpr int32_t TYPE_EDITOR_FLIP_CONTENT = 21;
    static constexpr int32_t TYPE_FOG_INTENSITY = 22;
    static constexpr int32_t TYPE_DELETE_PREFAB_AREA = 23;
    static constexpr int32_t TYPE_ADD_TEMPORARY_PREFAB_AREA = 24;
    static constexpr int32_t TYPE_FILL_LAYER = 25;
    static constexpr int32_t TYPE_ACTION_WATER_LEVEL = 26;
    static constexpr int32_t TYPE_ACTION_ADD_PET = 27;
    static constexpr int32_t TYPE_ACTION_ADD_ONE_WAY_TELEPORTER = 28;
    static constexpr int32_t TYPE_SELECT_DISPLAY_CONTENT = 29;
    static constexpr int32_t TYPE_MUSIC_CHANGE = 30;
    static constexpr int32_t TYPE_VOXEL_REPLACE_TYPE = 31;
    /// Wire types run from 0 to this, less one.
    static constexpr int32_t TYPE_COUNT = 32;
    /// Type, local order and actor id, each an int32.
    static constexpr int32_t HEADER_LENGTH = 12;

    /// Raised by one at the end of every execution of any step.
    static inline int32_t pLocalOrder = 0;
    /// The order of the player's steps in a co-building room; it starts again at 0 with every join. No step reads it.
    static inline int32_t pGlobalOrder = 0;

    // Scratch records that steps and byte readers reuse instead of allocating.
    static inline Vec3 HELPER_POINT;
    static inline CompositionDataEntry HELPER_ENTRY;
    static inline CompositionDataEntry HELPER_ENTRY_TWO;
    static const Ref<VoxelRayCastResult>& HelperResult();

    /// Keeps the brush (null for steps without one) and stamps the frame time; `Init` runs when it is made.
    explicit BaseEditorAction(Ref<EditorToolConfig> config = nullptr);
    void OnConstructed() override;

    /// The text id of the catalogue item that the step places or selects.
    virtual std::optional<std::string> itemId() const { return std::nullopt; }
    virtual bool canBeUndo() const { return true; }
    virtual int32_t type() const { return TYPE_NONE; }
    /// Whether the editor hides its small colour picker after this own step.
    virtual bool ShouldCloseColorPicker() const { return true; }
    /// Whether the step changes counts of items that the item bar shows (weapons, placed items, fill and delete).
    virtual bool changesItemCounts() const { return false; }
    /// Whether the step takes away what the change tool may hold (a removal, a fill, a delete).
    virtual bool hidesChangeTool() const { return false; }
    /// Whether placement animations must end before the step runs, so that none writes over what it changes.
    virtual bool finishesAnimationsFirst() const { return !pOwn; }

    /// Applies the change, sends an own ready step to the co-editors and raises the local order; running animations
    /// end first where they could write over the step.
    void Execute();
    void Undo();
    /// The step's byte form, or none for a step that is never sent.
    std::optional<Bytes> toByteArray() const;
    void Dispose();
    bool isDisposed() const { return mDisposed; }

    const Ref<EditorToolConfig>& config() const { return mConfig; }

    int32_t pGridX = 0;
    int32_t pGridY = 0;
    int32_t pGridZ = 0;
    /// The step executed just before this one that belongs to it: undo takes both back, a co-editor runs it first.
    Ref<BaseEditorAction> pNext;
    /// Cleared by an execution that found nothing to do; such a step is not sent.
    bool pReady = true;
    /// False for a step received from a co-editor.
    bool pOwn = true;
    /// Frame time at construction, in ms; the undo queue knows the saved state by it.
    double pTime = 0;

protected:
    /// Binds the step to the running play scene: its world, picker and placement animations.
    virtual void Init();
    virtual void OnExecute() {}
    /// Appends the payload after the header.
    virtual void InnerToBytearray(ByteArray& /*bytes*/) const {}
    virtual void OnUndo() {}
    virtual void OnDispose() {}

    /// Appends to `oldData` each entry of `newData` whose cell the entries that `oldData` held at the start lack.
    static void MergeCompositionData(std::vector<CompositionDataEntry>* oldData,
                                     const std::vector<CompositionDataEntry>* newData);
    /// Whether one of the first `startingLen` entries (0: all) lies in the entry's cell.
    static bool IsInCompositionData(const std::vector<CompositionDataEntry>& data, const CompositionDataEntry& entry,
                                    size_t startingLen = 0);

    Ref<EditorToolConfig> mConfig;
    Ref<ChunkManager> mChunkManager;
    Ref<ChunkBaseEditor> mChunkEditor;
    Ref<VoxelEditorAnimationManager> mAnimationManager;
    bool mDisposed = false;
};

/// The placeholder step: one shared instance, never sent and never undone, queued where a change must count as
/// unsaved but cannot be taken back (a co-editor's step, a change in the simple robot panels).
class EmptyEditorAction final : public BaseEditorAction {
public:
    /// The shared instance, stamped with the current frame time.
    static const Ref<EmptyEditorAction>& Get();

    bool canBeUndo() const override { return false; }

protected:
    /// Made before any scene exists: binds to none.
    void Init() override {}
};

}  // namespace tl
