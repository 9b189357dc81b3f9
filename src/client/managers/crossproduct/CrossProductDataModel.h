#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "client/managers/crossproduct/CrossProductDataActiveUser.h"

namespace tl {

/// The players recently active on this device in any of the maker's apps: a list of records in the app group the
/// apps share, newest first. Their refresh tokens live in the keyring only, one item per platform profile; a
/// token found in a shared record is moved there and the record is written back without it.
class CrossProductDataModel final : public virtual Object {
public:
    static constexpr const char* ACTIVE_USERS_KEY = "active_users";
    /// The login shows at most seven players; a few more stay for the other apps.
    static constexpr size_t MAX_ACTIVE_USERS = 10;
    static constexpr std::string_view REFRESH_TOKEN_ITEM_PREFIX = "active_user_refresh_token.";

    /// Reads the shared list again.
    void FetchData();
    /// Writes or refreshes the signed-in player's record at the head of the list: name, country, VIP tier and
    /// its end, profile, this app and the time; the platform session's refresh token goes to the keyring.
    void AddOrUpdateActiveUser();
    bool HasActiveUsers() const { return !mUsers.empty(); }
    const std::vector<Ref<CrossProductDataActiveUser>>& GetUsers() const { return mUsers; }
    /// The record of that name and country (compared without case), or null.
    Ref<CrossProductDataActiveUser> GetUserByName(std::string_view userName, std::string_view country) const;

    /// The keyring item of a profile's refresh token.
    static std::string RefreshTokenItem(std::string_view profileId);

private:
    Ref<CrossProductDataActiveUser> CurrentPlayerRecord() const;
    int32_t IndexOfSamePlayer(const CrossProductDataActiveUser& user) const;
    /// Moves a token read from the shared store to the keyring; true when the record held one.
    static bool KeepTokenInKeyring(CrossProductDataActiveUser& user);
    static void LoadTokenFromKeyring(CrossProductDataActiveUser& user);
    void Store() const;

    std::vector<Ref<CrossProductDataActiveUser>> mUsers;
};

}  // namespace tl
