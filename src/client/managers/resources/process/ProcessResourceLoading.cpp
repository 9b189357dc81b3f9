/*
 * Ties one resource to a job and ends the job when the resource reports that it is loaded or has
 * failed. OnConstructed subscribes and settles the cases that need no load; otherwise OnExecute
 * starts the load, and the result arrives through the listener methods. mHasToLoad marks a load
 * that is still awaited, and dispose gives the resource back.
 */
#include "client/managers/resources/process/ProcessResourceLoading.h"

#include <utility>

#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/utils/process/runner/ProcessRunner.h"

namespace tl {

ProcessResourceLoading::ProcessResourceLoading(const std::string& id, Ref<Object> owner,
                                               ProcessPointerCallback callback, bool is3D,
                                               std::optional<std::string> type, bool autoRegister, bool prioritized)
    : BaseRunnableProcess(std::move(owner), std::move(callback)),
      pResource(ResourceManager::GetInstance()->GetResource(id, type)), mQueueType(is3D ? QUEUE_3D : QUEUE_2D),
      mAutoRegister(autoRegister), mPrioritized(prioritized) {}

void ProcessResourceLoading::OnConstructed() {
    Ref<ProcessResourceLoading> self(this);
    if (!pResource) {
        OnProcessFailed();
        return;
    }
    pResource->Suscribe(self);
    if (pResource->IsFullyLoaded()) {
        // Cleared before reporting, so a later onResourceLoaded is ignored and OnExecute starts
        // nothing.
        mHasToLoad = false;
        OnProcessDone();
        return;
    }
    // If someone else is already loading the resource, the job takes no place in the queue and
    // just waits for the listener call. With mAutoRegister off, registering is left to the caller.
    if (!pResource->isLoading() && mAutoRegister) {
        Register(mPrioritized);
    }
}

void ProcessResourceLoading::OnExecute() {
    Ref<ProcessResourceLoading> self(this);
    if (mHasToLoad && pResource) {
        pResource->LoadAndPointee(self);
    }
}

void ProcessResourceLoading::onResourceLoaded(const Ref<Resource>& resource) {
    // Drops calls that arrive after disposal, concern another resource or repeat a success already
    // reported.
    if (mDisposed || resource != pResource || !mHasToLoad) {
        return;
    }
    mHasToLoad = false;
    OnProcessDone();
}

void ProcessResourceLoading::onResourceError(const Ref<Resource>& resource) {
    if (mDisposed || resource != pResource) {
        return;
    }
    OnProcessFailed();
}

void ProcessResourceLoading::dispose() {
    // Emptying pResource first means a repeated dispose does not unload the resource a second
    // time.
    if (Ref<Resource> resource = std::exchange(pResource, nullptr)) {
        resource->Unload(Ref<IResourceListener>(this));
    }
    BaseRunnableProcess::dispose();
}

}  // namespace tl
