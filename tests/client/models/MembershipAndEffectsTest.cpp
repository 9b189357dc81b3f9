/*
 * Drives the player models through a test::PlayerWorld, which brings a user, a lobby connection
 * and a platform cache. The VIP and token tests feed in a lifetime, pass time through Update and
 * look at what runs out. The effects tests fill one list from user data, gadgets and pets, and
 * follow it to the inventory that pays. The last ones decode room records and parkour times.
 * Catalog, clock and VIP groups are static, so a test sets them before it asks a model.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PlayerTestSupport.h"
#include "client/game/components/socialitems/ZozozaVadmsActiveData.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/UserService.h"
#include "client/social/Friend.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "platform/Clock.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

constexpr double NOW = test::PlayerWorld::NOW;

// Setup takes the remaining seconds and, with the lobby connected, stores an absolute end in
// milliseconds: 3600 becomes NOW + 3600000. "Lite VIP" lands on the regular_vip group, hence
// giftTime 30, and an effect the group does not list reads as 0.
TEST(VipMembership, TheEndIsFixedOnceTheLobbyIsUp) {
    test::PlayerWorld world;
    test::LoadVipGroups({{"regular_vip", "giftTime:30"}, {"star_vip", ""}});
    const Ref<VipModel>& vip = world.user->Vip;
    int changes = 0;
    vip->Changed->add(Callback<void()>([&changes] { ++changes; }));
    vip->Setup(std::string("Lite VIP"), 3600);
    EXPECT_EQ(vip->EndingTimestamp, NOW + 3600000);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(vip->IsVip());
    EXPECT_EQ(vip->GetEffectValue("giftTime"), 30);
    EXPECT_EQ(vip->GetEffectValue("xpBonus"), 0);

    world.lobby.Drop();
    EXPECT_FALSE(vip->IsVip()) << "no VIP while the lobby is down";
    // Without the lobby the end stays NOT_FIXED, yet Changed still fires. The count rises from 1
    // to 2 through this Setup alone, so the dropped connection raised no change itself.
    vip->Setup(std::string("Star VIP"), 3600);
    EXPECT_EQ(vip->EndingTimestamp, VipModel::NOT_FIXED);
    EXPECT_EQ(changes, 2);
}

TEST(VipMembership, ATierOutsideTheTableIsShownButGivesNothing) {
    test::PlayerWorld world;
    test::LoadVipGroups({{"regular_vip", "xpBonus:10"}});
    world.user->Halvane->ProfileId = "me";
    const Ref<VipModel>& vip = world.user->Vip;
    vip->Setup(std::string("Mega VIP"), 3600);
    EXPECT_FALSE(vip->IsVip());
    EXPECT_EQ(vip->GetEffectValue("xpBonus"), 0);
    EXPECT_EQ(world.platform->GetUserFromCache("me")->membership().tier(), "Mega VIP");
}

TEST(VipMembership, TheOwnProfileShowsTheTierOfEachSetupAndNoneOnceItEnds) {
    test::PlayerWorld world;
    test::LoadVipGroups({{"regular_vip", ""}, {"star_vip", ""}});
    world.user->Halvane->ProfileId = "me";
    const Ref<IFriend> own = world.platform->GetUserFromCache("me");
    const Ref<VipModel>& vip = world.user->Vip;
    vip->Setup(std::string("VIP"), 10);
    vip->Setup(std::string("Star VIP"), 3600);
    EXPECT_EQ(own->membership().tier(), "Star VIP") << "a purchase's tier replaces the loaded one";
    vip->Setup(std::string("VIP"), 10);
    // Ten seconds end at NOW + 10000, so the clock stands exactly on the end, which already counts
    // as over.
    Clock::SetWallMs(test::PlayerWorld::NOW + 10000);
    vip->Update(0, 1000);
    EXPECT_FALSE(own->membership().isLoaded()) << "an ended membership is loaded again when asked";
    EXPECT_FALSE(own->membership().tier());
}

// Running out clears Tier without raising Changed, unlike Setup, so a listener on Changed alone
// does not hear of an expiry.
TEST(VipMembership, TheExpiryCheckEndsTheMembershipQuietly) {
    test::PlayerWorld world;
    test::LoadVipGroups({{"regular_vip", ""}});
    const Ref<VipModel>& vip = world.user->Vip;
    vip->Setup(std::string("VIP"), 10);
    int changes = 0;
    vip->Changed->add(Callback<void()>([&changes] { ++changes; }));
    Clock::SetWallMs(test::PlayerWorld::NOW + 10000);
    // By the clock the membership is over here, but Update looks only once its frame times add up
    // to 1000 ms: 999 is too little, 999 + 1 is enough.
    vip->Update(0, 999);
    EXPECT_TRUE(vip->Tier) << "checks wait for a second of frame time";
    vip->Update(0, 1);
    EXPECT_FALSE(vip->Tier);
    EXPECT_EQ(changes, 0);
}

TEST(VipMembership, GrantedItemsWaitUntilTheLogout) {
    test::PlayerWorld world;
    world.user->Vip->AddToUnclaimedItems({New<BaseCatalogItemValueObject>(), New<BaseCatalogItemValueObject>()});
    world.user->Vip->Clean();
    EXPECT_TRUE(world.user->Vip->UnclaimedPackageItems.empty());
}

// A token counts as expired long before its life is over: one of 1800 seconds is due at the first
// frame, one of 3600 is not. The pending refresh leaves the lobby connected.
TEST(PlatformTokens, AShortLivedTokenStartsOneRefreshThatWaitsForThePlatformClient) {
    test::PlayerWorld world;
    const Ref<HalvaneModel>& tokens = world.user->Halvane;
    tokens->Initialize("me", "login", "access", "refresh", 1800);
    tokens->Update(0, 16.667);
    // No platform client is signed in here: the refresh is asked for, hears nothing and ends nothing.
    EXPECT_TRUE(tokens->isRefreshing());
    EXPECT_TRUE(tokens->IsTokenExpired());
    EXPECT_TRUE(world.lobby.lobby->IsConnectedToServer());
    tokens->Update(0, 16.667);
    EXPECT_TRUE(tokens->isRefreshing());

    tokens->Initialize("me", "login", "access", "refresh", 3600);
    EXPECT_FALSE(tokens->isRefreshing()) << "a new token cancels the refresh of the old one";
    EXPECT_FALSE(tokens->IsTokenExpired());
    // 3600 s less 1800.001 s of frame time leaves 1799.999 s, just under half an hour, and that
    // starts the refresh.
    tokens->Update(0, 1800001);
    EXPECT_TRUE(tokens->isRefreshing());
}

TEST(PlatformTokens, TheLogoutForgetsEveryCredential) {
    test::PlayerWorld world;
    const Ref<HalvaneModel>& tokens = world.user->Halvane;
    tokens->Initialize("me", "login", "access", "refresh", 7200);
    tokens->UserEmail = "me@example.org";
    tokens->Clean();
    EXPECT_TRUE(tokens->AccessToken.empty());
    EXPECT_TRUE(tokens->RefreshToken.empty());
    EXPECT_TRUE(tokens->ProfileId.empty());
    EXPECT_TRUE(tokens->LoginId.empty());
    EXPECT_FALSE(tokens->UserEmail);
    EXPECT_EQ(tokens->tokenLifetime(), HalvaneModel::NO_TOKEN);
}

// Gadgets a (UniqueId 12) and b (13) share Type 5, while c (14) has Type 6. The shared type is
// what lets one effect displace or refuse another. Effects name a gadget by UniqueId, the
// inventory by its string id.
class GadgetEffectsTest : public ::testing::Test {
protected:
    GadgetEffectsTest() {
        Value gadgets = Value::MakeMap();
        for (const auto& [id, unique, type] :
             {std::tuple{"a", 12, 5}, std::tuple{"b", 13, 5}, std::tuple{"c", 14, 6}}) {
            gadgets.set(id, Value::MakeMap({{"Id", id}, {"UniqueId", unique}, {"Type", type}}));
        }
        CatalogsModel::pZozozaVadmsCatalog->LoadFromObject(gadgets, std::nullopt);
        world.user->ActorId = 7;
    }

    // The pet effect calls take no pet id and work on the selected pet, so a test has to select
    // one before it adds, reads or removes.
    void SelectPet(int32_t id) {
        auto pet = New<UserPetValueObject>();
        pet->ContentId = id;
        world.user->Session->Pet->setSelected(pet);
    }

    test::PlayerWorld world;
    // Has to stay below world: members are initialised in declaration order, and this one reads
    // world.user.
    Ref<UserEffectsModel> effects = world.user->UserEffects;
};

TEST_F(GadgetEffectsTest, TheUserDataGivesRobotEffectsAndCountsTheEarliestEnd) {
    WireObject effect;
    effect.putInt("u", 12);
    effect.putLong("s", 1);
    effect.putLong("e", 500);
    // A copy, so both entries name gadget 12 and differ just in their end. It is read second but
    // ends first: keeping the first end read would give 500 instead of 300.
    WireObject later = effect;
    later.putLong("e", 300);
    WireObject data;
    data.putArray("pe", {WireValue::FromObject(effect), WireValue::FromObject(later)});
    effects->FillWith(data);
    const auto& uses = effects->GetUserEffect(12);
    EXPECT_EQ(uses->userTotal, 2);
    EXPECT_EQ(uses->nextExpiration, 300);
    EXPECT_TRUE(effects->HasSessionEffectType(5));
    effects->RemoveSessionEffects();
    EXPECT_FALSE(effects->HasSessionEffectType(5));
    // With no effect left the answer is still an object, and its nextExpiration is the largest
    // double, so a real end compares as earlier.
    EXPECT_EQ(effects->GetUserEffect(12)->nextExpiration, std::numeric_limits<double>::max());
}

TEST_F(GadgetEffectsTest, AGadgetReplacesALastingOneOfItsKindAndOnlyMovesASessionOne) {
    // The second argument marks a session effect. Neither call sets it and both gadgets have Type
    // 5, so 13 takes the place of 12 and a single entry ending at 200 remains.
    effects->AddUserEffect(12, false, 100);
    effects->AddUserEffect(13, false, 200);
    ASSERT_EQ(effects->Values->size(), 1u);
    EXPECT_EQ((*effects->Values)[0]->pExpirationDate, 200);
    effects->AddUserEffect(13, false, 250);
    EXPECT_EQ(effects->Values->size(), 1u);
    effects->Clean();
    // Against a session effect the new gadget does not get in: the entry keeps UniqueId 12 and
    // takes over just the end, 300, of gadget 13.
    effects->AddUserEffect(12, true, 100);
    effects->AddUserEffect(13, false, 300);
    ASSERT_EQ(effects->Values->size(), 1u);
    EXPECT_EQ((*effects->Values)[0]->pCatalog->UniqueId, 12);
    EXPECT_EQ((*effects->Values)[0]->pExpirationDate, 300);
}

TEST_F(GadgetEffectsTest, OnePetsEffectLeavesAnotherPetsAndTheRobotsAlone) {
    effects->AddUserEffect(12, false, 100);
    SelectPet(77);
    effects->AddPetEffect(12, 400);
    SelectPet(78);
    effects->AddPetEffect(13, 500);
    EXPECT_EQ(effects->GetEffectsBy(GameInitialReceiveEntityEffectData::EFFECT_TYPE_PET, 77).size(), 1u);
    EXPECT_EQ(effects->GetEffectsBy(GameInitialReceiveEntityEffectData::EFFECT_TYPE_PET).size(), 2u);
    EXPECT_EQ(effects->GetEffectsBy(GameInitialReceiveEntityEffectData::EFFECT_TYPE_ROBOT).size(), 1u);
    EXPECT_EQ(effects->GetPetEffect(13)->userTotal, 1);
    SelectPet(77);
    EXPECT_EQ(effects->GetPetEffect(12)->userTotal, 1);
    effects->RemovePetEffect(12);
    EXPECT_EQ(effects->GetUserEffect(12)->userTotal, 1) << "removing the pet's effect keeps the robot's";
}

TEST_F(GadgetEffectsTest, TheOwnParticipantSharesTheModelsList) {
    auto own = New<GameModeUserData>();
    own->ActorId = 7;
    // Both sides hold the same list object, so the model sees at once what the participant adds.
    // Clean must empty that list in place, as a new list would leave the participant with the old
    // entry.
    own->Effects = effects->Values;
    own->AddEffect(14, false, 900);
    EXPECT_EQ(effects->GetUserEffect(14)->userTotal, 1);
    effects->Clean();
    EXPECT_TRUE(own->Effects->empty());
}

TEST_F(GadgetEffectsTest, AnEffectOnTheOwnRobotIsTakenFromTheInventoryUnlessItsKindRunsForTheSession) {
    const auto gadget = As<ZozozaVadmCatalogItemValueObject>(CatalogsModel::pZozozaVadmsCatalog->GetByUniqueId(13));
    ASSERT_TRUE(gadget);
    gadget->Category = ZozozaVadmCatalogItemValueObject::CATEGORY_USER_EFFECT;
    gadget->PermanentStorage = true;
    world.user->Inventory->AddItem("b", 2);
    const auto userService = New<UserService>();

    // Gadget 12 shares Type 5 with the placed gadget 13, so the placement is refused and the
    // amount stays 2. Once the session effects are gone, the same call takes one.
    effects->AddUserEffect(12, true, 100);
    userService->PlaceZozozaVadm(gadget, nullptr);
    EXPECT_EQ(world.user->Inventory->GetAmount("b"), 2) << "a session effect of the same kind refuses the gadget";

    effects->RemoveSessionEffects();
    userService->PlaceZozozaVadm(gadget, nullptr);
    EXPECT_EQ(world.user->Inventory->GetAmount("b"), 1);

    gadget->Category = ZozozaVadmCatalogItemValueObject::CATEGORY_ROOM_EFFECT;
    userService->PlaceZozozaVadm(gadget, nullptr);
    EXPECT_EQ(world.user->Inventory->GetAmount("b"), 1) << "a room effect is paid by the room, not here";
}

TEST(Participants, TheRoomRecordUnpacksItsStartAndRoundCounters) {
    test::PlayerWorld world;
    WireObject message;
    message.putInt("id", 4);
    message.putInt("aid", 9);
    message.putText("n", "<b>Ann</b>");
    // x and z share one integer, x in the low 16 bits and z in the high 16, each raised by 1000 so
    // that negative cells fit: 1012 and 1034 decode to 12 and 34, and 1005 in pdy to 5. In an
    // empty record the fields read as 0, which gives -1000 on each axis.
    message.putInt("pxz", 1012 + 1034 * 65536);
    message.putInt("pdy", 1005);
    message.putLong("ac", 0x1'0000'0003);
    message.putDouble("ps", 45000);
    const auto player = GameModeUserData::FromSFSObject(message);
    EXPECT_EQ(player->InitialPosition(), std::make_tuple(12, 5, 34));
    EXPECT_EQ(player->EscapedName, "&lt;b&gt;Ann&lt;/b&gt;");
    EXPECT_EQ(player->Activity, 3);
    EXPECT_EQ(player->Parkour->GetFormattedPersonalBest(), "00:45:00");
    EXPECT_EQ(player->SocialRegion, std::nullopt);
    EXPECT_EQ(GameModeUserData::FromSFSObject(WireObject())->InitialPosition(), std::make_tuple(-1000, -1000, -1000));

    // With both records flagged the all-time best wins and the state is 16; the personal best
    // alone gives 4.
    player->SetActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_PERSONAL_BEST);
    player->SetActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST);
    EXPECT_EQ(player->GetParkourRecordState(), 16);
    player->RemoveActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST);
    EXPECT_EQ(player->GetParkourRecordState(), 4);
    // ResetAfterRound drops the kills and the nemesis flag but keeps Assists and Health. It
    // empties KillsMap and leaves it usable, whereas Dispose sets it to null, and CountKill then
    // has to do nothing.
    player->Assists = 2;
    player->Health = 80;
    player->CountKill(3);
    player->SetActorFlag(GameModeUserData::ACTOR_FLAG_NEMESIS);
    player->ResetAfterRound();
    EXPECT_EQ(player->Assists, 2);
    EXPECT_EQ(player->Health, 80);
    EXPECT_FALSE(player->HasActorFlag(GameModeUserData::ACTOR_FLAG_NEMESIS));
    EXPECT_TRUE(player->KillsMap->empty());
    player->Dispose();
    player->CountKill(3);
    EXPECT_FALSE(player->KillsMap);
}

TEST(Participants, CheckpointsCountOnlyWithATimeAndACell) {
    auto parkour = New<ParkourData>();
    EXPECT_FALSE(parkour->HasRespawnData());
    EXPECT_EQ(parkour->GetFormattedRoundTime(), "--:--:--");
    // 83456 ms are 1 min, 23 s and 456 ms. The last field shows hundredths and cuts off the rest,
    // so 456 becomes 45.
    parkour->ProcessRound(83456);
    EXPECT_EQ(parkour->GetFormattedRoundTime(), "01:23:45");
    parkour->RespawnPointReached(0, 5, 0, 1200, 80);
    EXPECT_TRUE(parkour->HasRespawnData());
    parkour->Clean();
    EXPECT_FALSE(parkour->HasRespawnData());
    EXPECT_EQ(parkour->RespawnPoint->pX, -1);
}

}  // namespace
}  // namespace tl
