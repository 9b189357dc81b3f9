#include "client/commonui/popups/ShareWithFriendsPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ShareWithFriendsPopup::OpenWith(const Ref<UserContentValueObject>&) {
    NotBuiltYet("ShareWithFriendsPopup");
}

}  // namespace tl
