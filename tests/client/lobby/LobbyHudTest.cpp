// The lobby HUD's top bar with the player's balances, and the reward fly-up that the collects popup starts.
#include <gtest/gtest.h>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/lobby/ui/LobbyCurrencyHud.h"
#include "client/game/scenes/lobby/ui/LobbyHUD.h"
#include "client/lobby/LobbyWorld.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

class LobbyHudTest : public testing::Test {
protected:
    void SetUp() override {
        world.registerHudLayouts();
        world.registerLayout(UserTextBubbleTooltip::LAYOUT);
        world.registerLayout(UserActivityTooltip::LAYOUT, {UserTextBubbleTooltip::LAYOUT});
        GameModels::pUser->Currency->OnSoftCurrencyChanged(120);
        GameModels::pUser->Currency->OnHardCurrencyChanged(7);
        scene = world.enterLobby();
        ASSERT_TRUE(scene && scene->pHud);
    }

    test::LobbyWorld world;
    Ref<LobbyScene> scene;
};

TEST_F(LobbyHudTest, TheTopBarShowsTheBalancesAndFollowsTheServersChanges) {
    const Ref<LobbyCurrencyHud>& bar = scene->pHud->currencyHud();
    ASSERT_TRUE(bar);
    world.frames(2);
    EXPECT_EQ(bar->shownBalance("soft"), "120");
    EXPECT_EQ(bar->shownBalance("hard"), "7");
    GameModels::pUser->Currency->OnSoftCurrencyChanged(170);
    GameModels::pUser->Currency->OnHardCurrencyChanged(2);
    EXPECT_EQ(bar->shownBalance("soft"), "170");
    EXPECT_EQ(bar->shownBalance("hard"), "2");
    EXPECT_TRUE(bar->iconOf("soft"));
    EXPECT_FALSE(bar->iconOf("xp"));
}

TEST_F(LobbyHudTest, ARewardFliesUpAsAFewIconsOfEachCurrencyThatFadeAndGo) {
    // The program's 2D root, whose particle layer the icons fly on.
    auto root = New<PlovetteRoot>();
    GlobalData::GetInstance()->Setup(world.scene3D(), root);
    const Ref<Particle2DManager>& effects = Particle2DManager::GetInstance();
    const Ref<Sprite> layer = root->pParticle2DLayer;
    ASSERT_TRUE(layer);
    const int32_t before = layer->pNumChildren;
    // A large amount, a small one and none: all the icons a currency may have, one, and nothing.
    effects->SpawnCurrency(scene->pHud->mainUIContainer(), 500, 15, 0);
    EXPECT_EQ(effects->activeCount(), Particle2DManager::MAX_ICONS + 1);
    EXPECT_EQ(layer->pNumChildren, before + Particle2DManager::MAX_ICONS + 1);
    world.frames(30);
    EXPECT_GT(effects->activeCount(), 0) << "still on their way";
    world.frames(90);
    EXPECT_EQ(effects->activeCount(), 0);
    EXPECT_EQ(layer->pNumChildren, before);
    GlobalData::GetInstance()->Setup(world.scene3D(), nullptr);
}

TEST_F(LobbyHudTest, TheSpeechOfARobotBesideRisesClearOfTheOwnBubble) {
    // Another player stands beside the own robot and a little ahead, as two who just met do: seen from behind,
    // their bubbles would stand side by side at one height, the own one over the other's.
    const Ref<RobotAvatar> own = scene->pMainUserRobot;
    const Vec3 at = own->position();
    Vec3 facing;
    own->getDir(facing, false);
    constexpr double AHEAD = 8;
    constexpr double BESIDE = 24;
    constexpr int32_t OTHER_ROOM_ID = 3;
    const Ref<RobotAvatar> other =
        scene->pRemoteRobotController->Add(test::Participant(OTHER_ROOM_ID, test::PLAYER_ACTOR_ID + 3));
    ASSERT_TRUE(other);
    scene->Spawn(other, at.x + facing.x * AHEAD - facing.z * BESIDE, at.y, at.z + facing.z * AHEAD + facing.x * BESIDE,
                 0);
    const auto activityOf = [](const Ref<RobotAvatar>& robot) {
        return As<RobotAvatarActivityBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY));
    };
    ASSERT_TRUE(activityOf(own) && activityOf(other));
    // The tooltip layer of the program's 2D root, updated each frame as the main loop does.
    auto root = New<PlovetteRoot>();
    GlobalData::GetInstance()->Setup(world.scene3D(), root);
    const Ref<TooltipManager>& tooltips = TooltipManager::GetInstance();
    tooltips->Init(root);
    for (const Ref<RobotAvatar>& robot : {own, other}) {
        tooltips->AddTooltip(activityOf(robot)->bubble());
    }
    activityOf(other)->ShowMessage("Race you to the lake!");
    activityOf(own)->ShowMessage("Yes! Last one there is a rusty bolt!");
    for (int32_t frame = 0; frame < 60; ++frame) {
        world.frame();
        tooltips->Update(DeltaTime::pLastTime, DeltaTime::pLastDeltaTime);
    }
    const auto box = [&](const Ref<RobotAvatar>& robot) -> std::optional<Rectangle> {
        const Ref<UserActivityTooltip>& tooltip = activityOf(robot)->bubble();
        EXPECT_TRUE(tooltip && tooltip->pDistanceToCamera != -1) << "the bubble shows";
        return tooltip ? tooltip->readingBox() : std::nullopt;
    };
    const std::optional<Rectangle> mine = box(own);
    const std::optional<Rectangle> theirs = box(other);
    ASSERT_TRUE(mine && theirs) << "both robots speak";
    world.save("lobby_two_bubbles");
    EXPECT_LT(theirs->x, mine->right()) << "the two bubbles share a stretch of the screen's width";
    EXPECT_LT(mine->x, theirs->right());
    EXPECT_LE(theirs->bottom(), mine->y) << "the farther robot's speech stands above the own bubble";
    tooltips->Init(nullptr);
    GlobalData::GetInstance()->Setup(world.scene3D(), nullptr);
}

}  // namespace
}  // namespace tl
