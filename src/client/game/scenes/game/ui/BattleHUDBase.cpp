/*
 * Looks up the battle parts of the layout once it is built and releases them with the HUD. The
 * parts are optional, so a layout without one leaves its member null. The damage circle is owned
 * here and is made anew for each layout, while the reticule is set elsewhere but disposed of here.
 */
#include "client/game/scenes/game/ui/BattleHUDBase.h"

#include <utility>

#include "client/app/GlobalData.h"
#include "client/game/scenes/battle/ui/BattleDamageCircleDisplayer.h"
#include "client/game/scenes/battle/ui/BattleReticule.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

BattleHUDBase::BattleHUDBase(const Ref<BattleBaseScene>& scene) : GameSceneHUD(scene) {}

void BattleHUDBase::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    pLobbyButton = GetComponentByName<BaseButton>(LOBBY_BUTTON);
    pCrosshairContent = GetComponentByName<DisplayObject>(CROSSHAIR_CONTAINER);
    // If the components are created again, the old circle is disposed of before a new one is tied
    // to the new container.
    if (Ref<BattleDamageCircleDisplayer> previous = std::exchange(pDamageNotificationCircle, nullptr)) {
        previous->Dispose();
    }
    if (const auto container = GetComponentByName<DisplayObjectContainer>(DAMAGE_CIRCLE_CONTAINER)) {
        pDamageNotificationCircle = New<BattleDamageCircleDisplayer>(container, GlobalData::GetInstance()->camera());
    }
}

void BattleHUDBase::SetCrosshairVisible(bool visible) {
    if (pCrosshairContent) {
        pCrosshairContent->setVisible(visible);
    }
}

void BattleHUDBase::OnDispose() {
    if (Ref<BattleDamageCircleDisplayer> circle = std::move(pDamageNotificationCircle)) {
        circle->Dispose();
    }
    if (Ref<BattleReticule> reticule = std::move(pReticule)) {
        reticule->Dispose();
    }
    pLobbyButton = nullptr;
    pCrosshairContent = nullptr;
    // The base goes last, after the parts that build on its layout are released.
    GameSceneHUD::OnDispose();
}

}  // namespace tl
