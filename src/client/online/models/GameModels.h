#pragma once

#include <string_view>

#include "base/Ref.h"

namespace tl {

class SocialModel;
class TovrinCategorisationModel;
class UserGamePermissionsModel;
class UserModel;

/// The root of all state that belongs to the signed-in player. It is made once when the program starts and never
/// replaced; logging out resets every model in place.
class GameModels final {
public:
    /// The signed-in player; made by `Create`.
    static Ref<UserModel> pUser;
    static Ref<SocialModel> pSocialModel;
    /// The moderation sanction that applies to the player now.
    static Ref<TovrinCategorisationModel> pTovrinCategorisation;
    static Ref<UserGamePermissionsModel> pPermissions;

    /// Makes the models once; later calls leave them as they are. The program calls it at start-up.
    static void Create();
    /// Resets the player, the social graph, the sanction, the permissions and the quests: the logout.
    static void Clean();
    /// Whether the signed-in player's inventory holds the catalogue item of the id; false before the player is made.
    static bool PlayerOwns(std::string_view id);
};

}  // namespace tl
