/*
 * Sends the client's content requests over the fixture's connection, answers them by hand and
 * checks both the wire keys sent and the records handed back. A test calls a service with Keep and
 * RecordError as callbacks, reads the outgoing messages with SentOf and then plays the server with
 * Reply or ReplyError. Many replies carry an id, a tag or a key, and one that does not fit leaves
 * the request waiting, so several tests send a foreign reply first. The catalogues, the signed-in
 * user and the application state are shared with other tests, so a test that fills a catalogue
 * marks or empties it again at its end.
 */
#include "LobbyRequestsFixture.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/domain/VotingContentResult.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/PetService.h"
#include "client/online/services/PhotoService.h"
#include "client/online/services/PrefabService.h"
#include "client/online/services/VehicleService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/game/CollectiblesHistoryValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

/// Records what each answer of a request handed over, by the caller's name.
struct ContentRequestsTest : test::LobbyRequestsFixture {
    // Grows only with successes, while the fixture's calls also takes errors. After an error the
    // two no longer have the same indexes: calls of "a" and "b!18" go with a single value.
    std::vector<Value> values;

    // The callback points back at this fixture, so it must not run after the test has ended. The
    // name is copied, as the caller's string may be a temporary.
    LevelService::SuccessCallback Keep(const std::string& name) {
        return LevelService::SuccessCallback([this, name](const Value& value) {
            calls.push_back(name);
            values.push_back(value);
        });
    }

    // A complete reply without a region, which makes it fit only for pets that need no further
    // data. The "pa" count of 4 is the one that later shows up in the statistics.
    static WireObject PetReply(int32_t id, bool hasAccessories) {
        WireObject reply;
        reply.putInt("lid", id);
        reply.putText("ln", "Rex");
        reply.putBool("ha", hasAccessories);
        reply.putInt("u", 7);
        reply.putInt("i", 12);
        reply.putInt("pa", 4);
        return reply;
    }

    // The raw bytes and the filter are set so that a save has something recognisable to send.
    static Ref<UserPhotoValueObject> Photo(const std::string& name) {
        auto photo = New<UserPhotoValueObject>();
        photo->ContentName = name;
        photo->PhotoRawData = Bytes{1, 2, 3};
        photo->FilterId = 2;
        return photo;
    }

    // The modification time follows the version, 5001 for version 1 and 5002 for version 2, while
    // the creation time stays at 5000. It carries no owner, name or region.
    static WireObject SavedPhoto(int32_t id, int32_t version) {
        WireObject reply;
        reply.putInt("id", id);
        reply.putInt("v", version);
        reply.putLong("mo", 5000 + version);
        reply.putLong("co", 5000);
        return reply;
    }
};

TEST_F(ContentRequestsTest, APetsDetailsTakeOnlyTheirOwnReplyAndNeedNoBlobWithoutAccessories) {
    auto service = New<ContentService>();
    service->GetPetDetails(41, Keep("pet"), RecordError("pet"));
    const std::vector<WireObject> sent = SentOf("pd");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getInt("id"), 41);
    // Same command, other id. The request must stay open after it, or the right reply that follows
    // would find nobody waiting.
    Reply("pd", PetReply(40, false));
    EXPECT_TRUE(calls.empty()) << "another pet's details";
    Reply("pd", PetReply(41, false));
    ASSERT_EQ(calls, (std::vector<std::string>{"pet"}));
    Ref<UserPetValueObject> pet = values[0].asObjectOf<UserPetValueObject>();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->CatalogUniqueId, 12);
    ASSERT_TRUE(pet->Stats);
    // The count came as a field of its own in the reply, and the record keeps it among its
    // statistics.
    EXPECT_EQ(pet->Stats->GetValue("PetActions"), 4);

    // The statistics are read after "pa": a count that they carry is the one kept.
    service->GetPetDetails(42, Keep("counted"), RecordError("counted"));
    WireObject counted = PetReply(42, false);
    // The reply says 4 under "pa" and 6 here. The record ends with 6, and Likes arrives beside it.
    WireObject stats;
    stats.putInt("PetActions", 6);
    stats.putInt("Likes", 2);
    counted.putObject("st", stats);
    Reply("pd", counted);
    ASSERT_EQ(values.size(), 2u);
    Ref<UserPetValueObject> countedPet = values[1].asObjectOf<UserPetValueObject>();
    ASSERT_TRUE(countedPet && countedPet->Stats);
    EXPECT_EQ(countedPet->Stats->GetValue("PetActions"), 6);
    EXPECT_EQ(countedPet->Stats->GetValue("Likes"), 2);
}

TEST_F(ContentRequestsTest, APetWithAccessoriesButNoRegionEndsInTheNotFoundErrorOfPets) {
    auto service = New<ContentService>();
    service->GetPetDetails(41, Keep("pet"), RecordError("pet"));
    // The accessories have to be fetched in a second step that needs the region. This reply has
    // none, so the request ends in an error at once instead of waiting for a blob. The fixture
    // writes an error as the name, an exclamation mark and the number.
    Reply("pd", PetReply(41, true));
    EXPECT_EQ(calls, (std::vector<std::string>{"pet!" + std::to_string(ServerError::ContentNotFound->value)}));
}

TEST_F(ContentRequestsTest, PhotoSavesInFlightEachGetTheirReplyAndJoinTheOwnPhotosOnce) {
    auto service = New<PhotoService>();
    Ref<UserPhotoValueObject> first = Photo("Sunset");
    service->CreatePhoto(first, Keep("a"), RecordError("a"));
    service->CreatePhoto(Photo("Lake"), Keep("b"), RecordError("b"));
    const std::vector<WireObject> sent = SentOf("siph");
    ASSERT_EQ(sent.size(), 2u);
    // An id of 0 marks a photo that the server does not know yet; the update further down sends 51
    // instead.
    EXPECT_EQ(sent[0].getInt("t"), 0);
    EXPECT_EQ(sent[0].getText("n"), "Sunset");
    EXPECT_EQ(sent[0].getBytes("ph"), (Bytes{1, 2, 3}));
    EXPECT_EQ(sent[0].getInt("f"), 2);
    // Neither reply names the photo that it answers, so they are matched in the order of sending:
    // the first goes to "a" and the refusal to "b".
    Reply("siph", SavedPhoto(51, 1));
    ReplyError("siph", 18);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b!18"}));
    Ref<UserPhotoValueObject> kept = values[0].asObjectOf<UserPhotoValueObject>();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->ContentId, 51);
    // The reply contained neither owner nor region, so the client has filled both in itself.
    EXPECT_EQ(kept->OwnerId, 7);
    EXPECT_EQ(kept->ContentSocialRegion, "de");
    const Ref<UserPhotosCollection>& photos = GameModels::pUser->Content->Photos;
    EXPECT_EQ(photos->GetTotal(), 1) << "a refused save adds nothing";

    kept->ContentName = "Sunset at noon";
    service->UpdatePhoto(kept, Keep("c"), RecordError("c"));
    // SentOf gives only what was sent since it was last called, so the update is at index 0
    // although two saves went out before it.
    EXPECT_EQ(SentOf("siph").at(0).getInt("t"), 51);
    Reply("siph", SavedPhoto(51, 2));
    // The comparison is by reference. Whoever holds the photo sees the new version without
    // fetching it again, and the collection gains no second entry.
    EXPECT_EQ(values.back().asObjectOf<UserPhotoValueObject>(), kept) << "the held photo takes the stored copy";
    EXPECT_EQ(kept->ContentVersion, 2);
    EXPECT_EQ(photos->GetTotal(), 1);
}

TEST_F(ContentRequestsTest, APetUpdateSendsItsAccessoriesWithTheirColoursAndGetsTheStoredCopy) {
    auto pet = New<UserPetValueObject>();
    pet->ContentId = 33;
    pet->ContentName = "Biscuit";
    pet->MoodId = 3;
    // The pet's own colour differs from the hat's, so sending one in place of the other would be
    // noticed.
    pet->Colors = std::vector<uint32_t>{0xFF0000};
    auto hat = New<BasePetAccessoryMeshValueObject>();
    hat->UniqueId = 81;
    hat->Colors = std::vector<uint32_t>{0x00FF00};
    pet->Accessories = std::vector<Ref<BasePetAccessoryMeshValueObject>>{hat};
    New<PetService>()->UpdatePet(pet, Keep("pet"), RecordError("pet"));
    const std::vector<WireObject> sent = SentOf("up");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getInt("id"), 33);
    EXPECT_EQ(sent[0].getText("n"), "Biscuit");
    EXPECT_EQ(sent[0].getInt("m"), 3);
    ASSERT_EQ(sent[0].getArray("a").size(), 1u);
    EXPECT_EQ(sent[0].getArray("a")[0].asInt(), 81);
    // Decodes the sent bytes with the client's own reader. The colours come without their
    // accessories, so the pet that reads them gets one blank accessory first to take them.
    auto readBack = New<UserPetValueObject>();
    readBack->Accessories = std::vector<Ref<BasePetAccessoryMeshValueObject>>{New<BasePetAccessoryMeshValueObject>()};
    ASSERT_TRUE(readBack->SetColorsFromByteArray(sent[0].getBytes("ac")));
    EXPECT_EQ((*readBack->Accessories)[0]->Colors, (std::vector<uint32_t>{0x00FF00}));

    WireObject stored;
    stored.putInt("id", 33);
    stored.putInt("v", 4);
    stored.putLong("mo", 9000);
    Reply("up", stored);
    ASSERT_EQ(calls, (std::vector<std::string>{"pet"}));
    Ref<UserPetValueObject> copy = values[0].asObjectOf<UserPetValueObject>();
    ASSERT_TRUE(copy);
    // Unlike a photo, an updated pet comes back as another object, and the one that was passed in
    // is not the record to go on with.
    EXPECT_NE(copy, pet);
    EXPECT_EQ(copy->ContentVersion, 4);
    // The reply says nothing about accessories or the owner, so these come from the pet that was
    // sent and from the client.
    EXPECT_TRUE(copy->HasAccessories);
    EXPECT_EQ(copy->OwnerId, 7);
}

TEST_F(ContentRequestsTest, ARobotsItemBarGoesIntoTheOwnRobotAndAnotherRobotsReplyIsNotItsOwn) {
    auto robot = New<UserVehicleValueObject>();
    robot->ContentId = 21;
    // The robot has to be in the user's collection, since the reply is written into the robot held
    // there.
    GameModels::pUser->Content->Vehicles->AddOrUpdateVehicle(robot);
    New<VehicleService>()->LoadVehicleContentSelector(21, Keep("bar"));
    EXPECT_EQ(SentOf("gvcs").at(0).getInt("vid"), 21);
    WireObject other;
    other.putInt("vid", 22);
    other.putBytes("is", {9});
    // The bytes differ from those of the right reply, so taking this one by mistake would also
    // show in the robot.
    Reply("gvcs", other);
    EXPECT_TRUE(calls.empty());
    WireObject own;
    own.putInt("vid", 21);
    own.putBytes("is", {4, 5});
    Reply("gvcs", own);
    EXPECT_EQ(calls, (std::vector<std::string>{"bar"}));
    // Read through the reference from the beginning of the test, which shows that the robot itself
    // was changed and not a copy.
    EXPECT_EQ(robot->ItemSelectorData, (Bytes{4, 5}));
}

// A robot's passive skills fill the slots of the highest level: a shorter list ends in empty slots, a longer one
// keeps every skill, and a piece that is no number is an empty slot.
TEST_F(ContentRequestsTest, ARobotsDetailsFillThePassiveSkillSlotsOfTheHighestLevel) {
    // The catalogue is static and may hold levels from elsewhere, so it is loaded anew here and
    // emptied at the end. The highest level has 5 slots, the first only 2, so a list padded to 2
    // would show that the wrong level was asked.
    CatalogsModel::pUserLevelsCatalog->MarkToRefresh();
    CatalogsModel::pUserLevelsCatalog->LoadFromObject(
        Value::MakeMap({{"1", Value::MakeMap({{"Id", "1"}, {"Xp", 0}, {"PassiveSkillSlot", 2}})},
                        {"2", Value::MakeMap({{"Id", "2"}, {"Xp", 100}, {"PassiveSkillSlot", 5}})}}),
        std::nullopt);
    struct Case {
        // Without a value the key is left out of the reply altogether, which is not the same as
        // sending an empty text.
        std::optional<std::string> skills;
        std::vector<int32_t> parsed;
    };
    const Case table[] = {
        {"3,0,7", {3, 0, 7, 0, 0}},
        {std::nullopt, {0, 0, 0, 0, 0}},
        {"1,2,3,4,5,6,7", {1, 2, 3, 4, 5, 6, 7}},
        {"4,x", {4, 0, 0, 0, 0}},
    };
    auto service = New<VehicleService>();
    for (const Case& c : table) {
        // Each round looks at index 0, so the values of the round before must go. The calls are
        // not compared here and may pile up.
        values.clear();
        service->GetVehicleDetails(21, Keep("robot"), RecordError("robot"));
        EXPECT_EQ(SentOf("ln").at(0).getInt("vid"), 21);
        WireObject reply;
        reply.putInt("vid", 21);
        reply.putText("vn", "Bolt");
        reply.putBytes("cnd", {1, 2, 3});
        // Worked cases: "4,x" gives 4 and an empty slot for the piece that can't be read, then
        // three more to reach 5. Seven skills stay seven, as the slot count is a minimum and not a
        // limit.
        if (c.skills) {
            reply.putText("ps", *c.skills);
        }
        Reply("ln", reply);
        // A fatal check, because the next line reads the first value.
        ASSERT_EQ(values.size(), 1u) << c.skills.value_or("none");
        Ref<UserVehicleValueObject> robot = values[0].asObjectOf<UserVehicleValueObject>();
        ASSERT_TRUE(robot && robot->ParsedPassiveSkills);
        EXPECT_EQ(*robot->ParsedPassiveSkills, c.parsed) << c.skills.value_or("none");
    }
    CatalogsModel::pUserLevelsCatalog->MarkToRefresh();
    CatalogsModel::pUserLevelsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

// "gy" answers its own robot only; its function sees the record before the caller's callback, and the region is
// taken in lower case.
// A creation's details are handed over only while the GPU context can be used: a reply that comes while the game
// is in the background waits for the game to be active again.
TEST_F(ContentRequestsTest, DetailsThatArriveInTheBackgroundAreHandedOverOnceTheGameIsActiveAgain) {
    const Ref<AppState>& app = ApplicationStateHandler::app;
    ASSERT_TRUE(app);
    New<VehicleService>()->GetVehicleDetails(21, Keep("robot"), RecordError("robot"));
    WireObject reply;
    reply.putInt("vid", 21);
    reply.putBytes("cnd", {1, 2, 3});
    // Set before the reply arrives, so that the answer meets a game that is already in the
    // background.
    app->isActivated = false;
    Reply("ln", reply);
    // The condition is never true, so the frames run up to the limit. This gives a wrongly early
    // callback every chance to appear.
    world.frameUntil([] { return false; }, 700);
    EXPECT_TRUE(calls.empty()) << "nothing while the game is in the background";
    app->isActivated = true;
    // The waiting details come out in a later frame and not at the moment the flag changes, hence
    // the loop with a condition.
    ASSERT_TRUE(world.frameUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"robot"}));
}

TEST_F(ContentRequestsTest, ARobotForABattleIsHandedToItsFunctionFirstAndTakesOnlyItsOwnReply) {
    std::vector<Ref<UserVehicleValueObject>> seen;
    auto record = [&](const std::string& name) {
        // The name is copied into the callback because the outer parameter is gone by the time a
        // reply comes. The two lists are taken by reference and live as long as the test.
        return VehicleService::SuccessCallback([&, name](const Value& value) {
            calls.push_back(name);
            seen.push_back(value.asObjectOf<UserVehicleValueObject>());
        });
    };
    New<VehicleService>()->GetVehicle(31, true, record("function"), record("callback"));
    const std::vector<WireObject> sent = SentOf("gy");
    ASSERT_EQ(sent.size(), 1u);
    // The request names the robot under "d" and the reply under "f"; a change to one of the keys
    // does not carry over to the other.
    EXPECT_EQ(sent[0].getInt("d"), 31);
    EXPECT_TRUE(sent[0].getBool("w"));
    WireObject other;
    other.putInt("f", 32);
    Reply("gy", other);
    EXPECT_TRUE(calls.empty()) << "another robot's reply";
    WireObject own;
    own.putInt("f", 31);
    own.putText("c", "DE");
    Reply("gy", own);
    // The order counts: what the function does to the record must be done before the caller gets
    // it.
    ASSERT_EQ(calls, (std::vector<std::string>{"function", "callback"}));
    ASSERT_TRUE(seen[0]);
    // Both receive the same object, so changes made by the function are visible to the callback.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->ContentId, 31);
    EXPECT_EQ(seen[0]->ContentSocialRegion, "de");
}

TEST_F(ContentRequestsTest, PrefabDetailsCarryTheirVoxelsUsesAreToldAndPaintingsAreNeverFound) {
    auto prefabs = New<PrefabService>();
    prefabs->GetPrefabDetails(61, ContentGroup::CONTENT_GROUP_LEVEL_PREFAB, Keep("prefab"), RecordError("prefab"));
    const std::vector<WireObject> sent = SentOf("nfs");
    ASSERT_EQ(sent.size(), 1u);
    // The group goes over the wire as its number, which is 2 for the prefabs of worlds.
    EXPECT_EQ(sent[0].getInt("g"), 2);
    WireObject reply;
    reply.putInt("lid", 61);
    reply.putInt("g", 2);
    reply.putText("sr", "DE");
    reply.putBytes("d", {6, 6});
    reply.putInt("j", 3);
    Reply("nfs", reply);
    ASSERT_EQ(calls, (std::vector<std::string>{"prefab"}));
    Ref<UserPrefabValueObject> prefab = values[0].asObjectOf<UserPrefabValueObject>();
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->ChunkData, (Bytes{6, 6}));
    EXPECT_EQ(prefab->ActualContentGroup, 2);
    EXPECT_EQ(prefab->ContentSocialRegion, "de");

    // A message without callbacks: the test reads what was sent and gives no reply.
    prefabs->UsePrefab(prefab);
    EXPECT_EQ(SentOf("sp").at(0).getInt("pid"), 61);

    // Clears the prefab's entry, so the comparison at the end sees the painting's outcome alone.
    calls.clear();
    persistentConnection()->SendExchange(SFSCommand::GET_BLOCK_PAINTING_DETAILS, Keep("painting"),
                                         RecordError("painting"), Value::MakeList({Value(71)}));
    EXPECT_EQ(SentOf("nfbp").at(0).getInt("lid"), 71);
    WireObject painting;
    painting.putInt("lid", 71);
    painting.putText("ln", "Mosaic");
    // The reply is well formed and names the requested painting, and the request still ends in the
    // error for content that was not found.
    Reply("nfbp", painting);
    EXPECT_EQ(calls, (std::vector<std::string>{"painting!" + std::to_string(ServerError::ContentNotFound->value)}));
}

TEST_F(ContentRequestsTest, AVotingPairNeedsBothCreationsAndEveryPairComesInTheSameObject) {
    auto creation = [](int32_t group, int32_t id) {
        WireObject entry;
        entry.putInt("g", group);
        entry.putInt("id", id);
        entry.putInt("j", 3);
        entry.putText("k", "DE");
        return entry;
    };
    // An absent creation leaves its key out of the reply, which the last pair below depends on.
    auto pair = [](std::optional<WireObject> a, std::optional<WireObject> b) {
        WireObject reply;
        if (a) {
            reply.putObject("a", *a);
        }
        if (b) {
            reply.putObject("b", *b);
        }
        return reply;
    };
    // The requests are sent ahead, so that each reply below finds one waiting. No error callback
    // is given, so an incomplete pair must arrive through the success callback as well.
    for (int i = 0; i < 4; ++i) {
        persistentConnection()->SendExchange(SFSCommand::CREATE_RATE_GET_CONTENT, Keep("pair"), nullptr,
                                             Value::MakeList({}));
    }
    // The group number decides the record type: 4 builds a robot and 5 a photo.
    Reply("crgc", pair(creation(4, 1), creation(5, 2)));
    ASSERT_EQ(values.size(), 1u);
    Ref<VotingContentResult> first = values[0].asObjectOf<VotingContentResult>();
    ASSERT_TRUE(first);
    // Keeps the robot by its own reference. The shared result is overwritten by the following
    // pairs, and the vote at the end still needs this one.
    Ref<UserVehicleValueObject> robot = As<UserVehicleValueObject>(first->ContentA);
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->ChunkDataVersion, 3);
    EXPECT_EQ(robot->ContentVersion, 3);
    ASSERT_TRUE(As<UserPhotoValueObject>(first->ContentB));
    EXPECT_EQ(first->ContentB->ContentSocialRegion, "DE") << "the site as it is stored";

    // Group 1 is read as a prefab and group 3 as nothing. Here the readable side is kept although
    // the other is empty.
    Reply("crgc", pair(creation(1, 3), creation(3, 4)));
    EXPECT_EQ(values.back().asObjectOf<VotingContentResult>(), first) << "one object serves every pair";
    ASSERT_TRUE(As<UserPrefabValueObject>(first->ContentA));
    EXPECT_FALSE(first->ContentB) << "worlds are not voted on";
    // When one side is missing from the reply, the robot on the other side is dropped too. As the
    // result object is reused, both fields have to be cleared or the prefab of the pair before
    // would still be there.
    Reply("crgc", pair(creation(4, 5), std::nullopt));
    EXPECT_FALSE(first->ContentA);
    EXPECT_FALSE(first->ContentB);

    Ref<UserContentValueObject> chosen = robot;
    auto other = New<UserPhotoValueObject>();
    other->ContentId = 2;
    // The order of the list is the vote: the chosen creation first, sent as "w" with its group in
    // "wg", then the other as "l" and "lg". The robot with id 1 therefore goes out as 1 and 4, the
    // photo as 2 and 5.
    persistentConnection()->SendOnly(SFSCommand::CREATE_RATE_VOTE_CONTENT,
                                     Value::MakeList({Value(chosen), Value(Ref<UserContentValueObject>(other))}));
    const WireObject vote = SentOf("creg").at(0);
    EXPECT_EQ(vote.getInt("w"), 1);
    EXPECT_EQ(vote.getInt("wg"), 4);
    EXPECT_EQ(vote.getInt("l"), 2);
    EXPECT_EQ(vote.getInt("lg"), 5);
}

// Browser pages take only the reply that echoes their key and read it by the kind kept at send time: catalogue
// items the tab's catalogue knows, creations of the groups a tab can show, and worlds stamped with the tab's mode.
TEST_F(ContentRequestsTest, BrowserPagesReadTheirOwnKeysReplyByTheKindAndGroupTheyWereSentWith) {
    const Ref<CollectiblesCatalogItemCollection>& catalog = CatalogsModel::pCollectiblesCatalog;
    // Holds items 5 and 7 but not 6, while each page below lists all three. A catalogue tab must
    // therefore end up one row short.
    catalog->MarkToRefresh();
    catalog->LoadFromObject(Value::MakeMap({{"c5", Value::MakeMap({{"Id", "c5"}, {"UniqueId", 5}})},
                                            {"c7", Value::MakeMap({{"Id", "c7"}, {"UniqueId", 7}})}}),
                            std::nullopt);
    // Region and visibility are optional so that a row can lack the key entirely and show the
    // default of the record.
    auto entry = [](int32_t id, std::optional<std::string> region, std::optional<bool> isPublic) {
        WireObject row;
        row.putText("i", "c" + std::to_string(id));
        row.putInt("r", id);
        row.putInt("v", 2);
        row.putText("on", "Item " + std::to_string(id));
        row.putInt("oid", 9);
        row.putInt("nop", 3);
        if (region) {
            row.putText("g", *region);
        }
        if (isPublic) {
            row.putBool("cp", *isPublic);
        }
        return WireValue::FromObject(row);
    };
    // Each key gets the same three rows. Whatever differs between the results comes from what the
    // client remembered about the request and not from the reply.
    auto page = [&](const std::string& key, bool more) {
        WireObject reply;
        reply.putText("n", key);
        reply.putArray("c", {entry(5, "DE", false), entry(6, std::nullopt, std::nullopt), entry(7, "dk", true)});
        reply.putBool("h", more);
        return reply;
    };
    auto service = New<ContentService>();
    service->GetBrowserGameContent(0, 10, Keep("game"), "shop",
                                   Value(New<BrowserDataProviderParameters>(nullptr, 44, catalog)));
    service->GetBrowserUserContent(10, 5, Keep("robots"), "robots",
                                   Value(New<BrowserDataProviderParameters>(ContentGroup::CONTENT_GROUP_VEHICLE)));
    service->GetBrowserUserContent(
        0, 5, Keep("paintings"), "paintings",
        Value(New<BrowserDataProviderParameters>(ContentGroup::CONTENT_GROUP_BLOCK_PAINTING)));
    // Passes an empty value in place of parameters, so the request has to be built without an
    // actor, a group or a game mode.
    service->GetBrowserPlayContent(0, 5, Keep("play"), "play", Value());
    const std::vector<WireObject> sent = SentOf("gbc");
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].getInt("ai"), 44);
    EXPECT_EQ(sent[1].getText("k"), "robots");
    EXPECT_EQ(sent[1].getInt("s"), 10);
    EXPECT_EQ(sent[1].getInt("t"), 5);
    EXPECT_FALSE(sent[1].containsKey("ai")) << "no actor in the parameters";
    EXPECT_FALSE(sent[3].containsKey("ai")) << "no parameters at all";
    service->GetBrowserModerationUserContent(
        0, 5, Keep("moderation"), "reported",
        Value(New<BrowserDataProviderParameters>(ContentGroup::CONTENT_GROUP_VEHICLE)));
    // The moderators' page uses a command of its own and is sent after the others were read, so
    // the count of four above is not affected.
    const std::vector<WireObject> moderation = SentOf("gmbc");
    ASSERT_EQ(moderation.size(), 1u);
    EXPECT_EQ(moderation[0].getText("k"), "reported");
    EXPECT_FALSE(moderation[0].containsKey("p")) << "the moderators' pages send no friends";

    // All four requests are still open at this point, and none may take a page whose key it did
    // not send.
    Reply("gbc", page("elsewhere", true));
    EXPECT_TRUE(calls.empty()) << "a page of another key";
    for (const char* key : {"shop", "robots", "paintings", "play"}) {
        // "play" alone reports no further page, so a flag mixed up between the requests would be
        // seen.
        Reply("gbc", page(key, std::string(key) != "play"));
    }
    ASSERT_EQ(calls, (std::vector<std::string>{"game", "robots", "paintings", "play"}));
    auto listOf = [&](size_t call) {
        return values[call].asObjectOf<ExchangePageRequestResult>();
    };

    // Item 6 is left out without a gap: item 7 moves up to index 1.
    ASSERT_EQ(listOf(0)->pList.size(), 2u) << "the catalogue knows no c6";
    EXPECT_EQ(listOf(0)->pList[1].asObjectOf<BaseCatalogItemValueObject>()->Id, "c7");

    ASSERT_EQ(listOf(1)->pList.size(), 3u);
    EXPECT_TRUE(listOf(1)->pHasNextPage);
    Ref<UserVehicleValueObject> first = listOf(1)->pList[0].asObjectOf<UserVehicleValueObject>();
    Ref<UserVehicleValueObject> second = listOf(1)->pList[1].asObjectOf<UserVehicleValueObject>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ContentSocialRegion, "de");
    EXPECT_FALSE(first->Public);
    // A row without a region gives an empty text, not the region of the row before or of the user.
    EXPECT_EQ(second->ContentSocialRegion, "");
    EXPECT_TRUE(second->Public) << "without \"cp\" the record keeps its default";

    EXPECT_TRUE(listOf(2)->pList.empty()) << "a block painting tab shows no creations";
    // The rows are dropped but the page flag is kept, so an empty list does not mean that the
    // pages have ended.
    EXPECT_TRUE(listOf(2)->pHasNextPage);

    ASSERT_EQ(listOf(3)->pList.size(), 3u);
    EXPECT_FALSE(listOf(3)->pHasNextPage);
    Ref<UserArenaValueObject> world = listOf(3)->pList[2].asObjectOf<UserArenaValueObject>();
    // Each world gets exactly one game instance made from its row, and the row's "nop" of 3
    // becomes that instance's number of players.
    ASSERT_TRUE(world && world->ActiveAggregates && world->ActiveAggregates->size() == 1u);
    // The request had no parameters and so no mode; the world and its instance both carry the
    // constant for that.
    EXPECT_EQ(world->RelatedGameMode, BrowserDataProviderParameters::NO_GAME_MODE);
    EXPECT_EQ((*world->ActiveAggregates)[0]->gameMode(), BrowserDataProviderParameters::NO_GAME_MODE);
    EXPECT_EQ((*world->ActiveAggregates)[0]->numberOfPlayers(), 3);
    // Empties the shared catalogue again, so later tests do not find these items in it.
    catalog->MarkToRefresh();
    catalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

TEST_F(ContentRequestsTest, AWallsCollectiblesComeSortedByTagAndOnlyForTheirOwnTagAndPlayer) {
    const Ref<CollectiblesCatalogItemCollection>& collectibles = CatalogsModel::pCollectiblesCatalog;
    collectibles->MarkToRefresh();
    collectibles->LoadFromObject(Value::MakeMap({{"c5", Value::MakeMap({{"Id", "c5"}, {"UniqueId", 5}})},
                                                 {"c7", Value::MakeMap({{"Id", "c7"}, {"UniqueId", 7}})},
                                                 {"c9", Value::MakeMap({{"Id", "c9"}, {"UniqueId", 9}})}}),
                                 std::nullopt);
    // One parameters object serves all three requests and is changed in between. The tag has to be
    // taken when a request is sent, or the first one would wait for "default".
    auto wall = New<BrowserDataProviderParameters>();
    wall->pActorId = 44;
    wall->pTag = "seasonal";
    userService->GetCollectiblesHistoryByTag(0, 10, Keep("seasonal"), "key", Value(wall));
    wall->pTag = "default";
    userService->GetCollectiblesHistoryByTag(0, 10, Keep("default"), "key", Value(wall));
    userService->GetCollectiblesHistory(0, 10, Keep("all"), "key", Value(wall));
    const std::vector<WireObject> sent = SentOf("gcht");
    // Two and not three, because the history without a tag goes out under another command, "gch".
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].getInt("ai"), 44);
    EXPECT_EQ(sent[0].getText("t"), "seasonal");

    // A null tag leaves the key out. Each entry has an amount of ten times its id, so an amount
    // can be traced back to its entry.
    auto history = [](const char* tag, std::initializer_list<int32_t> ids) {
        WireObject reply;
        if (tag) {
            reply.putText("t", tag);
        }
        reply.putInt("ai", 44);
        WireValue::Array held;
        for (int32_t id : ids) {
            WireObject entry;
            entry.putInt("u", id);
            entry.putInt("a", id * 10);
            held.push_back(WireValue::FromObject(entry));
        }
        reply.putArray("rcl", std::move(held));
        return reply;
    };
    auto ids = [](const Value& page) {
        std::vector<int32_t> out;
        for (const Value& entry : page.asObjectOf<ExchangePageRequestResult>()->pList) {
            out.push_back(entry.asObjectOf<CollectiblesHistoryValueObject>()->uniqueId());
        }
        return out;
    };
    // Answered in the opposite order of sending, so the replies can only be matched by their tag.
    Reply("gcht", history("default", {9, 5, 3, 7}));
    Reply("gcht", history("seasonal", {5, 9, 7}));
    ASSERT_EQ(calls, (std::vector<std::string>{"default", "seasonal"}));
    // The default tag sorts by rising id: 9, 5, 3, 7 becomes 5, 7, 9, with 3 missing from the
    // catalogue. The seasonal tag sorts the other way, so 5, 9, 7 becomes 9, 7, 5.
    EXPECT_EQ(ids(values[0]), (std::vector<int32_t>{5, 7, 9})) << "an unknown collectible is left out";
    EXPECT_EQ(ids(values[1]), (std::vector<int32_t>{9, 7, 5}));
    WireObject otherWall = history(nullptr, {5});
    // Replaces the player in an otherwise fitting reply, so that the player id is the sole reason
    // to refuse it.
    otherWall.putInt("ai", 45);
    Reply("gch", otherWall);
    EXPECT_EQ(calls.size(), 2u) << "another player's wall";
    // Holds the single item 7, whose amount is 7 * 10 = 70.
    Reply("gch", history(nullptr, {7}));
    EXPECT_EQ(calls.back(), "all");
    EXPECT_EQ(values.back()
                  .asObjectOf<ExchangePageRequestResult>()
                  ->pList.front()
                  .asObjectOf<CollectiblesHistoryValueObject>()
                  ->amount(),
              70);
    collectibles->MarkToRefresh();
}

TEST_F(ContentRequestsTest, AnotherPlayersPetsCarryTheirOwnersFieldsAndComeOnlyForThatPlayer) {
    // The values are taken by position: the player, the start and the page size arrive as "ai",
    // "s" and "p".
    persistentConnection()->SendExchange(SFSCommand::GET_USERS_PETS, Keep("pets"), nullptr,
                                         Value::MakeList({Value(44), Value(20), Value(10)}));
    const WireObject sent = SentOf("gup").at(0);
    EXPECT_EQ(sent.getInt("ai"), 44);
    EXPECT_EQ(sent.getInt("s"), 20);
    EXPECT_EQ(sent.getInt("p"), 10);
    WireObject entry;
    entry.putInt("lid", 8);
    entry.putText("ln", "Rex");
    WireObject page;
    // The page is first sent for player 45 and then changed to 44, with the pet itself left as it
    // was.
    page.putInt("ai", 45);
    page.putArray("d", {WireValue::FromObject(entry)});
    Reply("gup", page);
    EXPECT_TRUE(calls.empty()) << "another player's pets";
    page.putInt("ai", 44);
    // Owner name and region are given once for the page and not in the entry, so the parser has to
    // copy them, and the player id, into each pet.
    page.putText("on", "Dora");
    page.putText("g", "GB");
    Reply("gup", page);
    ASSERT_EQ(calls.size(), 1u);
    Ref<UserPetValueObject> pet =
        values[0].asObjectOf<ExchangePageRequestResult>()->pList.at(0).asObjectOf<UserPetValueObject>();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->OwnerId, 44);
    EXPECT_EQ(pet->OwnerName, "Dora");
    EXPECT_EQ(pet->ContentSocialRegion, "gb");
}

TEST_F(ContentRequestsTest, TheRoomsPetAndPrefabRequestsSendNothingOutsideARoom) {
    auto pets = New<PetService>();
    auto pet = New<UserPetValueObject>();
    EXPECT_NO_THROW({
        pets->ChangePet(pet);
        pets->SetPetMood(1, 2, Keep("mood"));
        pets->SetPetActivity(1, 3, Keep("activity"));
        pets->FulfillNeed(1, 4);
        New<ContentService>()->PetAPet(pet);
        New<PrefabService>()->CreateTemporaryPrefab(New<UserPrefabValueObject>(), Keep("prefab"), nullptr);
        New<PrefabService>()->GetTemporaryPrefabChunkData(5, Keep("chunk"));
    });
    // Looks at everything the socket was given, not at single commands, so a request under an
    // unexpected name would be found too.
    EXPECT_TRUE(socket->TakeExtensions().empty()) << "the lobby carries none of them";
}

TEST_F(ContentRequestsTest, RepliesOfTheContentRequestsWithKeysOfTheWrongTypeNeverCrash) {
    // Two kinds of wrong value: a text where numbers, flags or objects belong, and bytes that are
    // no compressed data.
    const WireValue junk = WireValue::Text("junk");
    const WireValue garbageBytes = WireValue::FromBytes({0xFF, 0x00, 0x13});
    auto object = [](std::initializer_list<std::pair<const char*, WireValue>> entries) {
        WireObject result;
        for (const auto& [key, value] : entries) {
            result.put(key, value);
        }
        return result;
    };
    // The item bar's reply is written into an own robot, so one must exist or its parsing would
    // not be reached.
    auto robot = New<UserVehicleValueObject>();
    robot->ContentId = 21;
    GameModels::pUser->Content->Vehicles->AddOrUpdateVehicle(robot);
    auto content = New<ContentService>();
    auto photos = New<PhotoService>();
    auto pet = New<UserPetValueObject>();
    pet->ContentId = 3;
    // One open request for each row of the table below. A new row needs its request here, or the
    // count at the end no longer fits.
    content->GetPetDetails(41, Keep("pd"), RecordError("pd"));
    photos->GetPhotoDetails(5, Keep("nfph"), RecordError("nfph"));
    photos->CreatePhoto(Photo("Sunset"), Keep("siph"), RecordError("siph"));
    New<PetService>()->UpdatePet(pet, Keep("up"), RecordError("up"));
    New<VehicleService>()->LoadVehicleContentSelector(21, Keep("gvcs"));
    content->GetHighlightedTopUsers(false, Keep("htu"));
    content->GetLeaderboardTopUser("k", Keep("glt"));
    auto castle = New<UserArenaValueObject>();
    content->GetParkourTimes(castle, Keep("gplr"), RecordError("gplr"));
    content->GetParkourFriendsTimes(castle, 3, Keep("gpfr"), RecordError("gpfr"));
    persistentConnection()->SendExchange(SFSCommand::CREATE_RATE_GET_CONTENT, Keep("crgc"), nullptr,
                                         Value::MakeList({}));
    auto wall = New<BrowserDataProviderParameters>();
    wall->pTag = "t";
    userService->GetCollectiblesHistoryByTag(0, 1, Keep("gcht"), "key", Value(wall));
    // Where a reply is matched by a key, that key is valid, such as "lid" 41, "vid" 21 or the tag
    // "t". With a wrong one the reply would be passed over and the damaged fields never read.
    const std::pair<const char*, WireObject> cases[] = {
        {"pd", object({{"lid", WireValue::Int(41)},
                       {"c", garbageBytes},
                       {"ha", junk},
                       {"xp", WireValue::FromArray({junk})},
                       {"pa", junk},
                       {"st", junk},
                       {"ecd", junk}})},
        {"nfph", object({{"lid", WireValue::Int(5)}, {"hr", junk}, {"st", WireValue::FromArray({junk})}})},
        {"siph", object({{"id", junk}, {"mo", WireValue::FromArray({})}})},
        {"up", object({{"v", junk}, {"mo", garbageBytes}})},
        {"gvcs", object({{"vid", WireValue::Int(21)}, {"is", WireValue::Text("%%not base64%%")}})},
        {"htu", object({{"w", WireValue::Bool(false)},
                        {"c", WireValue::FromArray({junk, WireValue::FromObject(object({{"luv", junk}}))})}})},
        {"glt", object({{"n", WireValue::Text("k")}, {"luv", garbageBytes}})},
        {"gplr", object({{"gr", junk}})},
        {"gpfr", object({{"c", junk}})},
        {"crgc", object({{"a", junk}, {"b", WireValue::FromObject(object({{"g", junk}}))}})},
        {"gcht", object({{"t", WireValue::Text("t")}, {"rcl", WireValue::FromArray({junk})}})},
    };
    // A bad reply must not upset the requests that are still open, as they are answered one after
    // another over the same connection.
    for (const auto& [command, reply] : cases) {
        EXPECT_NO_THROW(Reply(command, reply)) << command;
    }
    // Values and errors both add one call, so either outcome counts. Fewer calls would mean a
    // caller left waiting, more would mean one answered twice. Requests sent without an error
    // callback can only be counted through their success callback.
    EXPECT_EQ(calls.size(), std::size(cases)) << "each request is answered once, with a value or its error";
}

}  // namespace
}  // namespace tl
