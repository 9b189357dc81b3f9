/*
 * Turns two leaderboard queries into exchanges on the persistent connection. The arguments travel
 * as a positional list that ends with the friend ids, so their order is part of the protocol.
 */
#include "client/online/services/LeaderboardService.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"

namespace tl {
namespace {

// Without a social model this gives a default Value, which still fills the last slot and keeps the
// list at its full length.
Value LeaderboardFriendIds() {
    return GameModels::pSocialModel ? GameModels::pSocialModel->GetFriendProfileIdsToArray() : Value();
}

}  // namespace

void LeaderboardService::GetLeaderboard(int32_t skip, int32_t take, const SuccessCallback& callback,
                                        const std::string& key, const ErrorCallback& failCallback) {
    persistentConnection()->SendExchange(
        SFSCommand::GET_LEADEARBOARD, callback, failCallback,
        Value::MakeList({Value(skip), Value(take), Value(key), LeaderboardFriendIds()}));
}

void LeaderboardService::GetLeaderboardUserData(const std::string& key, const SuccessCallback& callback) {
    // No error callback goes along, so a caller must not count on being told of a refusal.
    persistentConnection()->SendExchange(SFSCommand::GET_LEADERBOARD_USER_DATA, callback, nullptr,
                                         Value::MakeList({Value(key), LeaderboardFriendIds()}));
}

}  // namespace tl
