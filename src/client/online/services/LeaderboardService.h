#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class ServerError;

/// The request facade of leaderboards; it keeps no state. Both requests carry the player's friend profile ids.
class LeaderboardService final : public virtual Object {
public:
    using SuccessCallback = Callback<void(const Value&)>;
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;

    /// A page of a leaderboard ("glb"); the arguments are those of a browser data provider's call. A page that is
    /// refused or that a lost connection never answered reaches the error callback, so that a browser's row stops
    /// waiting for it.
    void GetLeaderboard(int32_t skip, int32_t take, const SuccessCallback& callback, const std::string& key,
                        const ErrorCallback& failCallback = nullptr);
    /// The player's own row of a leaderboard ("glbud").
    void GetLeaderboardUserData(const std::string& key, const SuccessCallback& callback);
};

}  // namespace tl
