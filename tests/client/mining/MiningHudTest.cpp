#include <gtest/gtest.h>

#include "client/game/scenes/mining/ui/MiningSceneHUD.h"

namespace tl {
namespace {

TEST(MiningHudTest, TheLootReadOutWarnsAsTheCanisterFills) {
    struct Case {
        int32_t current;
        int32_t storage;
        uint32_t color;
    };
    const Case cases[] = {
        {3, 5, MiningSceneHUD::LOOT_COLOR},
        {4, 5, MiningSceneHUD::LOOT_ALMOST_FULL_COLOR},
        {5, 5, MiningSceneHUD::LOOT_FULL_COLOR},
        {7, 5, MiningSceneHUD::LOOT_FULL_COLOR},
        // A canister of no room is empty while it holds nothing, and full as soon as it holds anything.
        {0, 0, MiningSceneHUD::LOOT_COLOR},
        {1, 0, MiningSceneHUD::LOOT_FULL_COLOR},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(MiningSceneHUD::LootColorFor(each.current, each.storage), each.color)
            << each.current << " of " << each.storage;
    }
}

}  // namespace
}  // namespace tl
