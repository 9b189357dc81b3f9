#include "client/commonui/popups/SeasonChangedPopup.h"

#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"

namespace tl {

void SeasonChangedPopup::Show(bool forceLeave) {
    const std::string name = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    const Closed closed = forceLeave ? Closed(&SeasonChangedPopup::ReloadRunningScene) : Closed();
    PopupManager::GetInstance()->EnqueuePopup(
        ClassOf<BasePopup>::Of<SeasonChangedPopup>(), ClassOf<BasePopupTransition>(),
        ParamsFor(localizeWithUsername(TEXT, name), TITLE, closed, POPUP_INFO, ""), PopupManager::TOP_LAYER,
        PopupManager::DOCK_CENTER);
}

void SeasonChangedPopup::ReloadRunningScene() {
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    scenes->ChangeScene(scenes->currentScene());
}

}  // namespace tl
