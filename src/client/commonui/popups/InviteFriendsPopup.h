#pragma once

namespace tl {

/// The popup that invites the player's friends into the room they play in.
class InviteFriendsPopup final {
public:
    static void OpenWith();
};

}  // namespace tl
