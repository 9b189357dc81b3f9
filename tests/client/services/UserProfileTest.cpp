#include <gtest/gtest.h>

#include "client/online/domain/UserProfileValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

TEST(UserProfileTest, TheModerationIdNamesTheEnvironmentOfTheProfile) {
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
}

TEST(UserProfileTest, AReplyOfTheGameFillsTheGameFieldsAndItsMemberSince) {
    WireObject reply;
    reply.putInt("aid", 202);
    reply.putText("un", "bob");
    reply.putInt("l", 4);
    reply.putText("c", "de");
    reply.putText("pid", "p-bob");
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
}

}  // namespace
}  // namespace tl
