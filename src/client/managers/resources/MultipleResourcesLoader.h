#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Callback.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

/// Loads a list of resources by id and reports once all of them have loaded: atlases first, then bitmap fonts,
/// then the rest; resources that need no load are left out. A failure is reported and not counted.
class MultipleResourcesLoader final : public IResourceListener {
public:
    using ErrorCallback = Callback<void(Ref<Resource>)>;

    MultipleResourcesLoader& AddId(const std::string& id);
    MultipleResourcesLoader& AddIds(const std::vector<std::string>& ids);
    MultipleResourcesLoader& AddResources(const std::vector<Ref<Resource>>& resources);
    void Load(const Callback<void()>& callback, const ErrorCallback& errorCallback = nullptr,
              const Callback<void()>& stepCallback = nullptr);
    /// Asks a resource of the running load that failed to load again; its news counts as the first ask's would.
    void LoadAgain(const Ref<Resource>& resource);
    int32_t total() const { return mTotal; }
    int32_t current() const { return mCurrent; }
    const std::vector<std::string>& ids() const { return mIds; }
    /// Lets go of every resource it loaded; the loader is not used again.
    void DisposeLoadedResources();

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

private:
    void finishLoad();

    std::vector<std::string> mIds;
    std::unordered_set<std::string> mIdSet;
    std::vector<Ref<Resource>> mToLoad;
    int32_t mTotal = 0;
    int32_t mCurrent = 0;
    Callback<void()> mCallback;
    ErrorCallback mErrorCallback;
    Callback<void()> mStepCallback;
};

}  // namespace tl
