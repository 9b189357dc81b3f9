/*
 * Derives the player's activity code from the popup on screen and passes changes to the user
 * service. `Initialize` listens for popups entering and leaving; either event works out the code
 * afresh from the current popup and hands it to `ChangeCurrentActivity`, which drops repeats.
 * Other code may set an activity directly, and it holds until the next popup event replaces it.
 * `Clean` ends the listening, so `Initialize` is needed again afterwards.
 */
#include "client/online/models/player/UserActivityModel.h"

#include <string_view>
#include <utility>

#include "base/CustomSignal.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/connections/sfs/extension/chat/PlayerActivities.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/BindWeak.h"

namespace tl {

namespace {

// The popups other than the browsers that stand for an activity, by class.
constexpr std::pair<std::string_view, int32_t> ACTIVITY_BY_POPUP[] = {
    {"MessagesMainPopup", UserActivityModel::ACTIVITY_MESSAGES},
    {"CreateRateVotingPopup", UserActivityModel::ACTIVITY_CREATE_RATE},
    {"WheelOfFortunePopup", UserActivityModel::ACTIVITY_WHEEL},
    {"CollectiblesPopup", UserActivityModel::ACTIVITY_COLLECTIBLES},
};

}  // namespace

// The callback is kept in a member because `Clean` must remove the same one that `Initialize`
// added.
UserActivityModel::UserActivityModel() : mOnPopupChanged(BindWeak(this, &UserActivityModel::onPopupChanged)) {}

void UserActivityModel::Initialize() {
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    popups->pPopupEntered->add(mOnPopupChanged);
    popups->pPopupExited->add(mOnPopupChanged);
}

int32_t UserActivityModel::ActivityOfCurrentPopup() {
    const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
    if (!current) {
        return ACTIVITY_NONE;
    }
    // Browsers are tested first, since their code depends on the category they show and not on
    // their class. One without a configuration or a known category counts as no activity.
    if (const Ref<BrowserBasePopup> browser = As<BrowserBasePopup>(current)) {
        const Ref<BrowserConfiguration>& configuration = browser->configuration();
        const std::optional<int32_t> code =
            configuration ? PlayerActivities::BrowsingCodeOf(configuration->pCategoryOwnerId) : std::nullopt;
        return code.value_or(ACTIVITY_NONE);
    }
    // The match is by exact class name, so renaming a popup class means changing the table too, or
    // its activity is no longer reported.
    const std::string name = current->className();
    for (const auto& [popup, activity] : ACTIVITY_BY_POPUP) {
        if (name == popup) {
            return activity;
        }
    }
    return ACTIVITY_NONE;
}

void UserActivityModel::onPopupChanged() {
    ChangeCurrentActivity(ActivityOfCurrentPopup());
}

void UserActivityModel::ChangeCurrentActivity(int32_t nextActivity) {
    if (nextActivity == mCurrentActivity) {
        return;
    }
    // The code is stored before it is sent, and also when there is no service to send it to.
    mCurrentActivity = nextActivity;
    if (ServiceManager::pUserService) {
        ServiceManager::pUserService->UpdateCurrentActivity(nextActivity);
    }
}

void UserActivityModel::Clean() {
    // The field is set directly, so nothing is sent. As `NO_ACTIVITY` (-1) differs from
    // `ACTIVITY_NONE` (0), even a first report of no activity goes out afterwards.
    mCurrentActivity = NO_ACTIVITY;
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    popups->pPopupEntered->remove(mOnPopupChanged);
    popups->pPopupExited->remove(mOnPopupChanged);
}

}  // namespace tl
