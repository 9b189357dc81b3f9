#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

/// The request facade of leaderboards; it keeps no state. Both requests carry the player's friend profile ids
/// and pass no error callback.
class LeaderboardService final : public virtual Object {
public:
    using SuccessCallback = Callback<void(const Value&)>;

    /// A page of a leaderboard ("glb"); the arguments are those of a browser data provider's call.
    void GetLeaderboard(int32_t skip, int32_t take, const SuccessCallback& callback, const std::string& key);
    /// The player's own row of a leaderboard ("glbud").
    void GetLeaderboardUserData(const std::string& key, const SuccessCallback& callback);
};

}  // namespace tl
