#include <gtest/gtest.h>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"

namespace tl {
namespace {

struct SameFile {
    int32_t first;
    int32_t second;
};

// Characters in the mining mode or on the first of April wear the robots of their usual selves, and the two
// quiet targets of the battle training are the same duck.
TEST(RobotAvatarFactoryTest, CharacterTypesShareTheirRobotFiles) {
    const SameFile pairs[] = {{3, 14}, {8, 9}, {8, 11}, {1001, 1002}};
    for (const SameFile& pair : pairs) {
        SCOPED_TRACE(pair.first);
        bool firstShadow = false;
        bool secondShadow = false;
        const auto first = RobotAvatarFactory::RobotFileOf(pair.first, firstShadow);
        const auto second = RobotAvatarFactory::RobotFileOf(pair.second, secondShadow);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(*first, *second);
        EXPECT_EQ(firstShadow, secondShadow);
    }
    bool npcShadow = false;
    EXPECT_EQ(RobotAvatarFactory::RobotFileOf(0, npcShadow), "vehicle.blaster_01");
    EXPECT_TRUE(npcShadow);
    EXPECT_EQ(RobotAvatarFactory::RobotFileOf(1003, npcShadow), "vehicle.duck_red");
    EXPECT_FALSE(npcShadow);
    EXPECT_EQ(RobotAvatarFactory::RobotFileOf(115, npcShadow), "vehicle.horde_brain_boss");
}

// Types without a robot, and robots whose files are not loaded, give nothing and use up no owner id.
TEST(RobotAvatarFactoryTest, NoRobotUsesUpNoOwnerId) {
    const int32_t next = RobotAvatarFactory::nextOwnerId();
    EXPECT_LE(next, RobotAvatarFactory::FIRST_NPC_CHARACTER_ID);
    for (int32_t type : {1, 2, 15, 16, 99, 0, 1001}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(RobotAvatarFactory::GetNPC(type, 500));
    }
    EXPECT_FALSE(RobotAvatarFactory::GetNPCFromResourceId("vehicle.no_such_robot"));
    EXPECT_FALSE(RobotAvatarFactory::GetAnchorCharacter());
    EXPECT_EQ(RobotAvatarFactory::nextOwnerId(), next);
}

}  // namespace
}  // namespace tl
