#include <gtest/gtest.h>

#include "base/Value.h"
#include "client/game/scenes/mining/MiningScene.h"

namespace tl {
namespace {

TEST(MiningSceneTest, ARoundStateHeardBeforeTheStatesExistIsKeptAndTheLatestWins) {
    const auto scene = New<MiningScene>(Value());
    EXPECT_FALSE(scene->pendingRoundState().has_value());
    scene->ChangeRoundState(MiningScene::STATE_IN_ROUND);
    ASSERT_TRUE(scene->pendingRoundState().has_value()) << "the state waits for the states to exist";
    EXPECT_EQ(*scene->pendingRoundState(), MiningScene::STATE_IN_ROUND);
    scene->ChangeRoundState(MiningScene::STATE_END);
    EXPECT_EQ(scene->pendingRoundState().value_or(-99), MiningScene::STATE_END) << "the room's latest word";
    scene->Dispose();
}

}  // namespace
}  // namespace tl
