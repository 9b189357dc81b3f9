/*
 * Writes the open prefab into its record, creates or updates it on the server, then captures its
 * picture and hands it over for upload. BeginSaveProcess chooses the request, onSaved takes over
 * the stored record and passes takePicture to the context handler, and takePicture reports
 * success. The steps that can run late check mDisposed first, and the callbacks keep the flow
 * alive until they have run.
 */
#include "client/online/saveflow/PrefabCreatorExternalSaveFlow.h"

#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/prefab/PrefabCreatorStates.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

/// The content group of robot parts, whose default name is their own.
constexpr int32_t FLOW_ROBOT_PART_GROUP = 1;

}  // namespace

Ref<PrefabCreatorScene> PrefabCreatorExternalSaveFlow::scene() const {
    return As<PrefabCreatorScene>(pScene.lock());
}

void PrefabCreatorExternalSaveFlow::BeginSaveProcess(const Callback<void()>& callback,
                                                     const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    mCompleteCallback = callback;
    mErrorCallback = errorCallback;
    const Ref<PrefabCreatorScene> editor = scene();
    const Ref<PrefabCreatorEditorState> editing = editor ? editor->editingState() : nullptr;
    // Without an editing state or a record there is nothing to send, so the caller gets a null
    // error at once.
    if (!editing || !editor->pVO) {
        onFailed(nullptr);
        return;
    }
    // The editing state writes the box's voxels, time, version and bar into the record, as its own save does.
    std::string name = editor->pVO->ContentName;
    // Only an empty name is replaced: in group 1 it becomes the robot part default, in any other
    // group the prefab default. A name that the player gave is kept.
    if (name.empty()) {
        name = localize(editor->pVO->ActualContentGroup == FLOW_ROBOT_PART_GROUP ? "KT_DEFAULT_NAME_ROBOT_PART"
                                                                                 : "KT_DEFAULT_NAME_PREFAB");
    }
    // This has to come before the request below, which would otherwise store the record without
    // the latest edits.
    editing->GetUpdatedVO(name);
    const Ref<PrefabCreatorExternalSaveFlow> self(this);
    const Callback<void(const Ref<UserContentValueObject>&)> saved(
        [self](const Ref<UserContentValueObject>& stored) { self->onSaved(stored); });
    const Callback<void(const Ref<ServerError>&)> failed(
        [self](const Ref<ServerError>& error) { self->onFailed(error); });
    // Stored content has an id of 1 or more. A record with id 0 is therefore created, and one with
    // id 57 is updated.
    if (editor->pVO->ContentId < 1) {
        editing->CreateContent(saved, failed);
    } else {
        editing->UpdateContent(saved, failed);
    }
}

void PrefabCreatorExternalSaveFlow::onFailed(const Ref<ServerError>& error) {
    if (mDisposed) {
        return;
    }
    if (Callback<void(const Ref<ServerError>&)> failed = std::exchange(mErrorCallback, nullptr)) {
        failed(error);
    }
}

void PrefabCreatorExternalSaveFlow::onSaved(const Ref<UserContentValueObject>& stored) {
    const Ref<PrefabCreatorScene> editor = scene();
    if (mDisposed || !editor || !editor->pVO) {
        return;
    }
    // The reply may be the editor's own record, which needs no copy. A different object is copied
    // into it, so the editor keeps the same record object and other holders of it see the stored
    // values.
    if (const auto prefab = As<UserPrefabValueObject>(stored); prefab && prefab != editor->pVO) {
        editor->pVO->CopyFrom(*prefab);
    }
    // The content is stored: the autosave has nothing left to offer.
    UserContentBackupRecovery::DeleteRecoveryFile();
    const Ref<PrefabCreatorExternalSaveFlow> self(this);
    ApplicationStateHandler::context->RegisterAndCall(Callback<void()>([self] { self->takePicture(); }));
}

void PrefabCreatorExternalSaveFlow::takePicture() {
    const Ref<PrefabCreatorScene> editor = scene();
    if (mDisposed || !editor) {
        return;
    }
    if (editor->pPrefabChunkManager) {
        editor->pPrefabChunkManager->setGridVisible(false);
    }
    // This call and SnapshotTaken enclose the screenshot. Keep them paired, with no early return
    // between them, or the editor stays in its snapshot setup.
    editor->PrepareForSnapshot();
    const Ref<Bitmap> picture = Utils::CreateContentGenericScreenshot();
    editor->SnapshotTaken();
    // A missing picture or service skips only the upload; success is still reported below, since
    // the prefab itself is stored.
    if (picture && editor->pVO && ServiceManager::pSnapshotService) {
        ServiceManager::pSnapshotService->SaveContentSnapshot(editor->pVO, picture, nullptr, true);
    }
    if (Callback<void()> done = std::exchange(mCompleteCallback, nullptr)) {
        done();
    }
}

void PrefabCreatorExternalSaveFlow::Dispose() {
    // From here on onSaved, onFailed and takePicture return at once, even if a reply or the
    // context reaches them later.
    mDisposed = true;
    mCompleteCallback = nullptr;
    BaseExternalSceneSaveFlow::Dispose();
}

}  // namespace tl
