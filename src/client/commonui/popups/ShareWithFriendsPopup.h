#pragma once

#include "base/Ref.h"

namespace tl {

class UserContentValueObject;

/// Sends a creation to some of the player's friends, each with a short line of its own.
class ShareWithFriendsPopup final {
public:
    static void OpenWith(const Ref<UserContentValueObject>& content);
};

}  // namespace tl
