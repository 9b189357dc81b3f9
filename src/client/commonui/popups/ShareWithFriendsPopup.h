#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/popups/FriendTickListPopup.h"

namespace tl {

class BaseButton;
class TextField;
class UserContentValueObject;

/// Sends one of the player's creations to up to ten ticked friends: each gets a chat line of its own, moderated by
/// the platform as every chat line is, and the lobby then hears that the creation was shared ("suc").
class ShareWithFriendsPopup final : public FriendTickListPopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.share.share_with_friends_popup_json_sprite";
    static constexpr const char* PARAM_CONTENT = "Content";
    static constexpr size_t MAX_TICKED = 10;

    /// Queues the popup for the creation on the top layer, docked at the bottom.
    static void OpenWith(const Ref<UserContentValueObject>& content);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "ShareWithFriendsPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    /// Sends the creation to the ticked friends and closes, as the send button does.
    void Send();

protected:
    size_t maxTicked() const override { return MAX_TICKED; }
    bool acceptsTicks() const override { return !mSent; }
    void OnTicksChanged() override;
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void onSend(const Ref<BaseButton>& button);
    void onCancel(const Ref<BaseButton>& button);

    Ref<UserContentValueObject> mContent;
    Ref<BaseButton> mSendButton;
    Ref<TextField> mCount;
    Ref<TextField> mNoFriends;
    bool mSent = false;
};

}  // namespace tl
