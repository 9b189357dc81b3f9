/*
 * Checks how a player's profile derives its moderation id and how it fills itself from a reply of
 * the game. The moderation id comes from the profile id alone when that holds a bar, and otherwise
 * from the player's country through the regions held in SFSConfig, which is static and so is
 * loaded and cleaned inside the test. The replies are built by hand as WireObjects and given to
 * FromReply, so no server or frame loop takes part.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

TEST(UserProfileTest, TheModerationIdNamesTheEnvironmentOfTheProfile) {
    // The text before the bar chooses the middle part: SG, AL and PR have names of their own, and
    // the two letters of de are put in capitals. The three letters of ABC give an empty id, as
    // does a bar with nothing after it.
    const std::pair<const char*, const char*> cases[] = {
        {"SG|123", "DLV.BETA.123"},
        {"AL|7", "DLV.ALPHA.7"},
        {"PR|9", "DLV.RC.9"},
        {"de|5", "DLV.DE.5"},
        {"ABC|1", ""},
        {"SG|", ""},
        {"", ""},
    };
    for (const auto& [profileId, expected] : cases) {
        UserProfileValueObject profile;
        profile.pProfileId = profileId;
        EXPECT_EQ(profile.SiftId(), expected) << profileId;
    }
    // A profile id without an environment is named by the region of the player's country.
    SFSConfig::Clean();
    Result<Value> file = ParseJson(R"({"platforms": {}, "regions": {"eu": {"url": "u", "countries": ["de"]}}})");
    ASSERT_TRUE(file && SFSConfig::LoadFromObject(file.value()));
    // DE finds the region although the configuration lists de, and the region's name comes back in
    // capitals before the bar. A country of no region gives an empty id.
    const std::pair<const char*, const char*> byCountry[] = {{"DE", "EU|abc"}, {"xx", ""}};
    for (const auto& [country, expected] : byCountry) {
        UserProfileValueObject profile;
        profile.pProfileId = "abc";
        profile.pCountry = country;
        EXPECT_EQ(profile.SiftId(), expected) << country;
    }
    SFSConfig::Clean();
}

TEST(UserProfileTest, AReplyOfTheGameFillsTheGameFieldsAndItsMemberSince) {
    WireObject reply;
    reply.putInt("aid", 202);
    reply.putText("un", "bob");
    reply.putInt("l", 4);
    reply.putText("c", "de");
    reply.putText("pid", "p-bob");
    // Milliseconds, a full day past the start of the month in UTC, so a time zone behind UTC still
    // reads January.
    reply.putLong("jt", 1'704'153'600'000);  // early January
    UserProfileValueObject profile;
    EXPECT_FALSE(profile.HasValidMemberSinceData());
    profile.FromReply(reply);
    EXPECT_TRUE(profile.pIsKTZUser);
    EXPECT_EQ(profile.pKTZActorId, 202);
    EXPECT_EQ(profile.pLevel, 4);
    EXPECT_TRUE(profile.HasValidMemberSinceData());
    EXPECT_EQ(profile.pMemberMonth, 1);
    EXPECT_FALSE(profile.pLatestUsedVehicle) << "no robot in the reply";
    EXPECT_FALSE(profile.pGameInstance) << "no room in the reply";
}

TEST(UserProfileTest, AFriendsReplyNamesTheRoomTheyAreIn) {
    WireObject room;
    room.putText("uid", "room-7");
    room.putInt("gm", 2);
    room.putInt("lid", 31);
    room.putInt("lv", 4);
    room.putText("ln", "Castle");
    WireObject reply;
    reply.putInt("aid", 202);
    reply.putText("pid", "p-bob");
    reply.putObject("gi", room);
    UserProfileValueObject profile;
    profile.FromReply(reply);
    // An assertion, as the lines below dereference the pointer.
    ASSERT_TRUE(profile.pGameInstance);
    EXPECT_EQ(profile.pGameInstance->uuid(), "room-7");
    EXPECT_EQ(profile.pGameInstance->gameMode(), 2);
    EXPECT_EQ(profile.pGameInstance->levelId(), 31);
    EXPECT_EQ(profile.pGameInstance->levelVersion(), 4);
    EXPECT_EQ(profile.pGameInstance->levelName(), "Castle");
}

}  // namespace
}  // namespace tl
