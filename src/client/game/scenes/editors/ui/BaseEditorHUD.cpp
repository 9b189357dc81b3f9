#include "client/game/scenes/editors/ui/BaseEditorHUD.h"

#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

void BaseEditorHUD::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    pOptionsButton = GetComponentByName<BaseButton>(EDITOR_OPTIONS_BUTTON);
}

void BaseEditorHUD::OnUpdate(double time, double deltaTime) {
    GameSceneHUD::OnUpdate(time, deltaTime);
    if (pChangeDisplayer) {
        pChangeDisplayer->Update(time, deltaTime);
    }
}

}  // namespace tl
