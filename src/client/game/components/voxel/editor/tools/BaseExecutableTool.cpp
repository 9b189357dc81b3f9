/*
 * Runs a one-shot edit from the moment its tool is chosen. Execute checks the selection, then
 * either opens the question or goes straight on, and both ways meet in OnConfirmation. There the
 * step runs first, the undo queue is cleaned if the tool wants that, and the step is then handed
 * to the editor state, or to the queue itself when the state is gone.
 */
#include "client/game/components/voxel/editor/tools/BaseExecutableTool.h"

#include "client/commonui/popups/BaseInformationPopup.h"
#include "client/commonui/popups/SimpleYesNoWithIconPopup.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

BaseExecutableTool::BaseExecutableTool(const Ref<EditorScene>& scene, const Ref<BaseEditorState>& editorState)
    : BaseEditorTool(scene), mEditorState(editorState), mQueue(scene ? scene->pActionsQueue : nullptr) {}

// A scene that is gone counts as not empty, so the question is still asked.
bool BaseExecutableTool::ValidateEmptyContent() const {
    const Ref<EditorScene> scene = mEditorScene.lock();
    return scene && scene->IsContentEmpty();
}

void BaseExecutableTool::Execute() {
    if (!ValidateSelectedItem()) {
        return;
    }
    if (AsksFirst() && !ValidateEmptyContent()) {
        // The popup answers later through the bound handler, so nothing has changed yet when
        // Execute returns here.
        SimpleYesNoWithIconPopup::OpenWith(message(), icon(), title(), Bind(this, &BaseExecutableTool::OnConfirmation),
                                           BaseInformationPopup::POPUP_WARNING);
        return;
    }
    OnConfirmation(ANSWER_YES);
}

void BaseExecutableTool::OnConfirmation(int32_t answer) {
    // The tool may have been disposed while the question stood open, so a late yes must do
    // nothing.
    if (answer != ANSWER_YES || mDisposed) {
        return;
    }
    // Keeps the tool alive to the end of the call, even if the refreshes below drop the last other
    // reference.
    Ref<BaseExecutableTool> self(this);
    const Ref<BaseEditorAction> step = getAction();
    if (!step) {
        return;
    }
    step->Execute();
    // The clean has to come before the step is handed over; after Enqueue it would wipe the new
    // step too.
    if (CleanQueue() && mQueue) {
        // What was not saved stays unsaved: the queue keeps that mark through the clean.
        mQueue->Clean();
    }
    if (const Ref<BaseEditorState> state = mEditorState.lock()) {
        state->RefreshTools();
        state->RefreshItemSelector();
        state->OnActionExecuted(step);
    } else if (mQueue) {
        mQueue->Enqueue(step);
    }
}

void BaseExecutableTool::OnDispose() {
    mEditorState.reset();
    mQueue = nullptr;
}

}  // namespace tl
