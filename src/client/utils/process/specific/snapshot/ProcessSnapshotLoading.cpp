/*
 * Obtains one snapshot texture per job from a shared SnapshotLoader and reports the outcome
 * through BaseRunnableProcess. OnConstructed picks the route: a held texture, a known failure, a
 * wait on the loader's signals while another job downloads the address, or a turn of its own, in
 * which OnExecute calls LoadFromUrl. The routes meet in complete(), which holds the report back
 * until the Context3DHandler calls OnContext3DReady. dispose() gives up the texture reference and
 * any pending request.
 */
#include "client/utils/process/specific/snapshot/ProcessSnapshotLoading.h"

#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/utils/process/runner/ProcessRunner.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

ProcessSnapshotLoading::ProcessSnapshotLoading(std::string url, Ref<Object> pointer,
                                               ProcessPointerCallback pointerCallback)
    : BaseRunnableProcess(std::move(pointer), std::move(pointerCallback)), mUrl(std::move(url)) {}

void ProcessSnapshotLoading::OnConstructed() {
    BaseRunnableProcess::OnConstructed();
    Ref<ProcessSnapshotLoading> self(this);
    // loader() is virtual: called from the base constructor it would reach the base version and
    // give null, so it is asked here instead.
    mLoader = loader();
    if (!mLoader) {
        mFailed = true;
        complete();
        return;
    }
    listenToLoader(true);
    // A held texture goes through the signal's own handler, which also stops the listening and
    // takes the reference.
    if (mLoader->IsCached(mUrl)) {
        onInstanceLoaded(mUrl, mLoader->GetCached(mUrl));
        return;
    }
    if (mLoader->WillFail(mUrl)) {
        listenToLoader(false);
        mFailed = true;
        complete();
        return;
    }
    // The job keeps listening while it is queued, so a download of the same address by another job
    // can still serve it before its turn. mRegistered stops onInstanceAbandoned from queueing it
    // twice.
    if (!mLoader->IsLoading(mUrl)) {
        mRegistered = true;
        Register(false);
    }
    // Otherwise another job downloads this address; its end reaches this one through the loader's signals.
}

int32_t ProcessSnapshotLoading::queueType() const {
    return ProcessRunner::QUEUE_SNAPSHOTS;
}

Ref<SnapshotLoader> ProcessSnapshotLoading::loader() const {
    return nullptr;
}

// mListening pairs the adds with the removes, so a repeated call changes nothing. Removal depends
// on a new Bind of the same object and method comparing equal to the one added.
void ProcessSnapshotLoading::listenToLoader(bool listen) {
    if (!mLoader || listen == mListening) {
        return;
    }
    mListening = listen;
    if (listen) {
        mLoader->pInstanceLoaded().add(Bind(this, &ProcessSnapshotLoading::onInstanceLoaded));
        mLoader->pInstanceFailed().add(Bind(this, &ProcessSnapshotLoading::onInstanceFailed));
        mLoader->pInstanceAbandoned().add(Bind(this, &ProcessSnapshotLoading::onInstanceAbandoned));
    } else {
        mLoader->pInstanceLoaded().remove(Bind(this, &ProcessSnapshotLoading::onInstanceLoaded));
        mLoader->pInstanceFailed().remove(Bind(this, &ProcessSnapshotLoading::onInstanceFailed));
        mLoader->pInstanceAbandoned().remove(Bind(this, &ProcessSnapshotLoading::onInstanceAbandoned));
    }
}

// The signal fires for all addresses of the loader, hence the comparison. The address is taken by
// value because OnConstructed passes mUrl itself, which dispose() clears.
void ProcessSnapshotLoading::onInstanceLoaded(std::string url, Ref<Texture> texture) {
    if (url != mUrl || mDisposed) {
        return;
    }
    Ref<ProcessSnapshotLoading> self(this);
    pData = std::move(texture);
    listenToLoader(false);
    // The loader calls releaseWhenUnused right after the signal, so without this reference the
    // texture could be freed as soon as the earlier holders let go.
    mLoader->AddReference(mUrl, self);
    complete();
}

void ProcessSnapshotLoading::onInstanceFailed(std::string url) {
    if (url != mUrl || mDisposed) {
        return;
    }
    Ref<ProcessSnapshotLoading> self(this);
    listenToLoader(false);
    mFailed = true;
    complete();
}

void ProcessSnapshotLoading::onInstanceAbandoned(std::string url) {
    if (url != mUrl || mDisposed || mRegistered) {
        return;
    }
    // The download this job relied on was stopped for another holder; it takes its own turn instead.
    Ref<ProcessSnapshotLoading> self(this);
    // The job goes on listening here too: if several waiting jobs queue up, the first download to
    // end serves the others.
    mRegistered = true;
    Register(false);
}

void ProcessSnapshotLoading::OnExecute() {
    if (!mPointer || !mLoader) {
        return;
    }
    Ref<ProcessSnapshotLoading> self(this);
    // From here the result comes through the two callbacks. Still listening would deliver the same
    // download twice, once as a waiter and once by signal.
    listenToLoader(false);
    mLoader->LoadFromUrl(mUrl, Bind(this, &ProcessSnapshotLoading::onLoaded),
                         Bind(this, &ProcessSnapshotLoading::onError), self, false);
}

void ProcessSnapshotLoading::onLoaded(const std::string& url, const Ref<Texture>& texture) {
    if (url != mUrl || mDisposed) {
        return;
    }
    // No AddReference is needed: LoadFromUrl and onDownloaded record the holder before they run
    // this callback.
    pData = texture;
    complete();
}

void ProcessSnapshotLoading::onError(const std::string& url) {
    if (url != mUrl || mDisposed) {
        return;
    }
    mFailed = true;
    complete();
}

void ProcessSnapshotLoading::complete() {
    // A further outcome is ignored once one is reported or waiting for the context.
    if (mDone || mAwaitingContext) {
        return;
    }
    Ref<ProcessSnapshotLoading> self(this);
    const Ref<Context3DHandler>& context = ApplicationStateHandler::context;
    if (!context) {
        OnContext3DReady();
        return;
    }
    // Set before registering, because OnContext3DReady clears it; if the handler calls back during
    // the registration, setting it afterwards would leave it stuck at true.
    mAwaitingContext = true;
    context->RegisterAndCallNoClosure(self);
}

void ProcessSnapshotLoading::OnContext3DReady() {
    mAwaitingContext = false;
    if (mDone) {
        return;
    }
    if (mFailed) {
        pData = nullptr;
        OnProcessFailed();
    } else {
        OnProcessDone();
    }
}

void ProcessSnapshotLoading::dispose() {
    if (mDisposed) {
        return;
    }
    Ref<ProcessSnapshotLoading> self(this);
    if (mAwaitingContext) {
        mAwaitingContext = false;
        if (const Ref<Context3DHandler>& context = ApplicationStateHandler::context) {
            context->UnregisterNoClosure(self);
        }
    }
    // Must come before mUrl and mLoader are cleared: the loader finds the request by address,
    // callbacks and holder together, and listenToLoader(false) below still needs mLoader.
    if (mLoader && !mUrl.empty()) {
        mLoader->UnloadFromUrl(mUrl, Bind(this, &ProcessSnapshotLoading::onLoaded),
                               Bind(this, &ProcessSnapshotLoading::onError), self);
    }
    mUrl.clear();
    listenToLoader(false);
    mLoader = nullptr;
    pData = nullptr;
    BaseRunnableProcess::dispose();
}

ProcessAvatarSnapshotLoading::ProcessAvatarSnapshotLoading(std::string url, std::string profileId, Ref<Object> pointer,
                                                           ProcessPointerCallback pointerCallback)
    : ProcessSnapshotLoading(std::move(url), std::move(pointer), std::move(pointerCallback)),
      mProfileId(std::move(profileId)) {}

// Null until SnapshotLoader::Initialize has run; a job constructed before that fails at once in
// OnConstructed.
Ref<SnapshotLoader> ProcessAvatarSnapshotLoading::loader() const {
    return SnapshotLoader::Avatar;
}

ProcessContentSnapshotLoading::ProcessContentSnapshotLoading(std::string url, Ref<Object> pointer,
                                                             ProcessPointerCallback pointerCallback)
    : ProcessSnapshotLoading(std::move(url), std::move(pointer), std::move(pointerCallback)) {}

Ref<SnapshotLoader> ProcessContentSnapshotLoading::loader() const {
    return SnapshotLoader::Content;
}

}  // namespace tl
