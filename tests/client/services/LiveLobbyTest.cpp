/*
 * Drives the client's online services against a running backend and checks the replies, pushed
 * values and HTTP answers. Tests log a player in, send requests through a service and run frames
 * until the callbacks have answered; Ask bundles this for calls with callbacks, while other places
 * collect into locals and wait with frameUntil. A later LogIn changes the signed-in player behind
 * GameModels, so the order of logins decides whose rights and data the following checks see. Some
 * tests log in again, or restart the backend, to tell stored state from state held in memory.
 */
#include <gtest/gtest.h>

#include "LiveLobbyFixture.h"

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

namespace tl {
namespace {

using test::Answer;
using test::LiveLobbyFixture;
using test::REPLY_WAIT_MS;

constexpr int32_t BATTLE_GAME_MODE = 1;
// The three byte patterns differ in content and in length (8, 4 and 5 bytes), so a blob handed out
// for the wrong kind of creation fails the comparison.
const Bytes WORLD_VOXELS = {3, 1, 4, 1, 5, 9, 2, 6};
const Bytes ROBOT_VOXELS = {2, 7, 1, 8};
const Bytes PREFAB_VOXELS = {1, 6, 1, 8, 0};

// Returns a new object on each call, so a test may rename or change one world without touching
// another.
Ref<UserArenaValueObject> NewWorld() {
    auto world = New<UserArenaValueObject>();
    world->ContentName = "Castle";
    world->ChunkData = WORLD_VOXELS;
    world->ChunkDataVersion = 3;
    // An export of no records, not an absent value: the data and the version beside it come from
    // the same parser and so agree.
    world->MeshesData = MeshParser::ExportRecords({});
    world->MeshesDataVersion = MeshParser::CURRENT_VERSION;
    world->LayoutId = "layout_world";
    world->setFloorColors(std::vector<uint32_t>{0x11AA33, 0x22BB44});
    return world;
}

Ref<UserVehicleValueObject> NewRobot() {
    auto robot = New<UserVehicleValueObject>();
    robot->ContentName = "Rolly";
    robot->ChunkData = ROBOT_VOXELS;
    robot->ChunkDataVersion = 3;
    robot->ChassisCatalogId = "body_wheels";
    robot->LayoutId = "layout_robot";
    return robot;
}

Ref<UserPrefabValueObject> NewPrefab() {
    auto prefab = New<UserPrefabValueObject>();
    prefab->ContentName = "Arch";
    prefab->ChunkData = PREFAB_VOXELS;
    prefab->ChunkDataVersion = 3;
    prefab->LayoutId = "layout_prefab";
    prefab->ActualContentGroup = 2;
    return prefab;
}

// Fills in the id alone. No price is set here, so the amounts the purchase test expects are not
// taken from this object.
Ref<VehicleWeaponCatalogItemValueObject> Weapon(const std::string& id) {
    auto weapon = New<VehicleWeaponCatalogItemValueObject>();
    weapon->Id = id;
    return weapon;
}

using LiveLobbyTest = LiveLobbyFixture;

// Ann saves one creation of each kind, the backend process is replaced, and bob then reads them
// and tries to change them. The first half is about storage, the second about ownership.
TEST_F(LiveLobbyTest, CreationsSurviveAKilledBackendAndOnlyTheirOwnerChangesThem) {
    // The last argument is the actor id; it comes back as the OwnerId of what ann saves.
    LogIn("ann", "p-ann", 101);
    const Answer savedWorld = Ask([&](auto ok, auto fail) { levelService->CreateLevel(NewWorld(), 7, ok, fail); });
    const Answer savedRobot =
        Ask([&](auto ok, auto fail) { vehicleService->CreateVehicle(NewRobot(), false, ok, fail); });
    const Answer savedPrefab = Ask([&](auto ok, auto fail) { prefabService->CreatePrefab(NewPrefab(), ok, fail); });
    Ref<UserArenaValueObject> world = savedWorld.value.asObjectOf<UserArenaValueObject>();
    Ref<UserVehicleValueObject> robot = savedRobot.value.asObjectOf<UserVehicleValueObject>();
    Ref<UserPrefabValueObject> prefab = savedPrefab.value.asObjectOf<UserPrefabValueObject>();
    // A refused save leaves a null Ref here. The test has to stop then, since the ids of all three
    // are used further down.
    ASSERT_TRUE(world && robot && prefab);
    EXPECT_EQ(world->OwnerId, 101);
    EXPECT_EQ(world->ContentSocialRegion, "de");
    EXPECT_EQ(GameModels::pUser->Content->Vehicles->Get(robot->ContentId), robot) << "the kept robot is the player's";

    // What is read from here on can only come from what the backend had stored before it was
    // killed. The client objects world, robot and prefab live on in the test and supply the ids to
    // ask for.
    KillBackend();
    StartBackend();
    // The restarted backend needs a new login. It is bob's on purpose: the loads below show that
    // others may read the creations, and the later steps that they may not change them.
    LogIn("bob", "p-bob", 202);

    const Answer level = Ask(
        [&](auto ok, auto fail) { levelService->GetGameModeLevelData(world->ContentId, BATTLE_GAME_MODE, ok, fail); });
    Ref<UserArenaValueObject> loadedWorld = level.value.asObjectOf<UserArenaValueObject>();
    // The streamed number is the error code of the failed load, or 0 when no error came with it.
    ASSERT_TRUE(loadedWorld) << (level.error ? level.error->value : 0);
    EXPECT_EQ(loadedWorld->ChunkData, WORLD_VOXELS) << "the world's voxels come from its blob";
    EXPECT_EQ(loadedWorld->LayoutId, "layout_world");
    const Answer details =
        Ask([&](auto ok, auto fail) { vehicleService->GetVehicleDetails(robot->ContentId, ok, fail); });
    Ref<UserVehicleValueObject> loadedRobot = details.value.asObjectOf<UserVehicleValueObject>();
    ASSERT_TRUE(loadedRobot);
    EXPECT_EQ(loadedRobot->ChunkData, ROBOT_VOXELS);
    EXPECT_EQ(loadedRobot->ContentSocialRegion, "de") << "the region number is turned back into the country";
    const Answer chunk = Ask([&](auto ok, auto) { prefabService->GetPrefabChunkData(prefab->ContentId, ok); });
    ASSERT_TRUE(chunk.value.asObjectOf<UserPrefabValueObject>());
    EXPECT_EQ(chunk.value.asObjectOf<UserPrefabValueObject>()->ChunkData, PREFAB_VOXELS);

    // The changed bytes go into a clone, so that loadedWorld itself can still be handed to
    // RemoveLevel below.
    Ref<UserArenaValueObject> overwrite = As<UserArenaValueObject>(loadedWorld->Clone());
    overwrite->ChunkData = Bytes{0};
    const Answer refused = Ask([&](auto ok, auto fail) { levelService->UpdateLevel(overwrite, ok, fail); });
    ASSERT_TRUE(refused.error);
    // The refusal arrives as an error with its code and not as a success value.
    EXPECT_EQ(refused.error->value, 18);
    // Neither remove takes a callback, so there is no answer to wait for. Their effect is judged
    // by the two loads sent after them, which must still find the world and the robot.
    levelService->RemoveLevel(loadedWorld);
    vehicleService->RemoveVehicle(loadedRobot);
    const Answer again = Ask(
        [&](auto ok, auto fail) { levelService->GetGameModeLevelData(world->ContentId, BATTLE_GAME_MODE, ok, fail); });
    ASSERT_TRUE(again.value.asObjectOf<UserArenaValueObject>()) << "someone else's delete changes nothing";
    EXPECT_EQ(again.value.asObjectOf<UserArenaValueObject>()->ChunkData, WORLD_VOXELS);
    const Answer robotAgain =
        Ask([&](auto ok, auto fail) { vehicleService->GetVehicleDetails(robot->ContentId, ok, fail); });
    EXPECT_TRUE(robotAgain.value.asObjectOf<UserVehicleValueObject>());
}

// Follows the two balances and the inventory through a purchase that goes through, one that is
// refused, and a new login.
TEST_F(LiveLobbyTest, APurchaseMovesTheBalanceByThePushAndSurvivesANewLogin) {
    LogIn("ann", "p-ann", 101);
    EXPECT_EQ(Balance("soft"), 1500);
    EXPECT_EQ(Balance("hard"), 25);
    // -1 stands for no answer yet; the codes expected below are 0 and 2.
    int32_t code = -1;
    userService->BuyItem(Weapon("weapon_flamer"), Callback<void(int32_t)>([&code](int32_t result) { code = result; }));
    // The result code and the new balance reach the client separately, so the wait covers both.
    // Waiting for the code alone could read the old 1500; the weapon costs 1000, which leaves 500.
    ASSERT_TRUE(world->frameUntil([&] { return code != -1 && Balance("soft") == 500; }, REPLY_WAIT_MS));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(GameModels::pUser->Inventory->GetAmount("weapon_flamer"), 1);

    // Without this reset the 0 of the first purchase would end the next wait before its answer
    // came.
    code = -1;
    userService->BuyItem(Weapon("weapon_laser"), Callback<void(int32_t)>([&code](int32_t result) { code = result; }));
    ASSERT_TRUE(world->frameUntil([&] { return code != -1; }, REPLY_WAIT_MS));
    EXPECT_EQ(code, 2) << "30 hard cannot be paid with 25";
    // The condition is never true, so the frames run for the whole 300 ms and the result is
    // ignored. A wrong balance push would have this time to arrive before the balance is read.
    world->frameUntil([] { return false; }, 300);
    EXPECT_EQ(Balance("hard"), 25);
    EXPECT_EQ(GameModels::pUser->Inventory->GetAmount("weapon_laser"), 0);

    // The second login reads the player's data from the backend again: 1500 - 1000 = 500 soft, the
    // untouched 25 hard and the one weapon bought.
    LogIn("ann", "p-ann", 101);
    EXPECT_EQ(Balance("soft"), 500);
    EXPECT_EQ(Balance("hard"), 25);
    EXPECT_EQ(GameModels::pUser->Inventory->GetAmount("weapon_flamer"), 1);
}

// Asks for a known and an unknown leaderboard at once, then for the signed-in player's own row.
TEST_F(LiveLobbyTest, TwoLeaderboardPagesInFlightEachGetTheirOwnRows) {
    LogIn("ann", "p-ann", 101);
    // Both logins are needed for two rows to exist. Bob's comes last, so he is the player whose
    // own row is asked for at the end.
    LogIn("bob", "p-bob", 202);
    auto leaderboards = New<LeaderboardService>();
    // The callbacks write into these locals by reference, so both answers have to be awaited
    // before the rows are looked at.
    Answer experience, unknown;
    leaderboards->GetLeaderboard(0, 10, LeaderboardService::SuccessCallback([&](const Value& value) {
                                     experience = {true, value, nullptr};
                                 }),
                                 "leaderboard_experience");
    // No frame runs between the two requests, so both are out together. A leaderboard name that
    // does not exist still gets an answer, a page with no rows, and not an error.
    leaderboards->GetLeaderboard(0, 10, LeaderboardService::SuccessCallback([&](const Value& value) {
                                     unknown = {true, value, nullptr};
                                 }),
                                 "leaderboard_nothing");
    // Either page may arrive first; the wait ends only when both are there.
    ASSERT_TRUE(world->frameUntil([&] { return experience.arrived && unknown.arrived; }, REPLY_WAIT_MS));
    Ref<ExchangePageRequestResult> page = experience.value.asObjectOf<ExchangePageRequestResult>();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pList.size(), 2u) << "the house account of the featured creations is no player";
    Ref<GameUserRecordData> first = page->pList[0].asObjectOf<GameUserRecordData>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->UserName, "ann");
    EXPECT_EQ(first->FormattedPosition, "1");
    // The key asked for is found on the row itself, which tells rows of different leaderboards
    // apart.
    EXPECT_EQ(first->RelatedKey, "leaderboard_experience");
    EXPECT_EQ(first->Category, 1);
    ASSERT_TRUE(unknown.value.asObjectOf<ExchangePageRequestResult>());
    EXPECT_TRUE(unknown.value.asObjectOf<ExchangePageRequestResult>()->pList.empty());

    Answer own;
    leaderboards->GetLeaderboardUserData("leaderboard_experience",
                                         LeaderboardService::SuccessCallback([&](const Value& value) {
                                             own = {true, value, nullptr};
                                         }));
    ASSERT_TRUE(world->frameUntil([&] { return own.arrived; }, REPLY_WAIT_MS));
    ASSERT_TRUE(own.value.asObjectOf<GameUserRecordData>());
    // 202 is bob's actor id: the request names no player, so the row is that of whoever is signed
    // in. He stands second, behind ann.
    EXPECT_EQ(own.value.asObjectOf<GameUserRecordData>()->ActorId, 202);
    EXPECT_EQ(own.value.asObjectOf<GameUserRecordData>()->FormattedPosition, "2");
}

TEST_F(LiveLobbyTest, BrowserPagesAndSearchesListOthersPublicCreations) {
    LogIn("ann", "p-ann", 101);
    // Each save is answered before the next is sent, so the worlds are stored in this order and
    // Tower is the newest.
    for (const char* name : {"Castle", "Cave", "Tower"}) {
        // This local hides the fixture's member of the same name, which runs the frames, for the
        // length of the loop body.
        Ref<UserArenaValueObject> world = NewWorld();
        world->ContentName = name;
        Ask([&](auto ok, auto fail) { levelService->CreateLevel(world, 0, ok, fail); });
    }
    LogIn("bob", "p-bob", 202);
    auto contentService = New<ContentService>();
    // One parameter object serves both the page of latest worlds and the search.
    auto worlds = New<BrowserDataProviderParameters>(ContentGroup::CONTENT_GROUP_LEVEL);
    const Answer first = Ask([&](auto ok, auto) {
        // Starts at 0 and takes 2. Ann alone has three worlds, so the page is full and a next page
        // must be announced.
        contentService->GetBrowserUserContent(0, 2, ok, "browser_worlds_latest", Value(worlds));
    });
    Ref<ExchangePageRequestResult> page = first.value.asObjectOf<ExchangePageRequestResult>();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pList.size(), 2u);
    EXPECT_TRUE(page->pHasNextPage);
    Ref<UserArenaValueObject> latest = page->pList[0].asObjectOf<UserArenaValueObject>();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->ContentName, "Tower");
    EXPECT_EQ(latest->OwnerId, 101);
    EXPECT_EQ(latest->ContentSocialRegion, "de");

    // The search text is in capitals while the names are Castle and Cave, so the match ignores
    // case. Tower does not contain it, and two hits in a page of ten leave no next page.
    const Answer found = Ask([&](auto ok, auto) {
        contentService->SearchBrowserUserContent(0, 10, ok, "browser_worlds_search", Value(worlds), "CA");
    });
    page = found.value.asObjectOf<ExchangePageRequestResult>();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pList.size(), 2u) << "Castle and Cave";
    EXPECT_FALSE(page->pHasNextPage);

    const Answer newest = Ask([&](auto ok, auto) { contentService->GetLatestUserContent("latest_user_content", ok); });
    ASSERT_TRUE(newest.value.asObjectOf<UserArenaValueObject>());
    EXPECT_EQ(newest.value.asObjectOf<UserArenaValueObject>()->ContentName, "Tower");
    // The test marks no world as featured, so the one returned has to be there already; just its
    // presence is checked.
    const Answer featured = Ask([&](auto ok, auto) { contentService->GetFeaturedArena("portal_1", ok); });
    EXPECT_TRUE(featured.value.asObjectOf<UserArenaValueObject>());
    const Answer recommended = Ask([&](auto ok, auto) { contentService->GetRecommendedGameContent(ok); });
    EXPECT_FALSE(recommended.value.asText().empty()) << "a weapon for sale that bob does not hold";
}

// Buys a pet and reads it back through the paged list, which must repeat its name, catalog id and
// colors.
TEST_F(LiveLobbyTest, AnAdoptedPetComesBackInThePagesOfTheOwnPets) {
    LogIn("ann", "p-ann", 101);
    const Answer adopted = Ask([&](auto ok, auto fail) {
        userService->BuyPet(3, "Biscuit", {0xFFAA00, 0x00AAFF}, ok, fail);
    });
    Ref<UserPetValueObject> pet = adopted.value.asObjectOf<UserPetValueObject>();
    ASSERT_TRUE(pet);
    // The id and the first version are given out by the purchase; the call passes neither.
    EXPECT_GT(pet->ContentId, 0);
    EXPECT_EQ(pet->ContentVersion, 1);
    EXPECT_EQ(pet->OwnerId, 101);

    auto petService = New<PetService>();
    std::vector<Ref<UserPetValueObject>> pets;
    // Starts as true so that the later check for false proves that the callback has set it.
    bool hasNext = true;
    // A flag of its own is needed because a page without pets would also be an answer.
    bool answered = false;
    // No fail callback is given, so a refused request shows up as the wait below running out.
    petService->GetOwnPets(0, 20,
                           PetService::PageCallback([&](const std::vector<Ref<UserPetValueObject>>& page, bool next) {
                               pets = page;
                               hasNext = next;
                               answered = true;
                           }),
                           nullptr);
    ASSERT_TRUE(world->frameUntil([&] { return answered; }, REPLY_WAIT_MS));
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_FALSE(hasNext);
    EXPECT_EQ(pets[0]->ContentName, "Biscuit");
    EXPECT_EQ(pets[0]->CatalogUniqueId, 3);
    EXPECT_EQ(pets[0]->Colors, (std::vector<uint32_t>{0xFFAA00, 0x00AAFF}));
    EXPECT_EQ(pets[0]->OwnerName, "ann") << "the owner fields are the signed-in player's";
}

TEST_F(LiveLobbyTest, APictureOfACreationIsStoredForItsOwnerAndServedAtItsAddress) {
    LogIn("ann", "p-ann", 101);
    const Answer saved = Ask([&](auto ok, auto fail) { levelService->CreateLevel(NewWorld(), 0, ok, fail); });
    Ref<UserArenaValueObject> castle = saved.value.asObjectOf<UserArenaValueObject>();
    ASSERT_TRUE(castle);
    auto snapshots = New<SnapshotService>();
    auto picture = New<Bitmap>(32, 24, false, 0xFF3388CCu);
    // Three states are needed: no answer yet, stored, and refused. A plain bool could not tell the
    // first from the last.
    std::optional<bool> stored;
    snapshots->SaveContentSnapshot(castle, picture, Callback<void(bool)>([&stored](bool ok) { stored = ok; }));
    ASSERT_TRUE(world->frameUntil([&] { return stored.has_value(); }, REPLY_WAIT_MS));
    EXPECT_TRUE(*stored);
    // A plain HTTP client without the player's login fetches the picture, at a path made of the
    // country, the kind of creation and its id.
    httplib::Client http(address);
    httplib::Result served = http.Get("/ugc/tessaloom/de/snapshot/level/" + std::to_string(castle->ContentId) + ".jpg");
    // An httplib result is false when no response came at all; reading the status would then
    // dereference nothing.
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    EXPECT_FALSE(served->body.empty());

    // The same creation object and the same picture are used again, so the signed-in player is all
    // that differs from the save that worked.
    LogIn("bob", "p-bob", 202);
    // The answer to ann's save must be forgotten first, or the wait would end at once on the old
    // true.
    stored.reset();
    snapshots->SaveContentSnapshot(castle, picture, Callback<void(bool)>([&stored](bool ok) { stored = ok; }));
    ASSERT_TRUE(world->frameUntil([&] { return stored.has_value(); }, REPLY_WAIT_MS));
    EXPECT_FALSE(*stored) << "only the owner gives a creation its picture";
}

TEST_F(LiveLobbyTest, FeaturesOpenOnceTheTermsAreAccepted) {
    LogIn("ann", "p-ann", 101);
    // A reference to the global itself, not a copy of the Ref, so it follows the global if another
    // model is put there.
    const Ref<UserGamePermissionsModel>& permissions = GameModels::pPermissions;
    // The state is DISABLED until the player's data has come in, which can be after LogIn returns;
    // checking at once could see that interim state.
    ASSERT_TRUE(
        world->frameUntil([&] { return permissions->Get("chat") != UserGamePermissionState::DISABLED; }, REPLY_WAIT_MS))
        << "the permissions follow the player's data";
    EXPECT_EQ(permissions->Get("chat"), UserGamePermissionState::TERMS_NON_ACCEPTED);
    auto service = New<UserPermissionsService>();
    bool accepted = false;
    service->AcceptTermsAndConditions(Callback<void()>([&accepted] { accepted = true; }), nullptr);
    ASSERT_TRUE(world->frameUntil([&] { return accepted; }, REPLY_WAIT_MS));
    EXPECT_TRUE(permissions->IsAllowed("chat"));
    // A dot has to come after the at sign: the second address has its only dot before it and is
    // refused, and so is an absent address.
    EXPECT_TRUE(UserPermissionsService::IsEmailValid("a@b.c"));
    EXPECT_FALSE(UserPermissionsService::IsEmailValid("a.b@c"));
    EXPECT_FALSE(UserPermissionsService::IsEmailValid(std::nullopt));

    // Nothing is accepted after this login, so the open feature can only follow from what the
    // backend has kept.
    LogIn("ann", "p-ann", 101);
    ASSERT_TRUE(world->frameUntil([&] { return GameModels::pPermissions->IsAllowed("chat"); }, REPLY_WAIT_MS))
        << "the accepted terms are kept";
}

}  // namespace
}  // namespace tl
