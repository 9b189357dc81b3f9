/*
 * Checks, without a server, how join requests are written, how replies become room records and how
 * those records copy, compare and filter. The exchange tests call FillParams and then
 * ProcessResponse on one exchange object, which links a reply to the room of the latest request.
 * The room tests watch which parts a GameInstanceAggregate shares with its clone and which it
 * keeps to itself. The catalogue tests load a small game-mode catalogue into a shared static and
 * empty it again afterwards.
 */
#include <gtest/gtest.h>

#include "base/math/Vec3.h"
#include "client/catalogs/CatalogTestSupport.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"

#include "client/online/connections/sfs/extension/join/EnterBattleExchange.h"
#include "client/online/connections/sfs/extension/join/PlayGameExchange.h"
#include "client/online/controller/KTZClientDisconnectionReason.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/services/distribution/ServerInfo.h"

namespace tl {
namespace {

int32_t LowHalf(int32_t word) {
    return static_cast<int32_t>(static_cast<uint32_t>(word) & 0xFFFF);
}

// Shifts as unsigned, so a set top bit is not spread: a high half of 0xFFFF reads as 65535, not
// -1.
int32_t HighHalf(int32_t word) {
    return static_cast<int32_t>(static_cast<uint32_t>(word) >> 16);
}

TEST(EnterBattleExchangeTest, PacksPositionAndLookPointOffsetByAThousand) {
    WireObject params;
    // Each word holds two coordinates plus 1000, the first in the low half: x 10 and z 30 give
    // 1010 and 1030. The look point lies five units along the direction, so its x is 10 + 5 * 1 +
    // 1000 = 1015. The third word pairs the two heights, both 20 + 1000 because the direction has
    // no y part.
    EnterBattleExchange::PackPosition(params, Vec3(10, 20, 30), Vec3(1, 0, 0));
    EXPECT_EQ(LowHalf(params.getInt("pxz")), 1010);
    EXPECT_EQ(HighHalf(params.getInt("pxz")), 1030);
    EXPECT_EQ(LowHalf(params.getInt("dxz")), 1015);
    EXPECT_EQ(HighHalf(params.getInt("dxz")), 1030);
    EXPECT_EQ(LowHalf(params.getInt("pdy")), 1020);
    EXPECT_EQ(HighHalf(params.getInt("pdy")), 1020);
}

TEST(EnterBattleExchangeTest, CoordinatesOutsideSixteenBitsAreClampedInsteadOfSpilling) {
    struct Case {
        double low;
        double high;
        int32_t expectedLow;
        int32_t expectedHigh;
    };
    // The offset is added first, then the sum is clamped to 0..65535 and its fraction cut. -1500
    // becomes -500 and so 0; 70000 becomes 71000 and so 0xFFFF. -0.5 becomes 999.5 and so 999,
    // whereas cutting the fraction before adding would give 1000.
    const Case cases[] = {
        {-1500, 5, 0, 1005},
        {5, -2000, 1005, 0},
        {70000, 0, 0xFFFF, 1000},
        {-0.5, 0.9, 999, 1000},
    };
    for (const Case& c : cases) {
        const int32_t word = EnterBattleExchange::PackPair(c.low, c.high);
        EXPECT_EQ(LowHalf(word), c.expectedLow) << c.low;
        EXPECT_EQ(HighHalf(word), c.expectedHigh) << c.high;
    }
}

TEST(EnterBattleExchangeTest, WithoutAGameObjectOnlyTheRobotIsSent) {
    auto exchange = New<EnterBattleExchange>();
    WireObject params;
    exchange->FillParams(params, Value());
    EXPECT_EQ(params.size(), 1U);
    EXPECT_TRUE(params.containsKey("vid"));
}

TEST(PlayGameExchangeTest, WritesItsKeysInOrderWithExplicitNulls) {
    auto room = New<GameInstanceAggregate>();
    room->Setup(std::nullopt, 77, 3, std::string("de"), 10);
    // The "p" key carries the opposite of public mode: false here is written as true.
    room->setPublicMode(false);
    auto exchange = New<PlayGameExchange>();
    WireObject params;
    exchange->FillParams(params, Value::MakeList({Value(room), Value(1)}));
    std::vector<std::string> keys;
    for (const auto& [key, value] : params) {
        keys.push_back(key);
    }
    // Comparing vectors checks the order as well as the set of keys, so moving a put in FillParams
    // breaks this test even when the values stay right.
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "t", "c", "p", "e", "d"}));
    EXPECT_EQ(params.getInt("a"), 77);
    EXPECT_EQ(params.getInt("t"), 7) << "a home";
    EXPECT_TRUE(params.getBool("p"));
    // The key is present but null: FillParams writes a missing value out instead of leaving its
    // key away.
    EXPECT_TRUE(params.get("d").isNull());
    room->setGameMode(0);
    // Filling the same object again replaces the old values, so "t" goes from 7 to 3.
    exchange->FillParams(params, Value::MakeList({Value(room), Value(0)}));
    EXPECT_EQ(params.getInt("t"), 3) << "a world";
}

TEST(PlayGameExchangeTest, EachReplyIsAFreshRecordAndLeavesEarlierRoomsAlone) {
    auto live = New<GameInstanceAggregate>();
    live->Setup(std::string("room-1"), 5, 1, std::string("de"), 0);
    live->pServerInfo->pHost = "host-a";
    auto exchange = New<PlayGameExchange>();
    WireObject params;
    // Has to come before ProcessResponse: the exchange remembers the requested room here, and that
    // is how the reply's host finds its way into live's server record.
    exchange->FillParams(params, Value::MakeList({Value(live), Value(1)}));
    WireObject reply;
    reply.putText("host", "host-b");
    reply.putText("uuid", "room-2");
    Ref<GameInstanceAggregate> first = exchange->ProcessResponse(reply).asObjectOf<GameInstanceAggregate>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->uuid(), "room-2");
    EXPECT_EQ(live->pServerInfo->pHost, "host-b") << "the host reaches the requester through its shared record";

    auto other = New<GameInstanceAggregate>();
    other->Setup(std::nullopt, 9, 1, std::string("us"), 3);
    exchange->FillParams(params, Value::MakeList({Value(other), Value(1)}));
    // An empty reply still yields a record, one without room information. If the exchange reused
    // its result object, first would lose "room-2" at this point.
    Ref<GameInstanceAggregate> second = exchange->ProcessResponse(WireObject()).asObjectOf<GameInstanceAggregate>();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->uuid(), "room-2") << "an earlier result is not cleaned by a later reply";
    EXPECT_EQ(live->pServerInfo->pHost, "host-b");
    EXPECT_FALSE(second->HasRoomInformation());
}

TEST(GameInstanceAggregateTest, CloneSharesTheServerRecordButNotTheOwnerGameId) {
    auto room = New<GameInstanceAggregate>();
    room->setOwnerId(42);
    room->setOwnerProfileId("owner");
    // The clone copies the owner's profile id but starts with the owner id at -1. pServerInfo is
    // the same object in both, so a host written through either one shows in the other.
    Ref<GameInstanceAggregate> clone = room->Clone();
    EXPECT_EQ(clone->ownerId(), -1);
    EXPECT_EQ(clone->ownerProfileId(), "owner");
    clone->pServerInfo->pHost = "shared";
    EXPECT_EQ(room->pServerInfo->pHost, "shared");
    // Clean resets the player count to -1 and makes the room public again, but keeps the owner id.
    room->Clean();
    EXPECT_EQ(room->numberOfPlayers(), -1);
    EXPECT_EQ(room->ownerId(), 42);
    EXPECT_TRUE(room->publicMode());
}

/// A game-mode catalogue of a battle, a mine (both on sale) and a co-building mode that is not.
class GameModesOnSale : public ::testing::Test {
protected:
    static constexpr int32_t BATTLE = 0;
    static constexpr int32_t COOP = 2;
    static constexpr int32_t MINING = 8;

    void SetUp() override {
        using test::CatalogObject;
        CatalogsModel::pGameModeCatalog->MarkToRefresh();
        // The co-building mode has the lowest ShopOrder but is not purchasable, so its absence
        // from the results below comes from the sale flag and not from its place in the order.
        CatalogsModel::pGameModeCatalog->LoadFromObject(
            CatalogObject(
                {{"battle", CatalogObject({{"Id", "0"}, {"UniqueId", 0}, {"Purchasable", true}, {"ShopOrder", 2}})},
                 {"coop", CatalogObject({{"Id", "2"}, {"UniqueId", 2}, {"Purchasable", false}, {"ShopOrder", 1}})},
                 {"mining", CatalogObject({{"Id", "8"}, {"UniqueId", 8}, {"Purchasable", true}, {"ShopOrder", 3}})}}),
            "1");
    }
    // The catalogue is static and outlives the test, so it is loaded empty here; otherwise later
    // tests would find these three modes in it.
    void TearDown() override {
        CatalogsModel::pGameModeCatalog->MarkToRefresh();
        CatalogsModel::pGameModeCatalog->LoadFromObject(test::CatalogObject({}), std::nullopt);
        CatalogsModel::pGameModeCatalog->MarkToRefresh();
    }
};

// A room is a game to show on a profile only with a room id, in a mode on sale, and never in a mine.
TEST_F(GameModesOnSale, ARoomIsAGameWithARoomIdInAModeOnSaleOtherThanTheMine) {
    struct Case {
        int32_t mode;
        std::optional<std::string> uuid;
        bool game;
    };
    // The false rows fail for different reasons: no room id, the mine although it is on sale, a
    // mode not on sale, and mode 5, which the catalogue does not hold.
    const Case cases[] = {
        {BATTLE, std::string("room"), true},  {BATTLE, std::nullopt, false},      {BATTLE, std::string(), false},
        {MINING, std::string("room"), false}, {COOP, std::string("room"), false}, {5, std::string("room"), false},
    };
    for (const Case& c : cases) {
        auto room = New<GameInstanceAggregate>();
        room->Setup(c.uuid, 1, 1, std::string("de"), c.mode);
        EXPECT_EQ(room->HasGame(), c.game) << c.mode << " " << c.uuid.value_or("(none)");
    }
    std::vector<int32_t> empty;
    // This list follows a looser rule than HasGame: the mine is included, because being on sale is
    // enough here.
    for (const Ref<GameInstanceAggregate>& room : GameInstanceAggregate::GetEmptyAggregates()) {
        EXPECT_FALSE(room->HasRoomInformation());
        empty.push_back(room->gameMode());
    }
    EXPECT_EQ(empty, (std::vector<int32_t>{BATTLE, MINING})) << "one empty room per mode on sale";
}

// A profile's room: the layout only when it is sent, the track id in lower case; two rooms are the same when room,
// world, mode and privacy agree.
TEST(GameInstanceAggregateTest, AProfilesRoomReadsItsKeysAndComparesByRoomWorldModeAndPrivacy) {
    WireObject object;
    object.putText("laf", "DE");
    object.putText("uid", "room-7");
    object.putInt("lid", 77);
    object.putInt("lv", 3);
    object.putInt("ap", 4);
    object.putText("ln", "Castle");
    object.putInt("gm", 10);
    Ref<GameInstanceAggregate> room = GameInstanceAggregate::FromSfsObject(object);
    EXPECT_EQ(room->uuid(), "room-7");
    EXPECT_EQ(room->numberOfPlayers(), 4);
    EXPECT_EQ(room->levelName(), "Castle");
    EXPECT_FALSE(room->layoutId()) << "no layout without its key";
    // Joined from "laf" in lower case and "lid": "DE" and 77 give "de_77".
    EXPECT_EQ(room->levelTrackId(), "de_77");
    object.putText("laid", "tall");
    EXPECT_EQ(GameInstanceAggregate::FromSfsObject(object)->layoutId(), "tall");

    Ref<GameInstanceAggregate> same = room->Clone();
    // The player count takes no part in the comparison: 9 against 4 still counts as the same room.
    same->setNumberOfPlayers(9);
    EXPECT_TRUE(room->IsEquals(same));
    EXPECT_FALSE(room->IsEquals(nullptr));
    same->setPublicMode(false);
    EXPECT_FALSE(room->IsEquals(same));
}

// The quiet reasons are matched exactly, case included, so "Idle" is a kick-out and so is a word
// the client does not know. A null reason is not.
TEST(KTZClientDisconnectionReasonTest, OnlyTheQuietReasonsAreNotKickOuts) {
    EXPECT_FALSE(KTZClientDisconnectionReason::IsKickoutReason(std::nullopt));
    for (const char* quiet : {"manual", "idle", "unknown"}) {
        EXPECT_FALSE(KTZClientDisconnectionReason::IsKickoutReason(std::string(quiet))) << quiet;
    }
    for (const char* kick : {"kick", "ban", "", "whatever", "Idle"}) {
        EXPECT_TRUE(KTZClientDisconnectionReason::IsKickoutReason(std::string(kick))) << kick;
    }
}

}  // namespace
}  // namespace tl
