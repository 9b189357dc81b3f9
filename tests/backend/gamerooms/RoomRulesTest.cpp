// The shared pieces of the rooms' rules, run without sockets: health and shield, deaths and respawns at spawn
// points, the round loop, the ranking and the deathmatch's kill goal.
#include "GameRoomsFixture.h"
#include "backend/multiplayer/rules/PlayerLoadouts.h"
#include "backend/multiplayer/rules/RoundGrant.h"
#include "backend/multiplayer/rules/deathmatch/DeathmatchRules.h"

namespace tl::backend::test {
namespace {

// The rules get the time as an argument, so the tests move through rounds by adding to this start,
// without sleeping. LIMBO_MS is the wait between the first entry and the round's start.
constexpr int64_t T0 = 1'000'000;
constexpr int64_t LIMBO_MS = 5000;

/// The deathmatch with the damage that the combat rules deal made callable.
class ArenaRules final : public DeathmatchRules {
public:
    using DeathmatchRules::DeathmatchRules;

    // Both players are looked up in the roster, and the target is dereferenced, so it must have
    // entered first. Flushing at once puts the changed properties in the outbox, where a test can
    // read them without another tick.
    int32_t Hit(int32_t target, int32_t attacker, int32_t amount, int64_t nowMs) {
        const int32_t taken = Damage(*roster().Find(target), roster().Find(attacker), amount, nowMs);
        FlushProperties();
        return taken;
    }
    RoomPlayer& player(int32_t userId) { return *roster().Find(userId); }
};

struct RoomRulesTest : ::testing::Test {
    CatalogPrices catalogues;

    void SetUp() override { ASSERT_TRUE(catalogues.LoadBundle(ShortRoundsBundle())); }

    // The setup points to the fixture's catalogues and does not own them, so the fixture has to
    // outlive the rules, as it does for rules local to a test. Without spawn points the world has
    // none.
    RoomSetup Setup(std::vector<SpawnPoint> spawns = {}) {
        RoomSetup setup;
        setup.gameMode = DeathmatchRules::GAME_MODE;
        setup.catalogues = &catalogues;
        setup.spawnPoints = SpawnPoints(std::move(spawns));
        return setup;
    }

    static RoomEntrant Entrant(int32_t userId, RoomPoint at = {}) {
        RoomEntrant entrant;
        entrant.userId = userId;
        entrant.actorId = userId * 10;
        entrant.position = at;
        entrant.loadout.maxShield = 50;
        return entrant;
    }

    /// The commands that the rules said, in order; the outbox is emptied.
    static std::vector<std::string> Said(RoomRules& rules) {
        std::vector<std::string> commands;
        for (const RoomPush& push : rules.outbox().Take()) {
            commands.push_back(push.command);
        }
        return commands;
    }

    // Taking the pushes empties the outbox, so those with other commands are gone after this call;
    // a test that needs two commands must read them in one go.
    static std::optional<RoomPush> LastOf(RoomRules& rules, const std::string& command) {
        std::optional<RoomPush> last;
        for (RoomPush& push : rules.outbox().Take()) {
            if (push.command == command) {
                last = std::move(push);
            }
        }
        return last;
    }
};

TEST_F(RoomRulesTest, DamageTakesTheShieldFirstAndNobodyIsHurtWhileDeadOrJustRespawned) {
    ArenaRules rules(Setup({{{100, 0, 100}, 90}}));
    rules.Enter(Entrant(1), T0);
    rules.Enter(Entrant(2), T0);
    EXPECT_EQ(rules.Hit(2, 1, 10, T0 + 100), 0) << "nobody is hurt in limbo";
    // The first tick starts the round and the second, 1500 ms later, ends the invincible time;
    // without it the hits below would do nothing.
    rules.Tick(T0 + LIMBO_MS);  // the round begins, everyone respawned
    rules.Tick(T0 + LIMBO_MS + 1500);
    RoomPlayer& target = rules.player(2);
    ASSERT_EQ(target.state(), RoomPlayer::STATE_PLAYING);
    target.setShield(0);
    EXPECT_EQ(target.health(), 100);

    struct Case {
        int32_t shield;
        int32_t damage;
        int32_t healthAfter;
        int32_t shieldAfter;
    };
    // With a shield of 30, a damage of 50 uses up the shield and takes the remaining 20 from the
    // health, 100 to 80. A negative damage neither heals nor hurts.
    const Case cases[] = {{30, 20, 100, 10}, {30, 50, 80, 0}, {0, 0, 100, 0}, {0, -10, 100, 0}};
    for (const Case& c : cases) {
        // The refill comes first, so that the shield set next is the one the hit meets and no row
        // inherits the damage of the row before.
        target.Refill();
        target.setShield(c.shield);
        rules.Hit(2, 1, c.damage, T0 + LIMBO_MS + 2000);
        EXPECT_EQ(target.health(), c.healthAfter) << c.shield << " " << c.damage;
        EXPECT_EQ(target.shield(), c.shieldAfter) << c.shield << " " << c.damage;
    }
    target.Refill();
    target.setShield(0);
    // Drops what the table's hits pushed, so that the commands checked below belong to the fatal
    // hit alone.
    rules.outbox().Take();
    rules.Hit(2, 1, 500, T0 + LIMBO_MS + 2000);
    EXPECT_EQ(target.state(), RoomPlayer::STATE_DEAD);
    EXPECT_EQ(target.health(), 0);
    EXPECT_EQ(rules.player(1).kills(), 1);
    EXPECT_EQ(rules.player(1).score(), 10 + 5) << "the pack's blast score, and the round's first blast";
    const std::vector<std::string> said = Said(rules);
    EXPECT_EQ(said, (std::vector<std::string>{"pls", "di", "pls", "dme", "dme"})) << "the properties before the events";
    EXPECT_EQ(rules.Hit(2, 1, 10, T0 + LIMBO_MS + 2100), 0) << "the dead take no damage";

    // The death was at T0 + 7000, so the respawn falls at T0 + 10000 and the invincible time ends
    // at T0 + 11500; the hits on either side of that show the change.
    rules.Tick(T0 + LIMBO_MS + 2000 + 3000);  // "respawnDelayMin"
    EXPECT_EQ(target.state(), RoomPlayer::STATE_RESPAWNED);
    EXPECT_EQ(target.health(), 100);
    EXPECT_DOUBLE_EQ(target.position().x, 100);
    EXPECT_EQ(rules.Hit(2, 1, 10, T0 + LIMBO_MS + 5100), 0) << "no damage while respawned";
    rules.Tick(T0 + LIMBO_MS + 5000 + 1500);
    EXPECT_EQ(target.state(), RoomPlayer::STATE_PLAYING);
    EXPECT_EQ(rules.Hit(2, 1, 10, T0 + LIMBO_MS + 6600), 10);
}

TEST_F(RoomRulesTest, ARespawnTakesTheSpawnPointFarthestFromTheOthersElseTheEntryPosition) {
    const SpawnPoints spawns({{{0, 0, 0}, 0}, {{500, 0, 0}, 90}, {{0, 0, 500}, 180}});
    const RoomPoint others[] = {{10, 0, 10}, {480, 0, 20}};
    // The distances to the nearest of the others are about 14, 28 and 490, so the third point
    // wins, and its heading of 180 identifies it.
    std::optional<SpawnPoint> chosen = spawns.FarthestFrom(others);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->heading, 180);
    EXPECT_EQ(spawns.FarthestFrom({})->heading, 0) << "alone, the first point";
    EXPECT_FALSE(SpawnPoints().FarthestFrom(others));

    ArenaRules rules(Setup());
    rules.Enter(Entrant(1, {42, 7, -3}), T0);
    rules.Tick(T0 + LIMBO_MS);
    std::optional<RoomPush> back = LastOf(rules, "he");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->params.getInt("x"), 42) << "a world without spawn points keeps the entry position";
    EXPECT_EQ(back->params.getInt("z"), -3);
}

TEST_F(RoomRulesTest, TheRoundEndsAtTheKillGoalAndRanksByScoreKillsDeathsThenArrival) {
    ArenaRules rules(Setup());
    // The order of entry matters here: it is the last tie-break of the ranking.
    for (int32_t id : {1, 2, 3, 4}) {
        rules.Enter(Entrant(id), T0);
    }
    int64_t now = T0 + LIMBO_MS;
    rules.Tick(now);
    ASSERT_EQ(rules.roomState(), RoundLoop::IN_ROUND);
    // Player 3 blasts 2 twice; 4 blasts 1 once; nobody has reached the goal of 3 yet.
    // Each blast waits for the respawn and the invincible time of the one before.
    const auto blast = [&](int32_t attacker, int32_t target) {
        // The lambda moves the shared time by 4500 ms a blast. Four blasts take 18 seconds, well
        // inside the one-minute round, so the goal and not the clock ends it.
        now += 3000;
        rules.Tick(now);
        now += 1500;
        rules.Tick(now);
        // The result is the full 1000, not cut down to the health and shield that the target had
        // left.
        EXPECT_EQ(rules.Hit(target, attacker, 1000, now), 1000);
    };
    for (auto [attacker, target] : {std::pair{3, 2}, {3, 2}, {4, 1}}) {
        blast(attacker, target);
    }
    // Three blasts have been made in all but no player has more than two, so this shows that the
    // goal counts per player.
    rules.Tick(now);
    EXPECT_EQ(rules.roomState(), RoundLoop::IN_ROUND);
    blast(3, 1);
    rules.outbox().Take();
    rules.Tick(now + 50);
    EXPECT_EQ(rules.roomState(), RoundLoop::END) << "the pack's kill goal of 3";

    // 3: 35 points (the first blast's 5 besides); 4: 10 points, no deaths; 1 and 2: 0 points, 1 died twice, 2
    // twice: arrival decides.
    std::vector<int32_t> order;
    // The players come in order of arrival, so each entry is that player's place: player 1 is
    // third, 2 fourth, 3 first and 4 second.
    for (const RoomPlayer& player : rules.players().all()) {
        order.push_back(player.award.finalPlace);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{3, 4, 1, 2}));
    const RoundAward& winner = rules.player(3).award;
    // That makes 65 coins, 135 experience and 130 coins for a VIP. Player 2 made no blast, so its
    // 10 coins are the place bonus alone.
    EXPECT_EQ(winner.coins, 3 * 5 + 50) << "5 coins a blast, and the place bonus";
    EXPECT_EQ(winner.xp, 35 + 100);
    EXPECT_EQ(winner.vipCoins, 2 * winner.coins);
    EXPECT_EQ(rules.player(2).award.coins, 10) << "the fourth place's bonus";
}

TEST_F(RoomRulesTest, AnEntrantDuringARoundPlaysAtOnceAndTheRoundStartZeroesTheStatistics) {
    ArenaRules rules(Setup({{{8, 0, 8}, 0}}));
    rules.Enter(Entrant(1), T0);
    EXPECT_EQ(Said(rules), (std::vector<std::string>{"rs", "dms"}));
    rules.Tick(T0 + LIMBO_MS);
    // Gives the first player a score that the next round's start has to clear.
    rules.player(1).AddScore(40);
    rules.outbox().Take();
    rules.Enter(Entrant(2), T0 + LIMBO_MS + 100);
    const std::vector<std::string> entry = Said(rules);
    EXPECT_EQ(entry, (std::vector<std::string>{"pls", "he", "rs", "dms", "pls"}));
    EXPECT_EQ(rules.player(2).state(), RoomPlayer::STATE_RESPAWNED);

    // The ticks follow the loop's phases: 60 seconds of round, 6 of end, 15 of post-round and 5 of
    // limbo.
    rules.Tick(T0 + LIMBO_MS + 60'000);  // the end
    rules.Tick(T0 + LIMBO_MS + 66'000);  // post-round
    rules.Tick(T0 + LIMBO_MS + 81'000);  // limbo
    rules.Tick(T0 + LIMBO_MS + 86'000);  // the next round
    EXPECT_EQ(rules.roomState(), RoundLoop::IN_ROUND);
    EXPECT_EQ(rules.player(1).score(), 0);
    EXPECT_EQ(rules.player(1).award.finalPlace, 0) << "the last round's award is gone";
}

TEST_F(RoomRulesTest, ALoadoutIsTheStoredRobotsChassisAndFirstWeaponAndItsSkin) {
    CreationRow robot;
    robot.id = 77;
    robot.group = CreationBlobs::GROUP_ROBOT;
    robot.fields.putText("a", "body_wheels");
    robot.fields.putInt("as", 4);
    // The first record is no weapon, so the loadout has to pass over it; the skin 31 belongs to
    // the second and shows which record was taken.
    robot.fields.putBytes("l", PlacedItemListOf({PlacedItemRecord("not_a_weapon", 1, {0, 0, 0}, 0),
                                                 PlacedItemRecord("weapon_blaster", 2, {1, 0, 0}, 0, 31)}));
    robot.fields.putInt("wdv", 2);
    const PlayerLoadout loadout = PlayerLoadouts::Of(robot, catalogues, false);
    EXPECT_EQ(loadout.robotId, 77);
    EXPECT_EQ(loadout.bodySkinUniqueId, 4);
    // The catalogue's ids are not pinned here, only that the chassis and the weapon were given
    // one.
    EXPECT_NE(loadout.bodyUniqueId, 0);
    EXPECT_NE(loadout.weaponUniqueId, 0);
    EXPECT_EQ(loadout.weaponSkinUniqueId, 31);
}

}  // namespace
}  // namespace tl::backend::test
