// The quest banner on the real root with the compiled pack: its announcement of a completed quest, the claim, and
// the path's next quest, with pictures of each state.
#include <gtest/gtest.h>

#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/QuestStatusDisplayer.h"
#include "client/layout/PackFixture.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/tween/TweenManager.h"
#include "protocol/WireValue.h"

namespace tl::test {
namespace {

// A scene without content, so that the pictures show the banner and not a lobby.
class BannerScene final : public BaseScene {
public:
    explicit BannerScene(Value params) : BaseScene(std::move(params)) {}
    std::string sceneName() const override { return "BannerScene"; }
};

Ref<BaseScene> MakeBannerScene(const Value& params) {
    return New<BannerScene>(params);
}

// Builds a reply in the form the quest manager loads: an array "que" whose entries hold the
// quest's number in "uni" and its progress in "pro".
WireObject OneQuest(int32_t uniqueId, int32_t progress) {
    WireObject entry;
    entry.putInt("uni", uniqueId);
    entry.putInt("pro", progress);
    WireObject reply;
    reply.putArray("que", {WireValue::FromObject(std::move(entry))});
    return reply;
}

// Puts the banner on the real root with two quests of path 3, so that quest 2 can follow quest 1.
// Time passes in frames that the tests step themselves, which makes the stages of the banner's
// sequence repeatable.
class QuestBannerTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->UserName = "Ann";
        CatalogsModel::pQuestsCatalog->MarkToRefresh();
        CatalogsModel::pQuestsCatalog->LoadFromObject(
            Value::MakeMap({
                {"meet", Value::MakeMap({{"Uniqueid", 1},
                                         {"Path", 3},
                                         {"Name", "KT_QUEST_TALK_VUVE_TITLE"},
                                         {"Description", "KT_QUEST_TALK_VUVE_DESCRIPTION"},
                                         {"ConditionValue", 1}})},
                {"battle", Value::MakeMap({{"Uniqueid", 2},
                                           {"Path", 3},
                                           {"Name", "KT_QUEST_DAILY_BATTLE_TITLE"},
                                           {"Description", "KT_QUEST_DAILY_BATTLE_DESCRIPTION"},
                                           {"ConditionValue", 2}})},
            }),
            std::nullopt);
        QuestManager::GetInstance()->Clean();
        // The catalogue is filled first, because the reply carries only a number and a progress;
        // the name, path and condition come from the row. A progress of 1 meets quest 1's
        // ConditionValue.
        QuestManager::GetInstance()->LoadFromSfsObject(OneQuest(1, 1));
        // Starts from a new scene manager, so that scenes registered by other tests are gone
        // before this one is registered and entered.
        SceneManager::ResetInstance();
        SceneManager::GetInstance()->Init();
        SceneManager::GetInstance()->RegisterScene(SceneManager::SCENE_ID_LOBBY, "LobbyScene", &MakeBannerScene);
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
        ASSERT_TRUE(step([] { return SceneManager::GetInstance()->IsSceneReady(); }, 200));
    }
    void TearDown() override {
        // The banner is hidden while the root, the quests and the scene manager still exist. The
        // base class takes down its own part last.
        root->pQuestStatusDisplayer->Hide(true);
        QuestManager::GetInstance()->Clean();
        SceneManager::ResetInstance();
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
    }

    /// Frames of the running game: the scenes, the root's displayers and the tweens.
    bool step(const std::function<bool()>& done, int32_t frameLimit) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // again after the loop, so one met in the very last frame still counts.
        for (int32_t index = 0; index < frameLimit && !done(); ++index) {
            PollPlatformIo();
            frame();
            // The scenes, the root and the tweens get the same clock and the same step, so they
            // stay in time with each other.
            SceneManager::GetInstance()->Update(sClock, FRAME_MS);
            root->Update(sClock, FRAME_MS);
            TweenManager::GetInstance()->Update(sClock, FRAME_MS);
            if (mWaitForIo) {
                // Frames run much faster than real time, and the limit could be used up before the
                // backend answers. One millisecond a frame gives awaitBanner's 3000 frames at
                // least three real seconds.
                usleep(1000);
            }
        }
        return done();
    }
    // The condition never holds, so exactly count frames run.
    void steps(int32_t count) {
        step([] { return false; }, count);
    }

    /// Waits for the banner's layout, which arrives from the backend in real time.
    bool awaitBanner() {
        mWaitForIo = true;
        // A current quest is taken as the sign that the banner has started. The waiting is
        // switched off again afterwards, so that the timed steps which follow run at full speed.
        const bool shown = step([&] { return banner()->currentQuest() != nullptr; }, 3000);
        mWaitForIo = false;
        return shown;
    }

    // Refers to the root's own banner, not to one made for the test.
    const Ref<QuestStatusDisplayer>& banner() { return root->pQuestStatusDisplayer; }

    bool mWaitForIo = false;
};

TEST_P(QuestBannerTest, ACompletedQuestIsAnnouncedClaimedAndFollowedByTheNextQuest) {
    const Ref<UserQuestValueObject> quest = QuestManager::GetInstance()->GetQuestByUniqueId(1);
    ASSERT_TRUE(quest);
    quest->SetProgress(1);
    QuestManager::GetInstance()->pQuestCompleted->dispatch(quest);
    // The second dispatch comes before the layout has loaded. The quest must become the current
    // one and leave nothing in the queue, or the banner would play twice.
    QuestManager::GetInstance()->pQuestCompleted->dispatch(quest);
    ASSERT_TRUE(awaitBanner()) << "the layout loads";
    EXPECT_EQ(banner()->queuedCount(), 0u) << "a quest reported twice is announced once";

    // 1500 ms of wait, the slide and the pop, 2000 ms of reading: the description types out.
    steps(static_cast<int32_t>(4500 / FRAME_MS));
    EXPECT_TRUE(banner()->visible());
    EXPECT_NEAR(banner()->y(), 0, 0.5) << "in the corner";
    // The background has a head for each of four characters, and only the one the quest's path
    // belongs to may be visible.
    for (const char* head : {"vuz", "zuded", "vuve", "hv"}) {
        EXPECT_EQ(banner()->GetComponentByName<DisplayObject>(std::string("background_avatar_head_") + head)->visible(),
                  std::string(head) == "vuve")
            << "path 3 is one of Vuve's: " << head;
    }
    save("quest_banner_completed");

    // The claim waits for the server; its answer turns the record into the path's next quest.
    steps(static_cast<int32_t>(2700 / FRAME_MS));
    const Ref<BaseButton> claim = banner()->GetComponentByName<BaseButton>("claim_button");
    ASSERT_TRUE(claim && claim->visible());
    save("quest_banner_claim");
    // Plays the part of the server's answer: the record the banner already holds becomes quest 2
    // and is added again. The banner must then point to the catalogue's own object for quest 2,
    // compared by identity.
    quest->SetAs(2);
    QuestManager::GetInstance()->AddQuest(quest);
    ASSERT_EQ(banner()->nextQuest(), CatalogsModel::pQuestsCatalog->GetValueObject(2));
    steps(static_cast<int32_t>(2500 / FRAME_MS));
    save("quest_banner_next_quest");
    EXPECT_TRUE(banner()->GetComponentByName<DisplayObject>("new_quest_available_view")->visible());

    // The 12,000 ms are a limit and not an expected duration; the loop ends with the frame in
    // which the banner disappears.
    ASSERT_TRUE(step([&] { return !banner()->visible(); }, static_cast<int32_t>(12000 / FRAME_MS)))
        << "the banner leaves on its own";
}

TEST_P(QuestBannerTest, AnUnclaimedBannerLeavesAfterItsSequence) {
    const Ref<UserQuestValueObject> quest = QuestManager::GetInstance()->GetQuestByUniqueId(1);
    quest->SetProgress(1);
    QuestManager::GetInstance()->pQuestCompleted->dispatch(quest);
    ASSERT_TRUE(awaitBanner());
    // 11,400 ms of sequence, plus a frame a step.
    steps(static_cast<int32_t>(11000 / FRAME_MS));
    EXPECT_TRUE(banner()->visible());
    EXPECT_TRUE(step([&] { return !banner()->visible(); }, static_cast<int32_t>(1000 / FRAME_MS)));
    // The quest is released together with the banner. awaitBanner relies on that, since it takes a
    // set quest to mean a banner on show.
    EXPECT_FALSE(banner()->currentQuest());
}

// Both tests run once for each screen listed here, and the name generator puts the screen's size
// into the test's name.
INSTANTIATE_TEST_SUITE_P(Screen, QuestBannerTest, testing::Values(PackScreen{1024, 768}),
                         [](const auto& info) { return PackScreenText(info.param); });

}  // namespace
}  // namespace tl::test
