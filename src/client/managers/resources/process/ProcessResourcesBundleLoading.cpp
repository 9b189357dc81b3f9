#include "client/managers/resources/process/ProcessResourcesBundleLoading.h"

#include <algorithm>
#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

ProcessResourcesBundleLoading::ProcessResourcesBundleLoading(std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)) {}

void ProcessResourcesBundleLoading::RegisterResourceId(const std::string& id) {
    if (std::find(mIds.begin(), mIds.end(), id) == mIds.end()) {
        mIds.push_back(id);
    }
}

const std::vector<std::string>& ProcessResourcesBundleLoading::resourceIds() const {
    return mIds;
}

void ProcessResourcesBundleLoading::ResourcesDispose() {
    if (!mIds.empty()) {
        NotBuiltYet("resource loading");
    }
}

void ProcessResourcesBundleLoading::onExecute() {
    if (mIds.empty()) {
        Finish();  // nothing needs loading
        return;
    }
    // The resources cannot be loaded yet, so the step stays unfinished, as a failed load would.
    NotBuiltYet("resource loading");
}

}  // namespace tl
