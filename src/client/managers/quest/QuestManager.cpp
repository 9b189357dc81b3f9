#include "client/managers/quest/QuestManager.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<QuestManager>& QuestManager::GetInstance() {
    static const Ref<QuestManager> instance = New<QuestManager>();
    return instance;
}

void QuestManager::Clean() {
    NotBuiltYet("quest manager");
}

void QuestManager::LoadFromSfsObject(const WireObject&) {
    NotBuiltYet("quest manager");
}

}  // namespace tl
