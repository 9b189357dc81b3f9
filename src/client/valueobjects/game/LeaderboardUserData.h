#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class GameModeUserData;

/// One of the best players that the lobby highlights: the player with their robot, their score as the server
/// formats it, and the leaderboard that they lead.
class LeaderboardUserData final : public virtual Object {
public:
    /// The item categories of the leaderboard browser carry the server's leaderboard category as their unique id.
    static constexpr std::string_view LEADERBOARD_CATEGORY_PREFIX = "browser_leaderboard_";

    Ref<GameModeUserData> pGameModeUserData;
    std::string pScore;
    int32_t pServerCategoryId = -1;
    Ref<BaseCatalogItemValueObject> pCategory;

    /// The leaderboard category of the item-category catalogue for `pServerCategoryId`; null when none is.
    Ref<BaseCatalogItemValueObject> GetCategoryByServerId() const;
    /// Entries with a category first, by the category's shop order; those without one last.
    static bool ComesBefore(const Ref<LeaderboardUserData>& a, const Ref<LeaderboardUserData>& b);
};

}  // namespace tl
