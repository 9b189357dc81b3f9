/*
 * Checks that a logout wipes one player's state before the next player signs in. SignIn fills the
 * models under UserModel and the static GameModels with values made from a tag and a seed, and
 * Describe turns what they hold into text. The tests compare that text before and after
 * GameModels::Clean, or search it for the first player's tag and seed. A value that Describe does
 * not print needs a check of its own, as the later tests do for report marks, signal listeners and
 * friendship rules.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PlayerTestSupport.h"
#include "base/Value.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/ReportModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserActivityModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/ArcaneCrystalsModel.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/online/models/progress/FreeGiftsModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/progress/TutorialModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/models/progress/WeeklyWinnersModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/social/Friend.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// The settings entries of the user data in their byte form.
Bytes SettingsBytes(std::initializer_list<std::pair<std::string, std::string>> entries) {
    // Each entry is a 32-bit length and the name's bytes, then the same for the value, with no
    // count of entries in front. {"keyboardSetType", "1"} becomes 15, the 15 bytes of the name, 1
    // and the byte of "1". The lengths are in bytes, as size() gives them, and not in characters.
    ByteArray bytes;
    for (const auto& [name, value] : entries) {
        bytes.writeInt(static_cast<int32_t>(name.size()));
        bytes.writeUTFBytes(name);
        bytes.writeInt(static_cast<int32_t>(value.size()));
        bytes.writeUTFBytes(value);
    }
    return bytes.bytes();
}

WireObject Element(std::initializer_list<std::pair<std::string, WireValue>> entries) {
    WireObject object;
    for (const auto& [key, value] : entries) {
        object.put(key, value);
    }
    return object;
}

WireValue Array(std::initializer_list<WireValue> values) {
    return WireValue::FromArray(WireValue::Array(values));
}

WireValue Object(WireObject object) {
    return WireValue::FromObject(std::move(object));
}

/// The user data of one player, as "gud" brings it, with a tag that shows up in every text.
WireObject UserData(const std::string& tag, int32_t seed) {
    WireObject reply;
    reply.putArray("i", {Object(Element({{"euid", WireValue::Text(tag + "_hat")},
                                         {"go", WireValue::Long(seed)},
                                         {"uo", WireValue::Long(seed)},
                                         {"c", WireValue::Int(seed)}}))});
    reply.putBytes("usv", SettingsBytes({{"simpleVehicleCreator", "false"}, {"keyboardSetType", "1"}}));
    reply.putObject("wh", Element({{"n", WireValue::Byte(3)},
                                   {"v", WireValue::Byte(2)},
                                   {"b", WireValue::Bool(true)},
                                   {"t", WireValue::Byte(1)}}));
    reply.putInt("crsl", seed);
    reply.putInt("crrl", seed);
    reply.putInt("crcl", seed);
    reply.putBool("crhb", true);
    reply.putArray("crcs", {WireValue::Int(4)});
    reply.putInt("pa", seed);
    reply.putLong("xpt", seed);
    reply.putArray("cg", {WireValue::Int(seed)});
    reply.putObject(
        "vau", Element({{"vapl", Array({WireValue::Text(tag + "_advert")})}, {"vaul", Array({WireValue::Int(seed)})}}));
    // Marks one crystal of map 8 as taken, at x = seed. The record has no y or z, and they read as
    // 0: after seed 22 the crystal at (8, 22, 0, 0) is no longer available, while the one at (8,
    // 11, 0, 0) still is.
    reply.putArray("otc", {Object(Element({{"gm", WireValue::Int(8)}, {"x", WireValue::Int(seed)}}))});
    reply.putArray(
        "pe",
        {Object(Element({{"u", WireValue::Int(seed)}, {"s", WireValue::Long(1)}, {"e", WireValue::Long(seed)}}))});
    reply.putBool("hr", true);
    reply.putArray("hsw", {Object(Element({{"hswc", WireValue::Int(seed)}}))});
    reply.putArray("ts", {WireValue::Int(seed)});
    reply.putInt("pla", seed);
    reply.putLong("plt", seed);
    reply.putInt("hcl", seed);
    return reply;
}

/// Signs a player in as far as the models go: platform login, user data, content, social graph, play.
void SignIn(test::PlayerWorld& world, const std::string& tag, int32_t seed) {
    const Ref<UserModel>& user = world.user;
    auto blocker = world.platform->GetUserFromCache(tag + "_blocker");
    auto buddy = world.platform->GetUserFromCache(tag + "_buddy");
    buddy->setName(tag + " buddy");
    buddy->relationship().setAsFriend();
    // The platform lists are filled before pSocialModel->Initialize runs below, so that the social
    // model starts with a friend, a block and a request in each direction.
    world.platform->rawFriendList = MingleronHandler::FriendList{buddy};
    world.platform->blockedUsers = MingleronHandler::FriendList{blocker};
    world.platform->othersRequests = MingleronHandler::FriendList{world.platform->GetUserFromCache(tag + "_asks")};
    world.platform->myRequests = MingleronHandler::FriendList{world.platform->GetUserFromCache(tag + "_asked")};

    user->SetupSocialData(tag, "de", tag + "_face", tag + "_full", true, tag + "_password", tag + "_access",
                          tag + "_refresh", tag + "_profile", tag + "_login", 7200);
    // SetupSocialData has no parameter for the e-mail address, so it is set apart to give the
    // logout one more credential to forget.
    user->Halvane->UserEmail = tag + "@example.org";
    user->Vip->AddToUnclaimedItems({New<BaseCatalogItemValueObject>()});
    GameModels::pSocialModel->Initialize(nullptr);
    user->ActorId = seed;
    user->JoinTime = seed;
    user->ModifiedOn = seed;
    user->SceneSessionTime->AddValue("LobbyScene", seed);
    user->Currency->Values->SetKeyValue("soft", seed);
    user->Progression->Setup(seed, seed, seed);

    // The models are filled from one and the same reply. It is const, so no FillWith can change
    // what the next one reads.
    const WireObject data = UserData(tag, seed);
    user->Inventory->FillWith(data);
    // An item of TYPE_SESSION beside the hat from the user data, so that the logout has to drop
    // both kinds.
    user->Inventory->AddItem(tag + "_token", seed, InventoryModel::TYPE_SESSION);
    user->Settings->FillWith(data);
    user->Wheel->FillWith(data);
    user->CreateRate->FillWith(data);
    user->PhotoData->FillWith(data);
    user->XpGift->FillWith(data);
    user->FreeGifts->FillWith(data);
    user->VideoAds->FillWith(data);
    user->ArcaneCrystals->FillWith(data);
    user->UserEffects->FillWith(data);
    user->WeeklyWinners->FillWith(data);
    user->Tutorial->FillWith(data);
    user->ParkourData->FillWith(data);
    user->Content->FillWith(data);

    // Own content is added as objects because the reply above carries none. The seed serves as
    // ContentId, which is what Ids prints for vehicles, photos and pets.
    auto robot = New<UserVehicleValueObject>();
    robot->ContentId = seed;
    robot->ContentName = tag + " robot";
    user->Content->Vehicles->AddOrUpdate(robot);
    auto photo = New<UserPhotoValueObject>();
    photo->ContentId = seed;
    user->Content->Photos->AddOrUpdate(photo);
    auto pet = New<UserPetValueObject>();
    pet->ContentId = seed;
    pet->ContentName = tag + " pet";
    user->Pets->AddOwnPet(pet);
    // Sets IsInitialized and raises InitializedSignal. Describe prints the flag, so a Clean that
    // left it set would fail the comparison.
    user->Initialize();
    user->Session->Pet->setSelected(pet);
    user->Activity->ChangeCurrentActivity(seed);
    user->MiningData->Setup();
    user->MiningData->pStorageAmount = 5;
    user->MiningData->AddCrystal(tag + "_crystal");
    user->MiningData->OnDepthLevelMined(seed);
    user->Collects->MarkForUpdate();
    // Sanction and permissions hang on GameModels and not on UserModel, which is why the tests log
    // out through GameModels::Clean and not by cleaning the user alone.
    GameModels::pTovrinCategorisation->FromString(R"({"Sanction": "MuteFinal", "MinutesRemaining": 5})");
    GameModels::pPermissions->FromString(R"({"features": [{"feature": "chat", "state": 1}]})");
}

template <class List>
std::string Ids(const List& records) {
    // The comma after each id keeps neighbours apart: two records with id 1 give "1,1," and not
    // "11", which the search for the first player's seed would take for a leftover. An empty list
    // gives an empty string.
    std::string ids;
    for (const auto& record : records) {
        ids += std::to_string(record->ContentId) + ",";
    }
    return ids;
}

std::string Names(const SocialModel::FriendList& profiles) {
    std::string names;
    for (const Ref<IFriend>& profile : profiles) {
        names += profile->profileId() + ",";
    }
    return names;
}

/// Everything that the state root shows of its player, as text.
std::string Describe(test::PlayerWorld& world) {
    const Ref<UserModel>& user = world.user;
    std::ostringstream out;
    // Needed for the search for "11": several flags are printed with no space between them, and as
    // digits two set flags would read "11" and look like a leftover of the first player. With
    // boolalpha they read "truetrue".
    out << std::boolalpha;
    // An absent optional prints as "-", so that it differs from one that holds an empty string.
    out << "identity " << user->ActorId << " " << user->UserName << " " << user->Country.value_or("-") << " "
        << user->Password.value_or("-") << " " << user->IsModerator << " " << user->IsInitialized << " "
        << user->JoinTime << " " << user->ModifiedOn << " " << user->SceneSessionTime->ToString() << "\n";
    out << "tokens " << user->Halvane->AccessToken << " " << user->Halvane->RefreshToken << " "
        << user->Halvane->ProfileId << " " << user->Halvane->LoginId << " " << user->Halvane->UserEmail.value_or("-")
        << " " << user->Halvane->tokenLifetime() << "\n";
    out << "holdings " << user->Currency->Values->ToString() << " level " << user->Progression->Level << " "
        << user->Progression->Xp << " " << user->Progression->PreviousLevel << " items "
        << user->Inventory->EntriesByCatalogId.size() << " " << user->Inventory->TemporaryEntriesByCatalogId.size()
        << "\n";
    out << "settings " << user->Settings->SimpleVehicleCreator << " " << user->Settings->KeyboardSetType << " "
        << user->Settings->MobileControlsType << " " << user->Settings->UsingFirstPersonMode << "\n";
    // The selected pet is reduced to whether there is one. Printing the pointer would give an
    // address, which says nothing about the player.
    out << "content " << Ids(user->Content->Vehicles->list()) << " " << Ids(user->Content->Photos->list()) << " "
        << user->Content->GetCreatedContentCountOf(3) << " pets " << Ids(user->Pets->GetList()) << " "
        << user->Pets->lastPageFetch() << " selected " << bool(user->Session->Pet->selectedPet()) << "\n";
    out << "vip " << user->Vip->Tier.value_or("-") << " " << user->Vip->SecondsLeft << " "
        << user->Vip->UnclaimedPackageItems.size() << "\n";
    out << "wheel " << user->Wheel->NormalSpinsLeft << " " << user->Wheel->VipSpinsLeft << " "
        << user->Wheel->TicketPurchases << " " << user->Wheel->CanBuyExtraSpin << "\n";
    out << "rate " << user->CreateRate->GetSetLeft() << " " << user->CreateRate->GetRoundsLeft() << " "
        << user->CreateRate->GetComparisonsLeft() << " " << user->CreateRate->HasBonusActive() << " "
        << user->CreateRate->CanGainSet() << "\n";
    out << "photos " << user->PhotoData->photosTaken() << " gifts " << user->XpGift->LastTimestamp << " "
        << user->FreeGifts->IsPickedUp(1) << user->FreeGifts->IsPickedUp(2) << " adverts "
        << user->VideoAds->Placements->ToString() << " crystals "
        << user->ArcaneCrystals->IsCrystalAvailible(8, 1, 0, 0) << user->ArcaneCrystals->IsCrystalAvailible(8, 2, 0, 0)
        << "\n";
    out << "effects " << user->UserEffects->Values->size() << " winners " << user->WeeklyWinners->winnersToShow().size()
        << " " << user->WeeklyWinners->showReset() << " tutorial " << user->Tutorial->Steps.size() << "\n";
    out << "parkour " << user->ParkourData->GetRechargeStartTime() << " " << user->ParkourData->HasUsedParkourLives()
        << " mining " << user->MiningData->GetDeepestMined() << " " << user->MiningData->pCurrentBotStorage << " "
        << user->MiningData->pStorageAmount << " collects " << user->Collects->HasAny() << " activity "
        << user->Activity->currentActivity() << "\n";
    // The blockers of both players are asked about whoever is signed in, and only the answers are
    // printed. The text therefore stays free of the tag "ann", while a block that outlives the
    // logout changes the answer and fails the comparison with the signed-out text.
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    out << "social " << Names(social->pFriends) << " " << Names(social->pOwnRequests) << " "
        << Names(social->pOthersRequests) << " " << social->pBlocking->IsBlockingUser("ann_blocker")
        << social->pBlocking->IsBlockingUser("bob_blocker") << " met " << social->GetUsersLastPlayedWith().size()
        << "\n";
    out << "sanction " << GameModels::pTovrinCategorisation->HasData() << " "
        << GameModels::pTovrinCategorisation->durationInMinutes << " permissions "
        << GameModels::pPermissions->IsAllowed("chat") << "\n";
    return out.str();
}

TEST(PlayerStateRoot, LoggingOutLeavesNothingOfThePlayer) {
    test::PlayerWorld world;
    // The reference text is taken after a Clean as well, so two cleaned states are compared. State
    // left in the static models, or a field whose first value differs from the one Clean gives it,
    // then does not disturb the result.
    GameModels::Clean();
    const std::string signedOut = Describe(world);

    SignIn(world, "ann", 11);
    const std::string ann = Describe(world);
    // Guards the comparison below: if SignIn filled nothing, or Describe showed none of it, the
    // two texts would match without proving anything.
    for (const char* trace : {"ann", "11"}) {
        EXPECT_NE(ann.find(trace), std::string::npos) << "the fill shows in the description: " << trace;
    }
    GameModels::Clean();
    EXPECT_EQ(Describe(world), signedOut);
    // Fixed values, because the comparison would also pass if both texts held the same wrong id or
    // time.
    EXPECT_EQ(world.user->ActorId, -1);
    EXPECT_EQ(world.user->JoinTime, -1);
    EXPECT_EQ(world.user->ModifiedOn, -1);
}

// Seeds and tags are chosen so that neither player's marks occur in the other's: 22 does not
// contain 11. The search takes the whole text, labels included, so a new label such as "channel",
// which contains "ann", or a printed constant such as 110 would fail it without a leak.
TEST(PlayerStateRoot, TheNextPlayerSeesOnlyTheirOwnState) {
    test::PlayerWorld world;
    SignIn(world, "ann", 11);
    GameModels::Clean();
    SignIn(world, "bob", 22);
    const std::string bob = Describe(world);
    EXPECT_EQ(bob.find("ann"), std::string::npos) << bob;
    EXPECT_EQ(bob.find("11"), std::string::npos) << bob;
    // Describe prints how many items there are but not their keys, so the two hats are asked for
    // by name.
    EXPECT_FALSE(world.user->Inventory->HasKey("ann_hat"));
    EXPECT_TRUE(world.user->Inventory->HasKey("bob_hat"));
    // Describe asks about x = 1 and 2, so the crystals of the two seeds are checked here. The one
    // at 11 must be available again for the second player, who has not taken it.
    EXPECT_FALSE(world.user->ArcaneCrystals->IsCrystalAvailible(8, 22, 0, 0));
    EXPECT_TRUE(world.user->ArcaneCrystals->IsCrystalAvailible(8, 11, 0, 0));
}

TEST(PlayerStateRoot, CleanKeepsTheReportMarksAndTheListenersOfItsSignals) {
    test::PlayerWorld world;
    world.user->ActorId = 77;
    world.user->Reports->MarkReportedEntity("42", "4");
    int initialized = 0;
    // Added before the Clean and expected to count exactly 1 after Initialize: the logout must
    // neither remove the listener nor raise the signal itself.
    world.user->InitializedSignal->add(Callback<void()>([&initialized] { ++initialized; }));
    GameModels::Clean();
    // Clean has set ActorId to -1, so the same player is put back before the marks are read.
    world.user->ActorId = 77;
    EXPECT_TRUE(world.user->Reports->HasReportedEntity("42", "4"));
    world.user->Initialize();
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(world.user->IsInitialized);
}

// Each refused call differs from the accepted one in a single argument, so a failure points to one
// rule: own profile, missing country, missing profile id, other country or blocked profile.
TEST(PlayerStateRoot, FriendshipNeedsAnotherProfileOfTheSameSiteThatNobodyBlocks) {
    test::PlayerWorld world;
    world.user->Country = "DE";
    world.user->Halvane->ProfileId = "me";
    world.platform->blockedUsers = MingleronHandler::FriendList{world.platform->GetUserFromCache("blocked")};
    GameModels::pSocialModel->Initialize(nullptr);
    const Ref<UserModel>& user = world.user;
    // The country "DE" matches "de", so the comparison ignores case.
    EXPECT_TRUE(user->CanAddAsFriend(std::string("other"), std::string("de")));
    EXPECT_FALSE(user->CanAddAsFriend(std::string("me"), std::string("de")));
    EXPECT_FALSE(user->CanAddAsFriend(std::string("other"), std::nullopt));
    EXPECT_FALSE(user->CanAddAsFriend(std::nullopt, std::string("de")));
    EXPECT_FALSE(user->CanAddAsFriend(std::string("other"), std::string("dk")));
    EXPECT_FALSE(user->CanAddAsFriend(std::string("blocked"), std::string("de")));
}

// 200 frames of 16.667 ms make about 3.3 seconds, enough for the once-a-second VIP check to come
// round. Without a token the lifetime must stay at NO_TOKEN: counting it down, or taking it for a
// token about to run out, would start a refresh with nobody signed in.
TEST(PlayerStateRoot, TheFrameTickStartsNothingWhileSignedOut) {
    test::PlayerWorld world;
    for (int frame = 0; frame < 200; ++frame) {
        world.user->Update(frame * 16.667, 16.667);
    }
    EXPECT_FALSE(world.user->Halvane->isRefreshing());
    EXPECT_EQ(world.user->Halvane->tokenLifetime(), HalvaneModel::NO_TOKEN);
    EXPECT_FALSE(world.user->Vip->Tier);
}

}  // namespace
}  // namespace tl
