#pragma once

#include <cstddef>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class MiningLayersCatalogItemValueObject;
class Resource;

/// Loads the layer files of a mine (a layer that repeats once) and says once when all have loaded, or once when the
/// first one fails; a record without layers fails at once. After a failure or `Dispose` it holds nothing and later
/// answers do nothing.
class MiningLayerPreloader final : public IResourceListener {
public:
    void Load(const std::vector<Ref<MiningLayersCatalogItemValueObject>>& layers, Callback<void()> success,
              Callback<void()> failure);
    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;
    /// Releases the layers' resources and drops both callbacks.
    void Dispose();

private:
    std::vector<Ref<Resource>> mResources;
    size_t mLoaded = 0;
    Callback<void()> mSuccess;
    Callback<void()> mFailure;
};

}  // namespace tl
