// The corner notices of the real root with the compiled pack: the quest banner's announcement of a completed quest,
// the claim and the path's next quest, the level-up notice and the balances strip, with pictures of each state.
#include <gtest/gtest.h>

#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/CornerNotices.h"
#include "client/commonui/hud/LevelUpStatusDisplayer.h"
#include "client/commonui/hud/QuestStatusDisplayer.h"
#include "client/commonui/hud/UserCurrencyDisplayer.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/layout/PackFixture.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/tween/TweenManager.h"
#include "protocol/WireValue.h"

namespace tl::test {
namespace {

class BannerScene final : public BaseScene {
public:
    explicit BannerScene(Value params) : BaseScene(std::move(params)) {}
    std::string sceneName() const override { return "BannerScene"; }
};

Ref<BaseScene> MakeBannerScene(const Value& params) {
    return New<BannerScene>(params);
}

WireObject OneQuest(int32_t uniqueId, int32_t progress) {
    WireObject entry;
    entry.putInt("uni", uniqueId);
    entry.putInt("pro", progress);
    WireObject reply;
    reply.putArray("que", {WireValue::FromObject(std::move(entry))});
    return reply;
}

class CornerNoticesTest : public PackFixture {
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
        QuestManager::GetInstance()->LoadFromSfsObject(OneQuest(1, 1));
        SceneManager::ResetInstance();
        SceneManager::GetInstance()->Init();
        SceneManager::GetInstance()->RegisterScene(SceneManager::SCENE_ID_LOBBY, "LobbyScene", &MakeBannerScene);
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
        ASSERT_TRUE(step([] { return SceneManager::GetInstance()->IsSceneReady(); }, 200));
    }
    void TearDown() override {
        root->pQuestStatusDisplayer->Hide(true);
        QuestManager::GetInstance()->Clean();
        SceneManager::ResetInstance();
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
    }

    /// Frames of the running game: the scenes, the root's displayers and the tweens.
    bool step(const std::function<bool()>& done, int32_t frameLimit) {
        for (int32_t index = 0; index < frameLimit && !done(); ++index) {
            PollPlatformIo();
            frame();
            SceneManager::GetInstance()->Update(sClock, FRAME_MS);
            root->Update(sClock, FRAME_MS);
            TweenManager::GetInstance()->Update(sClock, FRAME_MS);
            if (mWaitForIo) {
                usleep(1000);
            }
        }
        return done();
    }
    void steps(int32_t count) {
        step([] { return false; }, count);
    }

    /// Waits for the banner's layout, which arrives from the backend in real time.
    bool awaitBanner() {
        return awaitIo([&] { return banner()->currentQuest() != nullptr; });
    }
    bool awaitIo(const std::function<bool()>& done) {
        mWaitForIo = true;
        const bool reached = step(done, 3000);
        mWaitForIo = false;
        return reached;
    }

    const Ref<QuestStatusDisplayer>& banner() { return root->pQuestStatusDisplayer; }

    bool mWaitForIo = false;
};

TEST_P(CornerNoticesTest, ACompletedQuestIsAnnouncedClaimedAndFollowedByTheNextQuest) {
    const Ref<UserQuestValueObject> quest = QuestManager::GetInstance()->GetQuestByUniqueId(1);
    ASSERT_TRUE(quest);
    quest->SetProgress(1);
    QuestManager::GetInstance()->pQuestCompleted->dispatch(quest);
    QuestManager::GetInstance()->pQuestCompleted->dispatch(quest);
    ASSERT_TRUE(awaitBanner()) << "the layout loads";
    EXPECT_EQ(banner()->queuedCount(), 0u) << "a quest reported twice is announced once";

    // 1500 ms of wait, the slide and the pop, 2000 ms of reading: the description types out.
    steps(static_cast<int32_t>(4500 / FRAME_MS));
    EXPECT_TRUE(banner()->visible());
    EXPECT_NEAR(banner()->y(), CornerNoticeRestY(), 0.5) << "in the corner, under the HUD's top row";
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
    quest->SetAs(2);
    QuestManager::GetInstance()->AddQuest(quest);
    ASSERT_EQ(banner()->nextQuest(), CatalogsModel::pQuestsCatalog->GetValueObject(2));
    steps(static_cast<int32_t>(2500 / FRAME_MS));
    save("quest_banner_next_quest");
    EXPECT_TRUE(banner()->GetComponentByName<DisplayObject>("new_quest_available_view")->visible());

    ASSERT_TRUE(step([&] { return !banner()->visible(); }, static_cast<int32_t>(12000 / FRAME_MS)))
        << "the banner leaves on its own";
}

TEST_P(CornerNoticesTest, AnUnclaimedBannerLeavesAfterItsSequence) {
    const Ref<UserQuestValueObject> quest = QuestManager::GetInstance()->GetQuestByUniqueId(1);
    quest->SetProgress(1);
    QuestManager::GetInstance()->pQuestCompleted->dispatch(quest);
    ASSERT_TRUE(awaitBanner());
    // 11,400 ms of sequence, plus a frame a step.
    steps(static_cast<int32_t>(11000 / FRAME_MS));
    EXPECT_TRUE(banner()->visible());
    EXPECT_TRUE(step([&] { return !banner()->visible(); }, static_cast<int32_t>(1000 / FRAME_MS)));
    EXPECT_FALSE(banner()->currentQuest());
}

// The login's forced hide drops the banner on screen and every one queued behind it: none comes later.
TEST_P(CornerNoticesTest, AForcedHideDropsTheQueuedBannersForGood) {
    const Ref<UserQuestValueObject> quest = QuestManager::GetInstance()->GetQuestByUniqueId(1);
    quest->SetProgress(1);
    QuestManager::GetInstance()->pQuestCompleted->dispatch(quest);
    ASSERT_TRUE(awaitBanner());
    auto another = New<UserQuestValueObject>();
    another->setCatalogItem(CatalogsModel::pQuestsCatalog->GetValueObject(2));
    QuestManager::GetInstance()->pQuestCompleted->dispatch(another);
    EXPECT_EQ(banner()->queuedCount(), 1u) << "one on screen, one waiting";
    banner()->Hide(true);
    EXPECT_FALSE(banner()->visible());
    EXPECT_FALSE(banner()->currentQuest());
    EXPECT_EQ(banner()->queuedCount(), 0u);
    steps(static_cast<int32_t>(14000 / FRAME_MS));
    EXPECT_FALSE(banner()->visible()) << "nothing queued came back";
    EXPECT_FALSE(banner()->currentQuest());
    another->Dispose();
}

TEST_P(CornerNoticesTest, TheLevelUpNoticeSlidesInWithItsButtonAndGoesAtOnceWhenForced) {
    const Ref<LevelUpStatusDisplayer>& notice = root->pLevelUpStatusDisplayer;
    notice->Show();
    ASSERT_TRUE(awaitIo([&] { return notice->isShowing(); })) << "the layout loads and the notice shows";
    steps(static_cast<int32_t>(1500 / FRAME_MS));
    EXPECT_NEAR(notice->y(), CornerNoticeRestY(), 0.5);
    EXPECT_GT(notice->x(), 1024 / 2) << "in the top-right corner";
    EXPECT_LE(notice->x() + notice->width(), 1024 + 1);
    EXPECT_NEAR(notice->GetComponentByName<DisplayObject>("level_up_button")->scaleX(), 1, 1e-6);
    save("level_up_notice");
    notice->Show();
    EXPECT_TRUE(notice->isShowing()) << "showing again changes nothing";
    notice->Hide(true);
    EXPECT_FALSE(notice->visible());
    EXPECT_FALSE(notice->isShowing());
}

TEST_P(CornerNoticesTest, TheBalancesStripShowsTheBalancesOfTheMomentAndFades) {
    GameModels::pUser->Currency->Values->SetKeyValue("soft", 1234);
    GameModels::pUser->Currency->Values->SetKeyValue("hard", 56);
    const Ref<UserCurrencyDisplayer>& strip = root->pCurrencyDisplayer;
    strip->Show();
    const Ref<DynamicTextfield> soft = [&] {
        awaitIo([&] { return strip->GetComponentByName<DynamicTextfield>("soft_currency_text") != nullptr; });
        return strip->GetComponentByName<DynamicTextfield>("soft_currency_text");
    }();
    ASSERT_TRUE(soft);
    steps(static_cast<int32_t>(600 / FRAME_MS));
    EXPECT_EQ(soft->text(), "1234");
    EXPECT_EQ(strip->GetComponentByName<DynamicTextfield>("hard_currency_text")->text(), "56");
    EXPECT_NEAR(strip->alpha(), 1, 1e-6);
    EXPECT_TRUE(strip->GetComponentByName<DisplayObject>("currency_button")->visible());
    EXPECT_FALSE(strip->GetComponentByName<DisplayObject>("mining_currency_button")->visible()) << "not in the mine";
    awaitIo([&] {
        return strip->GetComponentByName<DynamicImage>("soft_currency_icon")->hasLoaded() &&
               strip->GetComponentByName<DynamicImage>("hard_currency_icon")->hasLoaded();
    });
    save("balances_strip");
    GameModels::pUser->Currency->Values->SetKeyValue("soft", 1);
    EXPECT_EQ(soft->text(), "1234") << "the strip does not follow the balances";
    strip->Hide();
    steps(static_cast<int32_t>(300 / FRAME_MS));
    EXPECT_NEAR(strip->alpha(), 0, 1e-6);
    EXPECT_FALSE(strip->touchable);
}

INSTANTIATE_TEST_SUITE_P(Screen, CornerNoticesTest, testing::Values(PackScreen{1024, 768}),
                         [](const auto& info) { return PackScreenText(info.param); });

}  // namespace
}  // namespace tl::test
