/*
 * Checks the horde's rules as plain numbers and texts: hit ratings, enemy kinds and waves, text
 * keys, and a duck's quack. Nothing is drawn and no physics world is set up; objects are built by
 * hand and asked directly. The wave handler is driven through the game-wide action for a completed
 * wave, so it has to be disposed of before the test ends or it would go on hearing later
 * dispatches. The quack test steps its robot's updates with a clock of its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/battletutorial/RobotAvatarQuackBehaviors.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialBehavior.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialObjectiveProcesses.h"
#include "client/game/components/worlditems/handlers/horde/HordeProcessAnchorAdvice.h"
#include "client/game/scenes/battlebase/ProjectileCollider.h"
#include "client/game/scenes/horde/HordeWaves.h"
#include "client/game/scenes/horde/popups/BattleTutorialHordeCompletedPopup.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"

namespace tl {
namespace {

// Builds the least that the collider needs: a position and a record with an id. The id is what
// ties the robot to an enlarged target, so it has to equal the one given to AddLargeTarget.
Ref<RobotAvatar> RobotAt(double x, double y, double z, int32_t id) {
    auto robot = New<RobotAvatar>();
    robot->pGameModeData = New<GameModeUserData>();
    robot->pGameModeData->SmartfoxUserId = id;
    robot->pPosition = Vec3(x, y, z);
    return robot;
}

TEST(HordeRulesTest, AHitFallsOffWithTheSquaredDistanceAndAnEnlargedTargetIsACylinder) {
    ProjectileCollider collider;
    const Ref<RobotAvatar> robot = RobotAt(0, 0, 0, 100);
    // The hit centre stands 16 up: a point 125 squared units from it rates a half, one on the edge nothing.
    EXPECT_DOUBLE_EQ(collider.collided(std::sqrt(125.0), 16, 0, *robot), 0.5);
    // The rating is one minus the squared distance over 250: 125 gives 0.5, and 250 gives exactly
    // 0.
    EXPECT_DOUBLE_EQ(collider.collided(std::sqrt(250.0), 16, 0, *robot), 0);
    // The last argument widens the reach: 250 times 4 is 1000, so a squared distance of 500 rates
    // 0.5 again.
    EXPECT_DOUBLE_EQ(collider.collided(std::sqrt(500.0), 16, 0, *robot, 4), 0.5) << "the splash reaches 1000";

    // An enlarged target rates 1 inside and 0 outside, with no falloff. The 250 is compared with
    // the squared distance across the floor: 10 gives 100 and hits, while 16 gives 256 and misses.
    collider.AddLargeTarget(100, 250, 75);
    EXPECT_DOUBLE_EQ(collider.collided(10, 70, 0, *robot), 1) << "75 up from the position, whatever the centre";
    EXPECT_DOUBLE_EQ(collider.collided(10, 80, 0, *robot), 0);
    EXPECT_DOUBLE_EQ(collider.collided(16, 0, 0, *robot), 0) << "the radius value meets a squared distance";
    collider.RemoveLargeTarget(100);
    collider.AddLargeTarget(100, 400, 100);
    // Here 19 squared is 361, below 400, and a height of 90 is below 100; under the earlier 250
    // and 75 this point would miss on both counts.
    EXPECT_DOUBLE_EQ(collider.collided(19, 90, 0, *robot), 1) << "the new values count";
    collider.RemoveLargeTarget(100);
    // A second removal of the same id finds nothing and must leave the count at zero.
    collider.RemoveLargeTarget(100);
    EXPECT_EQ(collider.largeTargetCount(), 0);
    robot->Dispose();
}

TEST(HordeRulesTest, KindsScaleWithTheTormentLevel) {
    HordeWaveCatalog catalog;
    struct Row {
        int32_t kind;
        int32_t level;
        int32_t health;
        int32_t accuracy;
    };
    // Each row gives kind, level, health and accuracy range. Kind 2 appears at two levels: its
    // health rises from 750 to 1000 while its accuracy range narrows from 28 to 25.
    const Row rows[] = {{2, 2, 750, 28}, {3, 2, 7500, 14}, {15, 2, 15000, 0}, {2, 3, 1000, 25}, {1, 1, 500, 0}};
    for (const Row& row : rows) {
        const Ref<HordeWaveEnemy> kind = catalog.Kind(row.kind);
        kind->SetTorment(row.level);
        EXPECT_EQ(kind->pHealth, row.health) << row.kind << " at " << row.level;
        EXPECT_EQ(kind->pAccuracyRange, row.accuracy) << row.kind << " at " << row.level;
    }
    const Ref<HordeWaveEnemy> king = catalog.Kind(HordeWaveCatalog::BRAIN_BOSS);
    king->SetTorment(2);
    EXPECT_NEAR(king->pWalkSpeedMultiplier, 1.65, 1e-9);
    EXPECT_NEAR(king->pDamageMultiplier, 1.4624690, 1e-6);
    // A number outside the catalogue gives null, not a default kind, so a caller has to check it.
    EXPECT_EQ(catalog.Kind(16), nullptr);
}

TEST(HordeRulesTest, WavesCycleIntoHigherTormentAndShareTheirKinds) {
    HordeWaveCatalog catalog;
    EXPECT_EQ(catalog.GetWave(0)->pEnemies.size(), 5U);
    // Because waves hold the same object for a kind, setting the torment level through one wave
    // changes that kind in the others too.
    EXPECT_EQ(catalog.GetWave(2)->pEnemies.front(), catalog.GetWave(0)->pEnemies.front()) << "one object a kind";
    EXPECT_EQ(catalog.GetWave(17)->pSpawnDelay, (std::vector<int32_t>{500, 250, 250, 250, 6000, 250, 250, 250}));
    for (int32_t index = 0; index < HordeWaveCatalog::pNumWaves; ++index) {
        // Only the last index, 19, gets a longer limit, half as long again as the others.
        EXPECT_EQ(catalog.GetWave(index)->pTimeLimit, index == 19 ? 180000 : 120000) << index;
    }
    EXPECT_EQ(catalog.GetWave(20), nullptr);

    auto waves = New<HordeModeWaveHandler>();
    // One dispatch for each wave clears the whole cycle. The last one wraps back to wave 1 and
    // raises the torment level to 2, which makes the overall number 20 + 1 = 21.
    for (int32_t cleared = 0; cleared < HordeWaveCatalog::pNumWaves; ++cleared) {
        GameAction::HORDE_WAVE_COMPLETED->DispatchWithParams(Value(cleared + 1));
    }
    EXPECT_EQ(waves->pCurrentWave->pWaveNumber, 1);
    EXPECT_EQ(waves->tormentLevel(), 2);
    EXPECT_EQ(waves->OverallWaveNumber(), 21);
    // The new level has to reach the enemies themselves, not just the handler's counter.
    EXPECT_EQ(waves->pCurrentWave->pEnemies.front()->pHealth, 750);
    waves->Reset();
    EXPECT_EQ(waves->OverallWaveNumber(), 1);
    waves->Dispose();
    // Were the handler still registered, this dispatch would move it on to wave 2.
    GameAction::HORDE_WAVE_COMPLETED->Dispatch();
    EXPECT_EQ(waves->OverallWaveNumber(), 1) << "a disposed handler hears nothing";
}

TEST(HordeRulesTest, TextsOfTheTrainingAndTheResult) {
    EXPECT_STREQ(BattleTutorialBehavior::HowToShootKey(false, 2), "KT_BATTLE_TRAINING_VUVE_03_AIM_WEB");
    EXPECT_STREQ(BattleTutorialBehavior::HowToShootKey(true, 2), "KT_BATTLE_TRAINING_VUVE_03_AIM_MOBILE_OTHER");
    EXPECT_STREQ(BattleTutorialBehavior::HowToShootKey(true, 1), "KT_BATTLE_TRAINING_VUVE_03_AIM_MOBILE");
    // A negative accuracy stands for no figure at all and shows as a dash, not as a percentage.
    EXPECT_EQ(BattleTutorialHordeCompletedPopup::AccuracyText(-1), "-");
    EXPECT_EQ(BattleTutorialHordeCompletedPopup::AccuracyText(66), "66%");
    EXPECT_EQ(HordeProcessAnchorAdvice::AdviceKey("KT_HORDE_WAVE_VUVE_", 4), "KT_HORDE_WAVE_VUVE_4");
    BattleTutorialProcessContinueOnBlastedTargets objective(3, "KT_OBJECTIVE");
    EXPECT_EQ(objective.text(), "KT_OBJECTIVE 0/3");
}

// A duck on a standing target's spot stares at another spot when it quacks; in a battle without such spots it
// quacks where it stands, facing as it did.
TEST(HordeRulesTest, AStaringDuckWithNoSpotsToStareAtQuacksWithoutTurning) {
    auto duck = New<RobotAvatar>();
    // Gives the duck a known direction first, so that an unwanted turn would show in the
    // comparison at the end.
    duck->lookAt(100, 0, 0);
    Vec3 facing;
    duck->getDir(facing, false);
    auto activity = New<RobotAvatarActivityBehavior>(7);
    duck->AddBehavior(activity);
    auto quack = New<RobotAvatarQuackAtBehavior>("KT_BATTLE_TRAINING_QUACK");
    duck->AddBehavior(quack);
    quack->ForceQuackIn(50);
    // Twelve updates, from 1000 to 1187, carry the clock well past the 50 asked for, with time
    // left for the quack to finish and the state to return to idle.
    for (double time = 1000; time < 1200; time += 17) {
        duck->Update(time, 17);
    }
    EXPECT_EQ(activity->bubble()->messageCount(), 1) << "it quacked";
    EXPECT_EQ(quack->state(), RobotAvatarQuackAtBehavior::STATE_IDLE);
    Vec3 after;
    duck->getDir(after, false);
    EXPECT_NEAR(after.x, facing.x, 1e-9);
    EXPECT_NEAR(after.z, facing.z, 1e-9);
    duck->Dispose();
}

}  // namespace
}  // namespace tl
