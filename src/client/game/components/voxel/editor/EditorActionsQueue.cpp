/*
 * Keeps the undoable steps in one vector split by an index: steps below mCurrentActionIndex are in
 * effect, steps at or above it were undone and stay only until the next undoable step replaces
 * them. Steps that cannot be undone go to a separate list. Every change of the lists ends in
 * changed(), which moves the revision and tells the listeners. Whether something is left to save
 * is judged by comparing the time of the last step with the time noted at the last save, helped by
 * a flag that survives a clean.
 */
#include "client/game/components/voxel/editor/EditorActionsQueue.h"

#include <algorithm>

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

EditorActionsQueue::EditorActionsQueue() : pChanged(CustomSignal<>::getSignal()) {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    const int32_t cap = parameters ? parameters->pMaxEditorActionQueueSize : 0;
    // A missing parameters object reads as 0, so null, zero and negative values all give the
    // default, and the cap is at least 1.
    mMaxEnqueueActions = cap < 1 ? DEFAULT_MAX_ACTIONS : cap;
}

// The revision moves before the dispatch, so a listener that reads it already sees the new value.
void EditorActionsQueue::changed() {
    ++mRevision;
    if (pChanged) {
        pChanged->dispatch();
    }
}

void EditorActionsQueue::Enqueue(const Ref<BaseEditorAction>& action) {
    if (!action || mDisposed) {
        return;
    }
    // A listener called from changed() may drop the last outside reference; this one keeps the
    // queue alive until the method returns.
    Ref<EditorActionsQueue> self(this);
    if (action->canBeUndo()) {
        // Queuing after an undo discards the undone tail: with 5 steps and an index of 3, entries
        // 3 and 4 are disposed and the new step becomes entry 3. A step that is itself in the tail
        // is spared, because it is pushed again below.
        for (size_t index = static_cast<size_t>(mCurrentActionIndex); index < mActions.size(); ++index) {
            if (mActions[index] != action) {
                mActions[index]->Dispose();
            }
        }
        mActions.resize(static_cast<size_t>(mCurrentActionIndex));
        mActions.push_back(action);
        ++mCurrentActionIndex;
        if (mCurrentActionIndex > mMaxEnqueueActions) {
            dropOldest();
        }
    } else {
        mNonUndoableActions.push_back(action);
    }
    mLastActionTime = action->pTime;
    ++mTotalActionsIndex;
    mChangedSinceSave = true;
    changed();
}

void EditorActionsQueue::dropOldest() {
    // With a cap of 50 and an index of 51, drop starts at 1; if step 1 names step 0 as its pNext,
    // drop grows to 2 and the index ends at 49.
    size_t drop = static_cast<size_t>(mCurrentActionIndex - mMaxEnqueueActions);
    // A step that names a dropped step as its `pNext` belongs to the same group and goes with it.
    while (drop < mActions.size() && mActions[drop]->pNext &&
           std::find(mActions.begin(), mActions.begin() + static_cast<std::ptrdiff_t>(drop), mActions[drop]->pNext) !=
               mActions.begin() + static_cast<std::ptrdiff_t>(drop)) {
        ++drop;
    }
    for (size_t index = 0; index < drop; ++index) {
        mActions[index]->Dispose();
    }
    mActions.erase(mActions.begin(), mActions.begin() + static_cast<std::ptrdiff_t>(drop));
    mCurrentActionIndex -= static_cast<int32_t>(drop);
}

void EditorActionsQueue::Undo() {
    if (mActions.empty() || mCurrentActionIndex <= 0) {
        return;
    }
    Ref<EditorActionsQueue> self(this);
    GameAction::UNDO_ACTION->Dispatch();
    --mCurrentActionIndex;
    Ref<BaseEditorAction> step = mActions[static_cast<size_t>(mCurrentActionIndex)];
    step->Undo();
    mLastActionTime = step->pTime;
    // The links lead to older steps, so each one lowers the index: from 3, undoing step 2 and its
    // linked step 1 leaves 1. A disposed link ends the walk.
    for (Ref<BaseEditorAction> linked = step->pNext; linked && !linked->isDisposed(); linked = linked->pNext) {
        linked->Undo();
        mLastActionTime = linked->pTime;
        --mCurrentActionIndex;
    }
    mCurrentActionIndex = std::max(mCurrentActionIndex, 0);
    --mTotalActionsIndex;
    mChangedSinceSave = true;
    changed();
}

Ref<BaseEditorAction> EditorActionsQueue::GetLast() const {
    if (mCurrentActionIndex <= 0 || static_cast<size_t>(mCurrentActionIndex) > mActions.size()) {
        return nullptr;
    }
    return mActions[static_cast<size_t>(mCurrentActionIndex - 1)];
}

bool EditorActionsQueue::ContainsAny(int32_t type) const {
    // Stops at the index, so steps already undone do not count.
    for (int32_t index = 0; index < mCurrentActionIndex && static_cast<size_t>(index) < mActions.size(); ++index) {
        if (mActions[static_cast<size_t>(index)]->type() == type) {
            return true;
        }
    }
    return false;
}

bool EditorActionsQueue::IsContentUpdated() const {
    if (!mNonUndoableActions.empty() || mUnsavedSinceClean) {
        return false;
    }
    if (mTotalActionsIndex == 0) {
        return true;
    }
    return mLastSavedActionTime == mLastActionTime;
}

bool EditorActionsQueue::IsSnapshotUpdated() const {
    if (mLastSavedActionTime == 0 && mLastSavedSnapshotActionTime == 0 && mLastActionTime != 0) {
        return false;
    }
    return mLastActionTime == mLastSavedSnapshotActionTime;
}

void EditorActionsQueue::UpdateSaveAction() {
    mLastSavedActionTime = mLastActionTime;
    mChangedSinceSave = false;
    mUnsavedSinceClean = false;
}

void EditorActionsQueue::UpdateSnapshotSaveAction() {
    mLastSavedSnapshotActionTime = mLastActionTime;
}

void EditorActionsQueue::UndoAll() {
    Ref<EditorActionsQueue> self(this);
    for (auto step = mActions.rbegin(); step != mActions.rend(); ++step) {
        (*step)->Undo();
    }
    mActions.clear();
    mCurrentActionIndex = 0;
    mLastActionTime = 0;
    mTotalActionsIndex = 0;
    mChangedSinceSave = true;
    changed();
}

void EditorActionsQueue::DisposeFromLast(std::vector<Ref<BaseEditorAction>>& list) {
    for (auto step = list.rbegin(); step != list.rend(); ++step) {
        (*step)->Dispose();
    }
    list.clear();
}

void EditorActionsQueue::Clean() {
    Ref<EditorActionsQueue> self(this);
    // Zeroing the total below would by itself make IsContentUpdated answer true. The old flag
    // value is kept, so a second clean cannot lose an unsaved change noted by the first.
    mUnsavedSinceClean = mUnsavedSinceClean || mChangedSinceSave;
    DisposeFromLast(mActions);
    DisposeFromLast(mNonUndoableActions);
    mCurrentActionIndex = 0;
    mTotalActionsIndex = 0;
    changed();
}

void EditorActionsQueue::Dispose() {
    if (mDisposed) {
        return;
    }
    DisposeFromLast(mNonUndoableActions);
    // Has to run before the signal is released, since it dispatches one last time.
    Clean();
    mDisposed = true;
    if (pChanged) {
        CustomSignal<>::releaseSignal(pChanged);
        pChanged = nullptr;
    }
}

}  // namespace tl
