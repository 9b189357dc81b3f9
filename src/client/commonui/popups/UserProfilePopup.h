#pragma once

#include "base/Ref.h"

namespace tl {

class IFriend;

/// Another player's profile: picture, name, level and what can be done with them.
class UserProfilePopup final {
public:
    static void OpenWithFriend(const Ref<IFriend>& profile);
};

}  // namespace tl
