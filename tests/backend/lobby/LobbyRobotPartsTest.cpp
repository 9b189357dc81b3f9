// A robot is stored only on a chassis that its owner holds and with the skills that the owner's level allows: the
// number of slots that the level opens, and each skill's own rules (a level to reach, VIP status).
#include <gtest/gtest.h>

#include <string>

#include "backend/lobby/LobbyTestSupport.h"

namespace tl::backend::test {
namespace {

// These are the UniqueId values given to the skills in SetUp and sent in a robot's "ps" text.
// UNKNOWN_SKILL is given to no item, so it stands for an id that the catalogue lacks.
constexpr int32_t SHIELD = 1;
constexpr int32_t BIG_SHIELD = 2;
constexpr int32_t TRIPLE_JUMP = 5;
constexpr int32_t UNKNOWN_SKILL = 99;

// Only the chassis and the skills vary between cases. The skills are four comma-separated ids with
// 0 for an empty place, so "1,0,0,0" asks for SHIELD alone.
WireObject RobotOn(const std::string& chassis, const std::string& skills) {
    WireObject save;
    save.putInt("t", 0);
    save.putBytes("d", {1, 2});
    save.putInt("e", 3);
    save.putText("a", chassis);
    save.putText("n", "Rolly");
    save.putText("ps", skills);
    return save;
}

struct LobbyRobotPartsTest : LobbyFixture {
    void SetUp() override {
        LobbyFixture::SetUp();
        // BuyRules is set afterwards because CatalogueItem takes no rules. The one level listed
        // below is "1", so "level:5" is out of a new player's reach.
        Value bigShield = CatalogueItem("skill_shield_big", "", true, BIG_SHIELD);
        bigShield.set("BuyRules", "level:5");
        Value tripleJump = CatalogueItem("skill_triple_jump", "", true, TRIPLE_JUMP);
        tripleJump.set("BuyRules", "vip");
        // Level 1 opens a single passive skill slot: "1,0,0,0" fits it and "1,1,0,0" does not.
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"carBodies", Value::MakeMap({{"body_wheels", CatalogueItem("body_wheels", "soft:5")},
                                          {"body_legs", CatalogueItem("body_legs", "soft:800", true, 2)}})},
            {"carPassiveSkills",
             Value::MakeMap({{"skill_shield_small", CatalogueItem("skill_shield_small", "", true, SHIELD)},
                             {"skill_shield_big", bigShield},
                             {"skill_triple_jump", tripleJump}})},
            {"userLevels",
             Value::MakeMap({{"1", Value::MakeMap({{"Id", "1"}, {"PassiveSkillSlot", 1}, {"MaxVehicles", 10}})}})},
        })));
    }
};

TEST_F(LobbyRobotPartsTest, ARobotOfPartsTheOwnerMayUseIsStoredAndAnyOtherIsRefused) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    // The other chassis, body_legs, is in the catalogue but not granted, so its refusal turns on
    // the holding and not on an unknown id.
    store->AddInventory(101, "body_wheels", 1, START_MS);
    struct Case {
        const char* what;
        const char* chassis;
        std::string skills;
        int32_t errorCode;
    };
    // Past the two accepted rows, a row departs from them in one respect, which ties the refusal
    // to one rule. A new row should do the same.
    const Case cases[] = {
        {"a held chassis, no skills", "body_wheels", "0,0,0,0", 0},
        {"one skill in the one open slot", "body_wheels", std::to_string(SHIELD) + ",0,0,0", 0},
        {"a chassis not held", "body_legs", "0,0,0,0", LobbyService::ERROR_CONTENT_SAVE_FAILED},
        {"no chassis", "", "0,0,0,0", LobbyService::ERROR_CONTENT_SAVE_FAILED},
        {"two skills, one slot open", "body_wheels", std::to_string(SHIELD) + "," + std::to_string(SHIELD) + ",0,0",
         LobbyService::ERROR_CONTENT_SAVE_FAILED},
        {"a skill of a higher level", "body_wheels", std::to_string(BIG_SHIELD) + ",0,0,0",
         LobbyService::ERROR_CONTENT_SAVE_FAILED},
        {"a skill for VIP members", "body_wheels", std::to_string(TRIPLE_JUMP) + ",0,0,0",
         LobbyService::ERROR_CONTENT_SAVE_FAILED},
        {"a skill the catalogue lacks", "body_wheels", std::to_string(UNKNOWN_SKILL) + ",0,0,0",
         LobbyService::ERROR_CONTENT_SAVE_FAILED},
    };
    for (const Case& entry : cases) {
        // Send is used because Ask would fail the test on a refusal. The rows share one account,
        // and the two accepted robots stay well under its MaxVehicles of 10.
        EXPECT_EQ(Send(ann, "si", RobotOn(entry.chassis, entry.skills)).errorCode, entry.errorCode) << entry.what;
    }
}

}  // namespace
}  // namespace tl::backend::test
