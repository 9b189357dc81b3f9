// Every account holds the starter items that the pack names; an account made before them gets them at its next
// login.
#include "GameRoomsFixture.h"
#include "backend/lobby/LobbyStarterItems.h"

namespace tl::backend::test {
namespace {

struct StarterItemsTest : LobbyFixture {
    void SetUp() override {
        LobbyFixture::SetUp();
        const Value skins = Value::MakeMap({
            {"weapon_blaster_skins",
             Value::MakeList(
                 {Value::MakeMap({{"Id", "weapon_blaster_skin_blue"}, {"UniqueId", 302}, {"ParentUniqueId", 1}})})},
        });
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"gameParameters",
             Value::MakeMap({{"initialUserInventoryVehicle", "body_wheels;body_legs"},
                             {"initialUserInventorySkin", "body_wheels_skin_red;weapon_blaster_skin_blue"}})},
            {"carWeaponSkins", skins},
            {"carWeapons",
             Value::MakeMap({{"weapon_blaster", Value::MakeMap({{"Id", "weapon_blaster"}, {"UniqueId", 1}})},
                             {"weapon_cannon", Value::MakeMap({{"Id", "weapon_cannon"}, {"UniqueId", 2}})}})},
            {"gameBlocks", Value::MakeMap({{"block_plain", CatalogueItem("block_plain", "")},
                                           {"block_gold", CatalogueItem("block_gold", "hard:5")},
                                           {"block_secret", CatalogueItem("block_secret", "", false)}})},
        })));
    }

    std::vector<std::string> Held(int32_t actorId) {
        std::vector<std::string> ids;
        for (const InventoryRow& row : store->Inventory(actorId)) {
            ids.push_back(row.catalogId + ":" + std::to_string(row.amount));
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

const std::vector<std::string> STARTER_HOLDINGS = {"block_plain:1",    "body_legs:1",
                                                   "body_wheels:1",    "body_wheels_skin_red:1",
                                                   "weapon_blaster:1", "weapon_blaster_skin_blue:1"};

TEST_F(StarterItemsTest, ANewAccountHoldsTheBodiesSkinsTheirWeaponsAndEveryFreeBlock) {
    const AccessClaims ann = SignedUp(7, "p-ann");
    EXPECT_EQ(Held(7), STARTER_HOLDINGS);
    lobby->SignedIn(ann);
    EXPECT_EQ(Held(7), STARTER_HOLDINGS) << "a login gives nothing twice";
}

TEST_F(StarterItemsTest, AnOlderAccountGetsWhatItLacksAtItsNextLogin) {
    AccountRow older;
    older.actorId = 8;
    older.profileId = "p-old";
    older.name = "Old";
    store->InsertAccount(older);
    store->AddInventory(8, "body_legs", 1, START_MS);
    EXPECT_EQ(Held(8), (std::vector<std::string>{"body_legs:1"}));
    lobby->SignedIn(Player(8, "p-old"));
    EXPECT_EQ(Held(8), STARTER_HOLDINGS);
    lobby->SignedIn(Player(8, "someone-else"));
    EXPECT_EQ(Held(8), STARTER_HOLDINGS) << "only the account's own profile";
}

/// The same over the wire: the lobby zone's login is the account's next login.
using StarterItemsAtLoginTest = GameRoomsFixture;

TEST_F(StarterItemsAtLoginTest, ALobbyLoginGivesAnOlderAccountItsStarterItems) {
    AccessClaims claims;
    claims.actorId = 12;
    claims.profileId = "p-older";
    claims.expiresAtMs = START_MS + HOUR_MS;
    {
        AccountRow older;
        older.actorId = claims.actorId;
        older.profileId = claims.profileId;
        older.name = "Older";
        std::unique_lock<std::mutex> lock = store.lock();
        store.InsertAccount(older);
    }
    std::unique_ptr<WireTestClient> connection = LoggedIn(MultiplayerWorld::LOBBY_ZONE, claims);
    std::unique_lock<std::mutex> lock = store.lock();
    for (const char* starter : {"body_wheels", "body_jetpack", "weapon_blaster_skin_blue", "block_plain"}) {
        EXPECT_EQ(store.InventoryAmount(claims.actorId, starter), 1) << starter;
    }
}

}  // namespace
}  // namespace tl::backend::test
