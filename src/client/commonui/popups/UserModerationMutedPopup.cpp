/*
 * Queues a popup for a muted player and, on entering, fills its texts and starting time from the
 * shared sanction model, so Show has no parameters to pass.
 */
#include "client/commonui/popups/UserModerationMutedPopup.h"

#include "client/managers/popups/PopupManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void UserModerationMutedPopup::Show() {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<UserModerationMutedPopup>(),
                                              ClassOf<BasePopupTransition>(), Value::MakeMap(), PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void UserModerationMutedPopup::Enter() {
    const Ref<TovrinCategorisationModel>& sanction = GameModels::pTovrinCategorisation;
    // The accumulated time restarts together with a fresh remaining time. Without a sanction the
    // remaining time is 0 and both texts stay as they were.
    mAccumulatedMs = 0;
    mRemainingMs = sanction ? sanction->GetRemainingTime() : 0;
    if (mTitleText && sanction) {
        mTitleText->setText(sanction->GetFormattedTitle());
    }
    if (mMessageText && sanction) {
        mMessageText->setText(sanction->GetFormattedMessage());
    }
    showRemainingTime();
}

}  // namespace tl
