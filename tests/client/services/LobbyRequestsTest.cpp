/*
 * Checks, request by request, what the client's services send to the lobby and what they do with
 * its replies, errors and silence. Most tests call a service, take the sent message with SentOf,
 * push a scripted reply and look at the callbacks and the shared player models. Since sent
 * messages are removed when read and replies are matched to waiting requests, the order of these
 * steps matters throughout. The tests of lost connections drop the socket with a question still
 * out and then run frames. Two tests go beyond the socket: one serves blobs over local HTTP, the
 * other lets a profile request fail.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "LobbyRequestsFixture.h"
#include "backend/store/CreationBlobs.h"
#include "client/http/ClientHttpFixture.h"

#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/extension/lobby/LeaderboardsRequests.h"
#include "client/online/connections/sfs/extension/lobby/WheelRequests.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/LeaderboardService.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/PrefabService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/UserService.h"
#include "client/online/services/WheelOfFortuneService.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/Utils.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

using test::ConnectionWorld;
using test::LobbyRequestsFixture;
using test::ScriptedServerSocket;

// Three saves use the same command, and a reply does not say which one it answers. They are
// therefore matched in the order of sending, and an error takes its turn in that order: the
// refusal in second place goes to b, and c still gets the reply after it.
TEST_F(LobbyRequestsFixture, TwoSavesInFlightEachGetTheirOwnReplyInOrder) {
    levelService->CreateLevel(World("First"), 4, RecordWorld("a"), RecordError("a"));
    levelService->CreateLevel(World("Second"), 4, RecordWorld("b"), RecordError("b"));
    levelService->CreateLevel(World("Third"), 4, RecordWorld("c"), RecordError("c"));
    const std::vector<WireObject> sent = SentOf("sis");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].getText("n"), "First");
    EXPECT_EQ(sent[0].getInt("ti"), 4);
    Reply("sis", SavedWorld(11));
    ReplyError("sis", 18);
    Reply("sis", SavedWorld(13));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:First#11", "b!18", "c:Third#13"}));
    // All three saves have been answered by now, so this fourth reply finds no request.
    Reply("sis", SavedWorld(14));
    EXPECT_EQ(calls.size(), 3u) << "a reply that nobody waits for is dropped";
}

// Covers the keys of a save of an existing world: which ones are sent and which are left out
// instead of being sent with a default.
TEST_F(LobbyRequestsFixture, AnUpdateSendsItsIdAndNoTheme) {
    Ref<UserArenaValueObject> world = World("Castle");
    world->ContentId = 42;
    // With a music id of 0 the "mi" key is expected to be left out.
    world->WorldMusicId = 0;
    // Both callbacks may be null; the message is sent all the same.
    levelService->UpdateLevel(world, nullptr, nullptr);
    const std::vector<WireObject> sent = SentOf("sis");
    ASSERT_EQ(sent.size(), 1u);
    // The content id travels as "t". The theme key "ti", which a create does send, is absent from
    // an update.
    EXPECT_EQ(sent[0].getInt("t"), 42);
    EXPECT_FALSE(sent[0].containsKey("ti"));
    EXPECT_FALSE(sent[0].containsKey("mi"));
    EXPECT_FALSE(sent[0].containsKey("m")) << "no placed-item bytes, no key";
    EXPECT_TRUE(sent[0].containsKey("mdv"));
}

TEST_F(LobbyRequestsFixture, AStoredPrefabsVersionComesFromItsNewKeyThenItsOldOne) {
    struct Case {
        std::optional<int32_t> lv;
        std::optional<int32_t> pv;
        int32_t version;
    };
    // Each row gives "lv", "pv" and the version expected. A usable "lv" wins (3 over 2); without
    // one, "pv" is taken (2). An "lv" of -1 counts as none, so 4 comes from "pv", and with neither
    // key the version is -1.
    const Case cases[] = {{3, 2, 3}, {std::nullopt, 2, 2}, {-1, 4, 4}, {std::nullopt, std::nullopt, -1}};
    auto prefabs = New<PrefabService>();
    for (const Case& c : cases) {
        auto prefab = New<UserPrefabValueObject>();
        prefab->ContentName = "Arch";
        // Begins empty for each case: an update that is never answered leaves it empty, which
        // equals no version, not even -1.
        std::optional<int32_t> stored;
        prefabs->UpdatePrefab(prefab, PrefabService::SuccessCallback([&stored](const Value& copy) {
                                  stored = copy.asObjectOf<UserPrefabValueObject>()->ContentVersion;
                              }),
                              nullptr);
        // Also clears the queue, so the next case again finds just its own message.
        ASSERT_EQ(SentOf("sisp").size(), 1u);
        WireObject reply;
        reply.putInt("lid", 5);
        // A key without a value is left out of the reply altogether, which is not the same as
        // sending it with a default.
        if (c.lv) {
            reply.putInt("lv", *c.lv);
        }
        if (c.pv) {
            reply.putInt("pv", *c.pv);
        }
        Reply("sisp", reply);
        EXPECT_EQ(stored, c.version);
    }
}

TEST_F(LobbyRequestsFixture, AWorldsLevelDataAsksByItsGroupTakesOnlyItsOwnReplyAndNeedsARegionForItsBlob) {
    struct Case {
        int32_t gameMode;
        int32_t group;
    };
    // Mode 10 must be asked for in group 7 and mode 0 in group 3, both for world 5.
    for (const Case& c : {Case{10, 7}, Case{0, 3}}) {
        levelService->GetGameModeLevelData(5, c.gameMode, RecordWorld("world"), RecordError("world"));
        const std::vector<WireObject> sent = SentOf("js");
        ASSERT_EQ(sent.size(), 1u) << c.gameMode;
        EXPECT_EQ(sent[0].getInt("d"), 5);
        EXPECT_EQ(sent[0].getInt("g"), c.gameMode);
        EXPECT_EQ(sent[0].getInt("t"), c.group) << "a home is asked for in the home group";
    }
    // The requests from the loop are still waiting for world 5 at this point. A reply about world
    // 6 must leave them waiting.
    WireObject other;
    other.putInt("lid", 6);
    other.putText("sr", "de");
    Reply("js", other);
    EXPECT_TRUE(calls.empty()) << "the reply for another world is not this request's";
    WireObject nowhere;
    nowhere.putInt("lid", 5);
    nowhere.putText("ln", "Castle");
    nowhere.putText("sr", "");
    Reply("js", nowhere);
    // Both requests were for world 5, yet the one reply leads to exactly one call of the fail
    // callback.
    EXPECT_EQ(calls, std::vector<std::string>{"world!" + std::to_string(ServerError::ContentNotFound->value)})
        << "no region, no blob to download";
}

// A play scene's level data step uses the selected world when it is the room's and holds its voxels, and asks
// "js" for the room's world and mode otherwise, also for a selected world whose chunk data is empty.
TEST_F(LobbyRequestsFixture, TheLevelDataStepAsksOnlyWhenTheSelectedWorldIsNotTheRoomsWithItsVoxels) {
    // This is the session's shared state, not an object of the test, which is why both fields
    // written here are set back to null at the end.
    const Ref<GameLevelConfiguration>& level = UserSessionHelper::pGame->pLevel;
    level->pAggregate = New<GameInstanceAggregate>();
    // The room's world has id 5 and its mode is 2; these are the two values a request has to carry
    // in "d" and "g".
    level->pAggregate->Setup("room", 5, 1, "de", 2, "Castle");
    struct Case {
        int32_t selectedId;
        std::optional<Bytes> chunkData;
        bool asks;
    };
    // Only the first row meets both conditions, the right id and voxels that are there. The next
    // two have the right id without usable voxels, the last has voxels of the wrong world.
    const Case table[] = {
        {5, Bytes{1, 2, 3}, false},
        {5, Bytes{}, true},
        {5, std::nullopt, true},
        {6, Bytes{1, 2, 3}, true},
    };
    for (const Case& c : table) {
        auto selected = New<UserArenaValueObject>();
        selected->ContentId = c.selectedId;
        selected->ChunkData = c.chunkData;
        level->pSelectedLevel = selected;
        int done = 0;
        // No reply is pushed and no frame is run. The callback has therefore either run within
        // this call, because the selected world was enough, or not at all, because a request went
        // out.
        levelService->LoadGameModeLevelData([&] { ++done; });
        const std::vector<WireObject> sent = SentOf("js");
        // Names the table row in failure messages, such as "5 with 0 bytes", since the loop runs
        // through all of them in one test.
        const std::string name = std::to_string(c.selectedId) + " with " +
                                 (c.chunkData ? std::to_string(c.chunkData->size()) + " bytes" : "no chunk data");
        EXPECT_EQ(done, c.asks ? 0 : 1) << name;
        ASSERT_EQ(sent.size(), c.asks ? 1u : 0u) << name;
        if (c.asks) {
            EXPECT_EQ(sent[0].getInt("d"), 5) << name;
            EXPECT_EQ(sent[0].getInt("g"), 2) << name;
        }
    }
    level->pAggregate = nullptr;
    level->pSelectedLevel = nullptr;
}

// A world's level data always comes from its blob on the content delivery: a blob the delivery does not have ends
// in the not-found error, one of a newer chunk data version in the not-compatible error, and only a blob that
// reads is the world. A reply without a modification time asks for the blob of time 0.
TEST_F(LobbyRequestsFixture, AWorldsLevelDataEndsByItsBlobMissingNewerOrRead) {
    // The blobs are written by the backend's own code, so the client's reader is checked against
    // the real format. The chunk version is the only thing that differs between them.
    const auto blobOf = [](int32_t chunkVersion) {
        backend::CreationRow world;
        world.group = backend::CreationBlobs::GROUP_WORLD;
        world.chunk = {4, 4, 2};
        world.chunkVersion = chunkVersion;
        const Bytes blob = backend::CreationBlobs::Of(world);
        return std::string(blob.begin(), blob.end());
    };
    // Each world id stands for one ending: 5 is answered with 404, 6 with a blob of version 4,
    // which is too new for the client, and 7 with one of version 3, which it reads.
    test::ScriptedServer delivery([&blobOf](const httplib::Request& request, httplib::Response& response) {
        if (request.path.ends_with("/6.arena")) {
            response.set_content(blobOf(4), "application/octet-stream");
        } else if (request.path.ends_with("/7.arena")) {
            response.set_content(blobOf(3), "application/octet-stream");
        } else {
            response.status = 404;
        }
    });
    // The download address is put together from this configuration, so it has to point at the
    // local server before the first world is asked for. The server's address is only known at run
    // time and is spliced into the JSON text.
    ASSERT_TRUE(ServiceManager::pConfigService->ApplyConfigData(R"({"configs": {"cdn_url": ")" + delivery.base() +
                                                                R"(/", "cdn_game": "cdn"}, "configscountry": {}})"));
    for (int32_t id : {5, 6, 7}) {
        // Each id is followed to its end before the next is asked for. That fixes the order of
        // calls and of the requests the server records, whatever time a download takes.
        const size_t before = calls.size();
        levelService->GetGameModeLevelData(id, 0, RecordWorld("world"), RecordError("world"));
        // The reply carries no modification time on purpose; the address checked at the end
        // therefore ends in 0.
        WireObject reply;
        reply.putInt("lid", id);
        reply.putText("ln", "Castle");
        reply.putText("sr", "de");
        Reply("js", reply);
        // The blob arrives over real HTTP, so the number of frames needed is not known and the
        // wait has a time limit instead.
        ASSERT_TRUE(world.frameUntil([&] { return calls.size() > before; }, 10000)) << id;
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"world!" + std::to_string(ServerError::ContentNotFound->value),
                                               "world!" + std::to_string(ServerError::ContentNotCompatible->value),
                                               "world:Castle#7"}));
    // Three requests for three worlds: the 404 and the blob that is too new are not asked for a
    // second time.
    ASSERT_EQ(delivery.targets().size(), 3u);
    EXPECT_EQ(delivery.targets()[0], "/cdn/de/blob/level/5.arena?v=modifiedOn=0");
}

// Sends two buys together, refuses the first and grants the second. Each caller must hear its own
// code, and the items listed in a reply may count only if the code is 0.
TEST_F(LobbyRequestsFixture, BuyCodesReachTheirOwnCallerAndOnlyABuyAddsToTheInventory) {
    std::vector<std::string> codes;
    auto weapon = [](const std::string& id) {
        auto item = New<VehicleWeaponCatalogItemValueObject>();
        item->Id = id;
        return item;
    };
    // The name is copied into each callback and the list is shared, so "a2" reads as code 2 for
    // the caller a.
    auto record = [&codes](const std::string& name) {
        return Callback<void(int32_t)>([&codes, name](int32_t code) { codes.push_back(name + std::to_string(code)); });
    };
    userService->BuyItem(weapon("weapon_a"), record("a"));
    userService->BuyItem(weapon("weapon_b"), record("b"));
    const std::vector<WireObject> sent = SentOf("ah");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].getInt("oa"), 20);
    EXPECT_EQ(sent[0].getText("ls"), "weapon_a");
    EXPECT_EQ(sent[0].getInt("cs"), 3);
    WireObject refused;
    refused.putInt("z", 2);
    // The refusal lists an item as if it had been bought. An inventory that went by the list and
    // not by the code would then hold one weapon_a.
    refused.putArray("mi", {WireValue::FromObject([] {
                         WireObject entry;
                         entry.putText("id", "weapon_a");
                         entry.putInt("co", 1);
                         return entry;
                     }())});
    Reply("ah", refused);
    WireObject bought;
    bought.putInt("z", 0);
    WireObject entry;
    entry.putText("id", "weapon_b");
    entry.putInt("co", 1);
    // The same entry appears twice with a count of 1, so both have to be added up to reach 2.
    bought.putArray("mi", {WireValue::FromObject(entry), WireValue::FromObject(entry)});
    Reply("ah", bought);
    EXPECT_EQ(codes, (std::vector<std::string>{"a2", "b0"}));
    EXPECT_EQ(GameModels::pUser->Inventory->GetAmount("weapon_a"), 0) << "a refusal changes nothing";
    EXPECT_EQ(GameModels::pUser->Inventory->GetAmount("weapon_b"), 2);
    EXPECT_EQ(GameModels::pUser->Currency->Values->GetValue("soft"), 0) << "balances move only by the push";

    // Balances arrive in a message of their own, keyed by the currency's name, which no request
    // has asked for here.
    WireObject values;
    values.putInt("soft", 700);
    Reply("uvm", values);
    EXPECT_EQ(GameModels::pUser->Currency->Values->GetValue("soft"), 700);
}

// A refused spin goes to the success callback like a granted one; the caller has to read the code
// to tell them apart.
TEST_F(LobbyRequestsFixture, ASpinHandsOnItsResultWhateverTheCode) {
    auto wheel = New<WheelOfFortuneService>();
    std::vector<Ref<WheelSpinResponse>> responses;
    auto record = WheelOfFortuneService::SuccessCallback(
        [&responses](const Value& value) { responses.push_back(value.asObjectOf<WheelSpinResponse>()); });
    wheel->SpinWheel(7, true, record);
    const std::vector<WireObject> sent = SentOf("stw");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getInt("i"), 7);
    EXPECT_TRUE(sent[0].getBool("v"));

    WireObject refused;
    refused.putInt("c", 2);
    refused.putInt("r", -1);
    Reply("stw", refused);
    // The second spin is sent after the first has been answered, with the flag the other way
    // round.
    wheel->SpinWheel(7, false, record);
    WireObject spun;
    spun.putInt("c", 0);
    spun.putInt("r", 4);
    // A text where a flag belongs must be read as false and must not spoil the rest of the reply:
    // code 0 and reward 4 still arrive.
    spun.putText("v", "not a flag");
    Reply("stw", spun);
    ASSERT_EQ(responses.size(), 2u);
    ASSERT_TRUE(responses[0] && responses[1]);
    EXPECT_EQ(responses[0]->Code, 2);
    EXPECT_EQ(responses[1]->Code, 0);
    EXPECT_EQ(responses[1]->Reward, 4);
    EXPECT_FALSE(responses[1]->VipWheel);
}

// A leaderboard page that the lost lobby never answered fails, so that the browser's row stops waiting for it.
TEST_F(LobbyRequestsFixture, ALeaderboardPageThatTheLostLobbyNeverAnsweredFails) {
    auto leaderboards = New<LeaderboardService>();
    int32_t pages = 0;
    Ref<ServerError> failure;
    leaderboards->GetLeaderboard(
        0, 5, LeaderboardService::SuccessCallback([&pages](const Value&) { ++pages; }), "board_a",
        LeaderboardService::ErrorCallback([&failure](const Ref<ServerError>& error) { failure = error; }));
    // Makes sure that the request is really out; without it, losing the lobby would have nothing
    // to fail.
    ASSERT_EQ(SentOf("glb").size(), 1u);
    socket->Drop();
    // The failure is handed over in a frame, so one has to run after the drop.
    world.frame();
    // The error is the shared object for a player without a connection, not just one with the same
    // code.
    EXPECT_EQ(failure, ServerError::UserNotConnected);
    EXPECT_EQ(pages, 0);
}

TEST_F(LobbyRequestsFixture, LeaderboardRowsCarryTheirPagesKeyAndCategoryAndAWrongEchoIsNoReply) {
    auto leaderboards = New<LeaderboardService>();
    std::vector<Ref<ExchangePageRequestResult>> pages;
    leaderboards->GetLeaderboard(0, 5, LeaderboardService::SuccessCallback([&pages](const Value& value) {
                                     pages.push_back(value.asObjectOf<ExchangePageRequestResult>());
                                 }),
                                 "board_a");
    const std::vector<WireObject> sent = SentOf("glb");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getText("k"), "board_a");
    EXPECT_EQ(sent[0].getInt("t"), 5);

    // A reply names its leaderboard in "n". For another board it must not use up the request,
    // which still has to be there for the reply to board_a that follows.
    WireObject other;
    other.putText("n", "board_b");
    Reply("glb", other);
    EXPECT_TRUE(pages.empty()) << "the reply of another leaderboard";
    // The row has neither the board's name nor its category. Both are set on it from the page
    // around it: "board_a" from "n" and 4 from "lc".
    WireObject row;
    row.putInt("aid", 9);
    row.putText("lv", "120");
    row.putText("lp", "1");
    WireObject page;
    page.putText("n", "board_a");
    page.putInt("lc", 4);
    page.putArray("c", {WireValue::FromObject(row)});
    Reply("glb", page);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_TRUE(pages[0]);
    ASSERT_EQ(pages[0]->pList.size(), 1u);
    Ref<GameUserRecordData> first = pages[0]->pList[0].asObjectOf<GameUserRecordData>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->RelatedKey, "board_a");
    EXPECT_EQ(first->Category, 4);
    EXPECT_EQ(first->FormattedValue, "120");
    // The reply says nothing about further rows, which counts as there being none.
    EXPECT_FALSE(pages[0]->pHasNextPage);
}

// Without the actor id in "a" the whole reply is refused: the fail callback runs, the success
// callback does not, and the actor id held before stays.
TEST_F(LobbyRequestsFixture, UserDataWithoutItsActorIdIsTheFailureAlone) {
    bool succeeded = false;
    Ref<ServerError> failure;
    userService->GetUserData(
        "ann", Callback<void()>([&succeeded] { succeeded = true; }),
        Callback<void(const Ref<ServerError>&)>([&failure](const Ref<ServerError>& e) { failure = e; }));
    // Remembered and not assumed, because the player model is shared and may hold an id from
    // elsewhere.
    const int32_t actorBefore = GameModels::pUser->ActorId;
    WireObject reply;
    reply.putInt("s", 99);
    Reply("gud", reply);
    EXPECT_FALSE(succeeded);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->value, ServerError::GetUserDataFailed->value);
    EXPECT_EQ(GameModels::pUser->ActorId, actorBefore);
}

// Whoever waits for the question whether rewards wait (a scene's preparation) goes on however the lobby stands: on
// its answer, on its error, and at once when the lobby is down (while the game reconnects), which would drop the
// question unanswered.
TEST_F(LobbyRequestsFixture, TheQuestionWhetherRewardsWaitLetsItsCallerGoOnWhateverTheLobbyAnswers) {
    int32_t wentOn = 0;
    // The same callback is used for all three questions, so the count rises by one for each way of
    // going on.
    const Callback<void()> goOn([&wentOn] { ++wentOn; });
    GameModels::pUser->Collects->MarkForUpdate();

    userService->HasAnyCollects(goOn);
    ASSERT_EQ(SentOf("ho").size(), 1u);
    EXPECT_EQ(wentOn, 0) << "the answer is waited for";
    WireObject none;
    none.putBool("ha", false);
    Reply("ho", none);
    EXPECT_EQ(wentOn, 1) << "on the answer";
    EXPECT_FALSE(GameModels::pUser->Collects->HasAny());

    userService->HasAnyCollects(goOn);
    ASSERT_EQ(SentOf("ho").size(), 1u);
    ReplyError("ho", 19);
    EXPECT_EQ(wentOn, 2) << "on an error";

    socket->Drop();
    ASSERT_FALSE(persistentConnection()->IsConnectedToServer());
    // No frame runs before the count is checked, so the callback must have been called within the
    // request itself.
    userService->HasAnyCollects(goOn);
    EXPECT_EQ(wentOn, 3) << "at once, with the lobby down";
    EXPECT_TRUE(SentOf("ho").empty());
}

TEST_F(LobbyRequestsFixture, NewCollectsWaitForTheSendersThePlatformDoesNotKnowYet) {
    // The handler, the social service and the social model are installed globally for this test
    // alone and taken out again at its end.
    ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
    GameModels::pSocialModel = New<SocialModel>();
    const Ref<MingleronHandler> platform = ServiceManager::pSocialService->handler();
    platform->Initialize(nullptr, nullptr);
    // Nobody listens on this port: a profile request fails.
    platform->SetHalvaneURLS("http://127.0.0.1:1/", "http://127.0.0.1:1/", "Linux");
    // Gives the cached profile a name, which is what makes this sender count as known.
    platform->GetUserFromCache("p-known")->setName(std::string("Bea"));
    // Builds a reply with a single collect from a single sender, so that the sender's profile id
    // is all that varies between the two rounds.
    const auto collectFrom = [](const std::string& sender) {
        WireObject giver;
        giver.putText("r", sender);
        WireObject entry;
        entry.putInt("l", 3);
        entry.putInt("x", 10);
        entry.putArray("v", {WireValue::FromObject(giver)});
        WireObject reply;
        reply.putArray("i", {WireValue::FromObject(entry)});
        return reply;
    };
    int32_t answered = 0;
    int32_t failed = 0;
    const Callback<void()> onCollects([&answered] { ++answered; });
    const UserService::ErrorCallback onFailure([&failed](const Ref<ServerError>&) { ++failed; });

    userService->GetNewCollects(onCollects, onFailure);
    ASSERT_EQ(SentOf("gc").size(), 1u);
    Reply("gc", collectFrom("p-known"));
    EXPECT_EQ(answered, 1) << "every sender known with a name: no profile is asked for";
    ASSERT_EQ(GameModels::pUser->Collects->pValues.size(), 1u);
    // The sender seen on the collect is the platform's cached profile, which is where the name Bea
    // comes from.
    const Ref<IFriend> sender = GameModels::pUser->Collects->pValues[0]->Senders[0]->profile();
    ASSERT_TRUE(sender);
    EXPECT_EQ(sender->name(), "Bea");

    // This time the sender is in no cache, so the answer is held back until the profile has been
    // asked for.
    userService->GetNewCollects(onCollects, onFailure);
    Reply("gc", collectFrom("p-stranger"));
    EXPECT_EQ(answered, 1) << "the stranger's profile is asked for first";
    // The profile request fails over a real network call, at a moment the test does not control.
    // The loop stops at the first failure and gives up after 2000 frames, so it cannot hang.
    for (int i = 0; i < 2000 && failed == 0; ++i) {
        world.frame();
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(answered, 1) << "a failed profile load reaches the fail callback alone";
    GameModels::pSocialModel = nullptr;
    ServiceManager::pSocialService = nullptr;
}

// Claiming takes the collects away at once, announcing each once per collect it holds, then asks "ct": every
// collect type for a claim of all, the collect's own type for one. A refusal reaches the fail callback alone and
// fetches the pending collects again, since the server still holds them.
TEST_F(LobbyRequestsFixture, ClaimsTakeTheCollectsAwayAnnounceEachAndAskForTheirTypes) {
    const Ref<CollectsModel>& collects = GameModels::pUser->Collects;
    auto collectOf = [](int32_t type, int32_t count) {
        auto collect = New<CollectValueObject>();
        collect->CollectType = type;
        collect->NumberOfCollects = count;
        return collect;
    };
    // Two collects of type 3 and one of type 9, so that 2 + 1 = 3 announcements are expected, not
    // one for each entry.
    collects->pValues = {collectOf(3, 2), collectOf(9, 1)};
    int32_t announced = 0;
    const GameAction::Observer onClaim([&announced](const Ref<GameAction>&, const Value&) { ++announced; });
    // The action is shared by the whole program and the observer writes to a local of this test,
    // so it is taken off again at the end.
    GameAction::CLAIM_COLLECT->Register(onClaim);
    std::vector<std::string> failures;
    const UserService::ErrorCallback onFailure([&failures](const Ref<ServerError>& error) {
        // A refused claim is reported without an error object, so the pointer is tested before its
        // code is read.
        failures.push_back(error ? std::to_string(error->value) : "refused");
    });
    auto typesOf = [](const WireObject& sent) {
        std::vector<int32_t> types;
        for (const WireValue& type : sent.getArray("t")) {
            types.push_back(type.asInt());
        }
        return types;
    };

    userService->ClaimAllCollects(onFailure);
    EXPECT_EQ(announced, 3);
    EXPECT_TRUE(collects->pValues.empty());
    std::vector<WireObject> sent = SentOf("ct");
    ASSERT_EQ(sent.size(), 1u);
    // Filled with 1 to 21. A claim of all sends every type and not just 3 and 9, the two that were
    // held.
    std::vector<int32_t> everyType(21);
    std::iota(everyType.begin(), everyType.end(), 1);
    EXPECT_EQ(typesOf(sent[0]), everyType);
    WireObject granted;
    granted.putBool("r", true);
    Reply("ct", granted);
    EXPECT_TRUE(failures.empty());

    // The second half claims one collect and is refused. This time "t" carries the collect's own
    // type alone.
    Ref<CollectValueObject> single = collectOf(4, 1);
    collects->pValues = {single};
    userService->ClaimCollect(single, onFailure);
    sent = SentOf("ct");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(typesOf(sent[0]), std::vector<int32_t>{4});
    WireObject refused;
    refused.putBool("r", false);
    Reply("ct", refused);
    EXPECT_EQ(failures, std::vector<std::string>{"refused"});
    EXPECT_EQ(SentOf("gc").size(), 1u) << "the pending collects are asked for again";
    GameAction::CLAIM_COLLECT->Unregister(onClaim);
}

// Records a snapshot of the player at each signal, which pins down the order in which the reply is
// applied. Listeners may rely on that order, so moving a step in the handling of "gud" shows up
// here.
TEST_F(LobbyRequestsFixture, UserDataFillsThePlayerInItsOrderAndNamesSceneTimesByTheirScenes) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Known starting values, other than those of the reply, make it visible whether a field has
    // been filled at the time of a signal.
    user->Progression->Setup(1, 0);
    user->SceneSessionTime->Clean();
    user->Currency->Values->Clean();
    // What the player's models already hold when each signal of the reply fires, in order.
    std::vector<std::string> seen;
    const auto snapshot = [&user](const std::string& what) {
        return what + " actor " + std::to_string(user->ActorId) + " level " + std::to_string(user->Progression->Level) +
               " lobby time " + NumberToText(user->SceneSessionTime->GetValue("LobbyScene"));
    };
    // The listeners read the player while the reply is still being applied, so they see it half
    // filled.
    user->Inventory->Changed->add(Callback<void(const std::optional<std::string>&)>(
        [&](const std::optional<std::string>&) { seen.push_back(snapshot("inventory")); }));
    user->Wheel->Changed->add(Callback<void()>([&] { seen.push_back(snapshot("wheel")); }));
    userService->GetUserData(
        "ann", Callback<void()>([&] { seen.push_back(snapshot("success")); }),
        Callback<void(const Ref<ServerError>&)>([&](const Ref<ServerError>&) { seen.push_back("failure"); }));

    // One item in the reply is what makes the inventory report a change.
    WireObject hat;
    hat.putText("euid", "hat");
    hat.putInt("c", 1);
    const auto sceneTime = [](int32_t sceneId, int32_t seconds) {
        WireObject time;
        time.putInt("i", sceneId);
        time.putInt("t", seconds);
        return WireValue::FromObject(time);
    };
    // Has to be an id for which no scene name exists.
    constexpr int32_t NO_SUCH_SCENE = 9999;
    WireObject wheel;
    wheel.putByte("n", 2);
    WireObject reply;
    reply.putInt("a", 5);
    reply.putArray("i", {WireValue::FromObject(hat)});
    reply.putInt("l", 7);
    reply.putLong("x", 300);
    reply.putInt("pl", 6);
    // The balances follow under short keys: "s" shows up as soft with 40, and "h" is the hard one
    // with 0.
    reply.putInt("s", 40);
    reply.putInt("h", 0);
    // Times arrive by scene id but are kept by scene name, so the lobby's 30 seconds are found
    // under "LobbyScene", and the id without a name has nothing to be kept under.
    reply.putArray("sst", {sceneTime(SceneManager::SCENE_ID_LOBBY, 30), sceneTime(NO_SUCH_SCENE, 5)});
    reply.putObject("wh", wheel);
    Reply("gud", reply);

    // The actor id is set before the inventory changes, while level and scene times still have
    // their old values (1 and 0). They are filled in by the time the wheel reports, and success
    // comes last.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"inventory actor 5 level 1 lobby time 0", "wheel actor 5 level 7 lobby time 30",
                                        "success actor 5 level 7 lobby time 30"}));
    EXPECT_EQ(SceneManager::SceneNameOfId(SceneManager::SCENE_ID_LOBBY), "LobbyScene");
    ASSERT_TRUE(user->SceneSessionTime->pValuesList);
    EXPECT_EQ(user->SceneSessionTime->pValuesList->size(), 1u) << "a scene id without a name adds nothing";
    EXPECT_EQ(user->Currency->Values->GetValue("soft"), 40);
    EXPECT_FALSE(user->Currency->Values->HasKey("hard")) << "a balance of 0 that was not held adds no entry";
}

/// How the lobby goes while a question is out: the server's end drops the socket, or the game gives its connections
/// up (as it does when its probe finds the network gone).
struct LobbyLoss {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to. Both ways of losing the
    // lobby get the socket, whether they use it or not.
    void (*lose)(ScriptedServerSocket& socket);
};

// GoogleTest finds this by argument lookup and prints the name of the case in place of its raw
// bytes.
void PrintTo(const LobbyLoss& loss, std::ostream* out) {
    *out << loss.name;
}

// Adds the kind of loss as a parameter to the logged-in lobby, so the same test body runs once for
// each kind.
class LobbyLostWhileAskedFixture : public LobbyRequestsFixture, public ::testing::WithParamInterface<LobbyLoss> {};

// A lobby that goes after the question whether rewards wait was sent drops it unanswered: whoever waits (a scene's
// preparation) goes on once, on the frame after the loss rather than within it, and the collects stay due.
TEST_P(LobbyLostWhileAskedFixture, TheQuestionWhetherRewardsWaitLetsItsCallerGoOnOnceTheLobbyGoesBeforeItsAnswer) {
    int32_t wentOn = 0;
    const Callback<void()> goOn([&wentOn] { ++wentOn; });
    GameModels::pUser->Collects->MarkForUpdate();
    userService->HasAnyCollects(goOn);
    ASSERT_EQ(SentOf("ho").size(), 1u);
    // A first question is asked and answered in full. It must not be called again when the lobby
    // goes, which the final count of 2 and not 3 shows.
    WireObject none;
    none.putBool("ha", false);
    Reply("ho", none);
    ASSERT_EQ(wentOn, 1);
    // Marks the collects as due once more after the answer, so that the last check can tell
    // whether the lost question has cleared the mark.
    GameModels::pUser->Collects->MarkForUpdate();

    userService->HasAnyCollects(goOn);
    ASSERT_EQ(SentOf("ho").size(), 1u);
    GetParam().lose(*socket);
    ASSERT_FALSE(lobby->IsConnectedToServer());
    EXPECT_EQ(wentOn, 1) << "not within the loss";
    // One frame would be enough for the callback; the further ones would bring a second call to
    // light.
    for (int i = 0; i < 3; ++i) {
        world.frame();
    }
    EXPECT_EQ(wentOn, 2) << "once, on the frame after the loss; the answered question does not go on again";
    EXPECT_TRUE(GameModels::pUser->Collects->NeedsUpdate());
}

INSTANTIATE_TEST_SUITE_P(Losses, LobbyLostWhileAskedFixture,
                         ::testing::Values(LobbyLoss{"SocketDropped",
                                                     [](ScriptedServerSocket& socket) {
                                                         socket.Drop();
                                                     }},
                                           LobbyLoss{"ConnectionsGivenUp",
                                                     [](ScriptedServerSocket&) {
                                                         // Works through the controller, where SetUp has
                                                         // registered the lobby, and leaves the socket
                                                         // argument unused.
                                                         ConnectionController::GetInstance()->DisposeAll();
                                                     }}),
                         [](const ::testing::TestParamInfo<LobbyLoss>& info) { return std::string(info.param.name); });

// While the game reconnects, a lobby scene can be prepared over a lobby connection whose socket is up but whose
// login is not done: the question would make the server close the connection, so it is not asked, and whoever
// waits goes on at once.
TEST_F(LobbyRequestsFixture, TheQuestionWhetherRewardsWaitIsNotAskedOfALobbyStillLoggingIn) {
    // SetUp has logged in already, so that connection is given up and a second one begun.
    lobby->DisposeConnection();
    lobby->ConnectToLobby("ann", "de", "token", "p-ann", Callback<void()>([] {}), nullptr);
    // The socket is accepted but no login reply is pushed, which leaves the lobby between being
    // connected and being logged in.
    socket->Accept();
    // Empties the socket of what connecting has sent, so that the check below looks at this
    // question alone.
    socket->TakeAll();
    int32_t wentOn = 0;
    GameModels::pUser->Collects->MarkForUpdate();
    userService->HasAnyCollects(Callback<void()>([&wentOn] { ++wentOn; }));
    EXPECT_EQ(wentOn, 1);
    EXPECT_TRUE(SentOf("ho").empty());
    // The question was skipped, not answered, so the collects have to remain due for a later one.
    EXPECT_TRUE(GameModels::pUser->Collects->NeedsUpdate());
}

TEST_F(LobbyRequestsFixture, RepliesWithMissingOrWronglyTypedKeysNeverCrash) {
    // Each command with keys of the wrong type or shape: nothing may throw, and nothing is reported as an error.
    struct Malformed {
        const char* command;
        WireObject reply;
    };
    // Builds a message from key and value pairs, so that each malformed reply fits in the table as
    // one expression.
    auto object = [](std::initializer_list<std::pair<const char*, WireValue>> entries) {
        WireObject result;
        for (const auto& [key, value] : entries) {
            result.put(key, value);
        }
        return result;
    };
    // A text is put wherever a number, list, object or flag belongs, and lists get it as an
    // element that is no object.
    const WireValue junk = WireValue::Text("junk");
    const WireValue garbageBytes = WireValue::FromBytes({0xFF, 0x00, 0x13});
    const Malformed cases[] = {
        {"gud", object({{"a", WireValue::Int(5)},
                        {"i", junk},
                        {"usv", WireValue::Int(3)},
                        {"ts", junk},
                        {"sst", WireValue::FromArray({junk})},
                        {"lv", junk},
                        {"vl", WireValue::FromArray({junk})},
                        {"vau", junk},
                        {"wh", junk},
                        {"pe", junk}})},
        {"gmv",
         object({{"d", WireValue::FromArray({junk, WireValue::FromObject(object(
                                                       {{"bc", garbageBytes}, {"m", garbageBytes}, {"h", junk}}))})}})},
        {"sis", object({{"y", junk}, {"m", junk}})},
        {"ah", object({{"z", junk}, {"mi", junk}})},
        {"uvm", object({{"soft", junk}, {"xp", WireValue::FromArray({})}})},
    };
    // These two requests are sent first so that the replies to "sis" and "gmv" meet someone
    // waiting and are really parsed. Their callbacks are null, which must be borne as well.
    levelService->CreateLevel(World("Castle"), 0, nullptr, nullptr);
    userService->GetUserVehicles(nullptr, nullptr);
    for (const Malformed& malformed : cases) {
        // User data needs its own request just before the reply. The purchase reply "ah" has no
        // buy before it, and "uvm" is a push that needs none.
        if (std::string(malformed.command) == "gud") {
            userService->GetUserData("ann", nullptr, nullptr);
        }
        // Reply also runs the frames that hand the message over, so a throw from the handling
        // there is caught too.
        EXPECT_NO_THROW(Reply(malformed.command, malformed.reply)) << malformed.command;
    }
}

// Six likes and unlikes go out for five creations, and the messages show which command and which
// id key each kind uses.
TEST_F(LobbyRequestsFixture, LikesGoByTheKindOfTheCreationAndAHomeIsNoWorld) {
    auto service = New<ContentService>();
    auto home = New<UserHomeValueObject>();
    home->ContentId = 31;
    auto part = New<UserPrefabValueObject>();
    part->ContentId = 32;
    // The two prefabs differ in their group, 1 here and 2 below, and must still be sent in the
    // same form.
    part->ActualContentGroup = 1;
    auto pet = New<UserPetValueObject>();
    pet->ContentId = 33;
    auto worldPrefab = New<UserPrefabValueObject>();
    worldPrefab->ContentId = 34;
    worldPrefab->ActualContentGroup = 2;
    auto photo = New<UserPhotoValueObject>();
    photo->ContentId = 35;
    service->Like(home);
    service->Like(part);
    service->Like(pet);
    service->Unlike(home);
    service->Like(worldPrefab);
    service->Unlike(photo);
    std::vector<std::string> sent;
    // Reads the raw messages because several commands are involved and their order matters; SentOf
    // would keep one command and drop the others.
    for (const WireObject& envelope : socket->TakeExtensions()) {
        sent.push_back(envelope.getText("c") + envelope.getObject("p").debugText());
    }
    // In "a" a like is 1 and an unlike is 2. Homes go by "lh" with "hid", prefabs by "kvp" with
    // "ci" and photos by "kvph" with "p". There are five messages for six calls, as the pet sends
    // none.
    EXPECT_EQ(sent, (std::vector<std::string>{R"(lh{"a":1,"tt":2,"hid":31})", R"(kvp{"a":1,"t":2,"ci":32})",
                                              R"(lh{"a":2,"tt":2,"hid":31})", R"(kvp{"a":1,"t":2,"ci":34})",
                                              R"(kvph{"a":2,"t":2,"p":35})"}));
    ASSERT_TRUE(pet->Stats);
    EXPECT_EQ(pet->Stats->GetValue("Likes"), 1) << "a pet's like is counted on the record alone";
}

// Two renames of the same world are out together. The first is refused and the second accepted,
// and the name may change only with the second answer.
TEST_F(LobbyRequestsFixture, ARefusedNameLeavesTheRecordAsItWas) {
    auto service = New<ContentService>();
    Ref<UserArenaValueObject> world = World("Old");
    world->ContentId = 5;
    std::vector<bool> answers;
    // A refusal comes through the success callback too, with the value false; it is an answer and
    // not an error.
    auto record = LevelService::SuccessCallback([&answers](const Value& taken) { answers.push_back(taken.asBool()); });
    service->UpdateContentName(world, "Refused", record);
    service->UpdateContentName(world, "Taken", record);
    WireObject no;
    no.putBool("cnr", false);
    Reply("ucn", no);
    // Checked between the two replies, since the accepted rename would cover up a name wrongly
    // taken from the refused one.
    EXPECT_EQ(world->ContentName, "Old");
    WireObject yes;
    yes.putBool("cnr", true);
    Reply("ucn", yes);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(world->ContentName, "Taken") << "each answer belongs to its own send";
}

// A rename that the lobby never answers, because its connection went, fails, so that the name popup takes the
// player's confirmation again; the answered rename hears nothing more.
TEST_F(LobbyRequestsFixture, ARenameThatTheLostLobbyNeverAnsweredFails) {
    auto service = New<ContentService>();
    Ref<UserArenaValueObject> creation = World("Old");
    creation->ContentId = 5;
    std::vector<std::string> heard;
    auto answered = LevelService::SuccessCallback([&heard](const Value&) { heard.push_back("answered"); });
    auto failed = ContentService::ErrorCallback(
        [&heard](const Ref<ServerError>& error) { heard.push_back("failed " + std::to_string(error->value)); });
    // Both renames wait when the first reply comes. It goes to the first one sent, which leaves
    // the second open when the socket drops.
    service->UpdateContentName(creation, "First", answered, failed);
    service->UpdateContentName(creation, "Second", answered, failed);
    WireObject yes;
    yes.putBool("cnr", true);
    Reply("ucn", yes);
    socket->Drop();
    world.frame();
    // The answered rename appears once and the open one fails with code 7, the order in which they
    // were sent.
    EXPECT_EQ(heard, (std::vector<std::string>{"answered", "failed 7"}));
    // Only the answered name is taken; the failed rename leaves it alone.
    EXPECT_EQ(creation->ContentName, "First");
}

TEST_F(LobbyRequestsFixture, ARefusedCommentPageReachesTheFailCallbackAlone) {
    auto service = New<ContentService>();
    int32_t pages = 0;
    Ref<ServerError> refusal;
    service->GetComments(5, 3, 10, 10, ContentService::SuccessCallback([&pages](const Value&) { ++pages; }),
                         ContentService::ErrorCallback([&refusal](const Ref<ServerError>& error) { refusal = error; }));
    // The error arrives under "rec" and finds its request by the command it names.
    ReplyError("gcm", 19);
    EXPECT_TRUE(refusal);
    EXPECT_EQ(pages, 0);
}

// Both comments in the page come from actor 7 but from different profiles, and only the one with
// the player's own profile may be removed.
TEST_F(LobbyRequestsFixture, ACommentPageListsItsCommentsAndOnlyTheAuthorMayRemoveOne) {
    // The player's own profile id has to be known, as it is what the comment's "spd" is held
    // against.
    GameModels::pUser->Halvane->ProfileId = "p-ann";
    auto service = New<ContentService>();
    Ref<ExchangePageRequestResult> page;
    service->GetComments(5, 3, 0, 10, LevelService::SuccessCallback([&page](const Value& value) {
                             page = value.asObjectOf<ExchangePageRequestResult>();
                         }),
                         nullptr);
    auto comment = [](const char* profile, int32_t actor) {
        WireObject entry;
        // The comment's id is made from the actor, 70 for actor 7, so the two entries differ in
        // nothing but their profile.
        entry.putInt("ci", actor * 10);
        entry.putText("cm", "Nice");
        entry.putInt("si", actor);
        entry.putText("spd", profile);
        return WireValue::FromObject(entry);
    };
    WireObject reply;
    reply.putArray("c", {comment("p-ann", 7), comment("p-bob", 7)});
    reply.putBool("h", false);
    Reply("gcm", reply);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pList.size(), 2u);
    EXPECT_FALSE(page->pHasNextPage);
    EXPECT_TRUE(page->pList[0].asObjectOf<UserContentCommentValueObject>()->CanDelete());
    EXPECT_FALSE(page->pList[1].asObjectOf<UserContentCommentValueObject>()->CanDelete())
        << "the same actor id with another profile is someone else";
}

}  // namespace
}  // namespace tl
