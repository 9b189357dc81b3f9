/*
 * Runs one erase or write of a private file to its end within Execute; a failure is logged and the
 * action still finishes. An action is taken from its pool, filled by Initialize, and goes back
 * after Execute or Stop, so its user must not touch it afterwards.
 */
#include "client/utils/storage/StorageAction.h"

#include <utility>

#include "base/Log.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

Ref<PrivateFiles> FilesOrWarn() {
    Ref<PrivateFiles> files = PrivateFiles::Application();
    if (!files) {
        LogWarn("no private folder is set: file actions do nothing");
    }
    return files;
}

}  // namespace

void StorageAction::release() {
    pPath.clear();
    mFinish = nullptr;
}

void StorageAction::Finish() {
    Ref<StorageAction> self(this);
    // The callback is taken out before it is called, so a second Finish reports nothing.
    if (FinishCallback finish = std::exchange(mFinish, nullptr)) {
        finish(self);
    }
}

GenericPool<StorageActionErase>& StorageActionErase::POOL() {
    static GenericPool<StorageActionErase> pool;
    return pool;
}

void StorageActionErase::Initialize(const std::string& path, const FinishCallback& finish) {
    pPath = path;
    mFinish = finish;
}

void StorageActionErase::Execute() {
    Ref<PrivateFiles> files = FilesOrWarn();
    if (files && !files->Erase(pPath)) {
        LogWarn("could not erase the private file {}", pPath);
    }
    Ref<StorageActionErase> self(this);
    Finish();
    POOL().release(self);
}

void StorageActionErase::Stop() {
    mFinish = nullptr;
    POOL().release(Ref<StorageActionErase>(this));
}

GenericPool<StorageActionWrite>& StorageActionWrite::POOL() {
    static GenericPool<StorageActionWrite> pool;
    return pool;
}

void StorageActionWrite::Initialize(const std::string& path, Bytes content, const WrittenCallback& callback,
                                    const FinishCallback& finish) {
    pPath = path;
    mContent = std::move(content);
    mCallbacks.clear();
    if (callback) {
        mCallbacks.push_back(callback);
    }
    mFinish = finish;
}

void StorageActionWrite::Replace(Bytes content, const WrittenCallback& callback) {
    mContent = std::move(content);
    if (callback) {
        mCallbacks.push_back(callback);
    }
}

void StorageActionWrite::Execute() {
    Ref<PrivateFiles> files = FilesOrWarn();
    bool written = files && files->Write(pPath, mContent);
    if (!written) {
        LogWarn("could not write the private file {}", pPath);
    }
    Ref<StorageActionWrite> self(this);
    mContent.clear();
    // The queue must drop this action before the requesters run: a callback that writes or erases
    // the same path would otherwise find it in progress and stop it, and it would go to the pool
    // twice. The queue's done signal can therefore come before these callbacks.
    Finish();
    CallWaiting(written);
    POOL().release(self);
}

// Waiting requesters are dropped without a call; whoever wants them told calls ReleaseWaiting
// first.
void StorageActionWrite::Stop() {
    mFinish = nullptr;
    mContent.clear();
    mCallbacks.clear();
    POOL().release(Ref<StorageActionWrite>(this));
}

void StorageActionWrite::ReleaseWaiting() {
    CallWaiting(false);
}

void StorageActionWrite::CallWaiting(bool written) {
    std::vector<WrittenCallback> waiting = std::exchange(mCallbacks, {});
    for (const WrittenCallback& callback : waiting) {
        callback(written);
    }
}

}  // namespace tl
