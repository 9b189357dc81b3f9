#include "client/managers/scene/BaseSceneContext.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"

namespace tl {

bool BaseSceneContext::showFog() const {
    return CatalogsModel::pGameParameters->pFogPropertyEnabled;
}

void BaseSceneContext::Dispose() {}

}  // namespace tl
