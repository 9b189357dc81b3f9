#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class Value;

/// Every asset by resource id, reference-counted, with its loading.
class ResourceManager final : public virtual Object {
public:
    static const Ref<ResourceManager>& GetInstance();
    /// Asks every loaded resource that nobody holds to dispose itself.
    void DisposeLoadedResources();
    /// Has every resource recompute its download address, etag and local path, after new versioning data.
    void RefreshExternalSources();

    /// Builds the resource manifest from the "resources" record of the catalogue bundle.
    void Init(const Value& jsonData, std::optional<std::string> timeString);
    /// Builds the dynamic resource-id rules from the "resourcesRules" record of the catalogue bundle.
    void RegisterRules(const Value& jsonData, std::optional<std::string> timeString);
    /// Whether the manifest has arrived.
    bool dataInitialized() const { return mDataInitialized; }
    /// Whether the rules have arrived.
    bool rulesInitialized() const { return mRulesInitialized; }

private:
    bool mDataInitialized = false;
    bool mRulesInitialized = false;
};

}  // namespace tl
