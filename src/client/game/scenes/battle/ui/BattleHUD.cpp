#include "client/game/scenes/battle/ui/BattleHUD.h"

namespace tl {

void BattleHUD::OnComponentsCreated() {
    BattleHUDBase::OnComponentsCreated();
    pTopLeftContent = GetComponentByName<DisplayObject>("left_top_content");
    pTopCenterContent = GetComponentByName<DisplayObject>("center_top_content");
    pTopRightContent = GetComponentByName<DisplayObject>("right_top_corner_container");
}

void BattleHUD::Hide() {
    BattleHUDBase::Hide();
    setPlayControlsVisible(false);
}

void BattleHUD::Show(double duration) {
    BattleHUDBase::Show(duration);
    setPlayControlsVisible(true);
}

void BattleHUD::setPlayControlsVisible(bool visible) {
    SetCrosshairVisible(visible);
    for (const Ref<DisplayObject>& group : {pTopLeftContent, pTopCenterContent, pTopRightContent}) {
        if (group) {
            group->setVisible(visible);
        }
    }
}

void BattleHUD::OnDispose() {
    pTopLeftContent = nullptr;
    pTopCenterContent = nullptr;
    pTopRightContent = nullptr;
    BattleHUDBase::OnDispose();
}

}  // namespace tl
