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

}  // namespace tl
