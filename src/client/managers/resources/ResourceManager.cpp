#include "client/managers/resources/ResourceManager.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<ResourceManager>& ResourceManager::GetInstance() {
    static auto* instance = new Ref<ResourceManager>(New<ResourceManager>());
    return *instance;
}

void ResourceManager::DisposeLoadedResources() {
    NotBuiltYet("resources");
}

void ResourceManager::RefreshExternalSources() {
    NotBuiltYet("resources");
}

void ResourceManager::Init(const Value& /*jsonData*/, std::optional<std::string> /*timeString*/) {
    NotBuiltYet("resource manifest");
}

void ResourceManager::RegisterRules(const Value& /*jsonData*/, std::optional<std::string> /*timeString*/) {
    NotBuiltYet("dynamic resource-id rules");
}

}  // namespace tl
