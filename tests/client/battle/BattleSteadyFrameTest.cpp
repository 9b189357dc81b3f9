// A battle's frames, once every pool has grown to what twelve firing robots need, allocate nothing: shots, their
// projectiles and trails, muzzle flashes, flames, swings and their sounds all come from what earlier frames left.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/battle/BattleFrameWorld.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

// Long enough for every robot to have fired, reloaded, burnt and swung a few times, so that every pool has grown.
constexpr int32_t BATTLE_WARM_UP_FRAMES = 600;
// A few rounds of every robot's shot and attack cycles.
constexpr int32_t BATTLE_MEASURED_FRAMES = 360;

TEST(BattleSteadyFrameTest, TwelveRobotsFiringAllocateNothingOnceThePoolsHaveGrown) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::BattleFrameWorld battle;
    ASSERT_TRUE(battle.scene) << "no play scene";
    battle.Frames(BATTLE_WARM_UP_FRAMES);
    const int64_t before = test::CountedAllocations();
    battle.Frames(BATTLE_MEASURED_FRAMES);
    EXPECT_EQ(test::CountedAllocations() - before, 0) << "allocations in " << BATTLE_MEASURED_FRAMES << " frames";
}

}  // namespace
}  // namespace tl
