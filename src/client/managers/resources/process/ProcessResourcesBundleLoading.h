#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"
#include <string>
#include <vector>

namespace tl {

/// A step that loads a set of resources and finishes once all of them have loaded.
class ProcessResourcesBundleLoading : public BaseEnqueableProcess {
public:
    explicit ProcessResourcesBundleLoading(std::string loadingId = {});
    /// Adds an id; one held already is ignored.
    void RegisterResourceId(const std::string& id);
    const std::vector<std::string>& resourceIds() const;
    /// Unloads what the step loaded; repeatable.
    void ResourcesDispose();
    void onExecute() override;
    std::vector<std::string> mIds;
};

}  // namespace tl
