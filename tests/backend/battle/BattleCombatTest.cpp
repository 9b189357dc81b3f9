/*
 * Plays whole deathmatch fights against a room that runs alone on the fixture's clock, 50 ms a
 * tick. A test enters its robots, starts the round, sends shots and moves, lets ticks pass, then
 * checks the pushes by command along with the players' health, shield and score. Starting the
 * round drops what was said until then, and taking the pushes empties the collection, so a list
 * that is checked twice has to be kept. The last test needs no room: it feeds blasts straight to
 * the event history.
 */
#include <cmath>
#include <limits>

#include "BattleRoomFixture.h"

namespace tl::backend::test {
namespace {

constexpr int32_t ANN = 1;
constexpr int32_t BOB = 2;
constexpr int32_t CID = 3;

/// The centre of a robot's hit sphere at a position.
RoomPoint Centre(RoomPoint at) {
    // Only the height changes, so a shot aimed here flies at the middle of the hit sphere and not
    // at the robot's feet.
    return RoomPoint{at.x, at.y + BattleCombat::HIT_CENTRE_HEIGHT, at.z};
}

using BattleCombatTest = BattleRoomFixture;

TEST_F(BattleCombatTest, AShotTheRoomFliesHitsTheFirstRobotOnItsWayAndHurtsIt) {
    Enter(ANN, BLASTER, {0, 0, 0});
    Enter(BOB, HAMMER, {0, 0, 300});
    StartRound();
    Shoot(ANN, {0, 14, 5}, Centre({0, 0, 300}));
    std::vector<RoomPush> pushes = Take();
    ASSERT_EQ(Of(pushes, "prc").size(), 1u);
    const WireObject& created = Of(pushes, "prc")[0]->params;
    EXPECT_EQ(created.getInt("su"), ANN);
    EXPECT_EQ(created.getInt("tu"), -1);
    EXPECT_EQ(created.getInt("wi"), BLASTER);
    EXPECT_EQ(created.getInt("wsi"), 301) << "the weapon's default skin";
    // Copied out because `created` refers into `pushes`, which is replaced before the detonation
    // is compared with this id.
    const int32_t projectile = created.getInt("pi");
    // 900 units a second: about 280 units to fly, four ticks.
    Ticks(8);
    pushes = Take();
    ASSERT_EQ(Of(pushes, "prd").size(), 1u) << "one detonation, in one push";
    // The fields have to be read in the order they were written: a count, the projectile, two
    // flags, the point as three floats, then who was hurt.
    ByteArray detonation(Of(pushes, "prd")[0]->params.getBytes("ba"));
    EXPECT_EQ(detonation.readShort(), 1);
    EXPECT_EQ(detonation.readInt(), projectile);
    EXPECT_EQ(detonation.readByte(), 1) << "detonated";
    EXPECT_EQ(detonation.readByte(), 1) << "destroyed";
    // The first two floats are read only to get past them to z, the axis of the flight. Bob's
    // centre is at z 300, so the shot ends 18 + 2 units before it, near 280.
    detonation.readFloat();
    detonation.readFloat();
    EXPECT_NEAR(detonation.readFloat(), 300 - 18 - 2, 1) << "where it met the sphere of 18 + half its size";
    EXPECT_EQ(detonation.readByte(), 1);
    EXPECT_EQ(detonation.readInt(), BOB);
    ASSERT_EQ(Of(pushes, "di").size(), 1u);
    EXPECT_EQ(Of(pushes, "di")[0]->params.getInt("d"), 10);
    EXPECT_EQ(Player(BOB).health(), 90);
}

TEST_F(BattleCombatTest, AShotThatMeetsNobodyEndsAtThePointAimedAtAndHurtsNoOne) {
    Enter(ANN, BLASTER, {0, 0, 0});
    Enter(BOB, HAMMER, {200, 0, 0});
    StartRound();
    Shoot(ANN, {0, 14, 5}, {0, 14, 100});
    // From z 5 to z 100 are 95 units, about 106 ms at 900 units a second, well inside these 200
    // ms.
    Ticks(4);
    const std::vector<RoomPush> pushes = Take();
    ASSERT_EQ(Of(pushes, "prd").size(), 1u);
    EXPECT_TRUE(Of(pushes, "di").empty());
    EXPECT_EQ(Player(BOB).health(), 100);
}

TEST_F(BattleCombatTest, ShotsComeAtTheFireRateForAClipThenWaitForTheReload) {
    Enter(ANN, BLASTER, {0, 0, 0});
    Enter(BOB, HAMMER, {500, 0, 500});
    StartRound();
    // The blaster: 250 ms a shot (225 with the room's tolerance), 12 a clip, 1200 ms to reload.
    Shoot(ANN, {0, 14, 0}, {0, 14, 100});
    Shoot(ANN, {0, 14, 0}, {0, 14, 100});
    EXPECT_EQ(Of(Take(), "prc").size(), 1u) << "the second came too soon";
    int32_t fired = 1;
    // The tries come every 250 ms. The 12th shot leaves at 2750 ms, the tries from 3000 to 3750 ms
    // fall in the reload, and the last try, at 4000 ms, comes after its end at 3950 ms.
    for (int32_t shot = 0; shot < 16; ++shot) {
        Ticks(5);
        Shoot(ANN, {0, 14, 0}, {0, 14, 100});
        fired += static_cast<int32_t>(Of(Take(), "prc").size());
    }
    EXPECT_EQ(fired, 12 + 1) << "a clip, a reload of 1200 ms, then one more";
}

TEST_F(BattleCombatTest, ARefusedShotIsOneFromADeadRobotAMeleeWeaponOrOutsideTheRound) {
    Enter(ANN, HAMMER, {0, 0, 0});
    Enter(BOB, BLASTER, {300, 0, 0});
    Shoot(BOB, {300, 14, 0}, {0, 14, 0});
    EXPECT_TRUE(Of(Take(), "prc").empty()) << "limbo";
    StartRound();
    Shoot(ANN, {0, 14, 0}, {300, 14, 0});
    EXPECT_TRUE(Of(Take(), "prc").empty()) << "a hammer shoots nothing";
    // A homing shot of an aimed weapon is refused; an origin far from the robot is moved to it.
    WireObject targeted;
    targeted.putInt("tu", ANN);
    // Sent by hand because Shoot sends "prf", a shot at a point, while "prt" names a target.
    rules->Handle(BOB, "prt", targeted, now);
    EXPECT_TRUE(Of(Take(), "prc").empty());
    // No tick has passed since the refused homing shot, so this one leaves only if a refusal does
    // not count against the fire rate.
    Shoot(BOB, {5000, 14, 0}, {0, 14, 0});
    const std::vector<RoomPush> pushes = Take();
    ASSERT_EQ(Of(pushes, "prc").size(), 1u);
    EXPECT_EQ(Of(pushes, "prc")[0]->params.getDouble("sx"), 300);
}

TEST_F(BattleCombatTest, AShotFromNoPlaceLeavesFromTheRobotAndOneAtNoPlaceIsRefused) {
    constexpr double NOWHERE = std::numeric_limits<double>::quiet_NaN();
    constexpr double FAR_OFF = std::numeric_limits<double>::infinity();
    // In ticks: 300 ms, longer than the blaster's 250 ms, so that a refusal in the loop is due to
    // the aim and not to the rate.
    constexpr int32_t PAST_THE_FIRE_RATE = 6;
    Enter(ANN, BLASTER, {0, 0, 0});
    Enter(BOB, BLASTER, {300, 0, 0});
    StartRound();
    const struct {
        const char* why;
        RoomPoint from;
        RoomPoint at;
        bool leaves;
    } shots[] = {
        {"an origin that is no number", {NOWHERE, 14, 0}, {0, 14, 0}, true},
        {"an infinite origin", {300, FAR_OFF, 0}, {0, 14, 0}, true},
        {"an aim that is no number", {300, 14, 0}, {0, 14, NOWHERE}, false},
        {"an infinite aim", {300, 14, 0}, {-FAR_OFF, 14, 0}, false},
    };
    for (const auto& shot : shots) {
        Shoot(BOB, shot.from, shot.at);
        const std::vector<RoomPush> pushes = Take();
        ASSERT_EQ(Of(pushes, "prc").size(), shot.leaves ? 1u : 0u) << shot.why;
        if (shot.leaves) {
            const WireObject& created = Of(pushes, "prc")[0]->params;
            EXPECT_EQ(created.getDouble("sx"), 300) << shot.why << ": it leaves from the robot";
            // The origin's y is 14 in the first case, yet 0 is expected: one bad coordinate
            // replaces the whole origin with the robot's position.
            EXPECT_EQ(created.getDouble("sy"), 0) << shot.why;
        }
        Ticks(PAST_THE_FIRE_RATE);
    }
    Ticks(40);
    EXPECT_EQ(Player(ANN).health(), Player(ANN).maxHealth() - 2 * 10) << "the two shots that left hit Ann";
}

TEST_F(BattleCombatTest, AHomingShotSteersAfterItsTargetAndHitsItWhereItWent) {
    Enter(ANN, ROCKET, {0, 0, 0});
    Enter(BOB, HAMMER, {0, 0, 400});
    StartRound();
    WireObject targeted;
    targeted.putFloat("psx", 0);
    targeted.putFloat("psy", 14);
    targeted.putFloat("psz", 0);
    targeted.putInt("tu", BOB);
    rules->Handle(ANN, "prt", targeted, now);
    ASSERT_EQ(Of(Take(), "prc").size(), 1u);
    // Bob moves after the shot has left. A straight flight along x = 0 would now pass 150 units
    // from him, far outside a sphere of 18, so only steering can hit.
    rules->Move(BOB, {150, 0, 400});
    Ticks(20);
    const std::vector<RoomPush> pushes = Take();
    EXPECT_GE(Of(pushes, "pru").size(), 2u) << "a course every 100 ms";
    EXPECT_EQ(Of(pushes, "pru").back()->params.getDouble("dx"), 150);
    ASSERT_EQ(Of(pushes, "di").size(), 1u);
    EXPECT_EQ(Player(BOB).health(), 100 - 45);
}

TEST_F(BattleCombatTest, AHammerStrikesWhatIsCloseInFrontAtItsRateAndStopsHalfASecondAfter) {
    Enter(ANN, BLASTER, {0, 0, 100});
    Enter(BOB, HAMMER, {0, 0, 0});
    StartRound();
    // Bob drives towards Ann and stops 30 units away, facing her.
    rules->Move(BOB, {0, 0, 40});
    Tick();
    rules->Move(BOB, {0, 0, 70});
    // A second hit 600 ms after the first fits into these 650 ms, and a third does not: 100 - 2 *
    // 30 leaves 40. The two hits belong to one swing, hence a single "mws".
    Ticks(13);
    std::vector<RoomPush> pushes = Take();
    ASSERT_EQ(Of(pushes, "mws").size(), 1u);
    EXPECT_EQ(Of(pushes, "mws")[0]->params.getInt("usi"), BOB);
    EXPECT_EQ(Of(pushes, "di").size(), 2u) << "30 damage every 600 ms";
    EXPECT_EQ(Player(ANN).health(), 40);
    // Ann slips behind him: no target, and the stop comes 500 ms later.
    rules->Move(ANN, {0, 0, 20});
    // Nine ticks are 450 ms, just short of the 500 ms; the two after them pass it.
    Ticks(9);
    EXPECT_TRUE(Of(Take(), "mwt").empty());
    Ticks(2);
    EXPECT_EQ(Of(Take(), "mwt").size(), 1u);
}

TEST_F(BattleCombatTest, AFlamerBurnsFurtherButOnlyStraightAhead) {
    Enter(ANN, FLAMER, {0, 0, 0});
    Enter(BOB, HAMMER, {0, 0, 200});
    Enter(CID, HAMMER, {60, 0, 60});
    StartRound();
    EXPECT_EQ(Player(CID).health(), 100);
    rules->Move(ANN, {0, 0, 5});
    rules->Move(BOB, {0, 0, 90});
    // From Ann at z 5, Cid is about 81 units away and Bob 85. Cid is the nearer, so it is the
    // angle that spares him and not the reach.
    Ticks(2);
    const std::vector<RoomPush> pushes = Take();
    EXPECT_EQ(Of(pushes, "mws").size(), 1u);
    EXPECT_LT(Player(BOB).health(), 100) << "85 units ahead";
    EXPECT_EQ(Player(CID).health(), 100) << "45 degrees aside";
}

TEST_F(BattleCombatTest, AFlamerThatSlidesToRestFacingItsTargetBurnsOnThoughItsLastStepsRoundToAnAxis) {
    // Ann drives along 60 degrees from +z at Bob, who stands 60 units further on that line; her robot slows to rest,
    // its last positions one-unit steps along x and then along z, as whole units carry them.
    Enter(ANN, FLAMER, {0, 0, 0});
    Enter(BOB, HAMMER, {78, 0, 45});
    StartRound();
    for (const RoomPoint at :
         {RoomPoint{9, 0, 5}, RoomPoint{17, 0, 10}, RoomPoint{26, 0, 15}, RoomPoint{27, 0, 15}, RoomPoint{27, 0, 16}}) {
        // The last step points along +z, some 60 degrees away from Bob. A heading taken from that
        // step alone would turn the flame off him.
        rules->Move(ANN, at);
        Tick();
    }
    // Forgets the start of the flame and the burns of the drive, so that the checks below see only
    // the robot at rest.
    Take();
    const int32_t before = Player(BOB).health();
    // One second, twice the delay after which a hammer's stop is sent, so a lost target would show
    // as "mwt".
    Ticks(20);
    const std::vector<RoomPush> pushes = Take();
    EXPECT_TRUE(Of(pushes, "mwt").empty()) << "the flame goes on";
    EXPECT_LT(Player(BOB).health(), before);
}

TEST_F(BattleCombatTest, AShieldTakesTheDamageFirstAndComesBackAStepAtATime) {
    Enter(ANN, BLASTER, {0, 0, 0});
    Enter(BOB, HAMMER, {0, 0, 300}, {SHIELD_SMALL});
    EXPECT_EQ(Player(BOB).maxShield(), 30) << "10 a stack, 3 stacks";
    StartRound();
    for (int32_t shot = 0; shot < 4; ++shot) {
        Shoot(ANN, {0, 14, 0}, Centre({0, 0, 300}));
        Ticks(6);
    }
    // The fourth shot needs about 311 ms to fly and has had 300. Once it lands, 40 damage has
    // taken the 30 of shield and 10 of health.
    Ticks(4);
    EXPECT_EQ(Player(BOB).shield(), 0);
    EXPECT_EQ(Player(BOB).health(), 90);
    // 5 s after the last hit one amount comes back, then one every 2 s.
    Ticks(90);
    EXPECT_EQ(Player(BOB).shield(), 0);
    // The last hit was about three ticks old before the 90, so those end near 4650 ms and these
    // ten pass the 5 s.
    Ticks(10);
    EXPECT_EQ(Player(BOB).shield(), 10);
    Ticks(40);
    EXPECT_EQ(Player(BOB).shield(), 20);
    Ticks(40);
    EXPECT_EQ(Player(BOB).shield(), 30) << "full";
}

TEST_F(BattleCombatTest, ARingBurnsEveryEnemyWithinItsReachOnceASecond) {
    Enter(ANN, BLASTER, {0, 0, 0}, {SPIKE_RING});
    Enter(BOB, HAMMER, {15, 0, 0});
    Enter(CID, HAMMER, {0, 0, 40});
    StartRound();
    // Bob stood within the ring's reach while the round started, so the burns are counted from
    // here and not from full health.
    const int32_t before = Player(BOB).health();
    Ticks(40);
    // "min_distance" 48 is 3 cells: a squared reach of 288, about 17 units.
    EXPECT_EQ(before - Player(BOB).health(), 2 * 5);
    EXPECT_EQ(Player(CID).health(), 100);
}

TEST_F(BattleCombatTest, BlastsTellWhatTheyMeanAndScoreIt) {
    Enter(ANN, BLASTER, {0, 0, 0});
    Enter(BOB, HAMMER, {0, 0, 300});
    Enter(CID, BLASTER, {300, 0, 0});
    StartRound();
    // Cid hurts Bob first; Ann blasts him: a blast, the round's first, and Cid's assist.
    Shoot(CID, {300, 14, 0}, Centre({0, 0, 300}));
    Ticks(8);
    // Cid's shot took 10, so nine of these finish Bob; the tenth gives the ninth time to land.
    for (int32_t shot = 0; shot < 10; ++shot) {
        Shoot(ANN, {0, 14, 0}, Centre({0, 0, 300}));
        Ticks(6);
    }
    std::vector<RoomPush> pushes = Take();
    EXPECT_EQ(EventTypes(pushes),
              (std::vector<int32_t>{DeathmatchEvents::BLAST, DeathmatchEvents::FIRST_BLAST, DeathmatchEvents::ASSIST}));
    EXPECT_EQ(Player(ANN).score(), 10 + 5);
    EXPECT_EQ(Player(ANN).kills(), 1);
    EXPECT_EQ(Player(ANN).coins(), 5);
    EXPECT_EQ(Player(CID).score(), 5);
    EXPECT_EQ(Player(CID).assists(), 1);
    EXPECT_EQ(Player(CID).coins(), 2);
    EXPECT_EQ(Player(BOB).state(), RoomPlayer::STATE_DEAD);
}

// Each call adds to the history that the next one is judged by, so the order and the times of the
// blasts matter.
TEST(DeathmatchEventsTest, ChainsSpreesDominationAndRevengeFollowTheHistory) {
    DeathmatchEvents events(10);
    const auto types = [](const std::vector<DeathmatchEvent>& list) {
        std::vector<int32_t> found;
        for (const DeathmatchEvent& event : list) {
            found.push_back(event.type);
        }
        return found;
    };
    using E = DeathmatchEvents;
    EXPECT_EQ(types(events.Blast(ANN, BOB, 0)), (std::vector<int32_t>{E::BLAST, E::FIRST_BLAST}));
    EXPECT_EQ(types(events.Blast(ANN, CID, 3000)), (std::vector<int32_t>{E::BLAST, E::CHAIN_2}));
    const std::vector<DeathmatchEvent> third = events.Blast(ANN, BOB, 6000);
    EXPECT_EQ(types(third), (std::vector<int32_t>{E::BLAST, E::CHAIN_2 + 1}));
    EXPECT_EQ(third.back().points, 10) << "+5 for each blast of the chain after the first";
    // Fourteen seconds after the last blast the chain is over, and this is Ann's third blast of
    // Bob without an answer.
    EXPECT_EQ(types(events.Blast(ANN, BOB, 20000)), (std::vector<int32_t>{E::BLAST, E::DOMINATION}));
    // Ann's fifth blast in a row without being blasted makes the spree. Cid has been blasted only
    // twice, so he is not dominated.
    EXPECT_EQ(types(events.Blast(ANN, CID, 40000)), (std::vector<int32_t>{E::BLAST, E::SPREE}));
    // Bob answers at last: revenge, and the domination is over.
    EXPECT_EQ(types(events.Blast(BOB, ANN, 50000)), (std::vector<int32_t>{E::BLAST, E::REVENGE}));
    // Bob's answer cleared the count against him, so this blast is Ann's revenge and no new
    // domination.
    EXPECT_EQ(types(events.Blast(ANN, BOB, 60000)), (std::vector<int32_t>{E::BLAST, E::REVENGE}));
}

}  // namespace
}  // namespace tl::backend::test
