/*
 * Runs the two steps that give edited content a picture chosen by the player.
 * ProcessSnapshotSuggestions opens the suggestion popup and puts the chosen picture into the
 * editor session's pLastContentSnapshot, and ProcessEditorPictureUpdate later reads that same
 * field and uploads it. The session field is the only link between them, so the choice has to come
 * first. Both hold the editor state weakly and check it again when they run, because the editor
 * can go away in between.
 */
#include "client/game/components/editor/ProcessEditorPictureUpdate.h"

#include <utility>

#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"
#include "client/game/scenes/editors/ui/EditorSnapshotSuggestionPopup.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl {

ProcessEditorPictureUpdate::ProcessEditorPictureUpdate(const Ref<UserContentValueObject>& content,
                                                       Callback<void(bool)> callback, const Ref<BaseEditorState>& state,
                                                       std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mContent(content), mCallback(std::move(callback)), mState(state) {}

void ProcessEditorPictureUpdate::onExecute() {
    const Ref<Bitmap>& picture = UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot;
    const Ref<BaseEditorState> state = mState.lock();
    // The editor's current record wins; the content given at construction stands in when the
    // editor is gone or has no record.
    const Ref<UserContentValueObject> content = state && state->pVo ? state->pVo : mContent;
    if (!picture || !content || !ServiceManager::pSnapshotService) {
        onUploaded(false);
        return;
    }
    // The upload's callback holds a strong reference, which keeps this process alive until the
    // reply comes.
    Ref<ProcessEditorPictureUpdate> self(this);
    ServiceManager::pSnapshotService->SaveContentSnapshot(
        content, picture, [self](bool success) { self->onUploaded(success); },
        !state || state->reduceContentSnapshot());
}

// Ends the process for a reply as well as for a missing picture, content or service. A process
// that is already done ignores the call, so the callback hears one outcome.
void ProcessEditorPictureUpdate::onUploaded(bool success) {
    if (mDone) {
        return;
    }
    if (Callback<void(bool)> callback = mCallback) {
        callback(success);
    }
    Finish();
}

ProcessSnapshotSuggestions::ProcessSnapshotSuggestions(const Ref<BaseEditorState>& state, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mState(state) {}

std::string ProcessSnapshotSuggestions::toString() const {
    return "ProcessSnapshotSuggestions Node - " + mLoadingId;
}

void ProcessSnapshotSuggestions::onExecute() {
    const Ref<BaseEditorState> state = mState.lock();
    // With an automatic snapshot the save takes the picture itself, so the step ends without a
    // popup.
    if (!state || state->NeedAutomaticSnapshot()) {
        Finish();
        return;
    }
    state->setGesturesEnabled(false);
    if (const Ref<BaseEditorTool>& tool = state->currentTool()) {
        tool->Hide();
    }
    Ref<ProcessSnapshotSuggestions> self(this);
    Weak<BaseEditorState> weak(state);
    // Turns a method of the state into a popup callback that does nothing once the editor is gone.
    const auto around = [weak](void (BaseEditorState::*call)()) {
        return Callback<void()>([weak, call] {
            if (const Ref<BaseEditorState> editing = weak.lock()) {
                ((*editing).*call)();
            }
        });
    };
    const Vec3 lookAt = state->cameraLockPoint() ? state->cameraLockPoint()->point : Vec3();
    // Closed without a choice, the run ends with the popup: the picture update does not follow.
    EditorSnapshotSuggestionPopup::OpenWith(
        [self](const Ref<SuggestionInfo>& suggestion) { self->onChoice(suggestion); },
        around(&BaseEditorState::OnPopupClosed), around(&BaseEditorState::PrepareForSnapshot),
        around(&BaseEditorState::SnapshotSaveDone), state->applyBlackBorderToSnapshots(), lookAt);
}

void ProcessSnapshotSuggestions::onChoice(const Ref<SuggestionInfo>& suggestion) {
    const Ref<BaseEditorState> state = mState.lock();
    if (mDone || !state || !suggestion) {
        return;
    }
    // The session gets its own clone. A suggestion without a picture clears the field, and the
    // upload step then reports false.
    UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot =
        suggestion->Snapshot ? suggestion->Snapshot->clone() : nullptr;
    if (state->pVo) {
        state->pVo->setCameraData(suggestion->CameraData);
    }
    Finish();
}

}  // namespace tl
