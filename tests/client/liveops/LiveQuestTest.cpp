// Quests between the real client and the backend's lobby: a game action advances a quest, its completion is
// claimed and paid once, and a new login brings the path's next quest and the paid balance.
#include <gtest/gtest.h>

#include "backend/lobby/LobbyTestSupport.h"
#include "backend/multiplayer/MultiplayerServer.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/services/UserService.h"
#include "client/utils/actions/GameAction.h"
#include "platform/Clock.h"

namespace tl::test {
namespace {

// A scene with no content of its own, which lets the test enter the chat scene's id without
// building the real room.
class QuestRoomScene final : public BaseScene {
public:
    explicit QuestRoomScene(Value params) : BaseScene(std::move(params)) {}
    std::string sceneName() const override { return "ChatScene"; }
};

// RegisterScene takes a pointer to this factory, which passes the parameters on to the scene.
Ref<BaseScene> MakeQuestRoomScene(const Value& params) {
    return New<QuestRoomScene>(params);
}

// Both quests share path 1, and order fills Order as well as PathOrder, so 102 follows 101.
// ConditionValue 2 means that two GET_NEW_FRIEND actions complete a quest. The number's key is
// spelled "Uniqueid".
Value QuestRow(int32_t uniqueId, int32_t order, int32_t coins) {
    return Value::MakeMap({{"Id", "quest_" + std::to_string(uniqueId)},
                           {"Uniqueid", uniqueId},
                           {"Path", 1},
                           {"Order", order},
                           {"PathOrder", order},
                           {"ConditionValue", 2},
                           {"GameAction", "GET_NEW_FRIEND"},
                           {"RewardCoins", coins}});
}

// Runs a real multiplayer server with a lobby behind it and connects the real client to it. Both
// sides get the same quest table, so quest numbers, order and rewards agree.
class LiveQuestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store and the tokens both open their data in this directory, so it is created first.
        std::filesystem::create_directories(mDataDir);
        std::string error;
        ASSERT_TRUE(mStore.Open(mDataDir, error)) << error;
        ASSERT_TRUE(mTokens.Open(mDataDir, error)) << error;
        // Used twice: bundled for the backend's prices here and loaded into the client's catalogue
        // below. Quest 101 pays 50 coins and 102 pays 70, so a wrong payment can be told from the
        // right one.
        const Value quests = Value::MakeMap({{"first", QuestRow(101, 0, 50)}, {"second", QuestRow(102, 1, 70)}});
        ASSERT_TRUE(mPrices.LoadBundle(backend::test::CatalogueBundleOf({{"quests", quests}})));
        mLobby = std::make_unique<backend::LobbyService>(mStore, mPrices, [] { return Clock::WallMs(); });
        // The account is created from the same claims that LogIn later puts into its token, so the
        // login finds an existing profile.
        ASSERT_TRUE(mLobby->CreateAccount(Claims(), "Ann", "de"));
        backend::MultiplayerSettings settings;
        // The settings carry a raw pointer, so the lobby has to outlive the server. The member
        // order ensures it: mServer is declared after mLobby and is destroyed first.
        settings.lobby = mLobby.get();
        mServer = std::make_unique<backend::MultiplayerServer>(settings, mTokens);
        ASSERT_TRUE(mServer->Open(error)) << error;
        mServer->Start();
        // The port is read from the opened server and announced before any login, because the
        // client needs it to connect.
        mWorld.announcePort(mServer->port());
        ServiceManager::pUserService = New<UserService>();
        CatalogsModel::pQuestsCatalog->MarkToRefresh();
        CatalogsModel::pQuestsCatalog->LoadFromObject(quests, std::nullopt);
        QuestManager::GetInstance()->Clean();
        SceneManager::GetInstance()->RegisterScene(SceneManager::SCENE_ID_CHAT_SCENE, "ChatScene", &MakeQuestRoomScene);
    }
    void TearDown() override {
        QuestManager::GetInstance()->Clean();
        ServiceManager::pUserService = nullptr;
        // The client's side is taken down before the server stops, and the data directory is
        // removed last, when the server no longer runs.
        ConnectionController::ResetInstance();
        mServer->Stop();
        std::filesystem::remove_all(mDataDir);
    }

    // Builds fresh claims on each call, valid for one hour from that moment, so a second login
    // does not depend on the first one's expiry.
    static backend::AccessClaims Claims() {
        backend::AccessClaims claims;
        claims.profileId = "p-ann";
        claims.actorId = 7;
        claims.expiresAtMs = Clock::WallMs() + 3'600'000;
        return claims;
    }

    /// Logs in to the lobby and loads the player's data, quests included.
    void LogIn() {
        // A logout forgets the platform's token; the platform hands out a new one at the next sign-in.
        GameModels::pUser->Halvane->AccessToken = mTokens.Issue(Claims());
        bool connected = false;
        persistentConnection()->ConnectToLobby("ann", "de", GameModels::pUser->Halvane->AccessToken, "p-ann",
                                               Callback<void()>([&connected] { connected = true; }), nullptr);
        ASSERT_TRUE(mWorld.frameUntil([&] { return connected; }));
        bool loaded = false;
        ServiceManager::pUserService->GetUserData("ann", Callback<void()>([&loaded] { loaded = true; }), nullptr);
        ASSERT_TRUE(mWorld.frameUntil([&] { return loaded; }));
    }
    // Drops the connection and empties the models, so the balance seen after the next login has to
    // come from the backend.
    void LogOut() {
        ConnectionController::GetInstance()->pPersistentConnection->DisposeConnection();
        GameModels::Clean();
    }
    void EnterQuestRoom() {
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_CHAT_SCENE);
        // Both conditions are needed: readiness alone does not say which scene is ready.
        ASSERT_TRUE(mWorld.frameUntil([] {
            return SceneManager::GetInstance()->IsSceneReady() &&
                   SceneManager::GetInstance()->currentScene() == SceneManager::SCENE_ID_CHAT_SCENE;
        }));
    }
    // Goes through pUser on each call instead of keeping the currency model, because LogOut cleans
    // the models between two readings.
    int32_t Soft() const { return GameModels::pUser->Currency->GetValue("soft"); }

    // The process id and the test's name keep parallel runs apart. The name is available here
    // because the fixture is constructed while its test is already the current one.
    std::filesystem::path mDataDir =
        std::filesystem::temp_directory_path() / ("tl-live-quests-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    backend::LobbyStore mStore;
    backend::AccessTokens mTokens;
    backend::CatalogPrices mPrices;
    std::unique_ptr<backend::LobbyService> mLobby;
    std::unique_ptr<backend::MultiplayerServer> mServer;
    ConnectionWorld mWorld;
};

TEST_F(LiveQuestTest, ActionsAdvanceAQuestWhoseClaimPaysOnceAndSurvivesANewLogin) {
    LogIn();
    const Ref<UserQuestValueObject> quest = QuestManager::GetInstance()->GetQuestByUniqueId(101);
    ASSERT_TRUE(quest) << "the backend gives the path its first quest";
    EnterQuestRoom();
    // The balance is compared with this reading, so the test does not depend on what a new account
    // starts with.
    const int32_t before = Soft();

    // Two actions meet the ConditionValue of 2, and the quest counts as complete at once, without
    // a frame in between.
    GameAction::GET_NEW_FRIEND->DispatchWithParams(Value());
    GameAction::GET_NEW_FRIEND->DispatchWithParams(Value());
    EXPECT_TRUE(quest->IsComplete());
    QuestManager::GetInstance()->ClaimQuest(quest);
    // The same record changes from 101 to 102; no new object replaces it. The balance has a wait
    // of its own because it arrives separately, and either order passes.
    ASSERT_TRUE(mWorld.frameUntil([&] { return quest->pUniqueId == 102; })) << "the path moves on";
    ASSERT_TRUE(mWorld.frameUntil([&] { return Soft() == before + 50; })) << "the balance comes by the push";

    LogOut();
    LogIn();
    EXPECT_FALSE(QuestManager::GetInstance()->GetQuestByUniqueId(101)) << "a claimed quest is not given again";
    ASSERT_TRUE(QuestManager::GetInstance()->GetQuestByUniqueId(102));
    // The two actions counted for 101 only, so 102 starts at 0. The balance is up by 50, not by
    // 100 from a second payment or 120 from both quests.
    EXPECT_EQ(QuestManager::GetInstance()->GetQuestByUniqueId(102)->progress(), 0);
    EXPECT_EQ(Soft(), before + 50) << "paid once, and kept";
}

}  // namespace
}  // namespace tl::test
