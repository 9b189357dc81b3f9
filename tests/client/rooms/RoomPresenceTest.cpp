/*
 * Checks the messages that tell a client who and what is in a room: property changes, players
 * entering and leaving, progress values, packed motion, item updates and the snapshot received on
 * entry. Each receiver test applies a hand-built push and reads the values that reach the
 * callback, or the user model where the message changes that directly. The motion test passes
 * packed values from the sender on to the receiver, as lists with one entry per player. Short or
 * undecodable input is part of the contract here: what can be read is kept, and gaps are filled
 * with zeros or left out.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"
#include "client/online/connections/sfs/extension/join/EnterBattleExchange.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "client/online/connections/sfs/extension/join/UserVariablesReceiver.h"
#include "client/online/domain/BaseGameInitialReceiveData.h"
#include "client/online/domain/PositionInfo.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/room/GameInitialReceiveEntityEffectData.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "protocol/WireValue.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

struct HandedPresence {
    std::vector<Value> values;

    ReceiverCallback callback() {
        return [this](const Value& value) {
            values.push_back(value);
        };
    }
};

// Runs one byte block through a new receiver and flattens each callback into three ints: the id
// that heads the block, the property id and the value.
std::vector<std::array<int32_t, 3>> PropertiesOf(const Bytes& bytes) {
    HandedPresence handed;
    WireObject push;
    push.putBytes(PlayerPropertyReceive::RESULT_BYTES, bytes);
    New<PlayerPropertyReceive>("pls", handed.callback())->Apply("pls", push);
    std::vector<std::array<int32_t, 3>> delivered;
    for (const Value& value : handed.values) {
        delivered.push_back({value[0].asInt(), value[1].asInt(), value[2].asInt()});
    }
    return delivered;
}

TEST(PlayerPropertyReceiveTest, ReadsEachPropertyAsItsIdSaysAndStopsAtACutBlock) {
    using Triples = std::vector<std::array<int32_t, 3>>;
    struct Case {
        const char* name;
        Bytes bytes;
        Triples expected;
    };
    // A block is a big-endian 32-bit id, a count byte and that many properties, and the property
    // id alone decides the width of its value. In the first case id 7 has three: 5 takes one byte,
    // 3 takes none and reads as -1, and 2 takes two, giving 100. A wrong width would shift
    // everything after it. In the cut case property 13 finds a single byte, too few for its value,
    // so it is not delivered.
    const Case cases[] = {
        {"a property without value bytes is followed at once by the next id",
         {0, 0, 0, 7, 3, 5, 2, 3, 2, 0, 100},
         {{7, 5, 2}, {7, 3, -1}, {7, 2, 100}}},
        {"an empty block is followed directly by the next", {0, 0, 0, 1, 0, 0, 0, 0, 2, 1, 8, 1, 0}, {{2, 8, 256}}},
        {"reads are signed", {0, 0, 0, 3, 2, 5, 0xFF, 2, 0xFF, 0xFF}, {{3, 5, -1}, {3, 2, -1}}},
        {"a block cut short keeps what came before it", {0, 0, 0, 4, 2, 1, 0, 9, 13, 0}, {{4, 1, 9}}},
        {"no bytes deliver nothing", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PropertiesOf(c.bytes), c.expected) << c.name;
    }
}

// The same key may hold text instead of bytes. The decoded block is id 9 with one property, 9,
// whose two bytes 0 and 3 give the value 3.
TEST(PlayerPropertyReceiveTest, AcceptsBytesSentAsBase64Text) {
    HandedPresence handed;
    WireObject push;
    push.putText(PlayerPropertyReceive::RESULT_BYTES, EncodeBase64(Bytes{0, 0, 0, 9, 1, 9, 0, 3}));
    New<PlayerPropertyReceive>("pls", handed.callback())->Apply("pls", push);
    ASSERT_EQ(handed.values.size(), 1U);
    EXPECT_EQ(handed.values[0][2].asInt(), 3);
}

WireObject PlayerObject(int32_t userId, int32_t actorId) {
    WireObject player;
    player.putInt("id", userId);
    player.putInt("aid", actorId);
    player.putText("n", "bob");
    return player;
}

// An empty user list and a missing one mean different things. The empty list hands out nothing,
// while a push without the key is itself read as one player, which is why user 5 arrives without a
// list around it.
TEST(OtherEnterGameReceiveTest, HandsOnePlayerPerEntryOrThePushItself) {
    HandedPresence handed;
    const Ref<OtherEnterGameReceive> receiver = New<OtherEnterGameReceive>("ej", handed.callback());
    WireObject none;
    none.putArray(OtherEnterGameReceive::RESULT_USERS, {});
    receiver->Apply("ej", none);
    EXPECT_TRUE(handed.values.empty());

    WireObject two;
    two.putArray(OtherEnterGameReceive::RESULT_USERS,
                 {WireValue::FromObject(PlayerObject(3, 30)), WireValue::FromObject(PlayerObject(4, 40))});
    receiver->Apply("ej", two);
    receiver->Apply("ej", PlayerObject(5, 50));
    ASSERT_EQ(handed.values.size(), 3U);
    EXPECT_EQ(handed.values[0].asObjectOf<GameModeUserData>()->SmartfoxUserId, 3);
    EXPECT_EQ(handed.values[1].asObjectOf<GameModeUserData>()->ActorId, 40);
    EXPECT_EQ(handed.values[2].asObjectOf<GameModeUserData>()->SmartfoxUserId, 5);
}

TEST(LeaveGameReceiveTest, AnotherPlayersExitIsHandedOnButNeverTheOwn) {
    HandedPresence handed;
    const Ref<LeaveGameReceive> receiver = New<LeaveGameReceive>("dn", handed.callback());
    WireObject other;
    other.putInt(LeaveGameReceive::RESULT_USER_ID, 12);
    receiver->Apply("dn", other);
    // Outside a room the active connection is the never-connected one, whose own id is -1.
    WireObject own;
    own.putInt(LeaveGameReceive::RESULT_USER_ID, -1);
    receiver->Apply("dn", own);
    ASSERT_EQ(handed.values.size(), 1U);
    EXPECT_EQ(handed.values[0].asInt(), 12);
}

// The progress push changes only what it carries, experience before level, and a value that is already the
// player's announces nothing.
TEST(UserVariablesReceiverTest, EachValueChangesOnlyWhenPushedInOrderAndARepeatAnnouncesNothing) {
    GameModels::pUser = New<UserModel>();
    const Ref<UserModel>& user = GameModels::pUser;
    user->Progression->Setup(3, 100);
    user->Currency->OnSoftCurrencyChanged(50);
    user->Currency->OnHardCurrencyChanged(5);
    std::vector<std::string> changes;
    // Makes a listener that writes its name with the old and the new value, such as "xp 100>150".
    // The generic parameters let one recorder serve both the double and the int32_t callbacks. The
    // listeners are added after the starting values are set, so the setup is not recorded.
    const auto record = [&changes](const char* what) {
        return [&changes, what](auto old, auto now) {
            changes.push_back(std::string(what) + " " + std::to_string(static_cast<int32_t>(old)) + ">" +
                              std::to_string(static_cast<int32_t>(now)));
        };
    };
    const Callback<void(double, double)> xp(record("xp"));
    const Callback<void(int32_t, int32_t)> level(record("lvl"));
    const Callback<void(int32_t, int32_t)> soft(record("soft"));
    const Callback<void(int32_t, int32_t)> hard(record("hard"));
    user->Progression->XpChanged->add(xp);
    user->Progression->LevelChanged->add(level);
    user->Currency->SoftCurrencyChanged->add(soft);
    user->Currency->HardCurrencyChanged->add(hard);
    const Ref<UserVariablesReceiver> receiver = New<UserVariablesReceiver>("uvm");

    WireObject softOnly;
    softOnly.putInt("soft", 70);
    receiver->Apply("uvm", softOnly);
    // The keys go in with hard first and xp last, yet xp is announced before the level, so the
    // order comes from the receiver and not from the push. Hard stays at 5 and soft is already 70
    // from the push before, so neither is announced.
    WireObject all;
    all.putInt("hard", 5);
    all.putInt("soft", 70);
    all.putInt("lvl", 4);
    all.putLong("xp", 150);
    receiver->Apply("uvm", all);
    receiver->Apply("uvm", WireObject());

    EXPECT_EQ(changes, (std::vector<std::string>{"soft 50>70", "xp 100>150", "lvl 3>4"}));
    EXPECT_EQ(user->Progression->Level, 4);
    EXPECT_EQ(user->Currency->GetValue(CurrencyModel::HARD), 5);
    // The level-up state and the user are both static and would carry over into later tests. The
    // checks above are EXPECTs, which do not leave the test, so these lines run even after a
    // failure.
    UserSessionHelper::pLevelUp->Reset();
    GameModels::pUser = nullptr;
}

// The list holds position, direction, forward speed, rotation speed, jump and strafe. The
// direction travels as a point five units ahead of the origin: from x 10 and z 30 with direction
// (1, 0, 0) it is 15 and 30.
TEST(CharacterPositionTest, TheSentMotionArrivesPackedInThePositionRecord) {
    WireObject sent;
    New<CharacterPositionSend>()->FillParams(sent, Value::MakeList({10, 20, 30, 1, 0, 0, -2.34, 500, 1, -4}));
    EXPECT_EQ(sent.getInt("pxz"), EnterBattleExchange::PackPair(10, 30));
    EXPECT_EQ(sent.getInt("dxz"), EnterBattleExchange::PackPair(15, 30));
    // Each speed takes twelve bits, a sign bit below an eleven-bit magnitude. Forward speed is
    // counted in tenths, so -2.34 sets bit 0 and stores 23 in bits 1 to 11. The rotation has its
    // sign in bit 12 and its magnitude in bits 13 to 23, where 500 is clamped to the largest
    // value, 2047. Without the clamp it would run into bit 24 and above.
    const int32_t speeds = sent.getInt(CharacterPositionSend::KEY_SPEEDS);
    EXPECT_EQ(speeds & 1, 1) << "a negative forward speed";
    EXPECT_EQ((speeds >> 1) & 0x7FF, 23);
    EXPECT_EQ((speeds >> 12) & 1, 0);
    EXPECT_EQ((speeds >> 13) & 0x7FF, 0x7FF) << "a rotation too fast for its bits is clamped, not spilled";
    EXPECT_EQ(speeds >> 24, 0);
    // The strafe uses five bits for the magnitude in tenths, at most 31, and bit 5 for the sign,
    // so -4 becomes 31 | 32 = 63.
    EXPECT_EQ(sent.getInt(CharacterPositionSend::KEY_STRAFE), 31 | 32) << "four units left, clamped to 3.1";

    // The room relays each key as a list, one entry per player.
    WireObject push;
    push.putArray(CharacterPositionReceive::RESULT_USER_IDS, {WireValue::Int(4), WireValue::Int(5)});
    for (const char* key : {"pxz", "dxz", "pdy", "sp", "j", "st"}) {
        push.putArray(key, {WireValue::Int(sent.getInt(key)), WireValue::Int(0)});
    }
    push.putArray("j", {WireValue::Int(1)});  // a list cut short reads as zeros
    HandedPresence handed;
    New<CharacterPositionReceive>("es", handed.callback())->Apply("es", push);
    ASSERT_EQ(handed.values.size(), 1U);
    const Ref<PositionInfo> info = handed.values[0].asObjectOf<PositionInfo>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pIds, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(info->pOriginsXZ[0], sent.getInt("pxz"));
    EXPECT_EQ(info->pDirectionsXZ[0], sent.getInt("dxz"));
    EXPECT_EQ(info->pOriginsDirectionsY[0], sent.getInt("pdy"));
    EXPECT_EQ(info->pSpeeds[0], speeds);
    EXPECT_EQ(info->pJumping, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(info->pStrafes[0], sent.getInt("st"));
}

// The receiver may reuse its record between pushes only while nobody else holds it. The first half
// checks that reuse by counting allocations, and the second half checks that a kept record is not
// overwritten.
TEST(CharacterPositionReceiveTest, PushesAfterTheFirstAreDecodedWithoutAllocatingAndAKeptRecordStaysAsItWas) {
    const auto positionsPush = [](int32_t first, int32_t second) {
        WireObject push;
        push.putArray(CharacterPositionReceive::RESULT_USER_IDS, {WireValue::Int(4), WireValue::Int(5)});
        for (const char* key : {"pxz", "dxz", "pdy", "sp", "j", "st"}) {
            push.putArray(key, {WireValue::Int(first), WireValue::Int(second)});
        }
        return push;
    };
    // The pushes are built before counting starts, since building them allocates and would hide
    // what Apply itself does.
    const WireObject pushes[] = {positionsPush(10, 11), positionsPush(20, 21), positionsPush(30, 31)};
    const WireObject shorter = [] {
        WireObject push;
        push.putArray(CharacterPositionReceive::RESULT_USER_IDS, {WireValue::Int(6)});
        push.putArray("pxz", {WireValue::Int(40), WireValue::Int(41)});  // a list longer than the ids is cut
        return push;
    }();
    // The scene's handler reads a push while it is handed, and keeps nothing of it.
    std::vector<int32_t> read;
    // Reserved up front so that the assign in the reader does not allocate, which would be counted
    // against the receiver.
    read.reserve(8);
    ReceiverCallback reader = [&read](const Value& value) {
        const Ref<PositionInfo> info = value.asObjectOf<PositionInfo>();
        read.assign(info->pOriginsXZ.begin(), info->pOriginsXZ.end());
    };
    Ref<CharacterPositionReceive> receiver = New<CharacterPositionReceive>("es", reader);
    // The first push is left out of the count because it may still have to create the record and
    // its lists.
    receiver->Apply("es", pushes[0]);
    const int64_t before = test::CountedAllocations();
    receiver->Apply("es", pushes[1]);
    receiver->Apply("es", shorter);
    EXPECT_EQ(test::CountedAllocations(), before);
    EXPECT_EQ(read, (std::vector<int32_t>{40}));

    // A listener that keeps what it was handed keeps it as it was handed.
    HandedPresence handed;
    // The collected values hold on to both records, so the second push has to arrive in another
    // one; otherwise the first entry would also read 30 and 31.
    Ref<CharacterPositionReceive> keeping = New<CharacterPositionReceive>("es", handed.callback());
    keeping->Apply("es", pushes[1]);
    keeping->Apply("es", pushes[2]);
    ASSERT_EQ(handed.values.size(), 2U);
    EXPECT_EQ(handed.values[0].asObjectOf<PositionInfo>()->pStrafes, (std::vector<int32_t>{20, 21}));
    EXPECT_EQ(handed.values[1].asObjectOf<PositionInfo>()->pStrafes, (std::vector<int32_t>{30, 31}));
}

// The position is packed into one int, with 1 in the low eleven bits, 2 from bit 11 and 3 from bit
// 21, and it is handed on still packed. The list is one shorter than the ids, so item 71 gets 0.
// The action bytes are passed on as one undivided block.
TEST(WorldItemUpdateReceiveTest, HandsTheUpdatesInListOrderWithTheirPayloads) {
    WireObject push;
    push.putArray(WorldItemUpdateReceive::RESULT_IDS, {WireValue::Int(70), WireValue::Int(71)});
    push.putArray(WorldItemUpdateReceive::RESULT_POSITIONS, {WireValue::Int(1 | (2 << 11) | (3 << 21))});
    push.putBytes(WorldItemUpdateReceive::RESULT_ACTIONS, Bytes{1, 2, 9});
    HandedPresence handed;
    New<WorldItemUpdateReceive>("wiu", handed.callback())->Apply("wiu", push);
    ASSERT_EQ(handed.values.size(), 1U);
    const Ref<WorldItemUpdateInfo> info = handed.values[0].asObjectOf<WorldItemUpdateInfo>();
    EXPECT_EQ(info->pIds, (std::vector<int32_t>{70, 71}));
    EXPECT_EQ(info->pPositions, (std::vector<int32_t>{1 | (2 << 11) | (3 << 21), 0}));
    EXPECT_EQ(info->pRawActions, (Bytes{1, 2, 9}));
}

// Builds one push with every kind of entry, shared by the plain and the battle snapshot tests. It
// includes entries that cannot be fully resolved, so both receivers have to get past them.
WireObject SnapshotPush() {
    WireObject pet;
    pet.putInt("u", 30);
    pet.putInt("id", 900);
    pet.putText("n", "Rex");
    WireObject pickUp;
    pickUp.putText("id", "drop-1");
    pickUp.putInt("x", 4);
    pickUp.putInt("y", 5);
    pickUp.putInt("z", 6);
    pickUp.putInt("cs", 999);  // a space that does not exist: no item
    pickUp.putInt("ui", 1);
    // A copy that differs in its id and in having an actor. Without the key "a" a pick-up is for
    // everyone; with it, it belongs to actor 30.
    WireObject ownPickUp = pickUp;
    ownPickUp.putText("id", "drop-2");
    ownPickUp.putInt("a", 30);

    const Ref<BaseVoxelMeshValueObject> placed = New<BaseVoxelMeshValueObject>();
    placed->UniqueId = 321;
    WireObject item;
    item.putBytes("b", MeshParser::ExportSingle(*placed));
    item.putText("g", "room-item-7");
    item.putBytes("d", Bytes{5, 6});
    // Too large for 32 bits, so it travels as a long. A double holds whole numbers of this size
    // exactly, so the effect's value, one higher, can still be told apart from it.
    item.putLong("e", 1'800'000'000'000);
    WireObject broken;
    broken.putBytes("b", Bytes{1, 2, 3});

    WireObject effect;
    effect.putInt("ui", 44);
    effect.putLong("e", 1'800'000'000'001);
    WireObject door;
    door.putInt("x", 1);
    door.putInt("y", 2);
    door.putInt("z", 3);
    door.putInt("s", 2);

    WireObject push;
    push.putArray("users", {WireValue::FromObject(PlayerObject(3, 30))});
    push.putArray("pets", {WireValue::FromObject(pet)});
    push.putArray("pu", {WireValue::FromObject(pickUp), WireValue::FromObject(ownPickUp)});
    push.putArray("ri", {WireValue::FromObject(item), WireValue::FromObject(broken)});
    push.putArray("re", {WireValue::FromObject(effect)});
    push.putArray("doors", {WireValue::FromObject(door)});
    push.putInt("st", 2);
    push.putDouble("tl", 45000.5);
    return push;
}

TEST(RoomSnapshotTest, HoldsEveryPlayerPetPickUpPlacedItemEffectAndDoor) {
    HandedPresence handed;
    New<BaseGameInitialReceive>("ouib", handed.callback())->Apply("ouib", SnapshotPush());
    ASSERT_EQ(handed.values.size(), 1U);
    const Ref<BaseGameInitialReceiveData> data = handed.values[0].asObjectOf<BaseGameInitialReceiveData>();
    ASSERT_TRUE(data);
    // The push also carries "st" and "tl", but the plain receiver must not produce the battle type
    // because of them.
    EXPECT_FALSE(As<DeathmatchGameInitialReceiveData>(data));
    ASSERT_EQ(data->pUsers.size(), 1U);
    EXPECT_EQ(data->pUsers[0]->ActorId, 30);
    ASSERT_EQ(data->pPets.size(), 1U);
    EXPECT_EQ(data->pPets[0]->VO->OwnerId, 30);
    EXPECT_EQ(data->pPets[0]->VO->ContentName, "Rex");
    ASSERT_EQ(data->pPowerUps.size(), 2U);
    EXPECT_EQ(data->pPowerUps[0]->pUuid, "drop-1");
    EXPECT_EQ(data->pPowerUps[0]->pActorId, GameInitialReceivePowerUpData::ACTOR_ID_EVERYONE);
    EXPECT_EQ(data->pPowerUps[1]->pActorId, 30);
    // An unknown catalog space costs the pick-up its item and nothing else: the entry stays in the
    // list with its id and position, so its catalog item has to be tested for null.
    EXPECT_FALSE(data->pPowerUps[0]->pCatalogItem);
    EXPECT_EQ(data->pPowerUps[0]->pZ, 6);
    ASSERT_EQ(data->pZozozaVadms.size(), 1U) << "a record that does not decode is left out";
    const Ref<BaseVoxelMeshValueObject>& placed = data->pZozozaVadms[0];
    EXPECT_EQ(placed->UniqueId, 321);
    EXPECT_EQ(placed->ExtraData->pServerGUID, "room-item-7");
    ASSERT_TRUE(placed->ExtraData->pBinaryData);
    EXPECT_EQ(*placed->ExtraData->pBinaryData, (Bytes{5, 6}));
    EXPECT_DOUBLE_EQ(placed->ExtraData->pExpirationDate, 1'800'000'000'000.0);
    ASSERT_EQ(data->pRoomEffects.size(), 1U);
    EXPECT_EQ(data->pRoomEffects[0]->pEffectType, GameInitialReceiveEntityEffectData::EFFECT_TYPE_WORLD);
    EXPECT_DOUBLE_EQ(data->pRoomEffects[0]->pExpirationDate, 1'800'000'000'001.0);
    ASSERT_EQ(data->pDoorData.size(), 1U);
    EXPECT_EQ(data->pDoorData[0]->state, WorldItemDoorUpdatedInfo::STATE_CLOSED);

    // This comes last because "placed" is a reference into one of the lists that are emptied here,
    // and it must not be used afterwards.
    data->Clean();
    EXPECT_TRUE(data->pUsers.empty() && data->pPets.empty() && data->pPowerUps.empty() && data->pZozozaVadms.empty() &&
                data->pRoomEffects.empty() && data->pDoorData.empty());
}

// Applies the same push to the battle receiver, which fills the common lists as well and adds the
// round state from "st" and the time left from "tl".
TEST(RoomSnapshotTest, BattleRoomsAddTheRoundStateAndTimeLeft) {
    HandedPresence handed;
    New<DeathmatchInitialReceive>("ouib", handed.callback())->Apply("ouib", SnapshotPush());
    ASSERT_EQ(handed.values.size(), 1U);
    const Ref<DeathmatchGameInitialReceiveData> data = handed.values[0].asObjectOf<DeathmatchGameInitialReceiveData>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->pState, 2);
    EXPECT_DOUBLE_EQ(data->pTimeLeft, 45000.5);
    EXPECT_EQ(data->pUsers.size(), 1U);
}

}  // namespace
}  // namespace tl
