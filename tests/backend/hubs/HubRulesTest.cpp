// The hubs' rooms drive their world's items alone: tesla towers charge and strike the nearest robot, flames burn
// and pause, portals send robots to their other end and wait for the moved player's "tcm", keys are taken once a
// visit, and doors move only where the world has one. Run without sockets, on the pack's catalogues.
#include "backend/multiplayer/rules/hubs/HubRules.h"
#include "backend/gamerooms/GameRoomsFixture.h"
#include "backend/multiplayer/rules/RoomRulesTable.h"
#include "base/ByteArray.h"

namespace tl::backend::test {
namespace {

// The rules are handed the time with every call, so the tests step through seconds without waiting
// for them.
constexpr int64_t T0 = 1'000'000;
// These are user ids, the ones that the parts of a "wiu" name; Entrant gives each player a
// different actor id.
constexpr int32_t ANN = 1;
constexpr int32_t BOB = 2;
// The pack's items: the tower charges to "maxcharges" 3 and rests "firedelay" 800 ms; the flame burns
// "chargetime" 1500 ms and pauses "fireduration" 2000 ms.
constexpr int32_t TESLA_UNIQUE_ID = 102;
constexpr int32_t FLAME_UNIQUE_ID = 101;
constexpr int32_t PORTAL_UNIQUE_ID = 100;
constexpr int32_t KEY_UNIQUE_ID = 152;

/// One item's part of a "wiu": its address and the action with its ints.
struct Part {
    int32_t uniqueId = 0;
    // The cell as RoomWorldItems::PackCell packs it, so tests compare it with a packed cell and
    // not with a GridCell.
    int32_t cell = 0;
    int32_t action = -1;
    // The bytes do not say how many ints follow an action; the caller of Parts has to know it.
    std::vector<int32_t> ints;
};

// The item covers its own cell alone and leads nowhere. A test sets `cells` for a larger item and
// `connected` for a portal.
PlacedItem Placed(const std::string& catalogId, int32_t uniqueId, GridCell cell) {
    PlacedItem item;
    item.catalogId = catalogId;
    item.uniqueId = uniqueId;
    item.cell = cell;
    item.cells = {cell};
    return item;
}

struct HubRulesTest : ::testing::Test {
    CatalogPrices catalogues;

    // A fatal failure in SetUp keeps the test's body from running, so no test goes on without the
    // catalogues.
    void SetUp() override { ASSERT_TRUE(catalogues.LoadBundle(ShortRoundsBundle())); }

    // The setup points at the fixture's catalogues, which outlive the rules that a test body
    // holds. The rules are ticked once at T0, before anybody enters, and what that tick says stays
    // in the outbox until Take or Parts empties it.
    std::unique_ptr<HubRules> Rules(std::vector<PlacedItem> items) {
        RoomSetup setup;
        setup.gameMode = HubRules::GAME_MODE_CHAT;
        setup.catalogues = &catalogues;
        setup.placedItems = std::move(items);
        setup.layoutId = "world_layout_01";
        setup.worldRead = true;
        auto rules = std::make_unique<HubRules>(setup);
        rules->Tick(T0);
        return rules;
    }

    // The actor id is ten times the user id, so a part that named the wrong one would show 10 for
    // Ann and not 1.
    static RoomEntrant Entrant(int32_t userId, RoomPoint at) {
        RoomEntrant entrant;
        entrant.userId = userId;
        entrant.actorId = userId * 10;
        entrant.position = at;
        return entrant;
    }

    /// Where a robot standing in a cell's middle is.
    RoomPoint In(const GridCell& cell) const { return WorldGrid::Of("world_layout_01", catalogues).FloorCentre(cell); }

    /// Every part of every "wiu" that the rules said, in order; the outbox is emptied.
    static std::vector<Part> Parts(RoomRules& rules, const std::vector<int32_t>& actionsWithInts) {
        std::vector<Part> parts;
        for (const RoomPush& push : rules.outbox().Take()) {
            // Other commands have left the outbox as well by now, so they are lost to whoever
            // looks after this call.
            if (push.command != "wiu") {
                continue;
            }
            EXPECT_EQ(push.to, RoomPush::To::Room);
            // One reading position runs through all the parts of an update, so each part must be
            // read to its end or the next one starts in the wrong place.
            ByteArray bytes(push.params.getBytes("b"));
            const WireValue::Array& ids = push.params.getArray("i");
            const WireValue::Array& cells = push.params.getArray("p");
            EXPECT_EQ(ids.size(), cells.size());
            for (size_t index = 0; index < ids.size(); ++index) {
                Part part{ids[index].asInt(), cells[index].asInt(), bytes.readByte(), {}};
                // Despite its name the list holds counts of ints: the first for even unique ids,
                // the second for odd ones. A list that is not empty therefore needs both entries;
                // the flame's id 101 reads the second. Run passes the same count twice.
                const int32_t count = actionsWithInts.empty() ? 0 : actionsWithInts[part.uniqueId % 2];
                for (int32_t read = 0; read < count; ++read) {
                    part.ints.push_back(bytes.readInt());
                }
                parts.push_back(part);
            }
            // A wrong count shows up here: a single part with two ints, read as if it had one,
            // leaves the second int over.
            EXPECT_EQ(bytes.bytesAvailable(), 0u) << "one update holds its parts back to back";
        }
        return parts;
    }

    /// Steps the rules every 50 ms from `from` to `to` and keeps the parts of the item.
    static std::vector<Part> Run(HubRules& rules, int64_t from, int64_t to, int32_t intsPerPart) {
        std::vector<Part> parts;
        // Both ends are stepped, so T0 + 50 to T0 + 300 makes six ticks. The tower's test can
        // therefore end one run at T0 + 3050 and start the next at T0 + 3100 without a gap.
        for (int64_t now = from; now <= to; now += 50) {
            rules.Tick(now);
            // The outbox is read after every tick, so the parts stay in the order in which the
            // steps said them.
            for (Part& part : Parts(rules, {intsPerPart, intsPerPart})) {
                parts.push_back(part);
            }
        }
        return parts;
    }
};

TEST_F(HubRulesTest, ATeslaTowerChargesASecondALevelThenStrikesTheNearestRobotAndRests) {
    auto rules = Rules({Placed("world_item_tesla_tower", TESLA_UNIQUE_ID, {10, 3, 10})});
    // Ann stands one cell from the tower and Bob two, so the strike must name Ann.
    rules->Enter(Entrant(ANN, In({11, 3, 10})), T0);
    rules->Enter(Entrant(BOB, In({12, 3, 10})), T0);
    // What the first tick and the two entries said is dropped, so the counts below start from
    // nothing.
    rules->outbox().Take();
    std::vector<Part> parts = Run(*rules, T0 + 50, T0 + 3050, 1);
    ASSERT_EQ(parts.size(), 3u);
    for (int32_t level = 1; level <= 3; ++level) {
        // Action 0 carries the new charge level as its int; action 1, the strike, carries the
        // struck player's user id.
        EXPECT_EQ(parts[level - 1].action, 0);
        EXPECT_EQ(parts[level - 1].ints, std::vector<int32_t>{level});
        EXPECT_EQ(parts[level - 1].cell, RoomWorldItems::PackCell({10, 3, 10}));
    }
    parts = Run(*rules, T0 + 3100, T0 + 4000, 1);
    ASSERT_EQ(parts.size(), 2u) << "fully charged a second later";
    EXPECT_EQ(parts[0].action, 1);
    EXPECT_EQ(parts[0].ints, std::vector<int32_t>{ANN}) << "the nearer robot";
    EXPECT_EQ(parts[1].ints, std::vector<int32_t>{0}) << "the charge is spent";
    // A strike at T0 + 4000 and 800 ms of rest end at T0 + 4800, so the silence is checked up to
    // the last step before that.
    EXPECT_TRUE(Run(*rules, T0 + 4050, T0 + 4750, 1).empty()) << "it rests \"firedelay\" 800 ms";
    EXPECT_FALSE(Run(*rules, T0 + 4800, T0 + 4900, 1).empty()) << "and charges again";
}

TEST_F(HubRulesTest, AFlameBurnsChargetimeAndPausesFireduration) {
    auto rules = Rules({Placed("world_item_fire_emitter", FLAME_UNIQUE_ID, {4, 3, 4})});
    // Nobody enters: the flame runs by the clock alone. A burn and a pause take 1500 + 2000 = 3500
    // ms, so seven seconds hold two rounds and surely a start, a stop and another start. Its parts
    // carry no ints.
    std::vector<Part> parts = Run(*rules, T0 + 50, T0 + 7000, 0);
    ASSERT_GE(parts.size(), 3u);
    EXPECT_EQ(parts[0].action, RoomWorldItems::FLAME_START);
    EXPECT_EQ(parts[1].action, RoomWorldItems::FLAME_STOP);
    EXPECT_EQ(parts[2].action, RoomWorldItems::FLAME_START);
    EXPECT_EQ(parts[0].uniqueId, FLAME_UNIQUE_ID);
}

TEST_F(HubRulesTest, APortalSendsARobotToItsOtherEndAndWaitsForThatPlayersConfirmation) {
    PlacedItem a = Placed("world_item_portal", PORTAL_UNIQUE_ID, {5, 3, 5});
    PlacedItem b = Placed("world_item_portal", PORTAL_UNIQUE_ID, {20, 3, 20});
    // Both ends have the same unique id, so only the cell in a part tells which of them was
    // entered. Each end names the other's cell as its exit.
    a.connected = b.cell;
    b.connected = a.cell;
    auto rules = Rules({a, b});
    // Ann starts away from both ends, so the quiet run that follows shows that a portal needs a
    // robot in it.
    rules->Enter(Entrant(ANN, In({9, 3, 9})), T0);
    rules->outbox().Take();
    EXPECT_TRUE(Run(*rules, T0 + 50, T0 + 300, 2).empty());

    rules->Move(ANN, In({5, 3, 5}));
    // Ann stays in the entry for all three steps and is still sent only once. The part's two ints
    // are her user id and the packed cell of the exit.
    std::vector<Part> parts = Run(*rules, T0 + 350, T0 + 450, 2);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].action, RoomWorldItems::PORTAL_TRIGGERED);
    EXPECT_EQ(parts[0].cell, RoomWorldItems::PackCell(a.cell));
    const int32_t exit = RoomWorldItems::PackCell(b.cell);
    EXPECT_EQ(parts[0].ints, (std::vector<int32_t>{ANN, exit}));
    EXPECT_TRUE(Run(*rules, T0 + 500, T0 + 1000, 2).empty()) << "unchecked until the confirmation";

    // This confirmation names the entry where the exit is expected. Handle returns true for it as
    // it does for the right one, so its result does not tell whether a move was confirmed.
    WireObject wrong;
    wrong.putInt("c", RoomWorldItems::PackCell(a.cell));
    EXPECT_TRUE(rules->Handle(ANN, "tcm", wrong, T0 + 1000));
    // Ann already stands in the exit when the right "tcm" arrives. The exit must count her as
    // inside from then on, or the next step would send her straight back.
    rules->Move(ANN, In({20, 3, 20}));
    WireObject confirmation;
    confirmation.putInt("c", exit);
    EXPECT_TRUE(rules->Handle(ANN, "tcm", confirmation, T0 + 1050));
    EXPECT_TRUE(Run(*rules, T0 + 1100, T0 + 1600, 2).empty()) << "standing in the exit does not send it back";
    rules->Move(ANN, In({12, 3, 12}));
    // These steps are run only so that the rules see Ann outside both ends; without them her
    // return to the exit would not count as entering it. Their parts are not looked at.
    Run(*rules, T0 + 1650, T0 + 1700, 2);
    rules->Move(ANN, In({20, 3, 20}));
    parts = Run(*rules, T0 + 1750, T0 + 1850, 2);
    ASSERT_EQ(parts.size(), 1u) << "once out, the exit works as an entry";
    EXPECT_EQ(parts[0].ints, (std::vector<int32_t>{ANN, RoomWorldItems::PackCell(a.cell)}));
}

TEST_F(HubRulesTest, AnUnconfirmedMoveIsGivenUpAfterTwoSeconds) {
    PlacedItem a = Placed("world_item_portal", PORTAL_UNIQUE_ID, {5, 3, 5});
    PlacedItem b = Placed("world_item_portal", PORTAL_UNIQUE_ID, {20, 3, 20});
    a.connected = b.cell;
    b.connected = a.cell;
    auto rules = Rules({a, b});
    rules->Enter(Entrant(ANN, In({5, 3, 5})), T0);
    rules->outbox().Take();
    // The portal triggers between T0 + 50 and T0 + 150, so the two seconds run out between T0 +
    // 2050 and T0 + 2150.
    ASSERT_EQ(Run(*rules, T0 + 50, T0 + 150, 2).size(), 1u);
    rules->Move(ANN, In({12, 3, 12}));
    EXPECT_TRUE(Run(*rules, T0 + 200, T0 + 1900, 2).empty());
    // By T0 + 2150 the limit has passed in either case. Ann is seen outside both ends here, so the
    // next move counts as a fresh entry.
    Run(*rules, T0 + 2150, T0 + 2200, 2);
    rules->Move(ANN, In({5, 3, 5}));
    EXPECT_EQ(Run(*rules, T0 + 2250, T0 + 2350, 2).size(), 1u);
}

TEST_F(HubRulesTest, ARobotNearAKeyTakesItOnceAVisit) {
    auto rules = Rules({Placed("world_item_key_for_gate", KEY_UNIQUE_ID, {8, 3, 8})});
    rules->Enter(Entrant(ANN, In({8, 3, 8})), T0);
    rules->Enter(Entrant(BOB, In({20, 3, 20})), T0);
    rules->outbox().Take();
    // Ann stands on the key through twenty steps, and one part must come of it.
    std::vector<Part> parts = Run(*rules, T0 + 50, T0 + 1000, 1);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].action, RoomWorldItems::KEY_PICKUP);
    EXPECT_EQ(parts[0].ints, std::vector<int32_t>{ANN});
    // Ann has not moved off the key, yet only Bob is named: what has been taken is kept for each
    // player apart.
    rules->Move(BOB, In({8, 3, 8}));
    parts = Run(*rules, T0 + 1050, T0 + 1200, 1);
    ASSERT_EQ(parts.size(), 1u) << "each player takes the key";
    EXPECT_EQ(parts[0].ints, std::vector<int32_t>{BOB});

    // Ann returns with the same user id, so it is her leaving that makes the rules forget she has
    // the key. Bob stays on it and is not named again.
    rules->Leave(ANN, T0 + 1250);
    rules->Enter(Entrant(ANN, In({8, 3, 8})), T0 + 1300);
    rules->outbox().Take();
    parts = Run(*rules, T0 + 1350, T0 + 1500, 1);
    ASSERT_EQ(parts.size(), 1u) << "a new visit takes it again";
}

TEST_F(HubRulesTest, ADoorMovesOnlyWhereTheWorldHasOne) {
    PlacedItem door = Placed("world_item_door", 185, {6, 3, 6});
    // The door is two cells wide and two high. (7, 4, 6) is not the door's own cell, so the check
    // has to go through all the cells it covers.
    door.cells = {{6, 3, 6}, {7, 3, 6}, {6, 4, 6}, {7, 4, 6}};
    auto rules = Rules({door});
    EXPECT_TRUE(rules->AllowsDoorAt({6, 3, 6}));
    EXPECT_TRUE(rules->AllowsDoorAt({7, 4, 6}));
    EXPECT_FALSE(rules->AllowsDoorAt({9, 3, 9}));
}

TEST_F(HubRulesTest, TheHubsTakeTheirModesAndAnIdleHubSaysNothing) {
    for (const int32_t mode : {HubRules::GAME_MODE_CHAT, HubRules::GAME_MODE_VIP_LOBBY, HubRules::GAME_MODE_HOME}) {
        EXPECT_TRUE(RoomRulesTable::HasRules(mode)) << mode;
    }
    auto rules = Rules({});
    rules->Enter(Entrant(ANN, In({8, 3, 8})), T0);
    rules->outbox().Take();
    // Parts keeps "wiu" alone, so the silence checked here is that of the world's items, with a
    // player in the room but no item placed.
    EXPECT_TRUE(Run(*rules, T0 + 50, T0 + 5000, 0).empty());
}

}  // namespace
}  // namespace tl::backend::test
