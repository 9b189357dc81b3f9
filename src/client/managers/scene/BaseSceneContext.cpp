#include "client/managers/scene/BaseSceneContext.h"

#include "base/NotBuiltYet.h"

namespace tl {

bool BaseSceneContext::showFog() const {
    NotBuiltYet("game parameters");
    return false;
}

void BaseSceneContext::Dispose() {}

}  // namespace tl
