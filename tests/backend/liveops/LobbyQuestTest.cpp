/*
 * Drives the quest commands of the lobby from the first fetch to the reward, against a small
 * catalogue with one path of story quests and one of daily quests. A quest has to be given by a
 * fetch before it takes progress, and has to reach its target before a claim pays. Since the daily
 * quest may be either of two, the tests read its id from the reply and go on with that. Days pass
 * by moving the fixture's clock, and a reopened lobby shows what was stored.
 */
#include "backend/lobby/LobbyTestSupport.h"

namespace tl::backend::test {
namespace {

constexpr int64_t DAY_MS = 86'400'000;

// UniqueId is 0 in each quest made here, so the ids seen in the replies, such as 390, can come
// only from the key Uniqueid. The rewards are the same for all of them, so a difference in what is
// paid comes from the kind of quest.
Value Quest(int32_t uniqueId, int32_t path, int32_t order, int32_t target, int32_t type = 0) {
    return Value::MakeMap({{"Id", "quest_" + std::to_string(uniqueId)},
                           {"UniqueId", 0},
                           {"Uniqueid", uniqueId},
                           {"Path", path},
                           {"Order", order},
                           {"Type", type},
                           {"ConditionValue", target},
                           {"RewardXP", 120},
                           {"RewardCoins", 50},
                           {"RewardDiamonds", 2}});
}

// Without a progress the key "pro" is left out, as claims and skips name just the quest. With "uq"
// it carries the total reached, not a step to add.
WireObject QuestParams(int32_t uniqueId, std::optional<int32_t> progress = std::nullopt) {
    WireObject params;
    params.putInt("uni", uniqueId);
    if (progress) {
        params.putInt("pro", *progress);
    }
    return params;
}

/// The active quests of a reply by unique id: (progress, new).
std::map<int32_t, std::pair<int32_t, bool>> ActiveQuests(const WireObject& reply) {
    std::map<int32_t, std::pair<int32_t, bool>> quests;
    for (const WireValue& entry : reply.getArray("que")) {
        const WireObject& quest = entry.asObject();
        // Keyed by id, so at(0) in the tests is the quest with unique id 0 and not the first entry
        // of the reply.
        quests[quest.getInt("uni")] = {quest.getInt("pro"), quest.getBool("new")};
    }
    return quests;
}

/// Path 0 holds two story quests; path 3 two daily quests only.
struct LobbyQuestTest : LobbyFixture {
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"quests", Value::MakeMap({{"q0", Quest(0, 0, 0, 3)},
                                       {"q1", Quest(1, 0, 1, 1)},
                                       {"d1", Quest(390, 3, 0, 2, 1)},
                                       {"d2", Quest(391, 3, 1, 2, 1)}})},
            {"userLevels", Value::MakeMap({{"1", Value::MakeMap({{"Id", "1"}, {"Xp", 0}})},
                                           {"2", Value::MakeMap({{"Id", "2"}, {"Xp", 100}})},
                                           {"3", Value::MakeMap({{"Id", "3"}, {"Xp", 1000}})}})},
            {"gameParameters",
             Value::MakeMap({{"countryList", "ca:0;us:1;gb:2;de:3"}, {"quest_reward_scaling_factor", "0.5"}})},
        })));
    }
};

TEST_F(LobbyQuestTest, TheUserDataGivesEachPathItsFirstQuestOnceAsNew) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const auto first = ActiveQuests(Ask(ann, "gud"));
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first.at(0), std::make_pair(0, true));
    EXPECT_TRUE(first.contains(390) || first.contains(391)) << "a path of daily quests gives one of them";
    EXPECT_FALSE(Ask(ann, "gud").getBool("qsf"));

    const auto again = ActiveQuests(Ask(ann, "gqd"));
    EXPECT_EQ(again.size(), 2u) << "a second fetch gives the same quests, not more";
    EXPECT_FALSE(again.at(0).second) << "a quest is new only the first time it is sent";
}

TEST_F(LobbyQuestTest, ProgressIsKeptWithinTheTargetAndNeverFalls) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    Ask(ann, "gud");
    // Both reports are answered with true although the second is lower than what is stored: a
    // lower total is no error, it just changes nothing.
    EXPECT_TRUE(Ask(ann, "uq", QuestParams(0, 2)).getBool("r"));
    EXPECT_TRUE(Ask(ann, "uq", QuestParams(0, 1)).getBool("r"));
    EXPECT_EQ(ActiveQuests(Ask(ann, "gqd")).at(0).first, 2) << "a lower total does not undo progress";
    Ask(ann, "uq", QuestParams(0, 99));
    EXPECT_EQ(ActiveQuests(Ask(ann, "gqd")).at(0).first, 3) << "the total stops at the target";

    // Quest 1 is in the catalogue but follows quest 0 on its path, so it is not given until quest
    // 0 is claimed.
    const WireObject refused = Ask(ann, "uq", QuestParams(1, 1));
    EXPECT_FALSE(refused.getBool("r")) << "a quest that the player was not given is not stored";
    EXPECT_EQ(refused.getInt("uni"), 1);
}

TEST_F(LobbyQuestTest, AClaimPaysOnceForACompleteQuestAndSurvivesARestart) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    Ask(ann, "gud");
    const WireObject early = Ask(ann, "cq", QuestParams(0));
    EXPECT_FALSE(early.getBool("res")) << "an incomplete quest pays nothing";
    EXPECT_EQ(Ask(ann, "gud").getInt("s"), LobbyStore::STARTING_SOFT);

    Ask(ann, "uq", QuestParams(0, 3));
    const LobbyOutcome claimed = Send(ann, "cq", QuestParams(0));
    ASSERT_TRUE(claimed.reply);
    EXPECT_TRUE(claimed.reply->getBool("res"));
    EXPECT_EQ(claimed.reply->getInt("uni"), 0);
    EXPECT_EQ(claimed.reply->getInt("pro"), 3);
    EXPECT_EQ(claimed.reply->getInt("id"), 1) << "the path moves on to its next quest";
    ASSERT_EQ(claimed.pushes.size(), 1u);
    EXPECT_EQ(claimed.pushes[0].command, "uvm");
    EXPECT_EQ(claimed.pushes[0].params.getInt("soft"), LobbyStore::STARTING_SOFT + 50);
    EXPECT_EQ(claimed.pushes[0].params.getInt("hard"), LobbyStore::STARTING_HARD + 2);
    EXPECT_EQ(claimed.pushes[0].params.getInt("lvl"), 2) << "120 experience reach level 2";

    const WireObject twice = Ask(ann, "cq", QuestParams(0));
    EXPECT_FALSE(twice.getBool("res")) << "a claimed quest pays nothing more";

    Reopen();
    const WireObject data = Ask(ann, "gud");
    EXPECT_EQ(data.getInt("s"), LobbyStore::STARTING_SOFT + 50);
    EXPECT_EQ(data.getInt("l"), 2);
    // A story quest's experience is not scaled: the full 120 arrives despite the factor 0.5 in the
    // catalogue.
    EXPECT_EQ(data.getLong("x"), 120);
    const auto quests = ActiveQuests(data);
    EXPECT_FALSE(quests.contains(0));
    // The claim's reply already named quest 1, but that does not count as sending it: it still
    // comes as new with the next user data.
    EXPECT_EQ(quests.at(1), std::make_pair(0, true));
}

TEST_F(LobbyQuestTest, DailyQuestsComeOnceADayWithExperienceScaledByLevel) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const auto quests = ActiveQuests(Ask(ann, "gud"));
    const int32_t daily = quests.contains(390) ? 390 : 391;
    Ask(ann, "uq", QuestParams(daily, 2));
    const LobbyOutcome claimed = Send(ann, "cq", QuestParams(daily));
    ASSERT_TRUE(claimed.reply);
    EXPECT_TRUE(claimed.reply->getBool("res"));
    EXPECT_FALSE(claimed.reply->containsKey("id")) << "the next daily quest waits for the next day";
    // Level 1 and the factor 0.5: 120 x 0.5.
    EXPECT_EQ(claimed.pushes.at(0).params.getLong("xp"), 60);
    // Only story quest 0 is left for today, as the daily path stays empty after its claim until
    // the day changes.
    EXPECT_EQ(ActiveQuests(Ask(ann, "gqd")).size(), 1u);

    *now += DAY_MS;
    // The clock has moved by exactly one day, so this fetch falls on the next day whatever the
    // hour the fixture starts at.
    const auto tomorrow = ActiveQuests(Ask(ann, "gqd"));
    EXPECT_EQ(tomorrow.size(), 2u);
    EXPECT_TRUE(tomorrow.contains(390) || tomorrow.contains(391));
}

TEST_F(LobbyQuestTest, OneDailyQuestASkipADay) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const auto quests = ActiveQuests(Ask(ann, "gud"));
    const int32_t daily = quests.contains(390) ? 390 : 391;
    // This refused skip must not use up the day's skip, or the one below would fail.
    EXPECT_FALSE(Ask(ann, "sq", QuestParams(0)).getBool("res")) << "story quests are not skipped";

    const WireObject skipped = Ask(ann, "sq", QuestParams(daily));
    EXPECT_TRUE(skipped.getBool("res"));
    EXPECT_EQ(skipped.getInt("uni"), daily);
    EXPECT_TRUE(Ask(ann, "gqd").getBool("qsf"));
    EXPECT_EQ(Ask(ann, "gud").getInt("s"), LobbyStore::STARTING_SOFT) << "a skip pays nothing";

    *now += DAY_MS;
    // The new day's fetch comes first because it gives the daily quest that is skipped next. The
    // flag is false again until that skip.
    const auto tomorrow = ActiveQuests(Ask(ann, "gqd"));
    const int32_t next = tomorrow.contains(390) ? 390 : 391;
    EXPECT_FALSE(Ask(ann, "gqd").getBool("qsf"));
    EXPECT_TRUE(Ask(ann, "sq", QuestParams(next)).getBool("res"));
    EXPECT_FALSE(Ask(ann, "sq", QuestParams(0)).getBool("res"));
}

}  // namespace
}  // namespace tl::backend::test
