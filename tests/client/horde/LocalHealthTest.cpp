/*
 * Runs the offline health behaviours on a single robot and checks what they report when its health
 * is changed by hand. A test writes to the robot's record, steps frames, and then reads the
 * recorded changes, the game-wide actions or the record itself. The first frame matters: a health
 * watch takes its starting value there, so tests run one before they deal damage. The actions are
 * shared by the whole program, so each observer registered here is also unregistered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarTutorialShieldBehavior.h"
#include "client/game/scenes/battlebase/StatsHandler.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"

namespace tl {
namespace {

constexpr double FRAME_MS = 16.667;

/// A robot of an offline battle, alone: its record and the frames of its behaviours.
class OfflineRobot {
public:
    // The robot exists before this body runs, because its member initialiser comes first. It
    // starts at full health, with the maximum equal to the value given.
    explicit OfflineRobot(double health) {
        robot->pGameModeData = New<GameModeUserData>();
        robot->pGameModeData->State = 1;
        robot->pGameModeData->Health = health;
        robot->pGameModeData->MaxHealth = health;
    }
    ~OfflineRobot() { robot->Dispose(); }

    // Each frame advances the clock first, then runs Update and after it LateUpdate with the same
    // time. Behaviours may do their work in either, so leaving one out could hide a report.
    void Frames(int32_t count = 1) {
        for (int32_t frame = 0; frame < count; ++frame) {
            time += FRAME_MS;
            robot->Update(time, FRAME_MS);
            robot->LateUpdate(time, FRAME_MS);
        }
    }
    GameModeUserData& data() { return *robot->pGameModeData; }

    Ref<RobotAvatar> robot = New<RobotAvatar>();
    double time = 0;
};

/// Hears one game-wide action for as long as it lives.
class ActionCounter {
public:
    // The same mObserver is handed to Register and Unregister, and its lambda holds this. A
    // counter must therefore stay where it was built: a copy's observer would still write into the
    // original.
    explicit ActionCounter(const Ref<GameAction>& action) : mAction(action) { mAction->Register(mObserver); }
    ~ActionCounter() { mAction->Unregister(mObserver); }

    struct Report {
        Ref<RobotAvatar> npc;
        bool remove = false;
    };
    std::vector<Report> reports;

private:
    Ref<GameAction> mAction;
    GameAction::Observer mObserver = [this](const Ref<GameAction>& /*action*/, const Value& params) {
        // The fields are copied out during the call because the death report is a shared object
        // that no longer holds the robot afterwards. A dispatch with other parameters still
        // counts, as an empty report.
        const Ref<BattleNpcDeath> death = params.asObjectOf<BattleNpcDeath>();
        reports.push_back(death ? Report{death->npc, death->remove} : Report{});
    };
};

/// Records what the health watch reports.
class ReportingHealth final : public RobotAvatarHealthBehavior {
public:
    // Overrides only the report, so the tests see the base class's own comparison of one frame's
    // health with the last.
    ReportingHealth() : RobotAvatarHealthBehavior(1) {}
    std::vector<int32_t> changes;

protected:
    void OnHealthChanged(int32_t difference) override { changes.push_back(difference); }
};

TEST(LocalHealthTest, ChangesAreReportedOnceAsWholeNumbersFromTheFirstUpdateOn) {
    OfflineRobot npc(1000);
    auto watch = New<ReportingHealth>();
    npc.robot->AddBehavior(watch);
    npc.data().Health = 900;  // before the first update: taken as the starting value
    npc.Frames();
    npc.data().Health = 850;
    // Three frames follow a single loss of 50: the first reports it, and the other two must stay
    // silent.
    npc.Frames(3);
    EXPECT_EQ(watch->changes, std::vector<int32_t>{-50});

    // Gradual healing shows once it adds up to a whole unit.
    npc.data().Health = 850.4;
    npc.Frames();
    npc.data().Health = 851.2;
    npc.Frames();
    EXPECT_EQ(watch->changes, (std::vector<int32_t>{-50, 1}));

    // A reset takes the value silently.
    npc.data().Health = 700;
    // Reset comes after the new value is written and adopts 700; without it the next frame would
    // report a loss of 151.
    watch->Reset();
    npc.Frames();
    EXPECT_EQ(watch->changes.size(), 2U);
}

TEST(LocalHealthTest, AnNpcBlastedToZeroIsReportedWithItsRemovalFlagAtEveryFurtherLoss) {
    for (const bool removable : {true, false}) {
        ActionCounter deaths(GameAction::BATTLE_NPC_DIED);
        OfflineRobot npc(40);
        npc.robot->AddBehavior(New<RobotAvatarNpcHealthBehavior>(removable));
        // Takes 40 as the starting value; the two losses of 20 then lead to 20, which is no death,
        // and to 0, which is.
        npc.Frames();
        npc.data().Health -= 20;
        npc.Frames();
        EXPECT_TRUE(deaths.reports.empty()) << "a loss that leaves health is no death";
        npc.data().Health -= 20;
        npc.Frames();
        ASSERT_EQ(deaths.reports.size(), 1U);
        EXPECT_EQ(deaths.reports[0].npc, npc.robot);
        EXPECT_EQ(deaths.reports[0].remove, removable);
        EXPECT_EQ(npc.data().State, RobotAvatarNpcHealthBehavior::STATE_BLASTED);
        EXPECT_FALSE(BattleNpcDeath::Shared()->npc) << "the shared report keeps no robot alive";

        // From 0 the health rises to 5 and then falls to -5. The second report shows that the
        // blasted state does not silence the behaviour: each loss that ends at or below zero
        // counts.
        npc.data().Health += 5;
        npc.Frames();
        EXPECT_EQ(deaths.reports.size(), 1U) << "a rise reports nothing";
        npc.data().Health -= 10;
        npc.Frames();
        EXPECT_EQ(deaths.reports.size(), 2U) << "a robot left in the battle reports again";
    }
}

TEST(LocalHealthTest, TheHordePlayersEndIsReportedOnceUntilANewAttempt) {
    int32_t died = 0;
    // The observer is kept in a variable so that the same one can be unregistered. It refers to a
    // local counter, so it must be gone before the test returns; the checks here are EXPECTs,
    // which do not leave early.
    const GameAction::Observer count = [&died](const Ref<GameAction>&, const Value&) {
        ++died;
    };
    GameAction::HORDE_PLAYER_DIED->Register(count);
    OfflineRobot player(2000);
    auto health = New<RobotAvatarHordePlayerHealthBehavior>();
    player.robot->AddBehavior(health);
    player.Frames();
    player.data().Health = 500;
    player.Frames();
    EXPECT_TRUE(health->alive());
    // A hit may carry health below zero; -30 ends the player just as an exact 0 does further down.
    player.data().Health = -30;
    player.Frames();
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(health->alive());
    player.data().Health = -80;
    player.Frames();
    EXPECT_EQ(died, 1) << "a further drop repeats nothing";

    // Health is restored before Reset, so the new attempt starts from the full value. Reset also
    // makes the player count as alive again, without which the next drop to 0 would go unreported.
    player.data().Health = 2000;
    health->Reset();
    EXPECT_TRUE(health->alive());
    player.data().Health = 0;
    player.Frames();
    EXPECT_EQ(died, 2);
    GameAction::HORDE_PLAYER_DIED->Unregister(count);
}

TEST(LocalHealthTest, TheGuidesShieldTakesOverEachHitAndRestoresHerHealth) {
    OfflineRobot guide(500);
    // Adding this behaviour before the shield does not make it look first: the hit below takes
    // health to 0, yet no death is reported.
    auto npcHealth = New<RobotAvatarNpcHealthBehavior>(false);
    guide.robot->AddBehavior(npcHealth);
    auto shield = New<RobotAvatarTutorialShieldBehavior>();
    guide.robot->AddBehavior(shield);
    ActionCounter deaths(GameAction::BATTLE_NPC_DIED);
    guide.Frames();
    // The clock starts at a full interval, so the first hit may be commented on at once. One frame
    // of 16.667 ms adds 16 in whole milliseconds.
    EXPECT_EQ(shield->timeSinceComment(), RobotAvatarTutorialShieldBehavior::COMMENT_INTERVAL + 16);

    // Hit by the player: full shield, health back; the comment resets its clock.
    npcHealth->pLastAttacker = -1;
    guide.data().Health = 0;
    guide.Frames();
    EXPECT_DOUBLE_EQ(guide.data().Shield, RobotAvatarTutorialShieldBehavior::SHIELD_AMOUNT);
    EXPECT_DOUBLE_EQ(guide.data().Health, 500);
    EXPECT_EQ(shield->timeSinceComment(), 0);
    EXPECT_TRUE(deaths.reports.empty()) << "the shield restores health before her health behaviour looks";

    // The shield drops after its show time; the next hit raises it again but says nothing within 5000 ms.
    guide.Frames(130);
    EXPECT_DOUBLE_EQ(guide.data().Shield, 0);
    npcHealth->pLastAttacker = 101;
    guide.data().Health = 450;
    guide.Frames();
    EXPECT_DOUBLE_EQ(guide.data().Shield, RobotAvatarTutorialShieldBehavior::SHIELD_AMOUNT);
    // The clock has kept running since the first hit; a new comment would have set it back to 0.
    EXPECT_GT(shield->timeSinceComment(), 2000);
}

TEST(LocalHealthTest, StatisticsCountDamageTakenFromTheLastHealthAndWholePercentAccuracy) {
    auto record = New<GameModeUserData>();
    record->Health = 2000;
    StatsHandler stats(record);
    // With no shots counted there is nothing to divide by, so a marker value is returned in place
    // of a percentage.
    EXPECT_EQ(stats.Accuracy(), StatsHandler::NO_ACCURACY);
    // Each value is compared with the one before it: 2000 to 1800 is 200, the rise to 1900 adds
    // nothing, and the drop to 1850 is 50. Comparing only the start with the end would give 150.
    for (const int32_t health : {1800, 1900, 1850}) {
        stats.OnHealthChanged(health);
    }
    EXPECT_EQ(stats.DamageTaken(), 250);
    stats.OnHitShot();
    stats.OnMissShot();
    stats.OnHitShot();
    // Two hits in three shots are 66.67 percent, cut down to 66 and not rounded up.
    EXPECT_EQ(stats.Accuracy(), 66);
    // These two calls make the counters non-zero, so that the zeros after Reset prove something.
    stats.OnDamageDone(40);
    stats.OnEnemyBlasted();
    stats.Reset(record);
    EXPECT_EQ(stats.DamageDone(), 0);
    EXPECT_EQ(stats.EnemiesBlasted(), 0);
    EXPECT_EQ(stats.Accuracy(), StatsHandler::NO_ACCURACY);
}

}  // namespace
}  // namespace tl
