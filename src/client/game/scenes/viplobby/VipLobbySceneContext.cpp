/*
 * Meets a season change in the running scene with a popup.
 */
#include "client/game/scenes/viplobby/VipLobbySceneContext.h"

#include "client/commonui/popups/SeasonChangedPopup.h"

namespace tl {

void VipLobbySceneContext::OnSeasonChanged() {
    SeasonChangedPopup::Show(true);
}

}  // namespace tl
