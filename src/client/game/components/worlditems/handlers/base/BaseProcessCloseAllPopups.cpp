/*
 * Removes all popups through the shared manager, calls StopZozozaVadm on the current scene's
 * context if both exist, and finishes within the same call without waiting for an update.
 */
#include "client/game/components/worlditems/handlers/base/BaseProcessCloseAllPopups.h"

#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

void BaseProcessCloseAllPopups::onExecute() {
    PopupManager::GetInstance()->RemoveAll();
    const Ref<BaseScene> scene = BaseScene::current();
    if (const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr) {
        context->StopZozozaVadm();
    }
    Finish();
}

}  // namespace tl
