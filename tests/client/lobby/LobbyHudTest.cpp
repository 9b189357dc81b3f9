// The lobby HUD's top bar with the player's balances, the reward fly-up that the collects popup starts, and the
// speech and name tags over the robots.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/commonui/tooltips/UserNameTagTooltip.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/BlockedLineOfSightTooltipBehavior.h"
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
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

class LobbyHudTest : public testing::Test {
protected:
    void SetUp() override {
        world.registerHudLayouts();
        world.registerLayout(UserTextBubbleTooltip::LAYOUT);
        world.registerLayout(UserActivityTooltip::LAYOUT, {UserTextBubbleTooltip::LAYOUT});
        world.registerLayout(UserNameTagTooltip::LAYOUT);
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

TEST_F(LobbyHudTest, InACrowdEveryPlayersTagStandsOverItsRobotAndTheNearerOverTheFarther) {
    // The tooltip layer of the program's 2D root, which the roster's tags go into as the robots join.
    auto root = New<PlovetteRoot>();
    GlobalData::GetInstance()->Setup(world.scene3D(), root);
    const Ref<TooltipManager>& tooltips = TooltipManager::GetInstance();
    tooltips->Init(root);
    // Nineteen players stand in a crowd ahead of the own robot, each a little farther than the one before and in
    // five files side by side, so that their tags overlap on the screen.
    // They stand where the plaza is open for the crowd's whole depth: from some of a returning player's random
    // spots the crowd would reach behind a building, whose blocks rightly hide the tags of the robots behind it.
    const Ref<RobotAvatar> own = scene->pMainUserRobot;
    constexpr double OPEN_X = 394;
    constexpr double OPEN_Z = 608;
    constexpr double OPEN_HEADING = 64;
    const double ground = own->position().y;
    scene->Spawn(own, OPEN_X, ground, OPEN_Z, OPEN_HEADING);
    own->pPosition.init(OPEN_X, ground, OPEN_Z);
    const Vec3 at = own->position();
    Vec3 facing;
    own->getDir(facing, false);
    constexpr int32_t PLAYERS = 19;
    constexpr int32_t FILES = 5;
    std::vector<Ref<RobotAvatar>> crowd;
    for (int32_t index = 1; index <= PLAYERS; ++index) {
        const Ref<RobotAvatar> robot =
            scene->pRemoteRobotController->Add(test::Participant(index, test::PLAYER_ACTOR_ID + index));
        ASSERT_TRUE(robot);
        const double ahead = 60 + 9.0 * index;
        const double beside = 14.0 * (index % FILES - FILES / 2);
        scene->Spawn(robot, at.x + facing.x * ahead - facing.z * beside, at.y,
                     at.z + facing.z * ahead + facing.x * beside, 0);
        crowd.push_back(robot);
    }
    ASSERT_EQ(scene->pNameTagsTooltips.size(), static_cast<size_t>(PLAYERS)) << "the own robot wears no tag";
    const auto frame = [&] {
        world.frame();
        tooltips->Update(DeltaTime::pLastTime, DeltaTime::pLastDeltaTime);
    };
    const auto allShow = [&] {
        return std::all_of(scene->pNameTagsTooltips.begin(), scene->pNameTagsTooltips.end(),
                           [](const auto& tag) { return tag.second->pDistanceToCamera != -1; });
    };
    // The robots come into view as they are built, on a slow machine over many frames.
    constexpr int32_t MOST_FRAMES_TO_SHOW = 1200;
    for (int32_t count = 0; count < MOST_FRAMES_TO_SHOW && !allShow(); ++count) {
        frame();
    }
    // Standing still, the order of the layer settles within these frames.
    for (int32_t count = 0; count < 60; ++count) {
        frame();
    }
    world.save("lobby_crowd_tags");
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    ASSERT_TRUE(camera);
    for (const Ref<RobotAvatar>& robot : crowd) {
        const auto tag = scene->pNameTagsTooltips.find(robot->pGameModeData->SmartfoxUserId);
        ASSERT_NE(tag, scene->pNameTagsTooltips.end());
        SCOPED_TRACE(robot->pGameModeData->SmartfoxUserId);
        const auto lineOfSight =
            As<BlockedLineOfSightTooltipBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_LINE_OF_SIGHT));
        ASSERT_TRUE(lineOfSight);
        EXPECT_FALSE(lineOfSight->blocked()) << "the crowd stands in the open";
        EXPECT_NE(tag->second->pDistanceToCamera, -1) << "every tag of the crowd shows";
        Vec3 anchor;
        Vec3 onScreen;
        robot->pToolTipPivot->getPosition(anchor, false);
        camera->project(anchor, onScreen);
        EXPECT_NEAR(tag->second->x(), onScreen.x, 0.01);
        EXPECT_NEAR(tag->second->y(), onScreen.y, 0.01);
    }
    // Bottom to top, the shown tooltips of the layer come nearer, or stay as near.
    const Ref<Sprite>& layer = root->pIngameTooltipsBottomLayer;
    int32_t shown = 0;
    int32_t below = std::numeric_limits<int32_t>::max();
    for (int32_t index = 0; index < layer->pNumChildren; ++index) {
        const auto tooltip = As<BaseTooltip>(layer->getChildAt(index));
        if (!tooltip || tooltip->pDistanceToCamera == -1) {
            continue;
        }
        ++shown;
        EXPECT_LE(tooltip->pDistanceToCamera, below) << "at child " << index;
        below = tooltip->pDistanceToCamera;
    }
    EXPECT_GE(shown, PLAYERS);
    tooltips->Init(nullptr);
    GlobalData::GetInstance()->Setup(world.scene3D(), nullptr);
}

}  // namespace
}  // namespace tl
