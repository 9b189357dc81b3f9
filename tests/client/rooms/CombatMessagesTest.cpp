/*
 * Checks the combat pushes, the fire requests, the command maps of three room kinds and the
 * post-round figures without a server. Detonations travel as packed bytes, so a small writer
 * builds them and a helper records what the receiver's callback saw during the call. The other
 * pushes are plain keyed objects and run through one table of receiver, push and expected value.
 * The post-round tests work on the shared session objects in UserSessionHelper, which their
 * fixture puts back after each test.
 */
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "client/online/connections/sfs/extension/projectile/CombatMessages.h"
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameBattle.h"
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameCoop.h"
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameMining.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

/// One detonation as the server packs it.
struct Detonation {
    int32_t projectileId;
    // Kept as a number rather than a bool so that a test can send values such as 2 and -1.
    int8_t detonated;
    int8_t destroyed;
    float x;
    float y;
    float z;
    std::vector<int32_t> damaged;
};

// The layout is a short with the number of projectiles, then for each an int id, two flag bytes,
// three floats, a byte with the number of damaged players and their int ids. The receiver reads by
// position, so the order of these writes must match its reads exactly. Note that the flags come
// before the position here, while the callback gets them after it.
WireObject DetonationPush(const std::vector<Detonation>& detonations) {
    ByteArray bytes;
    bytes.writeShort(static_cast<int32_t>(detonations.size()));
    for (const Detonation& d : detonations) {
        bytes.writeInt(d.projectileId);
        bytes.writeByte(d.detonated);
        bytes.writeByte(d.destroyed);
        bytes.writeFloat(d.x);
        bytes.writeFloat(d.y);
        bytes.writeFloat(d.z);
        bytes.writeByte(static_cast<int32_t>(d.damaged.size()));
        for (int32_t id : d.damaged) {
            bytes.writeInt(id);
        }
    }
    WireObject push;
    push.putBytes(ProjectileDetonateReceive::RESULT_BYTES, bytes.bytes());
    return push;
}

/// What a detonation callback saw at the moment of the call, and the shared list it was handed.
struct SeenDetonation {
    Value arguments;
    // A copy taken inside the callback. It is needed because the receiver refills the same list
    // for the next projectile.
    std::vector<int32_t> damagedThen;
    // The list object itself, kept so that a test can compare identities and see what the list
    // holds after the last delivery.
    Ref<DamagedPlayerIds> list;
};

// Returns the deliveries in the order they were made. The receiver calls back during Apply, so the
// vector is complete when Apply returns.
std::vector<SeenDetonation> Detonate(const WireObject& push) {
    std::vector<SeenDetonation> seen;
    auto receiver =
        New<ProjectileDetonateReceive>("prd", ReceiverCallback([&seen](const Value& value) {
                                           // Index 6 follows the id, the three coordinates and the
                                           // two flags. A missing list is recorded as empty ids
                                           // and a null reference instead of crashing the helper.
                                           Ref<DamagedPlayerIds> list = value.at(6).asObjectOf<DamagedPlayerIds>();
                                           seen.push_back({value, list ? list->ids : std::vector<int32_t>(), list});
                                       }));
    receiver->Apply("prd", push);
    return seen;
}

TEST(ProjectileDetonateReceiveTest, EachProjectileIsDeliveredWithPositionBeforeItsFlags) {
    // Traced through: the bytes carry 42, 1, 0, 1.5, -2, 3.25 and the ids 5 and 9, and the
    // callback gets 42, 1.5, -2, 3.25, true, false and the list. The coordinates are exact in
    // binary, so comparing them as doubles needs no tolerance.
    const std::vector<SeenDetonation> seen = Detonate(DetonationPush({{42, 1, 0, 1.5F, -2.0F, 3.25F, {5, 9}}}));
    ASSERT_EQ(seen.size(), 1U);
    const Value& args = seen[0].arguments;
    EXPECT_EQ(args.at(0).asInt(), 42);
    EXPECT_DOUBLE_EQ(args.at(1).asNumber(), 1.5);
    EXPECT_DOUBLE_EQ(args.at(2).asNumber(), -2.0);
    EXPECT_DOUBLE_EQ(args.at(3).asNumber(), 3.25);
    EXPECT_TRUE(args.at(4).asBool());
    EXPECT_FALSE(args.at(5).asBool());
    EXPECT_EQ(seen[0].damagedThen, (std::vector<int32_t>{5, 9}));
}

TEST(ProjectileDetonateReceiveTest, OnlyTheValueOneSetsAFlagAndNothingIsDeliveredWithoutProjectiles) {
    // The first projectile has the flags 2 and 1, the second -1 and 2. Just one of these four
    // bytes is a 1, so a single flag comes out true.
    const std::vector<SeenDetonation> seen =
        Detonate(DetonationPush({{1, 2, 1, 0, 0, 0, {}}, {2, -1, 2, 0, 0, 0, {}}}));
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_FALSE(seen[0].arguments.at(4).asBool()) << "2 is not 1";
    EXPECT_TRUE(seen[0].arguments.at(5).asBool());
    EXPECT_FALSE(seen[1].arguments.at(4).asBool());
    EXPECT_FALSE(seen[1].arguments.at(5).asBool());
    // A push that announces zero projectiles, as opposed to the next line, where the bytes are
    // missing altogether.
    EXPECT_TRUE(Detonate(DetonationPush({})).empty());
    EXPECT_TRUE(Detonate(WireObject()).empty()) << "no bytes, no delivery";
}

TEST(ProjectileDetonateReceiveTest, OneListServesEveryDeliveryAndAShortPushDeliversWhatIsWhole) {
    const std::vector<SeenDetonation> seen =
        Detonate(DetonationPush({{1, 1, 1, 0, 0, 0, {3}}, {2, 1, 0, 0, 0, 0, {7, 8, 9}}}));
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].damagedThen, (std::vector<int32_t>{3}));
    EXPECT_EQ(seen[0].list, seen[1].list) << "the same list for both";
    EXPECT_EQ(seen[0].list->ids, (std::vector<int32_t>{7, 8, 9})) << "the first delivery's list now holds the second's";

    WireObject cut = DetonationPush({{1, 1, 1, 0, 0, 0, {3}}, {2, 1, 0, 0, 0, 0, {7, 8, 9}}});
    Bytes bytes = cut.getBytes(ProjectileDetonateReceive::RESULT_BYTES);
    // Dropping two bytes leaves half of the last id, 9. The count still announces two projectiles,
    // so the receiver has to notice the end of the data itself; it delivers the first and drops
    // the second entirely rather than handing over a partial list.
    bytes.resize(bytes.size() - 2);
    cut.putBytes(ProjectileDetonateReceive::RESULT_BYTES, bytes);
    EXPECT_EQ(Detonate(cut).size(), 1U) << "the second projectile is cut short";
}

// Constructors have no address, so this template gives every receiver type a plain function of one
// signature that the case table can point to.
template <class T>
Ref<BaseReceiver> MakeReceiver(const std::string& command, ReceiverCallback callback) {
    return New<T>(command, std::move(callback));
}

TEST(CombatReceiversTest, PushesHandTheirValuesInTheCallbacksOrder) {
    using Factory = Ref<BaseReceiver> (*)(const std::string&, ReceiverCallback);
    struct Case {
        const char* command;
        Factory make;
        WireObject push;
        Value expected;
    };
    WireObject respawn;
    respawn.putInt("u", 4);
    respawn.putInt("x", 10);
    respawn.putInt("y", 20);
    respawn.putInt("z", -30);
    respawn.putInt("r", 90);
    WireObject damage;
    damage.putInt("a", 4);
    damage.putInt("t", 6);
    damage.putInt("d", 35);
    WireObject state;
    state.putInt("state", 2);
    state.putLong("timeleft", 90'000);
    // The drop's id may arrive as a number. It is handed on as the text "77", so the callback sees
    // one type for both forms, and the absent "uid" becomes -1.
    WireObject takenByNumber;
    takenByNumber.putInt("iid", 77);
    WireObject taken;
    taken.putText("iid", "drop-1");
    taken.putInt("uid", 5);
    // Six keys are set but seven values are expected: the last one has no key here and is handed
    // over as -1.
    WireObject spawned;
    spawned.putInt("k", 1);
    spawned.putInt("ui", 301);
    spawned.putText("id", "drop-2");
    spawned.putInt("x", 1);
    spawned.putInt("y", 2);
    spawned.putInt("z", 3);
    // A push with a single value hands over that value itself, not a list of one; the room state
    // below does the same.
    WireObject melee;
    melee.putInt("usi", 9);
    WireObject roomState;
    roomState.putInt("s", -1);
    // Values are listed in the order the callback expects them, which is what scene code indexes
    // by. Reordering a receiver's list would compile and fail only here.
    const Case cases[] = {
        {"he", &MakeReceiver<RespawnReceive>, respawn, Value::MakeList({4, 10, 20, -30, 90})},
        {"di", &MakeReceiver<PlayerDamageInflictedReceive>, damage, Value::MakeList({4, 6, 35})},
        {"dms", &MakeReceiver<DeathmatchStateReceive>, state, Value::MakeList({2, 90'000})},
        {"xw", &MakeReceiver<RemoveGameDropReceive>, takenByNumber, Value::MakeList({"77", -1})},
        {"xw", &MakeReceiver<RemoveGameDropReceive>, taken, Value::MakeList({"drop-1", 5})},
        {"as", &MakeReceiver<SpawnGameDropReceive>, spawned, Value::MakeList({1, 301, "drop-2", 1, 2, 3, -1})},
        {"mwt", &MakeReceiver<ProjectileStopMeleeReceive>, melee, Value(9)},
        {"rs", &MakeReceiver<RoomStateReceiver>, roomState, Value(-1)},
    };
    for (const Case& c : cases) {
        // Starts as null, which no row expects, so a receiver that never calls back fails the
        // comparison.
        Value handed;
        c.make(c.command, ReceiverCallback([&handed](const Value& value) { handed = value; }))
            ->Apply(c.command, c.push);
        EXPECT_EQ(handed, c.expected) << c.command;
        c.make(c.command, nullptr)->Apply(c.command, c.push);  // without a callback nothing happens
    }
}

TEST(ProjectileFireRequestTest, WritesTheOriginAndAimAsFloatsAndNotTheWeapon) {
    WireObject fire;
    // Seven values go in and six keys come out: the first value, 501, is the weapon and is left
    // off the wire, and the other six are the origin and the aim.
    New<ProjectileFireRequest>()->FillParams(fire, Value::MakeList({501, 1.25, 2.5, -3.75, 10.0, 20.0, 30.5}));
    EXPECT_EQ(fire.size(), 6U);
    // The stored type is checked too, because reading the number back does not tell a float from a
    // double.
    EXPECT_EQ(fire.get("psx").type(), WireType::Float);
    EXPECT_FLOAT_EQ(fire.getDouble("psz"), -3.75F);
    EXPECT_FLOAT_EQ(fire.getDouble("prz"), 30.5F);
    WireObject targeted;
    New<ProjectileFireTargetedRequest>()->FillParams(targeted, Value::MakeList({501, 1.0, 2.0, 3.0, 12}));
    // Five values go in and four keys come out: the weapon is dropped again, and "tu" joins the
    // three origin coordinates.
    EXPECT_EQ(targeted.size(), 4U);
    EXPECT_EQ(targeted.getInt("tu"), 12);
}

TEST(CombatCommandMapsTest, BattleCommandsAreBoundInBattleRoomsOnlyAndTheRoundFiguresByKind) {
    // Each map adds its commands to a table of its own, so what one room kind binds cannot hide a
    // gap in another.
    ExchangeClassTable battle;
    New<SFSCommandMapGameBattle>()->MapSingleInstanceCommands(battle);
    ExchangeClassTable coop;
    New<SFSCommandMapGameCoop>()->MapSingleInstanceCommands(coop);
    ExchangeClassTable mining;
    New<SFSCommandMapGameMining>()->MapSingleInstanceCommands(mining);
    for (const char* command : {"prf", "prt", "afr"}) {
        EXPECT_TRUE(battle.contains(command)) << command;
        EXPECT_FALSE(coop.contains(command)) << command << " is dropped in a co-building room";
    }
    // The table holds factories. Calling one makes the exchange, and its ToString gives the class
    // name, which shows which class the shared command "gprd" leads to in this kind of room.
    EXPECT_EQ(battle.at("gprd")()->ToString(), "BattlePostRoundDataExchange");
    EXPECT_EQ(mining.at("gprd")()->ToString(), "BattlePostRoundDataExchange");
    EXPECT_EQ(coop.at("gprd")()->ToString(), "GamePostRoundDataExchange");
}

class PostRoundDataTest : public ::testing::Test {
protected:
    // The round figures and the rating wish live in session objects shared by the whole process,
    // so they are reset here to keep one test's values out of the next.
    void TearDown() override {
        UserSessionHelper::pGame->pGameRoundData->Reset();
        UserSessionHelper::pSession->pShouldTryToRate = false;
    }
};

TEST_F(PostRoundDataTest, TheFiguresAreStoredAfreshAndAPlaceInTheTopTwoAsksForARating) {
    struct Case {
        int32_t place;
        bool rate;
    };
    // 0: a player outside the ranking, whom the round did not place.
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{0, false}}) {
        // Cleared for every case, since the places 1 and 2 switch it on and the later cases expect
        // it off.
        UserSessionHelper::pSession->pShouldTryToRate = false;
        // A stale figure from an earlier round. The reply carries no coins, so the 0 found below
        // shows that the old value was overwritten and not kept.
        UserSessionHelper::pGame->pGameRoundData->pEarnedCoins = 999;
        WireObject reply;
        reply.putInt("exp", 40);
        reply.putInt("vec", 12);
        reply.putInt("fp", c.place);
        const Value handed = New<BattlePostRoundDataExchange>()->ProcessResponse(reply);
        const GameRoundData& round = *UserSessionHelper::pGame->pGameRoundData;
        // The figures go into the session, so the caller is handed null and has to read them from
        // there.
        EXPECT_TRUE(handed.isNull());
        EXPECT_EQ(round.pEarnedCoins, 0) << "a missing figure is zero, not the last round's";
        EXPECT_EQ(round.pEarnedXp, 40);
        EXPECT_EQ(round.pVipEarnedCoins, 12);
        EXPECT_EQ(round.pFinalPosition, c.place);
        EXPECT_EQ(UserSessionHelper::pSession->pShouldTryToRate, c.rate) << c.place;
    }
    WireObject reply;
    reply.putInt("fp", 1);
    New<GamePostRoundDataExchange>()->ProcessResponse(reply);
    EXPECT_EQ(UserSessionHelper::pGame->pGameRoundData->pFinalPosition, 0) << "only battles and mines have places";
}

}  // namespace
}  // namespace tl
