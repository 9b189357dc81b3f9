#include "client/managers/tutorial/TutorialManager.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<TutorialManager>& TutorialManager::GetInstance() {
    static auto* instance = new Ref<TutorialManager>(New<TutorialManager>());
    return *instance;
}

std::vector<std::string> TutorialManager::GetResourcesForScene(int32_t sceneId) {
    NotBuiltYet("guided tutorial");
    return {};
}

void TutorialManager::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("guided tutorial");
}

}  // namespace tl
