/*
 * Collects resource ids without duplicates, asks for those that still need loading, and counts
 * their answers until the total is reached. Ids are added first, then Load builds the sorted work
 * list; the resources answer through onResourceLoaded and onResourceError. The set of ids doubles
 * as the record of what has not yet been reported as loaded.
 */
#include "client/managers/resources/MultipleResourcesLoader.h"

#include <utility>

#include <algorithm>

#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"

namespace tl {
namespace {

int32_t LoadingRankOfType(const std::string& type) {
    if (type == "plovette-texture-atlas") {
        return 0;
    }
    if (type == "bitmap-font") {
        return 1;
    }
    return 2;
}

}  // namespace

MultipleResourcesLoader& MultipleResourcesLoader::AddId(const std::string& id) {
    // The set refuses a repeated id, while the list keeps the order of adding.
    if (mIdSet.insert(id).second) {
        mIds.push_back(id);
    }
    return *this;
}

MultipleResourcesLoader& MultipleResourcesLoader::AddIds(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        AddId(id);
    }
    return *this;
}

MultipleResourcesLoader& MultipleResourcesLoader::AddResources(const std::vector<Ref<Resource>>& resources) {
    for (const Ref<Resource>& resource : resources) {
        if (resource) {
            AddId(resource->pId);
        }
    }
    return *this;
}

void MultipleResourcesLoader::Load(const Callback<void()>& callback, const ErrorCallback& errorCallback,
                                   const Callback<void()>& stepCallback) {
    Ref<MultipleResourcesLoader> self(this);
    mCallback = callback;
    mErrorCallback = errorCallback;
    mStepCallback = stepCallback;
    mCurrent = 0;
    mToLoad.clear();
    for (const std::string& id : mIds) {
        Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(id);
        if (resource && !resource->IsFullyLoaded() && !resource->AvoidLoadingBySpritesheet()) {
            mToLoad.push_back(resource);
        }
    }
    // A stable sort keeps the order of adding among resources of equal rank.
    std::stable_sort(mToLoad.begin(), mToLoad.end(), [](const Ref<Resource>& a, const Ref<Resource>& b) {
        return LoadingRankOfType(a->pType) < LoadingRankOfType(b->pType);
    });
    // The total is fixed before the first request, so an answer that arrives during the loop below
    // is compared with the full count. With three ids of which one is already loaded, it is 2.
    mTotal = static_cast<int32_t>(mToLoad.size());
    if (mTotal == 0) {
        finishLoad();
        return;
    }
    // Walks a copy, because a callback run during a request may dispose of the loader's list.
    for (const Ref<Resource>& resource : std::vector<Ref<Resource>>(mToLoad)) {
        resource->LoadAndPointee(self);
    }
}

void MultipleResourcesLoader::LoadAgain(const Ref<Resource>& resource) {
    // Callbacks mark a running load; finishLoad clears them, so a call after the end does nothing.
    const bool running = mCallback || mErrorCallback;
    if (running && resource && std::find(mToLoad.begin(), mToLoad.end(), resource) != mToLoad.end()) {
        resource->LoadAndPointee(Ref<MultipleResourcesLoader>(this));
    }
}

void MultipleResourcesLoader::onResourceLoaded(const Ref<Resource>& resource) {
    // Erasing the id lets each resource count once; repeated news of it stops here.
    if (!mIdSet.erase(resource->pId)) {
        return;
    }
    Ref<MultipleResourcesLoader> self(this);
    ++mCurrent;
    if (mStepCallback) {
        mStepCallback();
    }
    if (mCurrent == mTotal) {
        finishLoad();
    }
}

void MultipleResourcesLoader::finishLoad() {
    // The load is over: its callbacks are let go before the last one runs, so that a caller holding this loader
    // and held by its callbacks is not kept alive by the pair.
    Callback<void()> callback = std::exchange(mCallback, nullptr);
    mErrorCallback = nullptr;
    mStepCallback = nullptr;
    if (callback) {
        callback();
    }
}

void MultipleResourcesLoader::onResourceError(const Ref<Resource>& resource) {
    // The id stays in the set and the count stays below the total, so the load remains open and a
    // later success through LoadAgain can still complete it.
    if (mErrorCallback) {
        mErrorCallback(resource);
    }
}

void MultipleResourcesLoader::DisposeLoadedResources() {
    Ref<MultipleResourcesLoader> self(this);
    // The list is moved out and the callbacks are dropped before unloading, so nothing that Unload
    // sets off can reach them. Resources that Load left out of the list are not unloaded.
    std::vector<Ref<Resource>> resources = std::move(mToLoad);
    mToLoad.clear();
    mCallback = nullptr;
    mErrorCallback = nullptr;
    mStepCallback = nullptr;
    for (const Ref<Resource>& resource : resources) {
        resource->Unload(self);
    }
    mIds.clear();
    mIdSet.clear();
}

}  // namespace tl
