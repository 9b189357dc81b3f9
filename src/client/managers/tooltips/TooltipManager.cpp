#include "client/managers/tooltips/TooltipManager.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<TooltipManager>& TooltipManager::GetInstance() {
    static auto* instance = new Ref<TooltipManager>(New<TooltipManager>());
    return *instance;
}

void TooltipManager::Clean() {
    NotBuiltYet("tooltips");
}

void TooltipManager::Init(const Ref<Object>& /*root*/) {
    NotBuiltYet("tooltips");
}

void TooltipManager::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("tooltips");
}

}  // namespace tl
