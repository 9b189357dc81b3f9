// The temporary prefabs of a co-building room over the wire: a builder stores a copied area ("sitp") and the other
// builders of that world fetch it by its id ("tnis"); data that the client's decoder would refuse is refused, and
// no one outside the world's rooms fetches it. The store keeps a prefab a day and a builder's 32 newest.
#include "backend/store/TemporaryPrefabs.h"
#include "backend/coop/CoopRooms.h"
#include "base/ByteArray.h"

namespace tl::backend::test {
namespace {

constexpr int32_t WORLD_PREFAB = 2;
constexpr int32_t ERROR_SAVE_FAILED = 18;
constexpr int32_t ERROR_NOT_FOUND = 8;

/// Prefab data as the client writes it: three packed edges, the base and corrected base, a tile code a cell.
Bytes PrefabData(int32_t x, int32_t y, int32_t z, size_t cells = 0) {
    ByteArray bytes;
    bytes.writeInt(x | (y << 8) | (z << 16));
    bytes.writeInt(0);
    bytes.writeInt(0);
    const size_t count = cells != 0 ? cells : static_cast<size_t>(x) * y * z;
    for (size_t cell = 0; cell < count; ++cell) {
        bytes.writeShort(10);
    }
    bytes.compress();
    return bytes.bytes();
}

WireObject Sitp(const Bytes& data, int32_t version = TemporaryPrefabsTable::CHUNK_VERSION, int32_t id = 0) {
    WireObject params;
    params.putInt("t", id);
    params.putBytes("d", data);
    params.putInt("e", version);
    params.putText("n", "SelectPrefabTool Prefab");
    params.putText("pl", "prefab_layout_01");
    params.putInt("g", WORLD_PREFAB);
    return params;
}

WireObject Tnis(int32_t id) {
    WireObject params;
    params.putInt("i", id);
    return params;
}

struct TemporaryPrefabsTest : RoomsFixture {
    Player ann;
    Player bob;

    void SetUp() override {
        RoomsFixture::SetUp();
        const int32_t world = NewWorld(store, 101);
        ann = Entered(101, "ann", world, COOP);
        Invite(ann, {"bob"});
        bob = Entered(102, "bob", world, COOP);
    }

    /// Stores a prefab as ann; its id, or 0 without a reply.
    int32_t Store(const WireObject& params) {
        ann.room->SendExtension("sitp", params);
        const std::optional<WireObject> reply = Heard(ann, "sitp");
        return reply ? reply->getInt("lid") : 0;
    }

    /// The error code that a refused store gets, or 0 without one.
    int32_t Refusal(const WireObject& params) {
        ann.room->SendExtension("sitp", params);
        const std::optional<WireObject> error = Heard(ann, "rec");
        return error ? error->getInt("cd") : 0;
    }
};

TEST_F(TemporaryPrefabsTest, ACopiedAreaStoredByOneBuilderIsFetchedByTheOther) {
    const Bytes data = PrefabData(4, 2, 3);
    const int32_t id = Store(Sitp(data));
    ASSERT_GT(id, 0);
    bob.room->SendExtension("tnis", Tnis(id));
    const std::optional<WireObject> prefab = Heard(bob, "tnis");
    ASSERT_TRUE(prefab.has_value());
    EXPECT_EQ(prefab->getInt("i"), id);
    EXPECT_EQ(prefab->getBytes("d"), data);
    EXPECT_EQ(prefab->getInt("e"), TemporaryPrefabsTable::CHUNK_VERSION);
    EXPECT_EQ(prefab->getText("pl"), "prefab_layout_01");
    EXPECT_EQ(prefab->getInt("g"), WORLD_PREFAB);
}

TEST_F(TemporaryPrefabsTest, DataThatTheDecoderRefusesIsRefusedWith18) {
    struct Case {
        const char* what;
        WireObject params;
    };
    const Case cases[] = {
        {"an edge of 65 cells", Sitp(PrefabData(65, 1, 1))},
        {"an edge of none", Sitp(PrefabData(0, 1, 1))},
        {"tile codes cut short", Sitp(PrefabData(4, 4, 4, 63))},
        {"no zlib stream", Sitp(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {"an older version", Sitp(PrefabData(2, 2, 2), 2)},
        {"an id of an existing prefab", Sitp(PrefabData(2, 2, 2), TemporaryPrefabsTable::CHUNK_VERSION, 5)},
    };
    for (const Case& bad : cases) {
        EXPECT_EQ(Refusal(bad.params), ERROR_SAVE_FAILED) << bad.what;
    }
    EXPECT_GT(Store(Sitp(PrefabData(64, 1, 1))), 0) << "the largest edge";
}

TEST_F(TemporaryPrefabsTest, APrefabIsFetchedOnlyInTheRoomsOfItsWorld) {
    const int32_t id = Store(Sitp(PrefabData(2, 2, 2)));
    ASSERT_GT(id, 0);
    Player dan = Entered(104, "dan", NewWorld(store, 104), COOP);
    for (const auto& [what, asked] : {std::pair{"another world's builder", id}, std::pair{"an unknown id", id + 100}}) {
        Player& asker = std::string(what) == "an unknown id" ? bob : dan;
        asker.room->SendExtension("tnis", Tnis(asked));
        const std::optional<WireObject> error = Heard(asker, "rec");
        ASSERT_TRUE(error.has_value()) << what;
        EXPECT_EQ(error->getInt("cd"), ERROR_NOT_FOUND) << what;
    }
}

TEST_F(TemporaryPrefabsTest, APrefabLivesADayAndABuilderKeepsTheNewest32) {
    TemporaryPrefabsTable table(store.database());
    TemporaryPrefabRow row;
    row.ownerActorId = 7;
    row.levelId = 1;
    row.chunkVersion = TemporaryPrefabsTable::CHUNK_VERSION;
    row.chunk = PrefabData(1, 1, 1);
    std::vector<int32_t> ids;
    for (int32_t index = 0; index <= TemporaryPrefabsTable::MAX_PER_PLAYER; ++index) {
        ids.push_back(table.Insert(row, START_MS + index));
    }
    const int64_t later = START_MS + TemporaryPrefabsTable::MAX_PER_PLAYER;
    EXPECT_FALSE(table.Find(ids.front(), later).has_value()) << "the oldest made way";
    EXPECT_TRUE(table.Find(ids[1], later).has_value());
    EXPECT_TRUE(table.Find(ids.back(), later).has_value());
    row.ownerActorId = 8;
    const int32_t other = table.Insert(row, later);
    EXPECT_TRUE(table.Find(ids[1], later).has_value()) << "another builder's prefab takes none of this one's room";
    EXPECT_TRUE(table.Find(other, later + TemporaryPrefabsTable::LIFETIME_MS - 1).has_value());
    EXPECT_FALSE(table.Find(other, later + TemporaryPrefabsTable::LIFETIME_MS).has_value()) << "a day later";
}

}  // namespace
}  // namespace tl::backend::test
