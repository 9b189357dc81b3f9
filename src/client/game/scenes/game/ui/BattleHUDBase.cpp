#include "client/game/scenes/game/ui/BattleHUDBase.h"

#include "client/game/scenes/game/BattleBaseScene.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

BattleHUDBase::BattleHUDBase(const Ref<BattleBaseScene>& scene) : GameSceneHUD(scene) {}

void BattleHUDBase::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    pLobbyButton = GetComponentByName<BaseButton>(LOBBY_BUTTON);
}

void BattleHUDBase::OnDispose() {
    pLobbyButton = nullptr;
    GameSceneHUD::OnDispose();
}

}  // namespace tl
