/*
 * Stores a pet's record on the server, then takes the pet's picture and uploads it, and tells the
 * caller how it ended. BeginSaveProcess starts the chain, onSaved continues it after the reply,
 * onPictureTaken after the picture, and complete ends it. Only the record's save can end in
 * onFailed; a missing picture still counts as success. The callbacks hold a strong reference to
 * the flow, so they may arrive after Dispose, and mDisposed then makes them do nothing.
 */
#include "client/online/saveflow/PetEditorExternalSaveFlow.h"

#include <utility>

#include "base/Value.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/online/services/PetService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/utils/process/specific/snapshot/ProcessIsolatedSnapshot.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl {

// Looks the editor up anew for each step, because the link is weak and the editor may go away
// between a request and its reply. The result is null then, and also after Dispose.
Ref<PetEditorScene> PetEditorExternalSaveFlow::scene() const {
    return As<PetEditorScene>(pScene.lock());
}

void PetEditorExternalSaveFlow::BeginSaveProcess(const Callback<void()>& callback,
                                                 const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    mCompleteCallback = callback;
    mErrorCallback = errorCallback;
    const Ref<PetEditorScene> editor = scene();
    const Ref<UserPetValueObject> record = editor && editor->pPet ? editor->pPet->vo() : nullptr;
    if (!record || !ServiceManager::pPetService) {
        // Nothing has been sent at this point, so the error callback receives a null error and has
        // to accept one.
        onFailed(nullptr);
        return;
    }
    // The record goes as it stands: the editor's own save is what dates it and marks its accessories.
    const Ref<PetEditorExternalSaveFlow> self(this);
    ServiceManager::pPetService->UpdatePet(
        record, Callback<void(const Value&)>([self](const Value& reply) { self->onSaved(reply); }),
        Callback<void(const Ref<ServerError>&)>([self](const Ref<ServerError>& error) { self->onFailed(error); }));
}

void PetEditorExternalSaveFlow::onFailed(const Ref<ServerError>& error) {
    if (mDisposed) {
        return;
    }
    // The member is emptied before the call, so the callback runs at most once and may itself
    // dispose the flow.
    if (Callback<void(const Ref<ServerError>&)> failed = std::exchange(mErrorCallback, nullptr)) {
        failed(error);
    }
}

void PetEditorExternalSaveFlow::onSaved(const Value& reply) {
    const Ref<PetEditorScene> editor = scene();
    if (mDisposed) {
        return;
    }
    // The pet is stored; without a returned record or a pet to picture, there is no picture to add.
    if (!reply.asObjectOf<UserPetValueObject>() || !editor || !editor->pPet) {
        complete();
        return;
    }
    // The picture comes back through this shared session slot. Clearing it first keeps an earlier
    // pet's picture from being uploaded if this snapshot yields none.
    UserSessionHelper::pEditor->pLastPetSnapshot = nullptr;
    const Ref<PetEditorExternalSaveFlow> self(this);
    mSnapshot = New<ProcessIsolatedPetSnapshot>();
    // The flag passed to the callback is ignored: onPictureTaken judges success by whether the
    // slot holds a picture.
    mSnapshot->Execute(editor->pPet, Callback<void(bool)>([self](bool) { self->onPictureTaken(); }));
}

void PetEditorExternalSaveFlow::onPictureTaken() {
    const Ref<PetEditorScene> editor = scene();
    const Ref<Bitmap> picture = UserSessionHelper::pEditor->pLastPetSnapshot;
    if (mDisposed) {
        return;
    }
    const Ref<UserPetValueObject> record = editor && editor->pPet ? editor->pPet->vo() : nullptr;
    if (!picture || !record || !ServiceManager::pSnapshotService) {
        complete();
        return;
    }
    // The pet is saved whether its picture is stored or not: the flow ends with the upload's reply either way.
    const Ref<PetEditorExternalSaveFlow> self(this);
    ServiceManager::pSnapshotService->SaveContentSnapshot(
        record, picture, Callback<void(bool)>([self](bool) { self->complete(); }), true);
}

void PetEditorExternalSaveFlow::complete() {
    if (mDisposed) {
        return;
    }
    if (Callback<void()> done = std::exchange(mCompleteCallback, nullptr)) {
        done();
    }
}

void PetEditorExternalSaveFlow::Dispose() {
    // The flag is set before anything is released, so a step that runs from here on returns early.
    mDisposed = true;
    mCompleteCallback = nullptr;
    mErrorCallback = nullptr;
    mSnapshot = nullptr;
    BaseExternalSceneSaveFlow::Dispose();
}

}  // namespace tl
