/*
 * Lets the player tick friends and sends each of them a chat line about one creation. OpenWith
 * passes the creation through the popup's parameters, Enter reads it back and fills the friend
 * list, and Send hands the ticked friends to a separate sending object. That object works through
 * the profile ids one at a time, each platform callback starting the next step, and reports to the
 * lobby at the end. It keeps its own references and never touches the popup, so the two can end in
 * either order.
 */
#include "client/commonui/popups/ShareWithFriendsPopup.h"

#include <algorithm>
#include <deque>

#include "base/Log.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/msgservice/MessagesHandler.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* MESSAGE_TEXT = "KT_SHARE_FRIENDS_MESSAGE";
constexpr const char* COUNT_TEXT = "KT_SHARE_FRIENDS_COUNT";

/// Sends the share's chat lines one friend after the other, then tells the lobby once. It holds itself through
/// the platform's callbacks, so the popup may close at once.
class ShareWithFriendsSending final : public virtual Object {
public:
    // Copies only the profile ids, in the order given, so the sending does not need the friend
    // objects later.
    ShareWithFriendsSending(Ref<UserContentValueObject> content, const std::vector<Ref<IFriend>>& friends,
                            std::string line)
        : mContent(std::move(content)), mLine(std::move(line)) {
        for (const Ref<IFriend>& profile : friends) {
            mRemaining.push_back(profile->profileId());
        }
    }

    // Takes one friend off the queue per call and is called again when that friend is dealt with.
    // With three ids queued, the first three calls take one each and the fourth finds the queue
    // empty and finishes.
    void Next() {
        const Ref<MingleronHandler> platform =
            ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
        // A missing platform handler ends the run early and drops the ids still queued; lines
        // already sent are still reported.
        if (mRemaining.empty() || !platform) {
            Finish();
            return;
        }
        // This must be a copy: pop_front destroys the queue's own string, and the id is still
        // needed in the callback.
        const std::string profileId = mRemaining.front();
        mRemaining.pop_front();
        Ref<ShareWithFriendsSending> self(this);
        platform->GetOrCreateConversation(
            profileId, Callback<void(const Ref<HalvaneMsgServiceConversation>&)>(
                           [self, profileId](const Ref<HalvaneMsgServiceConversation>& conversation) {
                               self->SendTo(profileId, conversation);
                           }));
    }

private:
    void SendTo(const std::string& profileId, const Ref<HalvaneMsgServiceConversation>& conversation) {
        // The handler is fetched again because it may have gone while the conversation was being
        // requested.
        const Ref<MingleronHandler> platform =
            ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
        // A friend without a conversation is skipped and not counted, and the queue moves on, so
        // one failure does not hold up the others.
        if (!conversation || !platform) {
            LogInfo("share: no conversation with {}; the line is not sent", profileId);
            Next();
            return;
        }
        Ref<ShareWithFriendsSending> self(this);
        // Counts lines handed to the platform, not lines it accepted, as the verdict is ignored.
        // Three friends, one of them without a conversation, give 2.
        ++mSent;
        platform->InitChat(profileId, conversation)
            ->SendMessage(mLine, std::nullopt,
                          Callback<void(const Ref<UserBehaviorResult>&)>(
                              [self](const Ref<UserBehaviorResult>& /*verdict*/) { self->Next(); }));
    }

    void Finish() {
        if (mFinished) {
            return;
        }
        mFinished = true;
        // If no line went out, nothing was shared and the lobby is not told.
        if (mSent == 0) {
            return;
        }
        // The report is made only if there is a lobby connection at this moment; it is not kept
        // for later.
        if (const Ref<SFSLobbyConnection> lobby = persistentConnection()) {
            lobby->SendOnly(SFSCommand::SHARE_CONTENT, Value::MakeList({Value(Ref<Object>(mContent))}));
        }
        LogInfo("share: creation {} sent to {} friends", mContent->ContentId, mSent);
    }

    Ref<UserContentValueObject> mContent;
    std::string mLine;
    std::deque<std::string> mRemaining;
    int32_t mSent = 0;
    bool mFinished = false;
};

}  // namespace

// The popup.

void ShareWithFriendsPopup::OpenWith(const Ref<UserContentValueObject>& content) {
    if (!content) {
        return;
    }
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ShareWithFriendsPopup>(),
                                              ClassOf<BasePopupTransition>(),
                                              Value::MakeMap({{PARAM_CONTENT, Value(Ref<Object>(content))}}),
                                              PopupManager::TOP_LAYER, PopupManager::DOCK_BOTTOM);
}

void ShareWithFriendsPopup::OnComponentsCreated() {
    FriendTickListPopup::OnComponentsCreated();
    mSendButton = GetComponentByName<BaseButton>("send_button");
    mCount = GetComponentByName<TextField>("ticked_count_text");
    mNoFriends = GetComponentByName<TextField>("no_friends_legend");
    if (mSendButton) {
        mSendButton->triggeredSignal()->add(Bind(this, &ShareWithFriendsPopup::onSend));
    }
    if (const Ref<BaseButton> cancel = GetComponentByName<BaseButton>("cancel_button")) {
        cancel->triggeredSignal()->add(Bind(this, &ShareWithFriendsPopup::onCancel));
    }
}

void ShareWithFriendsPopup::Enter() {
    mContent = pParams.get(PARAM_CONTENT).asObjectOf<UserContentValueObject>();
    std::vector<Ref<IFriend>> friends;
    if (GameModels::pSocialModel) {
        GameModels::pSocialModel->GetFriendsSortedByName(friends);
    }
    // The list is also empty when there is no social model, and the legend then shows as it does
    // for a player without friends.
    ShowFriends(friends);
    if (mNoFriends) {
        mNoFriends->setVisible(friends.empty());
    }
}

// Refreshes the counter and the send button together. Three ticks put "3" and "10" into the text;
// the button works from one tick up and stays off once mSent is set.
void ShareWithFriendsPopup::OnTicksChanged() {
    const size_t count = ticked().size();
    if (mCount) {
        mCount->setText(localizeWithParams(COUNT_TEXT, {std::to_string(count), std::to_string(MAX_TICKED)}));
    }
    if (mSendButton) {
        mSendButton->setEnabled(count > 0 && !mSent);
    }
}

void ShareWithFriendsPopup::Send() {
    const std::vector<Ref<IFriend>> friends = ticked();
    // mSent stops a second tap from sending everything twice while the popup is still closing.
    if (mSent || friends.empty() || !mContent) {
        return;
    }
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    // If messages are not allowed, the popup closes without sending. Without a social model this
    // check is skipped.
    if (social && !social->CanReceiveOrSendMessages(true)) {
        CloseMe();
        return;
    }
    // Must be set before OnTicksChanged, which reads it to switch the send button off. From here
    // on acceptsTicks also refuses changes to the ticks.
    mSent = true;
    OnTicksChanged();
    // The creation's name is localised first and then placed in the message. The line is built
    // once, so every friend gets the same text.
    const std::string line = localizeWithParams(MESSAGE_TEXT, {localize(mContent->ContentName)});
    // No member keeps the new object: the references captured in its callbacks hold it until the
    // last step has run.
    New<ShareWithFriendsSending>(mContent, friends, line)->Next();
    CloseMe();
}

void ShareWithFriendsPopup::onSend(const Ref<BaseButton>& /*button*/) {
    Send();
}

void ShareWithFriendsPopup::onCancel(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void ShareWithFriendsPopup::OnInnerDispose() {
    FriendTickListPopup::OnInnerDispose();
    mSendButton = nullptr;
    mCount = nullptr;
    mNoFriends = nullptr;
    // Releases only the popup's reference; a sending still under way has its own.
    mContent = nullptr;
}

}  // namespace tl
