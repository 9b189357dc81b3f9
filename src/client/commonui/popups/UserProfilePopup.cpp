#include "client/commonui/popups/UserProfilePopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void UserProfilePopup::OpenWithFriend(const Ref<IFriend>& /*profile*/) {
    NotBuiltYet("the profile popup");
}

}  // namespace tl
