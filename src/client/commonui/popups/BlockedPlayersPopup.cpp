/*
 * Lists the players the user has blocked and lets them be unblocked one by one. BlockedPlayers
 * reads the names from the platform's friend list, and refresh puts them into the item list, whose
 * rows are drawn by BlockedPlayerItemRenderer. A click in a row calls the static Unblock, which
 * hands the request to the platform. The popup does not take the row out itself: it refills the
 * whole list when pBlockOtherChanged fires, so it listens to that signal from Enter until it is
 * disposed.
 */
#include "client/commonui/popups/BlockedPlayersPopup.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/model/FriendList.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* UNBLOCK_FAILED = "KT_GENERAL_ERROR";

// Null while there is no social service, so callers have to check the result.
Ref<MingleronHandler> Platform() {
    return ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
}

}  // namespace

// A blocked player.

void BlockedPlayerItemRenderer::OnInnerComponentsCreated() {
    if (const Ref<BaseButton> unblock = GetComponentByName<BaseButton>(UNBLOCK_BUTTON)) {
        unblock->triggeredSignal()->add(Bind(this, &BlockedPlayerItemRenderer::onUnblock));
        RegisterForDeactivationAtScroll(unblock);
    }
    RefreshData();
}

void BlockedPlayerItemRenderer::OnSetData(const Value& data) {
    mProfile = data.asObjectOf<IFriend>();
    // A value that is no IFriend leaves the row without a profile, and onUnblock then does
    // nothing.
    if (!mProfile) {
        return;
    }
    if (const Ref<TextField> name = GetComponentByName<TextField>("user_name")) {
        name->setText(mProfile->nameOrFallbackString());
    }
    if (const Ref<GameUserSnapshotDisplayer> picture =
            GetComponentByName<GameUserSnapshotDisplayer>("user_avatar_container")) {
        picture->ShowProfile(mProfile);
    }
}

void BlockedPlayerItemRenderer::onUnblock(const Ref<BaseButton>& button) {
    if (mProfile) {
        // Disabled while the request runs, so a second click cannot send it again. OnClean enables
        // the button once more for the row's next use.
        button->setEnabled(false);
        BlockedPlayersPopup::Unblock(mProfile);
    }
}

void BlockedPlayerItemRenderer::OnClean() {
    if (const Ref<GameUserSnapshotDisplayer> picture =
            GetComponentByName<GameUserSnapshotDisplayer>("user_avatar_container")) {
        picture->Clean();
    }
    if (const Ref<BaseButton> unblock = GetComponentByName<BaseButton>(UNBLOCK_BUTTON)) {
        unblock->setEnabled(true);
    }
}

void BlockedPlayerItemRenderer::OnInnerDispose() {
    // Drops the row's hold on the profile; a click arriving after this is ignored by the check in
    // onUnblock.
    mProfile = nullptr;
}

// The list.

BlockedPlayersPopup::BlockedPlayersPopup() {
    // The row class is registered here, ahead of the first FillWithData in refresh.
    BlockedPlayerItemRenderer::Register();
}

void BlockedPlayersPopup::Open() {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<BlockedPlayersPopup>(),
                                              ClassOf<BasePopupTransition>(), Value(), PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

std::vector<Ref<IFriend>> BlockedPlayersPopup::BlockedPlayers() {
    const Ref<MingleronHandler> platform = Platform();
    std::vector<Ref<IFriend>> blocked;
    if (platform && platform->friendList()) {
        // This is a copy, so the sort below leaves the platform's own list in its order. Without a
        // platform or a friend list the result is empty.
        blocked = platform->friendList()->blockedUsers;
    }
    // Names are compared in lower case, so "anna" comes before "Bob", which a plain comparison
    // would turn round. Equal names keep the platform's order, so rows do not swap places between
    // two refreshes.
    std::stable_sort(blocked.begin(), blocked.end(), [](const Ref<IFriend>& left, const Ref<IFriend>& right) {
        return Text::ToLower(left->nameOrFallbackString()) < Text::ToLower(right->nameOrFallbackString());
    });
    return blocked;
}

void BlockedPlayersPopup::Unblock(const Ref<IFriend>& profile) {
    const Ref<MingleronHandler> platform = Platform();
    if (!profile || !platform) {
        return;
    }
    // The callbacks hold only this copied id and no popup or row, so they can still run after the
    // popup has closed.
    const std::string profileId = profile->profileId();
    // The first callback is for success and the second for failure. Success is only logged,
    // because the list is refilled through pBlockOtherChanged; failure opens a warning popup.
    platform->UnblockFriend(profile, MingleronHandler::ProfileCallback([profileId](const Ref<IFriend>&) {
                                LogInfo("blocked list: {} unblocked", profileId);
                            }),
                            MingleronHandler::ProfileCallback([](const Ref<IFriend>&) {
                                SimpleTextPopup::OpenWith(UNBLOCK_FAILED, "", nullptr, SimpleTextPopup::POPUP_WARNING);
                            }));
}

std::vector<std::string> BlockedPlayersPopup::dynamicDependencies() const {
    return {BlockedPlayerItemRenderer::LAYOUT};
}

void BlockedPlayersPopup::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>("blocked_item_list");
    mScrollBar = GetComponentByName<ScrollBar>("blocked_scroll_bar");
    mNone = GetComponentByName<TextField>("no_blocked_legend");
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &BlockedPlayersPopup::onClose));
    }
}

void BlockedPlayersPopup::Enter() {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    // mListening keeps a second Enter from adding the handler twice, which would refill the list
    // twice for one change. If the blocking model is not there yet the flag stays false, and a
    // later Enter tries again.
    if (social && social->pBlocking && !mListening) {
        social->pBlocking->pBlockOtherChanged->add(Bind(this, &BlockedPlayersPopup::onBlockChanged));
        mListening = true;
    }
    refresh();
}

void BlockedPlayersPopup::refresh() {
    const std::vector<Ref<IFriend>> blocked = BlockedPlayers();
    Value items = Value::MakeList();
    for (const Ref<IFriend>& profile : blocked) {
        items.push(Value(Ref<Object>(profile)));
    }
    // An empty list is passed on as well, since the row of the last unblocked player has to go.
    if (mList) {
        mList->FillWithData(items);
    }
    // The bar measures the list as it is filled now: hidden while every blocked player shows.
    if (mScrollBar && mList) {
        mScrollBar->AttachToItemList(mList);
    }
    if (mNone) {
        // The legend shows only when nobody is blocked, and goes away again if a player is blocked
        // while the popup is open.
        mNone->setVisible(blocked.empty());
    }
}

void BlockedPlayersPopup::onBlockChanged(const Ref<IFriend>& /*profile*/) {
    refresh();
}

void BlockedPlayersPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void BlockedPlayersPopup::OnInnerDispose() {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    // The handler is bound to this popup, so it must come off the signal before the popup goes
    // away. Removal relies on Bind with the same object and method matching the one added in
    // Enter.
    if (mListening && social && social->pBlocking) {
        social->pBlocking->pBlockOtherChanged->remove(Bind(this, &BlockedPlayersPopup::onBlockChanged));
    }
    // Cleared even when the model is already gone, so a later Enter would listen afresh.
    mListening = false;
    mList = nullptr;
    mScrollBar = nullptr;
    mNone = nullptr;
}

}  // namespace tl
