#include "client/game/scenes/mining/MiningLayerPreloader.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/valueobjects/catalog/liveops/MiningLayersCatalogItemValueObject.h"

namespace tl {

void MiningLayerPreloader::Load(const std::vector<Ref<MiningLayersCatalogItemValueObject>>& layers,
                                Callback<void()> success, Callback<void()> failure) {
    Ref<MiningLayerPreloader> self(this);
    Dispose();
    mSuccess = std::move(success);
    mFailure = std::move(failure);
    if (layers.empty()) {
        // A mine without layers never loads: leave at once rather than wait for the preparation's time limit.
        LogWarn("mining: the mine's record has no layers");
        onResourceError(nullptr);
        return;
    }
    for (const Ref<MiningLayersCatalogItemValueObject>& layer : layers) {
        // A layer that repeats is one resource, which answers once.
        Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(layer->ViewId());
        if (std::find(mResources.begin(), mResources.end(), resource) == mResources.end()) {
            mResources.push_back(std::move(resource));
        }
    }
    // Resources loaded already answer at once, so every one is held before any is asked.
    const std::vector<Ref<Resource>> asked = mResources;
    for (const Ref<Resource>& resource : asked) {
        if (!mSuccess && !mFailure) {
            return;
        }
        resource->LoadAndPointee(self);
    }
}

void MiningLayerPreloader::onResourceLoaded(const Ref<Resource>&) {
    if (!mSuccess) {
        return;
    }
    ++mLoaded;
    if (mLoaded >= mResources.size()) {
        mFailure = nullptr;
        std::exchange(mSuccess, nullptr)();
    }
}

void MiningLayerPreloader::onResourceError(const Ref<Resource>& resource) {
    Ref<MiningLayerPreloader> self(this);
    Callback<void()> failure = std::exchange(mFailure, nullptr);
    if (resource) {
        LogWarn("mining: a layer of the mine does not load");
    }
    Dispose();
    if (failure) {
        failure();
    }
}

void MiningLayerPreloader::Dispose() {
    Ref<MiningLayerPreloader> self(this);
    for (const Ref<Resource>& resource : std::exchange(mResources, {})) {
        resource->Unload(self);
    }
    mLoaded = 0;
    mSuccess = nullptr;
    mFailure = nullptr;
}

}  // namespace tl
