/*
 * Sends pets, photos, robots, prefabs and news comments through the client's services to a running
 * backend, then checks what a second player gets back. In each test one player creates something,
 * LogIn swaps the client for a fresh one under another name, and the second player asks for the
 * same content by its id or through a list. What must be compared across that swap is kept in the
 * test's local variables, because GameModels::pUser then describes whoever logged in last. Ask
 * turns the callbacks of a request into an Answer that holds a value or an error.
 */
#include <gtest/gtest.h>

#include "LiveLobbyFixture.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/domain/VotingContentResult.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/NewsService.h"
#include "client/online/services/PhotoService.h"
#include "client/online/services/ServiceManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"
#include "client/valueobjects/game/LeaderboardUserData.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"

namespace tl {
namespace {

using LiveCreationsTest = test::LiveLobbyFixture;
using test::Answer;

// The ids passed in, 81 and 82, are those that the fixture's bundle gives to hat_green and
// hat_blue. Each accessory gets a single colour of its own, so a mix-up between the two would
// show.
Ref<BasePetAccessoryMeshValueObject> Accessory(int32_t uniqueId, uint32_t colour) {
    auto accessory = New<BasePetAccessoryMeshValueObject>();
    accessory->UniqueId = uniqueId;
    accessory->Colors = std::vector<uint32_t>{colour};
    return accessory;
}

// Goes from ann to bob and back to ann: she creates, he reads and is refused a change, and her
// last login checks the photo count.
TEST_F(LiveCreationsTest, ADressedPetAndAPhotoReachAnotherPlayerWholeFromTheirBlobs) {
    LogIn("ann", "p-ann", 101);
    // Pet 3 is pet_piglet in the fixture's bundle, priced at "soft:0", so the purchase needs no
    // coins.
    const Answer adopted = Ask([&](auto ok, auto fail) { userService->BuyPet(3, "Biscuit", {0xFFAA00}, ok, fail); });
    Ref<UserPetValueObject> pet = adopted.value.asObjectOf<UserPetValueObject>();
    ASSERT_TRUE(pet);
    pet->ContentName = "Sir Biscuit";
    // The hats go into the account before the pet is sent wearing them. Hold writes to the
    // backend's store and tells the logged-in client nothing, so the client's own inventory model
    // does not change here.
    Hold(101, "hat_green", 1);
    Hold(101, "hat_blue", 1);
    pet->Accessories =
        std::vector<Ref<BasePetAccessoryMeshValueObject>>{Accessory(81, 0x00FF00), Accessory(82, 0x0000FF)};
    auto pets = New<PetService>();
    const Answer dressed = Ask([&](auto ok, auto fail) { pets->UpdatePet(pet, ok, fail); });
    // The message prints the server's error number, or 0 when no error came and the value was
    // simply not a pet. The null check is needed because error is empty on success.
    ASSERT_TRUE(dressed.value.asObjectOf<UserPetValueObject>()) << (dressed.error ? dressed.error->value : 0);
    // This was the first update since the purchase, and it leaves the pet at version 2.
    EXPECT_EQ(dressed.value.asObjectOf<UserPetValueObject>()->ContentVersion, 2);

    auto photos = New<PhotoService>();
    auto photo = New<UserPhotoValueObject>();
    photo->ContentName = "Picnic";
    photo->PhotoRawData = Bytes{0x78, 0x9c, 0x03, 0x00};
    photo->FilterId = 4;
    const Answer saved = Ask([&](auto ok, auto fail) { photos->CreatePhoto(photo, ok, fail); });
    Ref<UserPhotoValueObject> kept = saved.value.asObjectOf<UserPhotoValueObject>();
    ASSERT_TRUE(kept) << (saved.error ? saved.error->value : 0);
    EXPECT_EQ(GameModels::pUser->Content->Photos->GetLastModified(), kept) << "the newest photo is the last";

    LogIn("bob", "p-bob", 202);
    auto content = New<ContentService>();
    // From here on bob asks by content id alone, so the name, hats and colours checked below come
    // from the backend and not from ann's pet object.
    const Answer petDetails = Ask([&](auto ok, auto fail) { content->GetPetDetails(pet->ContentId, ok, fail); });
    Ref<UserPetValueObject> seen = petDetails.value.asObjectOf<UserPetValueObject>();
    ASSERT_TRUE(seen) << (petDetails.error ? petDetails.error->value : 0);
    EXPECT_EQ(seen->ContentName, "Sir Biscuit");
    EXPECT_EQ(seen->OwnerName, "ann");
    EXPECT_EQ(seen->ContentSocialRegion, "de");
    // These two checks must stop the test on failure, since the lines after them dereference the
    // list and index its second entry.
    ASSERT_TRUE(seen->Accessories) << "the accessories come from the pet's blob";
    ASSERT_EQ(seen->Accessories->size(), 2u);
    // The order of the list survives storage: entry 1 is still the second hat, 82, with its own
    // colour 0x0000FF.
    EXPECT_EQ((*seen->Accessories)[1]->UniqueId, 82);
    EXPECT_EQ((*seen->Accessories)[1]->Colors, (std::vector<uint32_t>{0x0000FF}));

    const Answer photoDetails = Ask([&](auto ok, auto fail) { photos->GetPhotoDetails(kept->ContentId, ok, fail); });
    Ref<UserPhotoValueObject> seenPhoto = photoDetails.value.asObjectOf<UserPhotoValueObject>();
    ASSERT_TRUE(seenPhoto) << (photoDetails.error ? photoDetails.error->value : 0);
    // The comparison is with the bytes first handed to CreatePhoto, not with the object that the
    // save returned.
    EXPECT_EQ(seenPhoto->PhotoRawData, photo->PhotoRawData) << "the picture comes from the photo's blob";
    EXPECT_EQ(seenPhoto->FilterId, 4);

    seen->ContentName = "Mine now";
    // This is the same service object that updated the pet for ann. It is refused now, so the
    // right to change a pet follows the current login and not the service.
    const Answer refused = Ask([&](auto ok, auto fail) { pets->UpdatePet(seen, ok, fail); });
    ASSERT_TRUE(refused.error) << "only its owner changes a pet";
    EXPECT_EQ(refused.error->value, 18);

    LogIn("ann", "p-ann", 101);
    // The count is read after a new login, so it comes with the player's loaded data: one
    // CreatePhoto, one photo taken.
    EXPECT_EQ(GameModels::pUser->PhotoData->photosTaken(), 1) << "the day's photos count against the allowance";
}

// Ann owns a robot and bob does not, so a list of one entry shows both that she is included and
// that he is left out.
TEST_F(LiveCreationsTest, TheLobbyHighlightsTheLeaderWithTheRobotTheyPlay) {
    LogIn("ann", "p-ann", 101);
    Ref<UserVehicleValueObject> robot = New<UserVehicleValueObject>();
    robot->ContentName = "Rolly";
    robot->ChunkData = Bytes{2, 7, 1, 8};
    robot->ChunkDataVersion = 3;
    ASSERT_TRUE(
        Ask([&](auto ok, auto fail) { vehicleService->CreateVehicle(robot, false, ok, fail); }).value.asObject());

    LogIn("bob", "p-bob", 202);
    auto content = New<ContentService>();
    // This request takes a success callback and no error callback. If it never calls back, Ask
    // waits until its limit runs out and reports a failed expectation.
    const Answer leaders = Ask([&](auto ok, auto) { content->GetHighlightedTopUsers(false, ok); });
    Ref<ExchangePageRequestResult> page = leaders.value.asObjectOf<ExchangePageRequestResult>();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pList.size(), 1u) << "Bob has no robot to be shown with";
    Ref<LeaderboardUserData> leader = page->pList[0].asObjectOf<LeaderboardUserData>();
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->pGameModeUserData->ActorId, 101);
    EXPECT_EQ(leader->pGameModeUserData->VehicleData->ContentName, "Rolly");
    const Answer top = Ask([&](auto ok, auto) { content->GetLeaderboardTopUser("leaderboard_experience", ok); });
    ASSERT_TRUE(top.value.asObjectOf<GameModeUserData>());
    EXPECT_EQ(top.value.asObjectOf<GameModeUserData>()->Name(), "ann");

    // No arena was made in this test, and the request gets just an id. The expected answer is an
    // empty collection, not an error.
    auto castle = New<UserArenaValueObject>();
    castle->ContentId = 5;
    const Answer times = Ask([&](auto ok, auto fail) { content->GetParkourTimes(castle, ok, fail); });
    ASSERT_TRUE(times.value.asObjectOf<GameUserRecordDataCollection>());
    EXPECT_TRUE(times.value.asObjectOf<GameUserRecordDataCollection>()->rawList().empty());
}

// Bob submits one robot and one photo, exactly enough for a single pair, and ann is the one who is
// shown them.
TEST_F(LiveCreationsTest, SubmittedCreationsOfOthersComeInVotingPairs) {
    LogIn("bob", "p-bob", 202);
    Ref<UserVehicleValueObject> robot = New<UserVehicleValueObject>();
    robot->ContentName = "Rolly";
    robot->ChunkData = Bytes{2, 7, 1, 8};
    robot->ChunkDataVersion = 3;
    // This flag enters the creation for voting as part of the ordinary create request; no separate
    // submit call follows.
    robot->SubmitCreateRate = true;
    ASSERT_TRUE(
        Ask([&](auto ok, auto fail) { vehicleService->CreateVehicle(robot, false, ok, fail); }).value.asObject());
    auto photo = New<UserPhotoValueObject>();
    photo->ContentName = "Picnic";
    photo->PhotoRawData = Bytes{1};
    photo->SubmitCreateRate = true;
    auto photos = New<PhotoService>();
    ASSERT_TRUE(Ask([&](auto ok, auto fail) { photos->CreatePhoto(photo, ok, fail); }).value.asObject());
    // The same player logs in again so that the flags below are read from newly loaded data.
    // Prefabs serve as the control: none was submitted, so that kind must still be open.
    LogIn("bob", "p-bob", 202);
    EXPECT_FALSE(GameModels::pUser->CreateRate->CanSubmitKestrimo()) << "the player's data tells the kinds submitted";
    EXPECT_FALSE(GameModels::pUser->CreateRate->CanSubmitSnapshot());
    EXPECT_TRUE(GameModels::pUser->CreateRate->CanSubmitPrefab());

    LogIn("ann", "p-ann", 101);
    EXPECT_TRUE(GameModels::pUser->CreateRate->CanOpenCreateRate());
    EXPECT_EQ(GameModels::pUser->CreateRate->GetRoundsLeft(), 5);
    const Answer pair = Ask([&](auto ok, auto) {
        // The command is sent on the connection directly, with no error callback, so a failure
        // would show as an answer that never arrives.
        persistentConnection()->SendExchange(SFSCommand::CREATE_RATE_GET_CONTENT, ok, nullptr, Value::MakeList({}));
    });
    Ref<VotingContentResult> result = pair.value.asObjectOf<VotingContentResult>();
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->ContentA && result->ContentB);
    // The test does not rely on which creation comes first. If the photo is ContentA, the cast
    // gives null, robotFirst is false, the robot is taken from ContentB and the last check looks
    // for the photo in ContentA.
    const bool robotFirst = As<UserVehicleValueObject>(result->ContentA) != nullptr;
    Ref<UserVehicleValueObject> shownRobot =
        As<UserVehicleValueObject>(robotFirst ? result->ContentA : result->ContentB);
    ASSERT_TRUE(shownRobot);
    EXPECT_EQ(shownRobot->ChunkData, robot->ChunkData);
    EXPECT_TRUE(As<UserPhotoValueObject>(robotFirst ? result->ContentB : result->ContentA));
}

// The same removal is tried twice, first by bob and then by ann, and the count goes from 1 to 1 to
// 0.
TEST_F(LiveCreationsTest, ANewsCommentIsSeenByOthersAndRemovedByItsAuthorAlone) {
    auto news = New<NewsService>();
    // RemoveComment is called on the comment itself and is given no service, so the test publishes
    // one globally and clears it again at the end.
    ServiceManager::pNewsService = news;
    LogIn("ann", "p-ann", 101);
    const Answer added = Ask([&](auto ok, auto fail) { news->AddComment("news_welcome", "Welcome, all!", ok, fail); });
    Ref<KTZNewsCommentValueObject> comment = added.value.asObjectOf<KTZNewsCommentValueObject>();
    ASSERT_TRUE(comment) << (added.error ? added.error->value : 0);
    EXPECT_EQ(comment->senderName, "ann");
    // The fixture's bundle lists news_welcome as its one news item, so this id has nothing to
    // attach a comment to.
    const Answer refused = Ask([&](auto ok, auto fail) { news->AddComment("news_unknown", "Hello", ok, fail); });
    EXPECT_TRUE(refused.error) << "no such news item";

    LogIn("bob", "p-bob", 202);
    const Answer page = Ask([&](auto ok, auto) { news->GetComments("news_welcome", 0, 10, ok); });
    Ref<ExchangePageRequestResult> comments = page.value.asObjectOf<ExchangePageRequestResult>();
    ASSERT_TRUE(comments);
    ASSERT_EQ(comments->pList.size(), 1u);
    Ref<KTZNewsCommentValueObject> seen = comments->pList[0].asObjectOf<KTZNewsCommentValueObject>();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->message, "Welcome, all!");
    EXPECT_FALSE(seen->CanDelete());
    // The removal reports nothing back to the test, so its effect is judged by the count requested
    // after it.
    seen->RemoveComment();
    EXPECT_EQ(Ask([&](auto ok, auto fail) { news->GetCommentsCount("news_welcome", ok, fail); }).value.asInt(), 1)
        << "only its author removes a comment";

    LogIn("ann", "p-ann", 101);
    // This is the comment object from ann's first login. It is still usable after two changes of
    // client.
    comment->RemoveComment();
    EXPECT_EQ(Ask([&](auto ok, auto fail) { news->GetCommentsCount("news_welcome", ok, fail); }).value.asInt(), 0);
    ServiceManager::pNewsService = nullptr;
}

TEST_F(LiveCreationsTest, APrefabCountsTheUsesOfOthersAndItsDetailsCarryItsVoxels) {
    LogIn("ann", "p-ann", 101);
    auto arch = New<UserPrefabValueObject>();
    arch->ContentName = "Arch";
    arch->ChunkData = Bytes{1, 6, 1, 8, 0};
    arch->ChunkDataVersion = 3;
    // The group is set on the prefab before saving; the details request below names its group
    // explicitly as well.
    arch->ActualContentGroup = 2;
    const Answer saved = Ask([&](auto ok, auto fail) { prefabService->CreatePrefab(arch, ok, fail); });
    Ref<UserPrefabValueObject> stored = saved.value.asObjectOf<UserPrefabValueObject>();
    ASSERT_TRUE(stored);

    LogIn("bob", "p-bob", 202);
    // The same player uses the prefab twice and both uses count, which gives the 2 expected at the
    // end. UsePrefab takes no callbacks, so the details request that follows is what reveals them.
    prefabService->UsePrefab(stored);
    prefabService->UsePrefab(stored);
    const Answer details = Ask([&](auto ok, auto fail) {
        prefabService->GetPrefabDetails(stored->ContentId, ContentGroup::CONTENT_GROUP_LEVEL_PREFAB, ok, fail);
    });
    Ref<UserPrefabValueObject> seen = details.value.asObjectOf<UserPrefabValueObject>();
    ASSERT_TRUE(seen) << (details.error ? details.error->value : 0);
    EXPECT_EQ(seen->ChunkData, arch->ChunkData);
    EXPECT_EQ(seen->OwnerId, 101);
    // Stats must be present before it is read, or the next line would dereference null.
    ASSERT_TRUE(seen->Stats);
    EXPECT_EQ(seen->Stats->GetValue("Uses"), 2);
}

}  // namespace
}  // namespace tl
