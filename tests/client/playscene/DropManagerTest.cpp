/*
 * These tests follow drops from the moment they are announced until they are taken, left to vanish
 * or cleared. The fixture enters a flat scene, borrows its drop manager and adds drops by uuid.
 * Using or consuming a drop marks it used at once but leaves it in the manager while a farewell
 * behaviour runs for about a second of world frames. Later tests fill power-up records from JSON
 * and enter the scene again with a player, since boosts and coin messages need a robot of the
 * player's own.
 */
#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "base/Json.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/notifications/GameNotificationsDisplayer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/drops/BasePowerUp.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/drops/GameDropFactory.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"

namespace tl {
namespace {

using test::PlaySceneWorld;

/// A drop that counts what was applied to whom.
class CountingDrop final : public GameDrop {
public:
    using GameDrop::GameDrop;
    int32_t pApplied = 0;
    Ref<GameObject> pTaker;

protected:
    // Counting the calls lets a test tell one application from several, which the used flag alone
    // cannot show.
    void OnApplyDropEffect(const Ref<GameObject>& taker) override {
        ++pApplied;
        pTaker = taker;
    }
};

/// A behaviour of a given type id that does nothing, standing for a boost a drop gave.
class BoostStandIn final : public Behavior {
public:
    explicit BoostStandIn(int32_t type) : Behavior(type) {}
};

class DropManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the scene and the drop manager without checking them again.
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        scene = test::EnterPlayground(world, test::FlatMeadow());
        ASSERT_TRUE(scene);
        drops = scene->pDropManager;
        item = New<CollectibleCatalogItemValueObject>();
    }

    // The drop is read back through its uuid, so the result is what the manager really stores, and
    // is null if it stored nothing. The default point suits tests that do not care about position.
    Ref<GameDrop> add(const std::string& uuid, int32_t x = 100, int32_t y = 48, int32_t z = 100) {
        drops->AddDrop(item, uuid, x, y, z);
        return drops->Getdrop(uuid);
    }

    PlaySceneWorld world;
    Ref<test::PlaygroundScene> scene;
    Ref<DropManager> drops;
    Ref<CollectibleCatalogItemValueObject> item;
};

TEST_F(DropManagerTest, ADropStandsTwoUnitsAboveItsPointAndAnUnknownItemAddsNothing) {
    Ref<GameDrop> drop = add("a", 10, 20, 30);
    ASSERT_TRUE(drop);
    EXPECT_TRUE(As<CollectiblePickUpDrop>(drop));
    EXPECT_EQ(drop->pUuid, "a");
    // The announced height is 20 and the drop is lifted by two units, so both the drop and its
    // mesh stand at 22.
    EXPECT_DOUBLE_EQ(drop->pPosition.y, 22);
    EXPECT_DOUBLE_EQ(drop->pMesh->pPosY, 22);
    EXPECT_FALSE(drop->pMesh->pCheckCamera);
    // A plain base record matches no kind of drop, so the manager must store nothing under its
    // uuid and the count stays at the one drop added before.
    drops->AddDrop(New<BaseCatalogItemValueObject>(), "b", 0, 0, 0);
    EXPECT_FALSE(drops->Getdrop("b"));
    EXPECT_EQ(drops->pDrops.size(), 1u);
}

TEST_F(DropManagerTest, ADropThatNobodyTookSwingsOutAndIsGoneAfterASecond) {
    Ref<GameDrop> drop = add("a");
    drops->UseDrop("a", DropManager::NOBODY);
    EXPECT_TRUE(drop->pUsed);
    ASSERT_TRUE(drop->GetBehaviorByType(BehaviorType::BEHAVIOR_GAME_DROP_SPAWN_OUT));
    // The mesh is held separately so that its size can be read in each frame of the farewell.
    const Ref<EntityMesh> mesh = drop->pMesh;
    double largest = 0;
    // At about 16.7 ms a frame, 59 frames make roughly 983 ms, just short of the second the
    // farewell lasts.
    for (int32_t frame = 0; frame < 59; ++frame) {
        world.frame();
        largest = std::max(largest, mesh->pPosW);
    }
    // It swings about its size and never vanishes early.
    EXPECT_GT(largest, 1.05);
    EXPECT_EQ(drops->Getdrop("a"), drop);
    // Three more frames bring the total to 62, about 1033 ms, so the farewell has ended and the
    // manager must have let go of the drop and disposed it.
    world.frames(3);
    EXPECT_FALSE(drops->Getdrop("a"));
    EXPECT_TRUE(drops->pDrops.empty());
    EXPECT_TRUE(drop->disposed());
}

TEST_F(DropManagerTest, ADropIsUsedOnceWhoeverAsksAgainAndUnknownUuidsDoNothing) {
    Ref<GameDrop> drop = add("c");
    // A null taker is accepted: the drop still counts as used and still starts its farewell.
    drops->ConsumeDropBy("c", nullptr);
    ASSERT_TRUE(drop->pUsed);
    const Ref<Behavior> farewell = drop->GetBehaviorByType(BehaviorType::BEHAVIOR_GAME_DROP_SPAWN_OUT);
    ASSERT_TRUE(farewell);
    // Some 333 ms pass here, which leaves the farewell running. Comparing the behaviour's identity
    // afterwards shows whether a later request replaced it with a fresh one.
    world.frames(20);
    drops->UseDrop("c", 3);
    drops->ConsumeDropBy("c", scene->pMainUserRobot);
    // The farewell under way is not started again.
    EXPECT_EQ(drop->GetBehaviorByType(BehaviorType::BEHAVIOR_GAME_DROP_SPAWN_OUT), farewell);
    drops->UseDrop("unknown", 3);
    drops->ConsumeDropBy("unknown", scene->pMainUserRobot);
    EXPECT_EQ(drops->pDrops.size(), 1u);

    // This drop is made directly and never given to the manager, so the test applies it and
    // disposes it itself.
    auto counted = New<CountingDrop>(item, 0, 0, 0);
    counted->Apply(scene->pMainUserRobot);
    EXPECT_TRUE(counted->pUsed);
    EXPECT_EQ(counted->pApplied, 1);
    EXPECT_EQ(counted->pTaker, Ref<GameObject>(scene->pMainUserRobot));
    counted->Dispose();
}

TEST_F(DropManagerTest, AUuidAnnouncedAgainReplacesItsDropInsteadOfOrphaningIt) {
    Ref<GameDrop> first = add("same");
    Ref<GameDrop> second = add("same");
    // The second announcement must end with the first drop disposed and only the new one on the
    // list. If both stayed, a lookup by uuid could reach just one of them.
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->disposed());
    ASSERT_EQ(drops->pDrops.size(), 1u);
    EXPECT_EQ(drops->pDrops.front(), second);
}

TEST_F(DropManagerTest, ClearingEndsDropsMidFarewellAndTakesTheRobotsBoosts) {
    Ref<GameDrop> leaving = add("a");
    add("b");
    drops->UseDrop("a", DropManager::NOBODY);
    // Ten frames are about 167 ms, so the first drop is in the middle of its farewell when
    // everything is cleared, while the second is untouched.
    world.frames(10);
    Ref<RobotAvatar> robot = New<RobotAvatar>();
    auto record = New<GameModeUserData>();
    record->SmartfoxUserId = 7;
    // The robot has to be on the roster, since clearing takes boosts from the robots of the scene
    // and this one is not otherwise known to it.
    scene->pRemoteRobotController->Add(record, robot);
    robot->AddBehavior(New<BoostStandIn>(BehaviorType::BEHAVIOR_SPEED_BOOST));
    robot->AddBehavior(New<BoostStandIn>(BehaviorType::BEHAVIOR_HEALTH_BOOST));
    drops->ClearDrops();
    EXPECT_TRUE(drops->pDrops.empty());
    EXPECT_FALSE(drops->Getdrop("b"));
    EXPECT_TRUE(leaving->disposed());
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_SPEED_BOOST));
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_HEALTH_BOOST));
    // Two frames run after the clearing so that a disposed drop still hooked into the frame loop
    // would show itself.
    world.frames(2);
}

/// A power-up of the catalogue's kind with its properties, as the catalogue fills it.
Ref<PowerUpCatalogItemValueObject> PowerUp(int32_t type, double modifier, const std::string& json) {
    auto item = New<PowerUpCatalogItemValueObject>();
    // Loading comes first and the type and modifier are set afterwards, so the arguments stand
    // whatever the JSON left in those fields.
    item->LoadFromObject(ParseJson(json).value());
    item->Type = type;
    item->Modifier = modifier;
    return item;
}

TEST_F(DropManagerTest, EachPowerUpKindGivesItsBoostForItsDurationAndEveryDropLaysAShadow) {
    const Ref<PowerUpCatalogItemValueObject> speed = PowerUp(
        PowerUpCatalogItemValueObject::TYPE_SPEED_POWER_UP, 1.5,
        R"({"Id": "powerup_speed", "ViewId": "powerup_speed", "Property_1": "duration", "Property_1_Value": 500})");
    const Ref<PowerUpCatalogItemValueObject> health = PowerUp(
        PowerUpCatalogItemValueObject::TYPE_HEALTH_REGENERATION_POWER_UP, 1,
        R"({"Id": "powerup_health", "ViewId": "powerup_health", "Property_1": "duration", "Property_1_Value": 1000,
            "Property_2": "healthPerSecond", "Property_2_Value": 10})");
    EXPECT_TRUE(As<SpeedPowerUp>(GameDropFactory::GetDrop(speed, 0, 0, 0)));
    EXPECT_TRUE(As<HealthPowerUp>(GameDropFactory::GetDrop(health, 0, 0, 0)));
    EXPECT_TRUE(As<CoinPowerUp>(GameDropFactory::GetDrop(
        PowerUp(PowerUpCatalogItemValueObject::TYPE_COIN_DROP, 1, R"({"Id": "powerup_coins"})"), 0, 0, 0)));
    // A power-up record with a type the factory does not know yields null, not a generic drop.
    EXPECT_FALSE(GameDropFactory::GetDrop(PowerUp(7, 1, R"({"Id": "powerup_unknown"})"), 0, 0, 0));

    // The boosts go to the player's own robot.
    test::PlaygroundScene::WITH_PLAYER = true;
    scene = test::EnterPlayground(world, test::FlatMeadow());
    // The flag is static and would reach every later scene, so it is reset right after entering
    // and before the assertion that could leave the test early.
    test::PlaygroundScene::WITH_PLAYER = false;
    ASSERT_TRUE(scene);
    drops = scene->pDropManager;
    const Ref<RobotAvatar> robot = scene->pMainUserRobot;
    ASSERT_TRUE(robot && robot->pGameModeData);
    // Half health leaves room for the boost: 50 plus 10 a second for one second is 60, well below
    // the maximum of 100, so no upper limit hides the gain.
    robot->pGameModeData->MaxHealth = 100;
    robot->pGameModeData->Health = 50;
    drops->AddDrop(speed, "fast", 100, 48, 100);
    drops->AddDrop(health, "heal", 120, 48, 100);
    EXPECT_TRUE(drops->Getdrop("fast")->GetBehaviorByType(BehaviorType::BEHAVIOR_SHADOW));
    // The multiplier is remembered rather than assumed to be 1; the boost must multiply it by 1.5
    // and its end must restore exactly this value.
    const double walking = robot->pMovementData.pMovementMultiplier;
    drops->ConsumeDropBy("fast", robot);
    drops->ConsumeDropBy("heal", robot);
    EXPECT_DOUBLE_EQ(robot->pMovementData.pMovementMultiplier, walking * 1.5);
    ASSERT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_HEALTH_BOOST));
    // Forty frames are about 667 ms: past the 500 ms of the speed boost, but short of the 1000 ms
    // of the health boost.
    world.frames(40);
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_SPEED_BOOST)) << "500 ms have passed";
    EXPECT_DOUBLE_EQ(robot->pMovementData.pMovementMultiplier, walking);
    // Now 80 frames, about 1333 ms, have passed and the health boost is over as well. The
    // tolerance of 0.5 allows for gains added in uneven frame steps.
    world.frames(40);
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_HEALTH_BOOST));
    EXPECT_NEAR(robot->pGameModeData->Health, 60, 0.5) << "10 a second for a second";
}

// Coins found are told to the player who found them, once; the server's push brings the coins themselves.
TEST_F(DropManagerTest, ACoinPickUpTellsOnlyThePlayerWhoTookItOfTheCoins) {
    auto root = New<PlovetteRoot>();
    root->Init();
    // The interface root is registered before the scene is entered, so that a pick-up has
    // somewhere to show its message.
    GlobalData::GetInstance()->Setup(world.scene3D(), root);
    test::PlaygroundScene::WITH_PLAYER = true;
    scene = test::EnterPlayground(world, test::FlatMeadow());
    test::PlaygroundScene::WITH_PLAYER = false;
    ASSERT_TRUE(scene && scene->pMainUserRobot);
    drops = scene->pDropManager;
    const Ref<PowerUpCatalogItemValueObject> coins = PowerUp(
        PowerUpCatalogItemValueObject::TYPE_COIN_DROP, 1,
        R"({"Id": "powerup_coins", "ViewId": "powerup_coins", "Property_1": "amount", "Property_1_Value": 25})");
    const Ref<GameNotificationsDisplayer>& toasts = root->bottomNotifications();
    // A message may be on screen, waiting or still queued, so the three counts are added; looking
    // at one alone would depend on timing.
    const auto told = [&toasts] {
        return toasts->shownCount() + toasts->waitingCount() + toasts->queuedCount();
    };
    drops->AddDrop(coins, "theirs", 100, 48, 100);
    // This robot is not the scene's own, so the drop is consumed but the count of messages must
    // stay at 0.
    drops->ConsumeDropBy("theirs", New<RobotAvatar>());
    EXPECT_EQ(told(), 0) << "another player's find is theirs to hear of";
    drops->AddDrop(coins, "mine", 120, 48, 100);
    drops->ConsumeDropBy("mine", scene->pMainUserRobot);
    EXPECT_EQ(told(), 1);
    world.frames(2);
}

}  // namespace
}  // namespace tl
