/*
 * Queues the season notice and, if asked, reloads the current scene when the popup exits. The
 * request travels as a parameter, is copied into a member in OnEnter and is used up in OnExit.
 */
#include "client/commonui/popups/SeasonChangedPopup.h"

#include <utility>

#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"

namespace tl {

void SeasonChangedPopup::Show(bool forceLeave) {
    // Without a user the greeting is built with an empty name.
    const std::string name = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    Value params = ParamsFor(localizeWithUsername(TEXT, name), TITLE, Closed(), POPUP_INFO, "");
    params.set(PARAM_FORCE_LEAVE, forceLeave);
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<SeasonChangedPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void SeasonChangedPopup::OnEnter() {
    SimpleTextPopup::OnEnter();
    mForceLeave = pParams.get(PARAM_FORCE_LEAVE).asBool();
}

// The running scene is loaded again in the new season's look.
void SeasonChangedPopup::OnExit() {
    // The exchange reads and clears the flag in one step, so a repeated exit does not load the
    // scene a second time.
    if (std::exchange(mForceLeave, false)) {
        const Ref<SceneManager>& scenes = SceneManager::GetInstance();
        scenes->ChangeScene(scenes->currentScene());
    }
    SimpleTextPopup::OnExit();
}

}  // namespace tl
