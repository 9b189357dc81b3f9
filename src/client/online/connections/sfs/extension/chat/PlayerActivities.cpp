#include "client/online/connections/sfs/extension/chat/PlayerActivities.h"

namespace tl {
namespace {

struct BrowsingEntry {
    std::string_view categoryOwnerId;
    int32_t code;
};

// The browsing table: one code a browser, all above the codes of the other screens' kinds, so that the others see
// them as browsing (`GetMainActivity`). The moderators' browser has no row: what they look at is theirs alone.
constexpr BrowsingEntry BROWSING_DICTIONARY[] = {
    {"browser_worlds", 101},          {"browser_robots", 102},         {"browser_prefabs", 103},
    {"browser_robot_parts", 104},     {"browser_homes", 105},          {"browser_photos", 106},
    {"browser_friends", 107},         {"browser_user_wall", 108},      {"browser_leaderboard", 109},
    {"browser_blocks", 110},          {"browser_chassis", 111},        {"browser_weapons", 112},
    {"browser_pet_accessories", 113}, {"browser_arena_specials", 114}, {"browser_landscape", 115},
    {"browser_skydome", 116},         {"browser_world_music", 117},
};

}  // namespace

std::optional<int32_t> PlayerActivities::BrowsingCodeOf(std::string_view categoryOwnerId) {
    for (const BrowsingEntry& entry : BROWSING_DICTIONARY) {
        if (entry.categoryOwnerId == categoryOwnerId) {
            return entry.code;
        }
    }
    return std::nullopt;
}

}  // namespace tl
