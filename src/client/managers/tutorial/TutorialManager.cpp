#include "client/managers/tutorial/TutorialManager.h"

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/TutorialCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/TutorialModel.h"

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

bool TutorialManager::IsStepCompleted(const std::string& stepId) const {
    const Ref<TutorialCatalogItemValueObject> step =
        CatalogsModel::pTutorialCatalog ? CatalogsModel::pTutorialCatalog->GetValueObject(stepId) : nullptr;
    const Ref<UserModel>& user = GameModels::pUser;
    return step && user && user->Tutorial && user->Tutorial->HasTutorialStep(step->UniqueId);
}

}  // namespace tl
