// The quest manager against a lobby that the test plays: counting game actions, reporting, claiming and skipping.
#include <gtest/gtest.h>

#include "base/Value.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/models/PlayerTestSupport.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"
#include "client/online/models/progress/VipModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/VipProductGroup.h"
#include "platform/Clock.h"

namespace tl::test {
namespace {

/// A scene that does nothing, registered under the id of a scene in which quests count or not.
class PlainScene final : public BaseScene {
public:
    // The parameters are taken by value and moved on into the base, so the factory below can keep
    // passing its own by const reference.
    explicit PlainScene(Value params) : BaseScene(std::move(params)) {}
    std::string sceneName() const override { return "PlainScene"; }
};

// Both test scenes are registered with this one function. The scene manager calls it with the
// scene's parameters when it needs an instance.
Ref<BaseScene> MakePlainScene(const Value& params) {
    return New<PlainScene>(params);
}

// Builds one catalogue row. PathOrder is the unique id itself, so on path 1 quest 101 comes before
// 103. The pairs in more are set after the common keys and carry what single rows need, such as
// ProgressType or a parameter condition.
Value QuestRow(int32_t uniqueId, int32_t path, const std::string& action, int32_t target,
               std::initializer_list<std::pair<std::string, Value>> more = {}) {
    Value row = Value::MakeMap({{"Uniqueid", uniqueId},
                                {"Path", path},
                                {"PathOrder", uniqueId},
                                {"GameAction", action},
                                {"ConditionValue", target}});
    for (const auto& [key, value] : more) {
        row.set(key, value);
    }
    return row;
}

// Builds the server's list of the player's quests from pairs of unique id and progress. The
// manager treats such a list as complete: {{101, 2}} after {{101, 1}, {103, 0}} leaves only 101 on
// path 1. The flag skippedToday travels as qsf, and with its default the skip of the day is still
// free.
WireObject QuestList(std::initializer_list<std::pair<int32_t, int32_t>> quests, bool skippedToday = false) {
    WireValue::Array entries;
    for (const auto& [uniqueId, progress] : quests) {
        WireObject entry;
        entry.putInt("uni", uniqueId);
        entry.putInt("pro", progress);
        entry.putBool("new", true);
        entries.push_back(WireValue::FromObject(std::move(entry)));
    }
    WireObject reply;
    reply.putArray("que", std::move(entries));
    reply.putBool("qsf", skippedToday);
    return reply;
}

// The fixture plays both ends of the connection: it pushes replies into the lobby's socket and
// reads back what the client sent. The catalogue and the two managers outlive a single test, so
// SetUp has to bring them to a known state, while the members at the end belong to one test.
class QuestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CatalogsModel::pQuestsCatalog->MarkToRefresh();
        CatalogsModel::pQuestsCatalog->LoadFromObject(
            Value::MakeMap({
                {"friend", QuestRow(101, 1, "GET_NEW_FRIEND", 5, {{"ProgressType", "redeems"}})},
                {"like", QuestRow(102, 2, "GET_NEW_FRIEND", 1, {{"HasProgress", false}})},
                {"next", QuestRow(103, 1, "LIKE_CONTENT", 1)},
                {"daily", QuestRow(390, 3, "LIKE_CONTENT", 2, {{"Type", 1}})},
                {"vip", QuestRow(104, 4, "BUY_VIP", 1)},
                {"vuve", QuestRow(0, 5, "INTERACT_WITH_ANCHOR_CHARACTER", 1)},
                {"season_1", QuestRow(1201, 12, "INTERACT_WITH_ANCHOR_CHARACTER", 1,
                                      {{"GameActionParameterConditions", "anchor_character:12"}})},
                {"season_present", QuestRow(1601, 16, "NEAR_WORLD_ITEM_DROP_QUEST_AREA", 1,
                                            {{"GameActionParameterConditions", "dummy_catalog_id:present"}})},
            }),
            std::nullopt);
        // The manager is a singleton. It is cleaned on both sides of a test so that no quest or
        // pending claim passes from one test to the next.
        manager()->Clean();
        // These registrations give one scene in which quests count, the chat, and one in which
        // they do not, the pet editor. Only the id makes the difference, since both use the same
        // PlainScene.
        SceneManager::GetInstance()->RegisterScene(SceneManager::SCENE_ID_CHAT_SCENE, "ChatScene", &MakePlainScene);
        SceneManager::GetInstance()->RegisterScene(SceneManager::SCENE_ID_PET_EDITOR, "PetEditorScene",
                                                   &MakePlainScene);
        // The slot captures this and is added to a signal of the singleton, which outlives the
        // fixture. It is kept as a member because TearDown must remove the same slot; otherwise a
        // completion in a later test would write into a destroyed fixture.
        completed = CustomSignal<const Ref<UserQuestValueObject>&>::Slot(
            [this](const Ref<UserQuestValueObject>& quest) { completions.push_back(quest->pUniqueId); });
        manager()->pQuestCompleted->add(completed);
    }
    void TearDown() override {
        manager()->pQuestCompleted->remove(completed);
        manager()->Clean();
    }

    static const Ref<QuestManager>& manager() { return QuestManager::GetInstance(); }

    void Frames(int count = 20) {
        for (int frame = 0; frame < count; ++frame) {
            world.lobby.world.frame();
        }
    }
    // Brings the client into a scene and then empties the socket, so that a following Sent sees
    // only what the test itself caused. An ASSERT in a helper returns from the helper alone: if
    // the scene never gets ready, the test is marked as failed but its remaining lines still run.
    void Enter(int32_t sceneId) {
        SceneManager::GetInstance()->ChangeScene(sceneId);
        ASSERT_TRUE(world.lobby.world.frameUntil([] {
            return SceneManager::GetInstance()->IsSceneReady() && SceneManager::GetInstance()->currentScene() != -1;
        }));
        Frames(2);
        world.lobby.socket->TakeExtensions();
    }
    /// The requests of a command sent since the last look.
    std::vector<WireObject> Sent(const std::string& command) {
        // TakeExtensions empties the socket, so envelopes of other commands are lost here as well:
        // after Sent("uq") a claim sent earlier can no longer be found. It also means that a
        // second call for the same command returns only newer requests.
        std::vector<WireObject> found;
        for (const WireObject& envelope : world.lobby.socket->TakeExtensions()) {
            if (envelope.getText("c") == command) {
                found.push_back(envelope.getObject("p"));
            }
        }
        return found;
    }
    // Answers in the server's place. The frames afterwards let the client take in the reply, so
    // the test can check its effect on the next line.
    void Reply(const std::string& command, std::initializer_list<std::pair<std::string, WireValue>> keys) {
        WireObject reply;
        for (const auto& [key, value] : keys) {
            reply.put(key, value);
        }
        world.lobby.socket->PushExtension(command, reply);
        Frames(3);
    }

    PlayerWorld world;
    std::vector<int32_t> completions;
    CustomSignal<const Ref<UserQuestValueObject>&>::Slot completed;
};

// Quest 101 stands at 3 of 5 and the action carries 4, so 3 + 4 = 7 is cut to 5. Quest 102 has
// HasProgress false and a target of 1, so the 4 does not matter to it and it reports 1.
TEST_F(QuestManagerTest, GameActionsAdvanceTheQuestsOnThemUpToTheirTargets) {
    manager()->LoadFromSfsObject(QuestList({{101, 3}, {102, 0}}));
    Enter(SceneManager::SCENE_ID_CHAT_SCENE);

    // The counter of redeems adds the number that the action carries; the target caps it.
    GameAction::GET_NEW_FRIEND->DispatchWithParams(Value(4));
    const std::vector<WireObject> updates = Sent("uq");
    ASSERT_EQ(updates.size(), 2u) << "one dispatch advances both quests on the action, each with its own report";
    EXPECT_EQ(updates[0].getInt("uni"), 101);
    EXPECT_EQ(updates[0].getInt("pro"), 5);
    EXPECT_EQ(updates[1].getInt("uni"), 102);
    EXPECT_EQ(updates[1].getInt("pro"), 1) << "a quest without progress completes at once";
    EXPECT_EQ(completions, (std::vector<int32_t>{101, 102}));
    EXPECT_TRUE(manager()->GetQuestByUniqueId(101)->IsComplete());
    EXPECT_EQ(manager()->GetCompletedQuests(), 2);

    GameAction::GET_NEW_FRIEND->DispatchWithParams(Value(1));
    EXPECT_TRUE(Sent("uq").empty()) << "complete quests count no more";
}

// The action is sent with an empty Value. For a quest that counts redeems this stands for one, so
// 101 goes from 0 to 1 in the chat scene and stays at 0 in the pet editor.
TEST_F(QuestManagerTest, QuestsCountOnlyInScenesThatCountThem) {
    manager()->LoadFromSfsObject(QuestList({{101, 0}}));
    Enter(SceneManager::SCENE_ID_PET_EDITOR);
    GameAction::GET_NEW_FRIEND->DispatchWithParams(Value());
    EXPECT_TRUE(Sent("uq").empty());

    Enter(SceneManager::SCENE_ID_CHAT_SCENE);
    GameAction::GET_NEW_FRIEND->DispatchWithParams(Value());
    ASSERT_EQ(Sent("uq").size(), 1u);
    EXPECT_EQ(manager()->GetQuestByUniqueId(101)->progress(), 1);
}

// Both quests of the first list lie on path 1. The second list names only 101, so its record is
// updated in place from 1 to 2 and 103 goes. Code that holds a record across a fetch can therefore
// keep using it.
TEST_F(QuestManagerTest, ASecondFetchUpdatesTheQuestsInsteadOfAddingThemAgain) {
    manager()->LoadFromSfsObject(QuestList({{101, 1}, {103, 0}}));
    const Ref<UserQuestValueObject> held = manager()->GetQuestByUniqueId(101);
    manager()->LoadFromSfsObject(QuestList({{101, 2}}));
    EXPECT_EQ(manager()->GetQuestsByPaths({1}).size(), 1u);
    EXPECT_EQ(manager()->GetQuestByUniqueId(101), held) << "the record stays the same object";
    EXPECT_EQ(held->progress(), 2);
    EXPECT_FALSE(manager()->GetQuestByUniqueId(103)) << "a quest that the server no longer lists goes";
    ASSERT_TRUE(manager()->GetQuestByPath(3)) << "a path of daily quests without a quest shows the locked one";
    EXPECT_EQ(manager()->GetQuestByPath(3)->pUniqueId, -1);
}

TEST_F(QuestManagerTest, AFetchWhileQuestsCountLeavesNoListenerOnTheActionsOfTheQuestsThatItDropped) {
    // The actions are shared objects that other parts of the client may listen to. The counts are
    // taken before the quests are loaded, and the checks below compare against them instead of
    // against zero.
    const int32_t likesHeardBefore = GameAction::LIKE_CONTENT->observerCount();
    const int32_t buysHeardBefore = GameAction::BUY_VIP->observerCount();
    const int32_t friendsHeardBefore = GameAction::GET_NEW_FRIEND->observerCount();
    manager()->LoadFromSfsObject(QuestList({{101, 0}, {103, 0}}));
    Enter(SceneManager::SCENE_ID_CHAT_SCENE);
    EXPECT_EQ(GameAction::LIKE_CONTENT->observerCount(), likesHeardBefore + 1);

    // This fetch arrives while the scene is already counting. The manager has to take its handler
    // off LIKE_CONTENT, as 103 is gone, and put it on BUY_VIP for 104, without a change of scene
    // to do it.
    manager()->LoadFromSfsObject(QuestList({{101, 0}, {104, 0}}));
    EXPECT_EQ(GameAction::LIKE_CONTENT->observerCount(), likesHeardBefore) << "the dropped quest is heard no more";
    GameAction::BUY_VIP->DispatchWithParams(Value());
    EXPECT_EQ(Sent("uq").size(), 1u) << "a quest that the fetch brought counts in the scene at once";

    // Leaving a counting scene must undo the listening of both fetches, that is, of 104 from the
    // second as well as of 101, which was in both.
    Enter(SceneManager::SCENE_ID_PET_EDITOR);
    EXPECT_EQ(GameAction::LIKE_CONTENT->observerCount(), likesHeardBefore);
    EXPECT_EQ(GameAction::BUY_VIP->observerCount(), buysHeardBefore);
    EXPECT_EQ(GameAction::GET_NEW_FRIEND->observerCount(), friendsHeardBefore)
        << "leaving the scene takes the handler off everything";
}

TEST_F(QuestManagerTest, AnAcceptedClaimTurnsTheRecordIntoThePathsNextQuest) {
    manager()->LoadFromSfsObject(QuestList({{101, 5}, {390, 2}}));
    Enter(SceneManager::SCENE_ID_CHAT_SCENE);
    const Ref<UserQuestValueObject> quest = manager()->GetQuestByUniqueId(101);
    manager()->ClaimQuest(quest);
    // The first call sets pBeingProcessed on the record and the second one stops at it. Without
    // that mark a double tap would send two claims for one reward.
    manager()->ClaimQuest(quest);
    ASSERT_EQ(Sent("cq").size(), 1u) << "a claim waiting for its reply is not sent again";

    Reply("cq", {{"uni", WireValue::Int(999)}, {"res", WireValue::Bool(true)}});
    EXPECT_TRUE(quest->pBeingProcessed) << "the reply of another quest's claim is not this one's";
    // The id in the reply names the quest that follows. The record is rewritten in place from 101
    // to 103, with progress 0 and the claim mark cleared, so the reference taken before the claim
    // is still the one in the list.
    Reply("cq", {{"uni", WireValue::Int(101)}, {"res", WireValue::Bool(true)}, {"id", WireValue::Int(103)}});
    EXPECT_EQ(quest->pUniqueId, 103);
    EXPECT_EQ(quest->progress(), 0);
    EXPECT_FALSE(quest->pClaimed);
    EXPECT_EQ(manager()->GetQuestByUniqueId(103), quest);
    // Quest 390 is on this action too, but it already stands at 2 of 2 and counts no more. The
    // report can only come from 103, which shows that the handler moved to the action of the new
    // quest.
    GameAction::LIKE_CONTENT->DispatchWithParams(Value());
    EXPECT_FALSE(Sent("uq").empty()) << "the new quest counts at once";

    const Ref<UserQuestValueObject> daily = manager()->GetQuestByUniqueId(390);
    manager()->ClaimQuest(daily);
    // This reply carries no id. Path 3 has daily quests, so the record stays in the list as a
    // placeholder with unique id -1.
    Reply("cq", {{"uni", WireValue::Int(390)}, {"res", WireValue::Bool(true)}});
    EXPECT_EQ(daily->pUniqueId, -1) << "without a next quest a path of daily quests waits for the next one";
}

TEST_F(QuestManagerTest, AFailedClaimOrSkipCanBeTriedAgain) {
    manager()->LoadFromSfsObject(QuestList({{101, 5}, {390, 0}}));
    Enter(SceneManager::SCENE_ID_CHAT_SCENE);
    const Ref<UserQuestValueObject> quest = manager()->GetQuestByUniqueId(101);
    manager()->ClaimQuest(quest);
    // Takes the first claim off the socket. Otherwise the check after the second attempt would
    // count two requests.
    Sent("cq");
    // A failure comes as a command of its own, rec, with the failed command in cmd and no quest
    // id. It clears the waiting mark of the claim, and quest 101 can be claimed again.
    Reply("rec", {{"cd", WireValue::Int(21)}, {"cmd", WireValue::Text("cq")}});
    EXPECT_FALSE(quest->pBeingProcessed);
    manager()->ClaimQuest(quest);
    EXPECT_EQ(Sent("cq").size(), 1u);

    // A refusal is an ordinary cq reply with res false. Its pro overwrites the local count, here
    // from 5 down to 4, so progress can also go down.
    Reply("cq", {{"uni", WireValue::Int(101)}, {"res", WireValue::Bool(false)}, {"pro", WireValue::Int(4)}});
    EXPECT_EQ(quest->pUniqueId, 101) << "a refused claim leaves the quest on its path";
    EXPECT_EQ(quest->progress(), 4) << "with the progress that the server knows";

    const Ref<UserQuestValueObject> daily = manager()->GetQuestByUniqueId(390);
    EXPECT_TRUE(manager()->CanSkipQuest());
    manager()->SkipQuest(daily);
    // The skip is used up by the accepted reply. From then on CanSkipQuest answers no until the
    // time that GetDailyResetTime gives, which lies after the current time of the world.
    Reply("sq", {{"uni", WireValue::Int(390)}, {"res", WireValue::Bool(true)}});
    EXPECT_FALSE(manager()->CanSkipQuest()) << "one skip a day";
    EXPECT_GT(manager()->GetDailyResetTime(), static_cast<double>(PlayerWorld::NOW));
}

TEST_F(QuestManagerTest, AClaimTappedWhileTheLobbyIsDownLeavesTheQuestFreeToClaimAgain) {
    manager()->LoadFromSfsObject(QuestList({{101, 5}}));
    Enter(SceneManager::SCENE_ID_CHAT_SCENE);
    const Ref<UserQuestValueObject> quest = manager()->GetQuestByUniqueId(101);
    world.lobby.Drop();
    // The client needs these frames to notice that the connection is gone before the claim is
    // tried.
    Frames();

    manager()->ClaimQuest(quest);
    EXPECT_FALSE(quest->pBeingProcessed) << "a claim that could not go out waits for no reply";
}

// A carried 0 is taken as a number and adds nothing, unlike an empty Value, which counts as one.
// The report still goes out, with the 2 that the quest had before.
TEST_F(QuestManagerTest, ACountThatYieldsNothingStillReportsTheUnchangedProgress) {
    manager()->LoadFromSfsObject(QuestList({{101, 2}}));
    Enter(SceneManager::SCENE_ID_CHAT_SCENE);
    GameAction::GET_NEW_FRIEND->DispatchWithParams(Value(0));
    const std::vector<WireObject> updates = Sent("uq");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].getInt("pro"), 2);
}

TEST_F(QuestManagerTest, AVipsBuyVipQuestCompletesAsItIsAddedAndIsReported) {
    // Both fields are needed for a running membership: a product and an end in the future, here
    // one hour (3,600,000 ms) after the world's time. The assertion checks this first, as the rest
    // of the test would mean nothing without it.
    world.user->Vip->CatalogItem = New<VipProductGroup>("regular_vip");
    world.user->Vip->EndingTimestamp = static_cast<double>(PlayerWorld::NOW) + 3'600'000;
    ASSERT_TRUE(world.user->Vip->IsVip());
    // No scene is entered in this test. Quest 104 is completed while the list is loaded, not by an
    // action, and its report goes out from there.
    manager()->LoadFromSfsObject(QuestList({{104, 0}, {101, 0}}));
    const std::vector<WireObject> updates = Sent("uq");
    ASSERT_EQ(updates.size(), 1u) << "only the quest on BUY_VIP";
    EXPECT_EQ(updates[0].getInt("uni"), 104);
    EXPECT_EQ(updates[0].getInt("pro"), 1);
    EXPECT_TRUE(completions.empty()) << "the automatic completion dispatches no completion";
    world.user->Vip->CatalogItem = nullptr;
}

TEST_F(QuestManagerTest, APathWithoutDailiesEndsWithItsLastClaimAndTheSkipReturnsAtTheReset) {
    // Quest 103 stands at 1 of 1 and is ready to claim. The entry {0, 0} is a real quest, so a
    // unique id of 0 must not be taken for "none"; the placeholder uses -1 for that.
    manager()->LoadFromSfsObject(QuestList({{103, 1}, {390, 0}, {0, 0}}));
    EXPECT_TRUE(manager()->HasNPCQuestInProgress(0)) << "code 0 is Vuve's quest, unique id 0";
    EXPECT_FALSE(manager()->HasNPCQuestInProgress(4)) << "Vuz has none";
    const Ref<UserQuestValueObject> last = manager()->GetQuestByUniqueId(103);
    manager()->ClaimQuest(last);
    // Like the daily claim in the test above, this reply has no id. Path 1 has no daily rows in
    // the catalogue, so no placeholder takes the place of the record.
    Reply("cq", {{"uni", WireValue::Int(103)}, {"res", WireValue::Bool(true)}});
    EXPECT_FALSE(manager()->GetQuestByPath(1)) << "no next quest and no dailies: the record leaves the list";

    manager()->SkipQuest(manager()->GetQuestByUniqueId(390));
    Reply("sq", {{"uni", WireValue::Int(390)}, {"res", WireValue::Bool(true)}});
    const double reset = manager()->GetDailyResetTime();
    // The reset time belongs to the new day: one millisecond before it the skip is still used up,
    // and at the exact value it is free again. No new list from the server is needed for this.
    Clock::SetWallMs(static_cast<int64_t>(reset) - 1);
    EXPECT_FALSE(manager()->CanSkipQuest());
    Clock::SetWallMs(static_cast<int64_t>(reset));
    EXPECT_TRUE(manager()->CanSkipQuest()) << "the reset has come although the flag is still set";
    // The clock is shared by the whole process, so the world's time is put back.
    Clock::SetWallMs(PlayerWorld::NOW);
}

// The condition texts hold a key and a value, such as anchor_character:12. Looking for the text of
// code 1 as a mere beginning would also hit 12, and "pres" would hit "present", so each lookup is
// tried with such a shorter value.
TEST_F(QuestManagerTest, SeasonQuestsAreFoundByTheWholeValueOfTheirCondition) {
    manager()->LoadFromSfsObject(QuestList({{1201, 0}, {1601, 0}}));
    EXPECT_FALSE(manager()->GetSeasonNPCQuestInProgress(1)) << "code 1 is not code 12";
    ASSERT_TRUE(manager()->GetSeasonNPCQuestInProgress(12));
    EXPECT_EQ(manager()->GetSeasonNPCQuestInProgress(12)->UniqueId, 1201);
    ASSERT_TRUE(manager()->GetSeasonWorldItemQuestInProgress("present"));
    EXPECT_FALSE(manager()->GetSeasonWorldItemQuestInProgress("pres"));
}

}  // namespace
}  // namespace tl::test
