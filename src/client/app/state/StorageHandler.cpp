/*
 * Answers whether files can be written, by free space and by permission. Free space is asked of
 * the checker that Init picks for the edition. For permission, StoragePermissions creates a
 * one-shot StoragePermissionsCheck that reports to onReport, which stores both flags before it
 * runs the caller's callback. As PermissionState answers GRANTED, that callback runs before Check
 * or CheckAndRequest returns.
 */
#include "client/app/state/StorageHandler.h"

#include <utility>

#include "client/config/OSConfig.h"
#include "platform/frame/StageController.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {

int64_t StorageSpaceNative::freeBytes() {
    // A lookup that finds no folder leaves the field null, so the next call tries again.
    if (!mFolder) {
        mFolder = PrivateFiles::Application();
    }
    // Without a private folder there is nowhere to keep anything: no room.
    return mFolder ? mFolder->FreeSpace() : 0;
}

bool StorageSpaceNative::HasMinimumCapacity() {
    return freeBytes() >= MINIMUM_FREE_BYTES;
}

bool StorageSpaceNative::CanWrite(int32_t size) {
    // The comparison is strict: with 450,000,000 bytes free, a file of 49,999,999 fits and one of
    // 50,000,000 does not.
    return freeBytes() - size > MINIMUM_FREE_BYTES;
}

void StorageSpace::Init() {
    if (OSConfig::IsRunningAmbrel()) {
        mCurrent = New<StorageSpaceNative>();
    } else {
        mCurrent = New<StorageSpaceDefault>();
    }
}

StoragePermissionsCheck::StoragePermissionsCheck(Callback<void(bool, bool)> callback)
    : mCallback(std::move(callback)) {}

std::string StoragePermissionsCheck::PermissionState() {
    // The desktop runtime asks no permission for files in the user's own folders.
    return GRANTED;
}

void StoragePermissionsCheck::Check() {
    const std::string state = PermissionState();
    if (state == UNKNOWN) {
        report(false, true);
    } else {
        report(state == GRANTED, false);
    }
}

void StoragePermissionsCheck::CheckAndRequest() {
    const std::string state = PermissionState();
    if (state != UNKNOWN) {
        report(state == GRANTED, false);
        return;
    }
    // No runtime here can be asked; an undecided state waits for its answer until the time-out.
    mWaiting = true;
    mRemaining = ANSWER_TIMEOUT_MS;
    StageController::getInstance()->enterFrameNoClosure()->add(Ref<IEnterFrameListener>(this));
}

void StoragePermissionsCheck::onEnterFrame(double elapsed) {
    if (!mWaiting) {
        return;
    }
    mRemaining -= elapsed;
    if (mRemaining <= 0) {
        report(false, false);
        return;
    }
    const std::string state = PermissionState();
    if (state != UNKNOWN) {
        report(state == GRANTED, false);
    }
}

void StoragePermissionsCheck::report(bool granted, bool pendingToAsk) {
    // Leaving the dispatcher or running the callback may release the last outside reference, so
    // this one keeps the object alive to the end.
    Ref<StoragePermissionsCheck> self(this);
    if (mWaiting) {
        mWaiting = false;
        if (const auto& dispatcher = StageController::getInstance()->enterFrameNoClosure()) {
            dispatcher->remove(Ref<IEnterFrameListener>(this));
        }
    }
    // Emptying the field before the call makes any further report find no callback, which keeps
    // the answer to one.
    Callback<void(bool, bool)> callback = std::exchange(mCallback, nullptr);
    if (callback) {
        callback(granted, pendingToAsk);
    }
}

void StoragePermissions::Check(const Callback<void()>& callback) {
    run(callback, false);
}

void StoragePermissions::CheckAndRequest(const Callback<void()>& callback) {
    run(callback, true);
}

void StoragePermissions::run(const Callback<void()>& callback, bool request) {
    mCallback = callback;
    if (OSConfig::IsWeb()) {
        onReport(true, false);
        return;
    }
    mCheck = New<StoragePermissionsCheck>(Bind(this, &StoragePermissions::onReport));
    // onReport clears mCheck while the check is still running, so this local reference must hold
    // it.
    Ref<StoragePermissionsCheck> check = mCheck;
    if (request) {
        check->CheckAndRequest();
    } else {
        check->Check();
    }
}

void StoragePermissions::onReport(bool isGranted, bool isPending) {
    Ref<StoragePermissions> self(this);
    granted = isGranted;
    pendingToAsk = isPending;
    mCheck = nullptr;
    // The field is emptied first so that the callback can start a new check, whose own callback
    // then stays stored.
    Callback<void()> callback = std::exchange(mCallback, nullptr);
    if (callback) {
        callback();
    }
}

}  // namespace tl
