#pragma once

#include <string>
#include <vector>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class MultipleResourcesLoader;
class Resource;

/// A step that loads a set of resources and finishes once all of them have loaded. A failure stops it there;
/// outside a server connection the player sees an alert naming the file, and closing it asks the file again when
/// the server lists it (the server was away: a restart, a dropped connection).
class ProcessResourcesBundleLoading : public BaseEnqueableProcess {
public:
    static constexpr const char* ALERT_TITLE = "Ooops";
    static constexpr const char* ALERT_PREFIX = "error with: ";
    static constexpr const char* ALERT_NO_RESOURCE = "There was a problem with an asset";

    explicit ProcessResourcesBundleLoading(std::string loadingId = {});
    /// Adds an id; one held already is ignored.
    void RegisterResourceId(const std::string& id);
    void RegisterResourceIds(const std::vector<std::string>& ids);
    void RegisterResources(const std::vector<Ref<Resource>>& resources);
    const std::vector<std::string>& resourceIds() const;
    /// Unloads what the step loaded; repeatable.
    void ResourcesDispose();
    std::string toString() const override;
    void onExecute() override;

private:
    void OnAllLoaded();
    void OnResourceFailed(const Ref<Resource>& resource);
    void LoadAgain(const Ref<Resource>& resource);

    Ref<MultipleResourcesLoader> mLoader;
};

}  // namespace tl
