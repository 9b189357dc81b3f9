#include "client/commonui/popups/InviteFriendsPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void InviteFriendsPopup::OpenWith() {
    NotBuiltYet("the invite-friends popup");
}

}  // namespace tl
