/*
 * Saves an editor's content as a chain of server calls: the record is created or updated, then a
 * picture may be taken and uploaded, then the owner's callback runs. Start opens the chain,
 * onStored and onSnapshotUploaded carry it on, and finish or onRefused closes it. A frame listener
 * counts the time spent waiting and turns a long silence into a refusal. Each reply carries the
 * generation of the save that asked for it, and a reply whose number no longer matches is dropped.
 */
#include "client/game/components/editor/ProcessSaveContent.h"

#include <utility>

#include "client/game/components/editor/BaseEditorState.h"
#include "client/managers/localization/Localize.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/frame/StageController.h"
#include "platform/image/Bitmap.h"

namespace tl {

ProcessSaveContent::ProcessSaveContent(const Ref<BaseEditorState>& state, bool withSnapshots,
                                       Callback<void(bool)> onDone)
    : mState(state), mWithSnapshots(withSnapshots), mOnDone(std::move(onDone)) {}

std::string ProcessSaveContent::DefaultNameFor(const UserContentValueObject& content) {
    const Ref<ContentGroup> group =
        ContentGroup::GetByContent(Ref<UserContentValueObject>(const_cast<UserContentValueObject*>(&content)));
    // A record that belongs to no group gets an empty name.
    return group ? localize(group->defaultName) : std::string();
}

// Does nothing while a save is running or after the editor is gone. The record is brought up to
// date before the request goes out, since the create or update call takes only the two reply
// callbacks.
void ProcessSaveContent::Start() {
    const Ref<BaseEditorState> state = mState.lock();
    if (!state || mRunning) {
        return;
    }
    Ref<ProcessSaveContent> self(this);
    mRunning = true;
    // Suppose save 1 times out, which raises the number to 2, and a new start makes it 3. A late
    // reply to save 1 still carries 1 and is ignored.
    ++mGeneration;
    std::string name;
    if (state->pVo) {
        name = state->pVo->ContentName.empty() ? DefaultNameFor(*state->pVo) : state->pVo->ContentName;
    }
    state->UpdateValueObject(name);
    startWaiting();
    const int32_t generation = mGeneration;
    Weak<ProcessSaveContent> weak(self);
    auto stored = [weak, generation](const Ref<UserContentValueObject>& vo) {
        if (const Ref<ProcessSaveContent> save = weak.lock(); save && save->mGeneration == generation) {
            save->onStored(vo);
        }
    };
    auto refused = [weak, generation](const Ref<ServerError>& error) {
        if (const Ref<ProcessSaveContent> save = weak.lock(); save && save->mGeneration == generation) {
            save->onRefused(error);
        }
    };
    if (state->ContentNeedsCreation()) {
        state->CreateContent(stored, refused);
    } else {
        state->UpdateContent(stored, refused);
    }
}

void ProcessSaveContent::startWaiting() {
    // The clock restarts even when the listener is already attached, so the record and the picture
    // each get the full TIMEOUT_MS. The mWaiting flag keeps the listener from being added twice.
    mWaited = 0;
    if (!mWaiting) {
        mWaiting = true;
        mOnFrame = Bind(this, &ProcessSaveContent::onFrame);
        StageController::getInstance()->enterFrame()->add(mOnFrame);
    }
}

void ProcessSaveContent::stopWaiting() {
    if (mWaiting) {
        mWaiting = false;
        StageController::getInstance()->enterFrame()->remove(mOnFrame);
    }
}

void ProcessSaveContent::onFrame(double elapsed) {
    mWaited += elapsed;
    if (mWaited >= TIMEOUT_MS) {
        // A reply that comes after this belongs to an abandoned save and changes nothing.
        ++mGeneration;
        onRefused(ServerError::UserNotConnected);
    }
}

// The wait for the record ends here, before the state hears of it. OnContentUpdated comes before
// the snapshot checks, so they see the state after the server's record has been handed over.
void ProcessSaveContent::onStored(const Ref<UserContentValueObject>& vo) {
    stopWaiting();
    const Ref<BaseEditorState> state = mState.lock();
    if (!state) {
        mRunning = false;
        return;
    }
    Ref<ProcessSaveContent> self(this);
    state->OnContentUpdated(vo);
    if (mWithSnapshots && state->NeedAutomaticSnapshot() && state->IsContentReadyForSnapshot()) {
        uploadSnapshot();
        return;
    }
    finish(true);
}

void ProcessSaveContent::uploadSnapshot() {
    const Ref<BaseEditorState> state = mState.lock();
    const Ref<SnapshotService>& service = ServiceManager::pSnapshotService;
    // The record is already stored at this point, so a missing service or picture still ends the
    // save as a success.
    if (!state || !service) {
        finish(true);
        return;
    }
    state->PrepareForSnapshot();
    Ref<Bitmap> picture = state->GetSnapshotBitmapdata();
    // Closes what PrepareForSnapshot opened, and does so before the null check, so the editor
    // leaves snapshot mode even when no picture came out.
    state->SnapshotSaveDone();
    if (!picture) {
        finish(true);
        return;
    }
    UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot = picture;
    startWaiting();
    const int32_t generation = mGeneration;
    Weak<ProcessSaveContent> weak = Ref<ProcessSaveContent>(this);
    service->SaveContentSnapshot(
        state->pVo, picture,
        [weak, generation](bool success) {
            if (const Ref<ProcessSaveContent> save = weak.lock(); save && save->mGeneration == generation) {
                save->onSnapshotUploaded(success);
            }
        },
        state->reduceContentSnapshot());
}

// A failed picture upload does not fail the save: the outcome goes to TakeProfileSnapshot, while
// finish still gets true.
void ProcessSaveContent::onSnapshotUploaded(bool success) {
    stopWaiting();
    const Ref<BaseEditorState> state = mState.lock();
    if (!state) {
        mRunning = false;
        return;
    }
    Ref<ProcessSaveContent> self(this);
    if (success) {
        state->OnSaveSnapshotToServer();
    }
    state->TakeProfileSnapshot(success);
    finish(true);
}

void ProcessSaveContent::onRefused(const Ref<ServerError>& error) {
    stopWaiting();
    // Cleared before the state is told, so its handler can call Start again at once.
    mRunning = false;
    if (const Ref<BaseEditorState> state = mState.lock()) {
        state->OnContentUpdateFailed(error ? error : ServerError::Unknown);
    }
}

void ProcessSaveContent::finish(bool success) {
    mRunning = false;
    // The local copy keeps the callback alive while it runs, even if it calls Dispose, which
    // empties mOnDone.
    if (Callback<void(bool)> done = mOnDone) {
        done(success);
    }
}

// The listener is removed first, because stopWaiting needs mOnFrame to find it. Raising the
// generation cuts off replies still on their way, and with mState empty a later Start does
// nothing.
void ProcessSaveContent::Dispose() {
    stopWaiting();
    ++mGeneration;
    mRunning = false;
    mOnDone = nullptr;
    mOnFrame = nullptr;
    mState = nullptr;
}

}  // namespace tl
