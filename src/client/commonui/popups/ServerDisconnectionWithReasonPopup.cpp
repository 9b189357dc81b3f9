/*
 * Turns a disconnection reason into a warning on the critical layer and decides what happens once
 * it closes. For the idle reason the popup deactivates the connection controller on entry and
 * reactivates it on exit; other reasons lead to the login scene. The member mHoldsLock pairs the
 * two controller calls, so exit and disposal can both ask for the release and only the first one
 * performs it.
 */
#include "client/commonui/popups/ServerDisconnectionWithReasonPopup.h"

#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {

namespace {

struct DisconnectionNotice {
    int32_t reason;
    const char* messageKey;
    const char* titleKey;
};

// The idle kick (6) is the one reason after which the game tries to reconnect.
constexpr int32_t DISCONNECTION_REASON_IDLE = 6;
constexpr int32_t LOGIN_SCENE = 3;

// Several reasons may share a text. Reason 8 finds the cheat warning, while 7 has no row and gets
// the other notice.
constexpr DisconnectionNotice DISCONNECTION_NOTICES[] = {
    {4, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE"},
    {5, "KT_GENERAL_ERROR", "KT_CONNECTION_LOST"},
    {DISCONNECTION_REASON_IDLE, "KT_AFK_TEXT", "KT_AFK_TITLE"},
    {8, "KT_CHEAT_WARNING", "KT_CONNECTION_LOST"},
    {9, "KT_CHEAT_WARNING", "KT_CONNECTION_LOST"},
};
// The lookup returns this when no row matches and does not compare its -1 with anything.
constexpr DisconnectionNotice DISCONNECTION_OTHER_NOTICE = {-1, "QT_SHOPERROR_BODY", "KT_CONNECTION_LOST"};

// The returned reference points into constants that live as long as the program, so callers may
// keep it.
const DisconnectionNotice& DisconnectionNoticeOf(int32_t reason) {
    for (const DisconnectionNotice& notice : DISCONNECTION_NOTICES) {
        if (notice.reason == reason) {
            return notice;
        }
    }
    return DISCONNECTION_OTHER_NOTICE;
}

// The player's name replaces the first {0} of the translated title; without a user the name is
// empty.
std::string DisconnectionTitle(const char* titleKey) {
    const std::string userName = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    return Text::ReplaceFirst(localize(titleKey), "{0}", userName);
}

}  // namespace

void ServerDisconnectionWithReasonPopup::OpenWith(int32_t reason) {
    const DisconnectionNotice& notice = DisconnectionNoticeOf(reason);
    Value params =
        ParamsFor(localize(notice.messageKey), DisconnectionTitle(notice.titleKey), nullptr, POPUP_WARNING, "");
    // The decision is stored as a parameter because the popup object does not exist yet when the
    // notice is queued.
    params.set(PARAM_TRY_TO_RECONNECT, reason == DISCONNECTION_REASON_IDLE);
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ServerDisconnectionWithReasonPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::CRITICAL_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void ServerDisconnectionWithReasonPopup::OnEnter() {
    SimpleTextPopup::OnEnter();
    mTryToReconnect = pParams.get(PARAM_TRY_TO_RECONNECT).asBool();
    // Testing mHoldsLock keeps a repeated entry from deactivating the controller twice, which the
    // single Reactivate would not balance.
    if (mTryToReconnect && !mHoldsLock) {
        mHoldsLock = true;
        ConnectionController::GetInstance()->DeactivateTemporary(RECONNECTION_LOCK);
    }
}

void ServerDisconnectionWithReasonPopup::OnExit() {
    SimpleTextPopup::OnExit();
    // The stored session error is reset on both paths, and before the login scene is requested.
    UserSessionHelper::pError->Reset();
    // The branch follows the reason and not the lock, so an idle notice does not lead to the login
    // scene even if its lock is already released.
    if (mTryToReconnect) {
        releaseReconnectionLock();
    } else {
        SceneManager::GetInstance()->ChangeScene(LOGIN_SCENE);
    }
}

void ServerDisconnectionWithReasonPopup::OnInnerDispose() {
    // A removal of every popup disposes the notice without its exit; the lock must not outlive it, or no
    // reconnection would ever run again.
    releaseReconnectionLock();
}

void ServerDisconnectionWithReasonPopup::releaseReconnectionLock() {
    if (!mHoldsLock) {
        return;
    }
    // Clearing the flag before the call means that a release arriving during Reactivate returns at
    // once.
    mHoldsLock = false;
    ConnectionController::GetInstance()->Reactivate(RECONNECTION_LOCK);
}

}  // namespace tl
