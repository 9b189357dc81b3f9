#pragma once

#include <cstdint>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

class BaseEditorAction;

/// The history of one stay in an editor: a linear undo list without redo, the changes that cannot be undone, and
/// whether the content and its picture differ from what was last saved. Saved states are known by the time of the
/// last change, not by counting.
class EditorActionsQueue final : public virtual Object {
public:
    /// The cap that stands in for a missing or nonsensical game parameter.
    static constexpr int32_t DEFAULT_MAX_ACTIONS = 50;

    EditorActionsQueue();

    /// Dispatched after every change of the lists, only while somebody listens.
    Ref<CustomSignal<>> pChanged;

    void Enqueue(const Ref<BaseEditorAction>& action);
    /// Takes back the last step in effect and the steps linked to it through `pNext`.
    void Undo();
    /// The last step in effect; never one that cannot be undone.
    Ref<BaseEditorAction> GetLast() const;
    bool IsEmpty() const { return mCurrentActionIndex <= 0; }
    int32_t lastActionIndex() const { return mCurrentActionIndex; }
    /// Raised by every change of the lists; the autosave writes when it moved.
    int64_t revision() const { return mRevision; }
    bool ContainsAny(int32_t type) const;
    /// True when nothing is left to save.
    bool IsContentUpdated() const;
    bool IsSnapshotUpdated() const;
    void UpdateSaveAction();
    void UpdateSnapshotSaveAction();
    void UndoAll();
    /// Drops both lists; a change that was not saved stays marked as unsaved until the next save.
    void Clean();
    void Dispose();

    int32_t maxEnqueueActions() const { return mMaxEnqueueActions; }
    int32_t totalActionsIndex() const { return mTotalActionsIndex; }
    double lastActionTime() const { return mLastActionTime; }
    const std::vector<Ref<BaseEditorAction>>& actions() const { return mActions; }
    const std::vector<Ref<BaseEditorAction>>& nonUndoableActions() const { return mNonUndoableActions; }

private:
    void changed();
    void dropOldest();
    static void DisposeFromLast(std::vector<Ref<BaseEditorAction>>& list);

    std::vector<Ref<BaseEditorAction>> mActions;
    int32_t mCurrentActionIndex = 0;
    std::vector<Ref<BaseEditorAction>> mNonUndoableActions;
    int32_t mTotalActionsIndex = 0;
    double mLastActionTime = 0;
    double mLastSavedActionTime = 0;
    double mLastSavedSnapshotActionTime = 0;
    int32_t mMaxEnqueueActions = DEFAULT_MAX_ACTIONS;
    /// Set by a `Clean` of unsaved changes, so that undoing back to the start still leaves something to save.
    bool mUnsavedSinceClean = false;
    /// A step was queued or undone since the last save.
    bool mChangedSinceSave = false;
    int64_t mRevision = 0;
    bool mDisposed = false;
};

}  // namespace tl
