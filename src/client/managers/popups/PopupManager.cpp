#include "client/managers/popups/PopupManager.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<PopupManager>& PopupManager::GetInstance() {
    static auto* instance = new Ref<PopupManager>(New<PopupManager>());
    return *instance;
}

void PopupManager::RemoveAll(bool pending) {
    NotBuiltYet("popups");
}

void PopupManager::Update(double time, double deltaTime) {
    NotBuiltYet("popups");
}

Ref<Object> PopupManager::GetCurrent() const {
    NotBuiltYet("popups");
    return nullptr;
}

}  // namespace tl
