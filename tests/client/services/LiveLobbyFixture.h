/*
 * Starts the backend program on a temporary folder and drives one client against it, so that tests
 * go through real processes, sockets and storage. SetUp writes the catalogue bundle and then
 * starts the backend, whose output gives the address that every later fetch and login uses. LogIn
 * builds a new client, issues a token, connects to the lobby and loads the player's data, after
 * which Ask runs single requests. Token and Hold open the backend's own state folder directly, so
 * they must use the same path that StartBackend passes to it.
 */
#pragma once

#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "backend/BackendProcess.h"
#include "backend/core/AccessTokens.h"
#include "backend/http/ConfigHandlers.h"
#include "backend/lobby/LobbyTestSupport.h"
#include "backend/store/LobbyStore.h"
#include "base/Json.h"
#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/social/UserGamePermissionState.h"
#include "client/online/models/social/UserGamePermissionsModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/LeaderboardService.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/PetService.h"
#include "client/online/services/PrefabService.h"
#include "client/online/services/SnapshotService.h"
#include "client/online/services/UserPermissionsService.h"
#include "client/online/services/UserService.h"
#include "client/online/services/VehicleService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl::test {

// One hour, far longer than the waits below, so a token does not run out in the middle of a test.
constexpr int64_t TOKEN_LIFETIME_MS = 3'600'000;
constexpr int LOGIN_WAIT_MS = 15000;
constexpr int REPLY_WAIT_MS = 10000;
// Pairs of country and number, so "de" is 3. The backend gets this text in its bundle and SetUp
// loads it into the client; the numbers have to agree on both sides.
constexpr const char* COUNTRY_LIST = "ca:0;us:1;gb:2;de:3";

/// What a lobby request answered: its value, or its error.
struct Answer {
    // Tells a null answer from none at all, since value and error look the same in both cases.
    bool arrived = false;
    Value value;
    Ref<ServerError> error;
};

/// The real backend program over a folder of its own, and one client at a time, spoken for as a player would.
struct LiveLobbyFixture : ::testing::Test {
    // The process id and the test's name keep runs side by side out of each other's folders. The
    // name is available here because the fixture is constructed while its test is already the
    // current one.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tl-live-lobby-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<BackendProcess> backend;
    // Known once the backend has printed it, and replaced each time StartBackend runs.
    std::string address;
    std::unique_ptr<ConnectionWorld> world;

    void SetUp() override {
        std::filesystem::create_directories(root / "content" / "app");
        std::ofstream bundle(root / "content" / "app" / "precompiled_catalogs.bin", std::ios::binary);
        // Bundle is virtual, and SetUp runs after construction, so a derived fixture's catalogues
        // are the ones written.
        const Bytes bytes = Bundle();
        bundle.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the bytes to disk. Without it they could stay in the buffer until SetUp
        // ends, after the backend has already started.
        bundle.close();
        UserContentParser::Initialize();
        // The client reads the same country numbers from its catalogues.
        mCountryList = CatalogsModel::pGameParameters->pCountryList;
        // The list is global, so the previous one is kept in mCountryList and put back by
        // TearDown.
        CatalogsModel::pGameParameters->pCountryList = KeyValueCollection::CreateFromString(COUNTRY_LIST);
        StartBackend();
    }

    /// The catalogues that the backend sells from; a test of other catalogues gives its own.
    virtual Bytes Bundle() const {
        // Prices read as currency and amount, such as "soft:150". The closing numbers are the ids
        // that tests use: BuyPet(3) gets the piglet, and accessories 81 and 82 are the two hats.
        return backend::test::CatalogueBundleOf({
            {"carWeapons",
             Value::MakeMap({{"weapon_flamer", backend::test::CatalogueItem("weapon_flamer", "soft:1000")},
                             {"weapon_laser", backend::test::CatalogueItem("weapon_laser", "hard:30")}})},
            {"gameParameters", Value::MakeMap({{"countryList", COUNTRY_LIST}, {"camera_mode_daily_limit", "10"}})},
            {"ktzNews", Value::MakeMap({{"news_welcome", Value::MakeMap({{"Id", "news_welcome"}, {"UniqueId", 1}})}})},
            {"pets", Value::MakeMap({{"pet_piglet", backend::test::CatalogueItem("pet_piglet", "soft:0", true, 3)}})},
            {"petAccessories",
             Value::MakeMap({{"hat_green", backend::test::CatalogueItem("hat_green", "soft:150", true, 81)},
                             {"hat_blue", backend::test::CatalogueItem("hat_blue", "soft:150", true, 82)}})},
        });
    }

    /// Puts holdings into a player's account in the backend's own store, as purchases would have.
    void Hold(int32_t actorId, const std::string& itemId, int32_t amount) {
        // Opens a second store object on the running backend's folder, for this call alone. The
        // client is not told, so its inventory model does not show the items. A failed ASSERT here
        // leaves this helper, not the calling test.
        backend::LobbyStore store;
        std::string error;
        ASSERT_TRUE(store.Open(root / "state", error)) << error;
        store.AddInventory(actorId, itemId, amount, Clock::WallMs());
    }

    // The order matters: the client goes first, then the backend, and the folder last, when the
    // backend object that used it is gone. The error_code overload keeps a failed removal from
    // throwing.
    void TearDown() override {
        CatalogsModel::pGameParameters->pCountryList = mCountryList;
        GameModels::pPermissions = nullptr;
        world.reset();
        backend.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Port 0 lets the system pick a free port, so the address has to be read from the output. The
    // state folder is the same on each call, so a backend started again after KillBackend finds
    // the earlier data, though its address may differ.
    void StartBackend() {
        backend = std::make_unique<BackendProcess>(std::vector<std::string>{
            "--data-dir", (root / "state").string(), "--content", (root / "content").string(), "--port", "0"});
        const std::string prefix = "listening on ";
        // Lines before the address are skipped. The limit of 10000 applies to each line, not to
        // the whole start, and an empty result ends the loop and fails.
        for (std::optional<std::string> line = backend->ReadLine(10000); line; line = backend->ReadLine(10000)) {
            // rfind from position 0 matches at the very start or not at all. "listening on
            // host:4000" gives the address "host:4000".
            if (line->rfind(prefix, 0) == 0) {
                address = line->substr(prefix.size());
                return;
            }
        }
        FAIL() << "the backend did not say where it listens";
    }

    /// No clean end: what the backend confirmed must already be on disk.
    void KillBackend() {
        // SIGKILL cannot be caught, so no shutdown code runs in the backend. After this the
        // pointer is null until StartBackend is called again.
        backend->Signal(SIGKILL);
        backend->WaitForExit(5000);
        backend.reset();
    }

    std::string Fetch(const std::string& path) {
        httplib::Client http(address);
        httplib::Result reply = http.Get(path);
        // EXPECT is used because ASSERT needs a function that returns void. With no reply at all,
        // the result is an empty string.
        EXPECT_TRUE(reply && reply->status == 200) << path;
        return reply ? reply->body : std::string();
    }

    /// A fresh client of the running backend: its settings and endpoint file, as the start-up fetches them.
    void StartClient() {
        // The old world is destroyed before the new one is built. Assigning alone would construct
        // the second while the first still existed.
        world.reset();
        world = std::make_unique<ConnectionWorld>();
        GameModels::pPermissions = New<UserGamePermissionsModel>();
        BackendAddresses::SetBackend(address);
        ServiceManager::pConfigService->ApplyConfigData(Fetch("/app/appsettings.json"));
        // The file name is built from the backend's own version constant, so it follows when that
        // changes.
        Result<Value> endpoint = ParseJson(
            Fetch(std::string("/endpoint/server_endpoint_") + backend::http::ConfigHandlers::SERVER_VERSION + ".json"));
        ASSERT_TRUE(endpoint);
        ASSERT_TRUE(SFSConfig::LoadFromObject(endpoint.value()));
    }

    // Issues the token from the backend's own state folder instead of going through a login page.
    // The claims tie the profile to the actor id that LogIn later expects to find in the player's
    // data.
    std::string Token(const std::string& profileId, int32_t actorId) {
        backend::AccessTokens tokens;
        std::string error;
        EXPECT_TRUE(tokens.Open(root / "state", error)) << error;
        backend::AccessClaims claims;
        claims.profileId = profileId;
        claims.actorId = actorId;
        claims.expiresAtMs = Clock::WallMs() + TOKEN_LIFETIME_MS;
        return tokens.Issue(claims);
    }

    /// The platform login's part, then the lobby login and the player's data, as the login scene chains them.
    void LogIn(const std::string& name, const std::string& profileId, int32_t actorId) {
        // The client comes first, because the user fields set below belong to the new session. A
        // failed ASSERT in here ends LogIn and not the test that called it.
        StartClient();
        const Ref<UserModel>& user = GameModels::pUser;
        user->UserName = name;
        user->Country = "de";
        user->Halvane->ProfileId = profileId;
        user->Halvane->AccessToken = Token(profileId, actorId);
        bool connected = false;
        Ref<ServerError> failure;
        persistentConnection()->ConnectToLobby(
            name, "de", user->Halvane->AccessToken, profileId, Callback<void()>([&connected] { connected = true; }),
            Callback<void(const Ref<ServerError>&)>([&failure](const Ref<ServerError>& error) { failure = error; }));
        // Waiting for either outcome lets a refusal end the wait at once; the next line then tells
        // which one it was and prints the error number.
        ASSERT_TRUE(world->frameUntil([&] { return connected || failure; }, LOGIN_WAIT_MS));
        ASSERT_TRUE(connected) << (failure ? failure->value : 0);
        bool loaded = false;
        // Sent after the lobby connection is confirmed, since it travels over that connection.
        userService->GetUserData(
            name, Callback<void()>([&loaded] { loaded = true; }),
            Callback<void(const Ref<ServerError>&)>([&failure](const Ref<ServerError>& error) { failure = error; }));
        ASSERT_TRUE(world->frameUntil([&] { return loaded || failure; }, REPLY_WAIT_MS));
        ASSERT_TRUE(loaded);
        // The id was never set on the user here, so a match shows that the backend took it from
        // the token.
        EXPECT_EQ(user->ActorId, actorId);
    }

    /// Runs one request to its answer.
    template <class Send>
    Answer Ask(Send send) {
        // The answer is shared with both callbacks, so one that fires after the wait has run out
        // still writes to live memory. In that case the returned copy has arrived false, a null
        // value and no error.
        auto answer = std::make_shared<Answer>();
        send(LevelService::SuccessCallback([answer](const Value& value) {
                 answer->arrived = true;
                 answer->value = value;
             }),
             LevelService::ErrorCallback([answer](const Ref<ServerError>& error) {
                 answer->arrived = true;
                 answer->error = error;
             }));
        EXPECT_TRUE(world->frameUntil([&] { return answer->arrived; }, REPLY_WAIT_MS));
        return *answer;
    }

    // The client's own figure, which changes when the backend's update has been processed and not
    // when a purchase is sent.
    double Balance(const char* currency) { return GameModels::pUser->Currency->Values->GetValue(currency); }

    Ref<KeyValueCollection> mCountryList;
    // The services are made once with the fixture, before any connection exists, and stay in use
    // through every LogIn of a test.
    Ref<UserService> userService = New<UserService>();
    Ref<LevelService> levelService = New<LevelService>();
    Ref<VehicleService> vehicleService = New<VehicleService>();
    Ref<PrefabService> prefabService = New<PrefabService>();
};

}  // namespace tl::test
