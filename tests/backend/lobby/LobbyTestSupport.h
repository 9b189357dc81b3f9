/*
 * Gives the lobby tests a real LobbyStore and LobbyService to run against, with no network between
 * them. SetUp packs a small catalogue into a bundle, loads it into the prices and then opens the
 * store and the lobby on a temporary folder. Tests sign a player up to get claims, then pass those
 * claims with a command to Send or Ask. The clock is a shared number that a test can move while
 * the lobby runs. Derived fixtures must call this SetUp before they load bundles or use the lobby.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/core/AccessTokens.h"
#include "backend/lobby/LobbyService.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/LobbyStore.h"
#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Value.h"
#include "base/Zlib.h"

namespace tl::backend::test {

/// A catalogue bundle as the compiler writes it: one record per catalogue, its items by id.
inline Bytes CatalogueBundleOf(std::initializer_list<std::pair<std::string, Value>> catalogues) {
    // A record is the name's length in bytes, the name, a double, the data's length and the data.
    // The records follow one another without a count, and the whole run is deflated at the end.
    ByteArray records;
    for (const auto& [name, data] : catalogues) {
        // Encoded before anything is written, because its length has to go out ahead of it.
        Bytes encoded = EncodeAmf3(data);
        records.writeInt(static_cast<int32_t>(name.size()));
        records.writeUTFBytes(name);
        records.writeDouble(0);
        records.writeInt(static_cast<int32_t>(encoded.size()));
        records.writeBytes(encoded);
    }
    return ZlibDeflate(records.bytes());
}

// The default uniqueId is the same for every item, so pass one of your own wherever a test tells
// items apart by that number.
inline Value CatalogueItem(const std::string& id, const std::string& cost, bool purchasable = true,
                           int32_t uniqueId = 1) {
    return Value::MakeMap({{"Id", id}, {"UniqueId", uniqueId}, {"Purchasable", purchasable}, {"BuyCost", cost}});
}

/// A lobby over a store in a folder of its own, with a clock that the test sets, and a few catalogue items.
struct LobbyFixture : ::testing::Test {
    // Tests with dated catalogue entries, such as the wheel's season, rely on this moment falling
    // inside their range.
    static constexpr int64_t START_MS = 1'700'000'000'000;
    static constexpr int32_t WEAPONS_SPACE = 3;
    static constexpr int32_t BLOCKS_SPACE = 1;
    /// Pet kinds and accessories by unique id: a kind sold for soft currency, one for more hard than anyone has.
    static constexpr int32_t PET_KIND_REX = 7;
    static constexpr int32_t PET_KIND_DRAGON = 8;
    // SetUp writes this price out again as "soft:300" in the pet_rex entry, so the two must change
    // together.
    static constexpr int32_t PET_REX_PRICE = 300;
    static constexpr int32_t ACCESSORY_HAT = 31;
    static constexpr int32_t ACCESSORY_BOW = 32;
    /// The camera's daily photos, and a VIP player's.
    static constexpr int32_t DAILY_PHOTOS = 3;
    static constexpr int32_t DAILY_VIP_PHOTOS = 5;

    // The process id keeps parallel test runs apart, and the serial keeps apart the fixtures
    // within one process.
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                    ("tl-lobby-" + std::to_string(::getpid()) + "-" + std::to_string(++sSerial));
    // Shared with the lobby's clock function, so a change to *now takes effect at once and also
    // carries over a Reopen.
    std::shared_ptr<int64_t> now = std::make_shared<int64_t>(START_MS);
    // The lobby is built on the store and the prices and is declared after both, so it is also
    // destroyed before them.
    std::unique_ptr<LobbyStore> store;
    CatalogPrices prices;
    std::unique_ptr<LobbyService> lobby;
    static inline int sSerial = 0;

    void SetUp() override {
        std::filesystem::create_directories(dataDir);
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"carWeapons", Value::MakeMap({{"weapon_flamer", CatalogueItem("weapon_flamer", "soft:1000")},
                                           {"weapon_laser", CatalogueItem("weapon_laser", "hard:30")},
                                           {"weapon_secret", CatalogueItem("weapon_secret", "soft:1", false)}})},
            {"gameBlocks", Value::MakeMap({{"block_glass", CatalogueItem("block_glass", "soft:100;crystal:2")}})},
            {"gameParameters", Value::MakeMap({{"countryList", "ca:0;us:1;gb:2;de:3"},
                                               {"camera_mode_daily_limit", std::to_string(DAILY_PHOTOS)},
                                               {"camera_mode_daily_vip_limit", std::to_string(DAILY_VIP_PHOTOS)}})},
            {"pets", Value::MakeMap({{"pet_rex", CatalogueItem("pet_rex", "soft:300", true, PET_KIND_REX)},
                                     {"pet_dragon", CatalogueItem("pet_dragon", "hard:9999", true, PET_KIND_DRAGON)}})},
            {"petAccessories",
             Value::MakeMap({{"accessory_hat", CatalogueItem("accessory_hat", "soft:50", true, ACCESSORY_HAT)},
                             {"accessory_bow", CatalogueItem("accessory_bow", "soft:50", true, ACCESSORY_BOW)}})},
        })));
        // Comes last, when the folder exists and the catalogue is loaded.
        Reopen();
    }

    void TearDown() override {
        // The lobby goes before the store it was built on, and both are gone before their folder
        // is deleted.
        lobby.reset();
        store.reset();
        std::filesystem::remove_all(dataDir);
    }

    /// As after a restart: a new store and lobby on the same folder.
    void Reopen() {
        // The lobby must not outlive the store it was given. The assignment below then destroys
        // the old store before the new one opens the same folder.
        lobby.reset();
        store = std::make_unique<LobbyStore>();
        std::string error;
        ASSERT_TRUE(store->Open(dataDir, error)) << error;
        // A local copy lets the lambda own a share of the clock, where naming the member would
        // capture the fixture's this pointer.
        auto clock = now;
        lobby = std::make_unique<LobbyService>(*store, prices, [clock] { return *clock; });
    }

    // Makes claims without creating an account. They expire at twice the start time, far beyond
    // any step the tests make, and carry no VIP tier unless a test sets one.
    static AccessClaims Player(int32_t actorId, const std::string& profileId) {
        AccessClaims claims;
        claims.actorId = actorId;
        claims.profileId = profileId;
        claims.expiresAtMs = START_MS * 2;
        return claims;
    }

    AccessClaims SignedUp(int32_t actorId, const std::string& profileId, const std::string& name = "Ann") {
        AccessClaims claims = Player(actorId, profileId);
        // The country "de" is in the countryList above, and fixtures that load their own
        // gameParameters list it again. EXPECT is used because ASSERT cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(lobby->CreateAccount(claims, name, "de"));
        return claims;
    }

    // Returns the raw outcome, for tests that expect a refusal or look at the pushes.
    LobbyOutcome Send(const AccessClaims& claims, const std::string& command, const WireObject& params = {}) {
        return lobby->Handle(claims, command, params);
    }

    /// The reply of a request that must succeed.
    WireObject Ask(const AccessClaims& claims, const std::string& command, const WireObject& params = {}) {
        LobbyOutcome outcome = Send(claims, command, params);
        EXPECT_EQ(outcome.errorCode, 0) << command;
        EXPECT_TRUE(outcome.reply.has_value()) << command;
        // An empty object stands in for a missing reply, so the test reports the failure and goes
        // on without reading an empty optional.
        return outcome.reply.value_or(WireObject());
    }
};

}  // namespace tl::backend::test
