// The save, exit and snapshot half of the editor state.

#include <utility>

#include "client/commonui/effects/FullScreenEffects.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/ui/editor/EditorQuitConfirmationPopup.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/editor/ProcessEditorPictureUpdate.h"
#include "client/game/components/editor/ProcessSaveContent.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"
#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/utils/Utils.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

// Handed to both steps of the suggestion queue in StartSuggestionProcess.
constexpr const char* LOADING_PROCESSING_VOXELS = "KT_LOADING_STEP_PROCESSING_VOXELS";

// Ends the white flash if one is still up. With no current effect, or a hidden one, nothing
// happens, so runs that never flashed can call it too.
void FadeOutFlash() {
    if (const Ref<CameraSnapshotEffect> flash = CameraSnapshotEffect::Current(); flash && flash->IsVisible()) {
        flash->HideFromBlock();
    }
}

}  // namespace

// The slot is static, so a call from any editor state overwrites what another one stored. Without
// a camera the older transform stays in it.
void BaseEditorState::RememberCamera() {
    if (pCamera) {
        sCameraTransform = pCamera->transform();
    }
}

void BaseEditorState::RestoreCamera() {
    if (pCamera) {
        pCamera->setTransform(sCameraTransform);
    }
}

void BaseEditorState::LeaveEditor() {
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

// The camera is remembered before the run starts, because OnSaveSnapshotToServer puts it back
// afterwards. Gestures stay off until OnSavingProcessDone or OnContentUpdateFailed turns them on
// again.
void BaseEditorState::OnQuickSave(const Ref<BaseButton>& /*button*/) {
    GameAction::CONTENT_QUICK_SAVE->Dispatch();
    pExitAfterSave = false;
    RememberCamera();
    setGesturesEnabled(false);
    StartSavingProcess(true);
}

// Called by the snapshot state once its picture was accepted, hence the run without snapshots.
// Otherwise it prepares the save just as OnQuickSave does.
void BaseEditorState::OnSaveAfterSnapshot() {
    GameAction::CONTENT_QUICK_SAVE->Dispatch();
    pExitAfterSave = false;
    RememberCamera();
    setGesturesEnabled(false);
    StartSavingProcess(false);
}

void BaseEditorState::StartSavingProcess(bool withSnapshots) {
    if (const Ref<ProcessSaveContent>& save = withSnapshots ? mSaveWithSnapshots : mSaveWithoutSnapshots) {
        save->Start();
    }
}

void BaseEditorState::OnExitButton(const Ref<BaseButton>& /*button*/) {
    // The local reference keeps the state alive until the call returns, even if leaving the scene
    // drops the other references.
    Ref<BaseEditorState> self(this);
    setGesturesEnabled(false);
    // Set before any question is asked. The answers that keep the player in the editor must clear
    // it again, or the next save would end in the lobby.
    pExitAfterSave = true;
    if (mAnimationManager) {
        mAnimationManager->FinishAll();
    }
    if (mCurrentTool) {
        mCurrentTool->Hide();
    }
    // Content that is missing or belongs to someone else cannot be saved here, so the question
    // offers no save.
    if (!pVo || !pVo->isOwn()) {
        SimpleYesNoPopup::OpenWith("KT_EXIT_WITHOUT_SAVING", "KT_EXIT", Bind(this, &BaseEditorState::onExitAnswer));
        return;
    }
    if (IsSaveAvailable()) {
        EditorQuitConfirmationPopup::OpenWith(Bind(this, &BaseEditorState::OnQuitConfirmation));
        return;
    }
    // Nothing is unsaved, but the stored picture is behind the content. The save runs without a
    // question, and OnSavingProcessDone then leaves because pExitAfterSave is still true.
    if (pActionsQueue && !pActionsQueue->IsSnapshotUpdated() &&
        UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot) {
        StartSavingProcess(true);
        return;
    }
    LeaveEditor();
}

void BaseEditorState::onExitAnswer(int32_t response) {
    setGesturesEnabled(true);
    if (response == SimpleYesNoPopup::RESPONSE_YES) {
        LeaveEditor();
    } else {
        // The player stays: the next save must not leave the editor, nor skip the suggestion popup.
        pExitAfterSave = false;
    }
}

// After QUIT_SAVE the gestures stay off while the save runs. Any value other than save or exit
// counts as closing the question, and the player goes on editing.
void BaseEditorState::OnQuitConfirmation(int32_t response) {
    if (response == QUIT_SAVE) {
        pExitAfterSave = true;
        StartSavingProcess(true);
    } else if (response == QUIT_EXIT) {
        // The player gave up the changes, so their recovery copy goes too, before the scene
        // changes.
        UserContentBackupRecovery::DeleteRecoveryFile();
        LeaveEditor();
    } else {
        pExitAfterSave = false;
        setGesturesEnabled(true);
    }
}

// The checks run in order of weight: leaving after the save wins even for new content, then new
// content or a running suggestion says no. For existing content with a current snapshot but
// unsaved edits, the last line gives true; with both current, or without a queue, it gives false.
bool BaseEditorState::NeedAutomaticSnapshot() const {
    if (pExitAfterSave) {
        return true;
    }
    if (ContentIsNew() || mForceSuggestion) {
        return false;
    }
    return pActionsQueue && (!pActionsQueue->IsSnapshotUpdated() || !pActionsQueue->IsContentUpdated());
}

// A null answer, which is what the base GetUpdatedVO gives, leaves pVo as it was.
void BaseEditorState::UpdateValueObject(const std::string& name) {
    if (Ref<UserContentValueObject> updated = GetUpdatedVO(name)) {
        pVo = std::move(updated);
    }
}

// Takes over the stored record after a save. A null record changes nothing, so the recovery file
// and the queue's save mark stay as they are.
void BaseEditorState::OnContentUpdated(const Ref<UserContentValueObject>& vo) {
    if (!vo) {
        return;
    }
    const Ref<EditorSessionHelper>& session = UserSessionHelper::pEditor;
    // Asked before pVo is replaced below, so that the answer concerns the content as it was before
    // this save. Sharing and the create rating therefore belong to the first save.
    if (ContentIsNew()) {
        session->pIsClone = false;
        if (session->pSessionData->pShareAfterSaving) {
            // Each request flag is cleared before its request goes out, so one wish leads to one
            // request.
            session->pSessionData->pShareAfterSaving = false;
            persistentConnection()->SendOnly(SFSCommand::SHARE_CONTENT_CREATED,
                                             Value::MakeList({Value(""), Value(vo)}));
        }
        if (session->pSessionData->pSubmitCreateRate) {
            session->pSessionData->pSubmitCreateRate = false;
            if (GameModels::pUser && GameModels::pUser->CreateRate) {
                GameModels::pUser->CreateRate->Submit(vo);
            }
        }
    }
    if (pActionsQueue) {
        pActionsQueue->UpdateSaveAction();
    }
    pVo = vo;
    session->pLastEditedContent = vo;
    // The recovery file goes once the stored record has arrived. A failed save passes through
    // OnContentUpdateFailed instead, which leaves the file alone.
    UserContentBackupRecovery::DeleteRecoveryFile();
    UpdateVOWithNewData(vo);
}

void BaseEditorState::OnContentUpdateFailed(const Ref<ServerError>& error) {
    setGesturesEnabled(true);
    SimpleTextPopup::ShowError(error);
}

// Undoes what taking the snapshots did to the view, then marks the snapshot as saved in the queue.
// The editor's own hook comes last and finds grid and camera already back.
void BaseEditorState::OnSaveSnapshotToServer() {
    ShowGridFromContext();
    RestoreCamera();
    if (pActionsQueue) {
        pActionsQueue->UpdateSnapshotSaveAction();
    }
    OnSnapshotSaveDone();
}

void BaseEditorState::OnSavingProcessDone(bool response) {
    Ref<BaseEditorState> self(this);
    const Ref<EditorSessionHelper>& session = UserSessionHelper::pEditor;
    // With a false response the session keeps its earlier preview and current content.
    if (response) {
        session->pToPreviewContent = pVo;
        session->pCurrentContent = pVo;
    }
    UserSessionHelper::pBrowser->pLast = nullptr;
    mForceSuggestion = false;
    // When leaving, the rest is skipped: gestures stay off and the HUD is not refreshed for a
    // scene that is about to go.
    if (pExitAfterSave) {
        LeaveEditor();
        return;
    }
    setGesturesEnabled(true);
    ShowGridFromContext();
    // The queue is cleaned before the save button and the tools are refreshed, so that both
    // reflect its state after the save.
    if (pActionsQueue) {
        pActionsQueue->Clean();
    }
    if (mHud && mHud->pSaveButton) {
        mHud->pSaveButton->setEnabled(IsSaveAvailable());
    }
    RefreshTools();
    ActivateOptionsButton();
    FadeOutFlash();
    // Listeners are told last, when the editor is usable again.
    if (pSaveContentDone) {
        pSaveContentDone->dispatch();
    }
}

// Can reveal a hidden button but never hides a visible one, since it returns early for that. The
// container is realigned because the button may now take up room.
void BaseEditorState::ActivateOptionsButton() {
    if (!mHud || !mHud->pOptionsButton || mHud->pOptionsButton->visible()) {
        return;
    }
    mHud->pOptionsButton->setVisible(HasAnyOptionsToShow());
    mHud->ReAlignRightContainer();
}

// Running animations are finished and the tool is hidden before the hook, so an editor's override
// starts from a settled view.
void BaseEditorState::PrepareForSnapshot() {
    if (mAnimationManager) {
        mAnimationManager->FinishAll();
    }
    if (mCurrentTool) {
        mCurrentTool->Hide();
    }
    OnPrepareForSnapshot();
}

void BaseEditorState::SnapshotSaveDone() {
    OnSnapshotSaveDone();
}

Ref<Bitmap> BaseEditorState::GetSnapshotBitmapdata() {
    return Utils::CreateContentGenericScreenshot();
}

// The base runs neither callback, here and in UpdateContent. An editor that saves has to override
// them, or its caller gets no answer.
void BaseEditorState::CreateContent(const Callback<void(const Ref<UserContentValueObject>&)>& /*callback*/,
                                    const Callback<void(const Ref<ServerError>&)>& /*errorCallback*/) {}

void BaseEditorState::UpdateContent(const Callback<void(const Ref<UserContentValueObject>&)>& /*callback*/,
                                    const Callback<void(const Ref<ServerError>&)>& /*errorCallback*/) {}

Callback<void(const Value&)>
BaseEditorState::ContentReply(const Callback<void(const Ref<UserContentValueObject>&)>& callback) {
    // The callback is copied into the lambda, as the reply may come after the caller's reference
    // is gone. The lambda is mutable so that the copy can be called as a non-const object.
    return Callback<void(const Value&)>(
        [stored = callback](const Value& reply) mutable { stored(reply.asObjectOf<UserContentValueObject>()); });
}

// Snapshot suggestions.

void BaseEditorState::StartSuggestionProcess() {
    Ref<BaseEditorState> self(this);
    // The queue is built on demand and thrown away in OnSuggestionProcessDone. The picture step
    // receives pVo as it is at this moment, so a queue kept longer could hold an outdated record.
    if (!mSuggestionQueue) {
        mSuggestionQueue = New<ProcessQueue>(false);
        mSuggestionQueue->Register(New<ProcessSnapshotSuggestions>(self, LOADING_PROCESSING_VOXELS));
        mSuggestionQueue->Register(New<ProcessEditorPictureUpdate>(
            pVo, Bind(this, &BaseEditorState::TakeProfileSnapshot), self, LOADING_PROCESSING_VOXELS));
    }
    // Set before the queue starts: while it is true, NeedAutomaticSnapshot answers no unless the
    // editor is being left.
    mForceSuggestion = true;
    RememberCamera();
    mSuggestionQueue->Start(Bind(this, &BaseEditorState::OnSuggestionProcessDone));
}

// Returns the view to editing like OnSuggestionProcessDone, but does not mark the snapshot as
// saved and leaves the suggestion queue in place.
void BaseEditorState::OnPopupClosed() {
    setGesturesEnabled(true);
    mForceSuggestion = false;
    RestoreCamera();
    ShowGridFromContext();
    OnSnapshotSaveDone();
    if (pSaveContentDone) {
        pSaveContentDone->clean();
    }
}

void BaseEditorState::OnSuggestionProcessDone() {
    mForceSuggestion = false;
    setGesturesEnabled(true);
    if (pActionsQueue) {
        pActionsQueue->UpdateSnapshotSaveAction();
    }
    ShowGridFromContext();
    RestoreCamera();
    OnSnapshotSaveDone();
    FadeOutFlash();
    // Moving the queue out empties the member before Dispose runs, so the next
    // StartSuggestionProcess builds a new one.
    if (Ref<ProcessQueue> queue = std::move(mSuggestionQueue)) {
        queue->Dispose();
    }
}

}  // namespace tl
