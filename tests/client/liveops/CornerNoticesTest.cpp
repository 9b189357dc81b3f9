// The corner notices of the real root with the compiled pack: the quest banner's announcement of a completed quest,
// the claim and the path's next quest, the level-up notice and the balances strip, with pictures of each state.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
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
#include "client/online/ConnectionTestSupport.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/tween/TweenManager.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/parts/PartsTestSupport.h"
#include "plovettecustom/text/BitmapFont.h"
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

/// The lobby connection, logged in, over a socket through which the test plays the server's answers to claims;
/// with the readiness of the current scene, which the lobby's replies wait for as in the game.
class ScriptedLobby {
public:
    ScriptedLobby() {
        ApplicationStateHandler::scene = New<ApplicationStateHandler::SceneState>();
        ConnectionController::ResetInstance();
        ServiceManager::pDistributorService = New<DistributorService>();
        ServiceManager::pDistributorService->pServerInfo = New<ServerInfo>();
        ServiceManager::pDistributorService->pServerInfo->pHost = "127.0.0.1";
        lobby = New<SFSLobbyConnection>(socket);
        lobby->Initialize(New<SFSCommandMapPersistent>());
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
        lobby->ConnectToLobby("ann", "de", "token", "p-ann", Callback<void()>([] {}), nullptr);
        socket->Accept();
        WireObject accepted;
        accepted.putInt("id", 3);
        socket->Push(WireMessageKind::LoginOk, accepted);
        WireObject time;
        time.putLong("t", 1'700'000'000'000);
        socket->PushExtension("jv", time);
        mSentAtLogin = socket->TakeExtensions();
    }
    ~ScriptedLobby() {
        ConnectionController::ResetInstance();
        ServiceManager::pDistributorService = nullptr;
        ApplicationStateHandler::scene = nullptr;
    }
    ScriptedLobby(const ScriptedLobby&) = delete;
    ScriptedLobby& operator=(const ScriptedLobby&) = delete;

    /// Takes the lobby down, as a lost connection does.
    void Drop() { socket->Drop(); }
    /// How many times a command has been sent since the last call, the login's own sends counted at the first.
    size_t sent(const std::string& command) {
        std::vector<WireObject> envelopes = std::exchange(mSentAtLogin, {});
        for (WireObject& envelope : socket->TakeExtensions()) {
            envelopes.push_back(std::move(envelope));
        }
        return std::count_if(envelopes.begin(), envelopes.end(),
                             [&](const WireObject& envelope) { return envelope.getText("c") == command; });
    }
    void reply(const std::string& command, std::initializer_list<std::pair<std::string, WireValue>> keys) {
        WireObject reply;
        for (const auto& [key, value] : keys) {
            reply.put(key, value);
        }
        socket->PushExtension(command, reply);
    }

    Ref<ScriptedServerSocket> socket = New<ScriptedServerSocket>();
    Ref<SFSLobbyConnection> lobby;

private:
    std::vector<WireObject> mSentAtLogin;
};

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

    /// Completes the first quest and waits for its banner to offer the claim.
    void AwaitTheClaimOffer() {
        const Ref<UserQuestValueObject> quest = QuestManager::GetInstance()->GetQuestByUniqueId(1);
        quest->SetProgress(1);
        QuestManager::GetInstance()->pQuestCompleted->dispatch(quest);
        ASSERT_TRUE(awaitBanner());
        const Ref<BaseButton> claim = banner()->GetComponentByName<BaseButton>("claim_button");
        ASSERT_TRUE(step([&] { return claim->enabled() && claim->visible() && claim->scaleX() == 1; },
                         static_cast<int32_t>(8000 / FRAME_MS)))
            << "the claim is offered";
    }
    void TapTheClaim() {
        const Ref<BaseButton> claim = banner()->GetComponentByName<BaseButton>("claim_button");
        const Rectangle bounds = claim->getBounds(claim->stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    /// Whether a tap at the banner's middle reaches anything of it.
    bool BannerTakesTaps() {
        PlovetteStage* const top = root->stage();
        const Rectangle bounds = banner()->getBounds(top);
        const Ref<DisplayObject> hit =
            top->hitTest(Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}, true);
        for (DisplayObject* reached = hit.get(); reached; reached = reached->parent()) {
            if (reached == banner().get()) {
                return true;
            }
        }
        return false;
    }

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

// After a claim the banner waits for nothing but the path's next quest, whose name and description are drawn whole
// at once by the pack's fonts: it tells the new quest in full, offers its view and leaves on its own, clearing the
// corner where a full-screen popup keeps its close button.
TEST_P(CornerNoticesTest, AClaimedBannerTellsTheNextQuestInFullAndLeavesOnItsOwn) {
    ScriptedLobby lobby;
    AwaitTheClaimOffer();
    TapTheClaim();
    ASSERT_EQ(lobby.sent("cq"), 1u) << "the tap claims the quest";
    steps(static_cast<int32_t>(1000 / FRAME_MS));
    EXPECT_TRUE(banner()->visible()) << "the banner stays while the claim is answered";
    lobby.reply("cq", {{"uni", WireValue::Int(1)}, {"res", WireValue::Bool(true)}, {"id", WireValue::Int(2)}});
    ASSERT_TRUE(step([&] { return banner()->nextQuest() != nullptr; }, 10)) << "the answer moves the path on";
    EXPECT_EQ(banner()->nextQuest(), CatalogsModel::pQuestsCatalog->GetValueObject(2));

    const Ref<DynamicTextfield> description = banner()->GetComponentByName<DynamicTextfield>("quest_description");
    const Ref<DisplayObject> view = banner()->GetComponentByName<DisplayObject>("view_button");
    ASSERT_TRUE(step([&] { return description->visible() && view->visible(); }, static_cast<int32_t>(2000 / FRAME_MS)))
        << "the description follows the name, and the view button follows the description";
    EXPECT_EQ(description->text(), "Finish 2 battles.");
    steps(static_cast<int32_t>(500 / FRAME_MS));
    save("quest_banner_next_quest_told");
    // 3500 ms of reading, then the texts give way to the view button.
    ASSERT_TRUE(step([&] { return view->scaleX() == 1; }, static_cast<int32_t>(4000 / FRAME_MS)));
    save("quest_banner_next_quest_view");

    // 3500 ms more and the slide out.
    ASSERT_TRUE(step([&] { return !banner()->visible(); }, static_cast<int32_t>(8000 / FRAME_MS)))
        << "the banner leaves on its own";
    EXPECT_FALSE(banner()->nextQuest());
    EXPECT_FALSE(BannerTakesTaps()) << "nothing of it is left over the corner";
}

// A name drawn from a bitmap font that has none of its glyphs shows whole at once, as a natively drawn one does, and
// no reveal says that it is done: the banner goes on to the description all the same.
TEST_P(CornerNoticesTest, ANextQuestNameWithoutGlyphsInItsFontIsFollowedByItsDescription) {
    constexpr std::string_view FONT = "capital_a_font";
    const XmlElement xml = ParseTestXml(R"(<font><info face="CapitalA" size="10"/><common lineHeight="10" base="8"/>
      <chars><char id="65" x="0" y="0" width="8" height="8" xoffset="0" yoffset="1" xadvance="9"/></chars></font>)");
    TextField::registerBitmapFont(New<BitmapFont>(New<SizedTexture>(16, 16), &xml), std::string(FONT));
    CatalogsModel::pQuestsCatalog->GetValueObject(2)->Name = "Quiz time";
    ScriptedLobby lobby;
    AwaitTheClaimOffer();
    const Ref<DynamicTextfield> name = banner()->GetComponentByName<DynamicTextfield>("quest_name");
    name->setFontName(FONT);
    TapTheClaim();
    lobby.reply("cq", {{"uni", WireValue::Int(1)}, {"res", WireValue::Bool(true)}, {"id", WireValue::Int(2)}});
    ASSERT_TRUE(step([&] { return banner()->nextQuest() != nullptr; }, 10)) << "the answer moves the path on";

    const Ref<DynamicTextfield> description = banner()->GetComponentByName<DynamicTextfield>("quest_description");
    const Ref<DisplayObject> view = banner()->GetComponentByName<DisplayObject>("view_button");
    EXPECT_TRUE(step([&] { return description->visible() && view->visible(); }, static_cast<int32_t>(2000 / FRAME_MS)))
        << "the description follows the name, and the view button follows the description";
    EXPECT_EQ(name->text(), "Quiz time");
    EXPECT_FALSE(name->drawsNatively());
    EXPECT_TRUE(step([&] { return !banner()->visible(); }, static_cast<int32_t>(16000 / FRAME_MS)))
        << "the banner leaves on its own";
    name->setFontName("Verdana");
    TextField::unregisterBitmapFont(FONT);
}

// A claim that ends without moving the path on leaves the banner nothing to wait for: it slides out, and the quest
// stays to be claimed.
TEST_P(CornerNoticesTest, AClaimThatDoesNotMoveThePathOnSlidesTheBannerOut) {
    struct Case {
        const char* what;
        std::function<void(ScriptedLobby&)> beforeTheTap;
        size_t claimsSent;
        std::function<void(ScriptedLobby&)> answer;
    };
    const auto nothing = [](ScriptedLobby&) {
    };
    const Case cases[] = {
        {"refused", nothing, 1,
         [](ScriptedLobby& lobby) {
             lobby.reply("cq", {{"uni", WireValue::Int(1)}, {"res", WireValue::Bool(false)}});
         }},
        {"answered by an error", nothing, 1,
         [](ScriptedLobby& lobby) {
             lobby.reply("rec", {{"cd", WireValue::Int(21)}, {"cmd", WireValue::Text("cq")}});
         }},
        // The claim is dropped unsent, and the quest list of the next login tells that the quest is still to claim.
        {"made while the lobby was down", [](ScriptedLobby& lobby) { lobby.Drop(); }, 0,
         [](ScriptedLobby&) {
             QuestManager::GetInstance()->LoadFromSfsObject(OneQuest(1, 1));
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ScriptedLobby lobby;
        AwaitTheClaimOffer();
        test.beforeTheTap(lobby);
        TapTheClaim();
        EXPECT_EQ(lobby.sent("cq"), test.claimsSent);
        steps(static_cast<int32_t>(1000 / FRAME_MS));
        EXPECT_TRUE(banner()->visible()) << "waiting for the answer";
        test.answer(lobby);
        EXPECT_TRUE(step([&] { return !banner()->visible(); }, static_cast<int32_t>(500 / FRAME_MS)))
            << "the banner leaves";
        EXPECT_FALSE(banner()->currentQuest());
        const Ref<UserQuestValueObject> quest = QuestManager::GetInstance()->GetQuestByUniqueId(1);
        ASSERT_TRUE(quest) << "the quest stays on its path";
        EXPECT_FALSE(quest->pBeingProcessed) << "and can be claimed again";
        QuestManager::GetInstance()->Clean();
        QuestManager::GetInstance()->LoadFromSfsObject(OneQuest(1, 1));
    }
}

// A lost connection fails the claim that it owed an answer, which ends the banner's wait at once; a claim made while
// the lobby is down is not sent, and the banner waits for the quest list that the next login asks for. Either way
// that list shows what the server did with the claim.
TEST_P(CornerNoticesTest, AClaimThatTheLostLobbyNeverAnsweredEndsAtTheCutOrWithTheQuestListOfTheNextLogin) {
    for (const bool sentBeforeTheCut : {true, false}) {
        SCOPED_TRACE(sentBeforeTheCut ? "sent, then cut" : "made while the lobby was down");
        auto lobby = std::make_unique<ScriptedLobby>();
        AwaitTheClaimOffer();
        if (!sentBeforeTheCut) {
            lobby->Drop();
        }
        TapTheClaim();
        EXPECT_EQ(lobby->sent("cq"), sentBeforeTheCut ? 1U : 0U);
        if (sentBeforeTheCut) {
            lobby->Drop();
            EXPECT_TRUE(step([&] { return !banner()->visible(); }, static_cast<int32_t>(1000 / FRAME_MS)))
                << "the cut fails the claim, and the banner leaves";
        } else {
            steps(static_cast<int32_t>(1000 / FRAME_MS));
            EXPECT_TRUE(banner()->visible()) << "waiting for the next login";
        }
        lobby.reset();
        lobby = std::make_unique<ScriptedLobby>();
        steps(1);
        ASSERT_EQ(lobby->sent("gqd"), 1U) << "the next login asks for the quests";
        lobby->socket->PushExtension("gqd", OneQuest(1, 1));
        EXPECT_TRUE(step([&] { return !banner()->visible(); }, static_cast<int32_t>(500 / FRAME_MS)))
            << "the banner leaves";
        const Ref<UserQuestValueObject> quest = QuestManager::GetInstance()->GetQuestByUniqueId(1);
        ASSERT_TRUE(quest) << "the quest stays on its path";
        EXPECT_FALSE(quest->pBeingProcessed) << "and can be claimed again";
        QuestManager::GetInstance()->Clean();
        QuestManager::GetInstance()->LoadFromSfsObject(OneQuest(1, 1));
    }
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
