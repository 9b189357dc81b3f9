#include "client/game/scenes/game/ui/BattleHUDBase.h"

#include "base/NotBuiltYet.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

BattleHUDBase::BattleHUDBase(const Ref<BattleBaseScene>& scene) : GameSceneHUD(scene) {}

void BattleHUDBase::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    pLobbyButton = GetComponentByName<BaseButton>(LOBBY_BUTTON);
    pCrosshairContent = GetComponentByName<DisplayObject>(CROSSHAIR_CONTAINER);
    if (GetComponentByName(DAMAGE_CIRCLE_CONTAINER)) {
        NotBuiltYet("the indicator of the side the own robot is hit from");
    }
}

void BattleHUDBase::SetCrosshairVisible(bool visible) {
    if (pCrosshairContent) {
        pCrosshairContent->setVisible(visible);
    }
}

void BattleHUDBase::OnDispose() {
    pLobbyButton = nullptr;
    pCrosshairContent = nullptr;
    GameSceneHUD::OnDispose();
}

}  // namespace tl
