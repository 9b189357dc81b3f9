/*
 * Checks how the signed-in player's robots, photos, pets, remembered selections, device settings
 * and report marks behave when ids repeat, records go, time passes or the player changes. Tests
 * drive the models through world.user and read results back from the models, from
 * SmartSharedObject storage or from messages the lobby socket has recorded. Much rests on record
 * identity: a collection keeps the object it holds and copies newer data into it, so other holders
 * see the change. Storage keys start with the actor id, so ActorId is set first. Paging tests
 * install a PetService and run frames after pushing a reply, so that the model receives it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "PlayerTestSupport.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/ReportModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/services/PetService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/Clock.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

Ref<UserVehicleValueObject> Robot(int32_t id, double modifiedOn) {
    auto robot = New<UserVehicleValueObject>();
    robot->ContentId = id;
    robot->ModifiedOn = modifiedOn;
    return robot;
}

Ref<UserPetValueObject> Pet(int32_t id, int32_t level = 1) {
    auto pet = New<UserPetValueObject>();
    pet->ContentId = id;
    pet->Level = level;
    return pet;
}

TEST(ContentCollections, AHeldIdKeepsItsRecordAndTakesTheNewerData) {
    test::PlayerWorld world;
    const Ref<UserVehiclesCollection>& robots = world.user->Content->Vehicles;
    int changes = 0;
    robots->changed()->add(Callback<void()>([&changes] { ++changes; }));
    const auto held = Robot(1, 100);
    EXPECT_EQ(robots->AddOrUpdate(held), held);
    auto newer = Robot(1, 300);
    newer->ContentName = "newer";
    // The collection returns the object it already holds, not the argument. Pointer equality
    // therefore proves that the newer data was copied into held rather than replacing it.
    EXPECT_EQ(robots->AddOrUpdate(newer), held);
    EXPECT_EQ(held->ContentName, "newer");
    EXPECT_EQ(changes, 1);
    robots->LoadFromList({Robot(2, 200)});
    EXPECT_EQ(changes, 1) << "merging a list announces nothing";
    // Robot 1 took the time 300 from its newer copy, which beats the 200 of robot 2. Had it kept
    // its first time of 100, robot 2 would be the answer.
    EXPECT_EQ(robots->GetLastModified(), held);
    EXPECT_EQ(robots->GetIndex(held), 0);
    robots->Remove(1);
    EXPECT_EQ(changes, 2);
}

TEST(ContentCollections, CreatedCountsDropAtZero) {
    test::PlayerWorld world;
    const Ref<UserContentModel>& content = world.user->Content;
    // The argument is the kind of content, not an amount. One up and one down bring kind 4 back to
    // zero, which must read as nothing created.
    content->IncreaseContentCreated(4);
    content->DecreaseContentCreated(4);
    EXPECT_FALSE(content->HasCreatedContentOf(4));
    content->SetCreatedContentOf(3, 0);
    EXPECT_EQ(content->GetCreatedContentCountOf(3), 0);
    EXPECT_FALSE(content->HasCreatedContentOf(3));

    auto photo = New<UserPhotoValueObject>();
    photo->ContentId = 5;
    content->Photos->AddOrUpdate(photo);
    auto sameId = New<UserPhotoValueObject>();
    sameId->ContentId = 5;
    EXPECT_EQ(content->GetContentEquals(sameId), photo);
    // Id 5 is held as a photo, so a pet with the same number finds nothing: an id identifies a
    // record only together with its kind.
    EXPECT_EQ(content->GetContentEquals(Pet(5)), nullptr);
}

TEST(SessionSelection, TheSelectedRobotFollowsTheCollectionAndIsRemembered) {
    test::PlayerWorld world;
    world.user->ActorId = 123;
    const Ref<UserContentModel>& content = world.user->Content;
    content->Vehicles->AddOrUpdate(Robot(1, 100));
    content->Vehicles->AddOrUpdate(Robot(2, 200));
    world.user->Session->Initialize();
    const Ref<UserSessionVehicleData>& vehicle = world.user->Session->Vehicle;
    // Initialize settles on robot 2, the one with the later time (200 against 100), and stores its
    // id without an explicit setSelected call.
    EXPECT_EQ(vehicle->selected()->ContentId, 2);
    EXPECT_EQ(SmartSharedObject::GetObject("123.lastUsedVehicle").get("ContentId").asInt(), 2);
    content->Vehicles->Remove(2);
    EXPECT_EQ(vehicle->selected()->ContentId, 1);
    // Removing the last robot clears the selection and the stored entry together, so no id of a
    // removed robot stays behind for the next login.
    content->Vehicles->Remove(1);
    EXPECT_FALSE(vehicle->selected());
    EXPECT_TRUE(SmartSharedObject::GetObject("123.lastUsedVehicle").isNull());

    content->Vehicles->AddOrUpdate(Robot(3, 50));
    content->Vehicles->AddOrUpdate(Robot(4, 60));
    // Robot 3 is the older one (50 against 60). Choosing it by hand makes the later check
    // meaningful, because falling back to the last modified robot would give 4.
    vehicle->setSelected(content->Vehicles->Get(3));
    world.user->Session->Clean();
    world.user->Session->Initialize();
    EXPECT_EQ(vehicle->selected()->ContentId, 3) << "the stored choice comes back at the next login";
}

TEST(SessionSelection, TheDeviceSettingsApplyPerPlayer) {
    test::PlayerWorld world;
    world.user->ActorId = 5;
    const Ref<SettingsModel>& settings = world.user->Settings;
    settings->Initialize();
    EXPECT_FALSE(settings->UsingFirstPersonMode);
    // The actor id is followed directly by local_settings, without the dot used in the vehicle
    // key. The second Initialize has to read this map again for the flag to turn true.
    SmartSharedObject::SetObject("5local_settings", Value::MakeMap({{"first_person", true}}));
    settings->Initialize();
    EXPECT_TRUE(settings->UsingFirstPersonMode);
    // Nothing is stored here for player 6, so after Clean the flag has to fall back to false
    // instead of keeping what player 5 had loaded.
    world.user->ActorId = 6;
    settings->Clean();
    settings->Initialize();
    EXPECT_FALSE(settings->UsingFirstPersonMode);
}

TEST(ReportMarks, AMarkBlocksForADayPerPlayer) {
    test::PlayerWorld world;
    world.user->ActorId = 77;
    const Ref<ReportModel>& reports = world.user->Reports;
    reports->MarkReportedEntity("42", "4");
    EXPECT_TRUE(SmartSharedObject::GetObject("77_reports_data").has("77_reported_42_4"));
    // A day is 86400000 ms. The mark made at NOW still blocks one millisecond before that and has
    // lapsed at exactly the full day, so the end of the span is exclusive.
    Clock::SetWallMs(test::PlayerWorld::NOW + 86399999);
    EXPECT_TRUE(reports->HasReportedEntity("42", "4"));
    world.user->ActorId = 78;
    EXPECT_FALSE(reports->HasReportedEntity("42", "4"));
    world.user->ActorId = 77;
    Clock::SetWallMs(test::PlayerWorld::NOW + 86400000);
    EXPECT_FALSE(reports->HasReportedEntity("42", "4"));
    // Nothing but lookups has run since the mark was made, so the lookup that finds it expired
    // also deletes it from storage.
    EXPECT_FALSE(SmartSharedObject::GetObject("77_reports_data").has("77_reported_42_4")) << "expired marks go";
}

TEST(PetsModelTest, AdoptedPetsComeFirstAndKeepTheirRecord) {
    test::PlayerWorld world;
    const Ref<PetsModel>& pets = world.user->Pets;
    const auto adopted = Pet(9);
    // The pet arrives through the global action instead of a call on pets. The model listens for
    // it, marks the record as new and puts it in its list, where it stays ahead of pets added
    // later.
    GameAction::CREATE_PET->DispatchWithParams(Value(Ref<Object>(adopted)));
    EXPECT_TRUE(adopted->IsNew);
    pets->AddOwnPet(Pet(1));
    ASSERT_EQ(pets->GetList().size(), 2u);
    EXPECT_EQ(pets->GetList()[0], adopted);
    auto renamed = Pet(9);
    renamed->ContentName = "Rex";
    pets->AddOwnPet(renamed);
    EXPECT_EQ(adopted->ContentName, "Rex");
}

TEST(PetsModelTest, ExperienceReportsARiseOnceForTheSharedRecord) {
    test::PlayerWorld world;
    const Ref<PetsModel>& pets = world.user->Pets;
    const auto pet = Pet(3, 2);
    pets->AddOwnPet(pet);
    // The list and the session selection now share one object. A rise from level 2 to 3 has to be
    // noticed before the first write, since afterwards both holders already read 3.
    world.user->Session->Pet->setSelected(pet);
    EXPECT_TRUE(pets->SetPetXp(3, 3, 50));
    EXPECT_EQ(pet->Level, 3);
    // The result tells of a level rise, not of any change: experience goes from 50 to 60 here, but
    // the level stays 3. An unknown id gives false as well.
    EXPECT_FALSE(pets->SetPetXp(3, 3, 60));
    EXPECT_FALSE(pets->SetPetXp(99, 9, 1));
}

TEST(PetsModelTest, ARefusedPageEndsTheLoadingAndTellsWhoWaits) {
    test::PlayerWorld world;
    const Ref<PetsModel>& pets = world.user->Pets;
    std::vector<size_t> pages;
    // An absent page is noted as 99, so the 0 expected below means that listeners received a list
    // that is present but empty.
    pets->pDataLoaded->add(Callback<void(const std::optional<PetsModel::PetList>&)>(
        [&pages](const std::optional<PetsModel::PetList>& added) { pages.push_back(added ? added->size() : 99); }));
    pets->LoadNextPage();
    EXPECT_FALSE(pets->isLoading());
    EXPECT_EQ(pages, (std::vector<size_t>{0}));
    EXPECT_EQ(pets->lastPageFetch(), 0);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST(ContentCollections, TheUserDataSelectsItsLastRobotAndMergesTheList) {
    test::PlayerWorld world;
    world.user->ActorId = 5;
    UserContentParser::Initialize();
    WireObject last;
    last.putInt("f", 8);
    last.putText("n", "Bolt");
    WireObject other;
    other.putInt("f", 9);
    WireObject reply;
    reply.putObject("lv", last);
    // Robot 8 comes twice, as lv and again inside vl. Merging by id leaves two robots, 8 and 9,
    // and the selection stays on the one from lv.
    reply.putArray("vl", {WireValue::FromObject(other), WireValue::FromObject(last)});
    reply.putInt("hcv", 2);
    world.user->Content->FillWith(reply);
    EXPECT_EQ(world.user->Content->Vehicles->GetTotal(), 2);
    ASSERT_TRUE(world.user->Session->Vehicle->selected());
    EXPECT_EQ(world.user->Session->Vehicle->selected()->ContentId, 8);
    EXPECT_EQ(world.user->Content->GetCreatedContentCountOf(4), 2);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

// Builds a reply with one pet under d. The false under n says that no further page follows; the
// paging test overwrites it when more should come.
WireObject PetPage(int32_t petId) {
    WireObject pet;
    pet.putInt("lid", petId);
    pet.putText("ln", "Rex");
    WireObject page;
    page.putArray("d", {WireValue::FromObject(pet)});
    page.putBool("n", false);
    return page;
}

TEST(PetsModelTest, PagesAreAskedForOneAtATimeTwentyAPageUntilTheLastOne) {
    test::PlayerWorld world;
    world.user->ActorId = 7;
    world.user->UserName = "ann";
    world.user->Country = "de";
    ServiceManager::pPetService = New<PetService>();
    const Ref<PetsModel>& pets = world.user->Pets;
    std::vector<bool> loaded;
    pets->pDataLoaded->add(Callback<void(const std::optional<PetsModel::PetList>&)>(
        [&loaded](const std::optional<PetsModel::PetList>& page) { loaded.push_back(page.has_value()); }));
    world.lobby.socket->TakeExtensions();
    const auto pageWith = [](int32_t petId, bool more) {
        WireObject page = PetPage(petId);
        page.putBool("n", more);
        return page;
    };
    // Each call empties the socket's record, so it returns the page requests made since the
    // previous call and discards other commands. In the payload, s is the number of pets to skip
    // and p the number to take.
    const auto sentPages = [&world] {
        std::vector<std::pair<int32_t, int32_t>> skipAndTake;
        for (const WireObject& envelope : world.lobby.socket->TakeExtensions()) {
            if (envelope.getText("c") == "gmp") {
                skipAndTake.emplace_back(envelope.getObject("p").getInt("s"), envelope.getObject("p").getInt("p"));
            }
        }
        return skipAndTake;
    };
    const auto answer = [&world](const WireObject& page) {
        world.lobby.socket->PushExtension("gmp", page);
        for (int frame = 0; frame < 5; ++frame) {
            world.lobby.world.frame();
        }
    };

    pets->LoadNextPage();
    pets->LoadNextPage();
    EXPECT_EQ(sentPages(), (std::vector<std::pair<int32_t, int32_t>>{{0, 20}})) << "one request while one is out";
    answer(pageWith(1, true));
    pets->LoadNextPage();
    // The skip grows by the page size, not by the pets received: one pet came back, yet the next
    // requests start at 20 and then 40.
    EXPECT_EQ(sentPages(), (std::vector<std::pair<int32_t, int32_t>>{{20, 20}}));
    answer(pageWith(2, true));
    pets->LoadNextPage();
    EXPECT_EQ(sentPages(), (std::vector<std::pair<int32_t, int32_t>>{{40, 20}}));
    answer(pageWith(3, false));
    // Earlier notifications are forgotten so that the single false below belongs to the last call.
    // Listeners get an absent list here, unlike the empty one after a refused request.
    loaded.clear();
    pets->LoadNextPage();
    EXPECT_TRUE(sentPages().empty()) << "after the last page nothing is asked for";
    EXPECT_EQ(loaded, std::vector<bool>{false}) << "and whoever waits hears that nothing more comes";
    ASSERT_EQ(pets->GetList().size(), 3u);
    // The server sends only the pets' own fields; the owner is the signed-in player.
    const Ref<UserPetValueObject> pet = pets->GetList()[0];
    EXPECT_EQ(pet->OwnerId, 7);
    EXPECT_EQ(pet->OwnerName, "ann");
    EXPECT_EQ(pet->ContentSocialRegion, "de");
    EXPECT_FALSE(pet->Colors) << "an entry without colours has no colour list";
    // The service pointer is static and outlives this test's world, so it is reset to keep the
    // service from reaching later tests.
    ServiceManager::pPetService = nullptr;
}

TEST(PetsModelTest, APageAskedForBeforeTheLogoutIsDroppedWhenItArrives) {
    test::PlayerWorld world;
    ServiceManager::pPetService = New<PetService>();
    const Ref<PetsModel>& pets = world.user->Pets;
    pets->LoadNextPage();
    ASSERT_TRUE(pets->isLoading());
    world.lobby.socket->TakeExtensions();
    // Clean plays the logout while the request is still out. The late reply must neither add pets
    // nor move the page counter, and the model must be able to send a new request afterwards.
    GameModels::Clean();
    world.lobby.socket->PushExtension("gmp", PetPage(4));
    for (int frame = 0; frame < 5; ++frame) {
        world.lobby.world.frame();
    }
    EXPECT_TRUE(pets->GetList().empty());
    EXPECT_EQ(pets->lastPageFetch(), 0);

    pets->LoadNextPage();
    const std::vector<WireObject> sent = world.lobby.socket->TakeExtensions();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().getText("c"), "gmp");
    world.lobby.socket->PushExtension("gmp", PetPage(5));
    for (int frame = 0; frame < 5; ++frame) {
        world.lobby.world.frame();
    }
    ASSERT_EQ(pets->GetList().size(), 1u);
    EXPECT_EQ(pets->GetList()[0]->ContentId, 5);
    EXPECT_FALSE(pets->hasMorePets());
    ServiceManager::pPetService = nullptr;
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST(ContentRecordThread, TheCommentThreadNamesThePlayersCultureTheKindAndTheId) {
    test::PlayerWorld world;
    world.user->Country = "de";
    auto robot = Robot(7, 0);
    robot->ContentSocialRegion = "dk";
    // The culture comes from the player's country, de giving de-DE; the robot's own region dk has
    // no part in it.
    EXPECT_EQ(robot->threadId(), "de-DE|vehicle|7");
}

}  // namespace
}  // namespace tl
