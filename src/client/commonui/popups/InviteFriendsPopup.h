#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/popups/FriendTickListPopup.h"

namespace tl {

class BaseButton;
class IFriend;
class TextField;

/// Invites the player's friends into the room the player plays in: the friends who play the game now and are not in
/// the room are listed, up to twenty are ticked, and the room hears one invitation for them all ("itg").
class InviteFriendsPopup final : public FriendTickListPopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.share.invite_friends_popup_json_sprite";
    /// The room takes at most this many invited at once.
    static constexpr size_t MAX_TICKED = 20;

    /// Queues the popup for the current play scene's room.
    static void OpenWith();
    /// The friends who may be invited into the current scene's room, by name.
    static std::vector<Ref<IFriend>> InvitableFriends();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "InviteFriendsPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    /// Sends the invitation to the ticked friends and closes, as the send button does.
    void Send();

protected:
    size_t maxTicked() const override { return MAX_TICKED; }
    void OnTicksChanged() override;
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void onSend(const Ref<BaseButton>& button);
    void onCancel(const Ref<BaseButton>& button);

    Ref<BaseButton> mSendButton;
    Ref<TextField> mCount;
    Ref<TextField> mNoFriends;
};

}  // namespace tl
