#pragma once

#include "base/Ref.h"

namespace tl {

class UserModel;

/// The root of the signed-in player's state.
class GameModels final {
public:
    /// The signed-in player; null before login.
    static Ref<UserModel> pUser;
};

}  // namespace tl
