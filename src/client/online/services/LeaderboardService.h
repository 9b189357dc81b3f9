#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of leaderboards.
class LeaderboardService final : public virtual Object {
public:
};

}  // namespace tl
