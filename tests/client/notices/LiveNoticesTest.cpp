/*
 * Opens the game's live notices and checks what they show, when they turn or close and what they
 * leave behind: a promotion carousel, an event announcement, the weekly reset and the season
 * change. The fixture registers small layouts and a fresh player; a test then fills a catalogue or
 * a model as the server's data would, sends the notice through a popup queue or opens it directly,
 * plays frames and reads the current popup. Catalogues and managers are shared beyond a single
 * test, so tests that fill the events, the rewards or the scene manager put them back at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Json.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/popups/SeasonChangedPopup.h"
#include "client/commonui/ui/browser/specific/leaderboard/BrowserLeaderboardExplanationPopup.h"
#include "client/commonui/ui/events/EventColors.h"
#include "client/commonui/ui/events/EventCommunicationPopup.h"
#include "client/commonui/ui/timebased/ContentPromotionPopup.h"
#include "client/commonui/ui/timebased/WeeklyResetInformationPopup.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/timebased/events/EventManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/ActiveRewardCatalogItemCollection.h"
#include "client/online/catalogs/liveops/ContentPromotionsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/EventsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/WeeklyWinnersModel.h"
#include "client/popups/PopupsFixture.h"
#include "client/valueobjects/catalog/liveops/ContentPromotionCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"
#include "protocol/WireValue.h"

namespace tl::test {
namespace {

/// The carousel's components: a list one page wide, the arrows, three dots, the title and the action.
constexpr const char* TEST_PROMOTION_LAYOUT = R"({"name": "promotion", "forceWidth": 600, "forceHeight": 500,
    "children": [
    {"type": "quad", "name": "content_background", "width": 600, "height": 500},
    {"type": "quad", "name": "background_top_part", "width": 600, "height": 60},
    {"type": "textfield", "name": "title_text", "x": 20, "y": 10, "width": 560, "height": 40},
    {"type": "item-list", "name": "item_list", "x": 50, "y": 70, "width": 500, "height": 300,
     "itemRenderer": "ContentPromotionPageRenderer", "horizontal": true, "padding": 0, "snapToPage": true},
    {"type": "quad", "name": "gesture_quad", "x": 50, "y": 70, "width": 500, "height": 300},
    {"type": "button", "name": "left_arrow_button", "x": 0, "y": 200, "width": 40, "height": 40},
    {"type": "button", "name": "right_arrow_button", "x": 560, "y": 200, "width": 40, "height": 40},
    {"type": "container", "name": "dots_list", "y": 380, "children": [
        {"type": "quad", "name": "set_dot_1", "width": 10, "height": 10},
        {"type": "quad", "name": "set_dot_2", "x": 20, "width": 10, "height": 10},
        {"type": "quad", "name": "set_dot_3", "x": 40, "width": 10, "height": 10}]},
    {"type": "button", "name": "action_button", "x": 200, "y": 420, "width": 200, "height": 60}]})";

// A page is 500 by 300, the same as item_list in the promotion layout, so one page fills the list
// and snapping moves by a whole page.
constexpr const char* TEST_PAGE_LAYOUT = R"({"name": "page", "forceWidth": 500, "forceHeight": 300, "children": [
    {"type": "image", "name": "page_picture", "forceWidth": 200, "forceHeight": 200},
    {"type": "textfield", "name": "page_name", "y": 250, "width": 500, "height": 40},
    {"type": "container", "name": "highlights_container", "children": []}]})";

constexpr const char* TEST_EVENT_LAYOUT = R"({"name": "event", "forceWidth": 500, "forceHeight": 300, "children": [
    {"type": "quad", "name": "content_background", "width": 500, "height": 300},
    {"type": "quad", "name": "background_top_part", "width": 500, "height": 60},
    {"type": "quad", "name": "background_border", "width": 500, "height": 300},
    {"type": "image", "name": "event_icon", "forceWidth": 100, "forceHeight": 100},
    {"type": "textfield", "name": "title_text", "width": 500, "height": 40},
    {"type": "textfield", "name": "message_text", "y": 100, "width": 500, "height": 100},
    {"type": "button", "name": "action_button", "x": 150, "y": 220, "width": 200, "height": 60}]})";

// Two reward rows are laid out, 02 and 03. The weekly test expects the top1 reward in row 02 and
// the top5 reward in row 03. The hard currency sits in a container of its own, so it can be hidden
// while the row's coins stay.
constexpr const char* TEST_WEEKLY_LAYOUT = R"({"name": "weekly", "forceWidth": 500, "forceHeight": 400, "children": [
    {"type": "textfield", "name": "soft_currency_text_02", "width": 100, "height": 30},
    {"type": "container", "name": "hard_currency_container_02", "children": [
        {"type": "textfield", "name": "hard_currency_text_02", "width": 100, "height": 30}]},
    {"type": "textfield", "name": "soft_currency_text_03", "y": 40, "width": 100, "height": 30},
    {"type": "container", "name": "hard_currency_container_03", "y": 40, "children": [
        {"type": "textfield", "name": "hard_currency_text_03", "width": 100, "height": 30}]},
    {"type": "button", "name": "help_button", "x": 20, "y": 300, "width": 100, "height": 60},
    {"type": "button", "name": "ok_button", "x": 150, "y": 300, "width": 200, "height": 60}]})";

class LiveNoticesTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        addDocument(ContentPromotionPageRenderer::LAYOUT, ParseJson(TEST_PAGE_LAYOUT).value());
        addDocument(ContentPromotionHighlightsDisplayer::LAYOUT, ParseJson(R"({"children": []})").value());
        addTexture(ContentPromotionPopup::VIP_BADGE, 8, 8);
        const Value layout = ParseJson(TEST_PROMOTION_LAYOUT).value();
        Ref<Resource> popup = addDocument(ContentPromotionPopup::LAYOUT, layout);
        popup->AppendDependencies({ContentPromotionPageRenderer::LAYOUT, ContentPromotionHighlightsDisplayer::LAYOUT,
                                   ContentPromotionPopup::VIP_BADGE});
        popup->setContent(layout);
        addDocument(EventCommunicationPopup::LAYOUT, ParseJson(TEST_EVENT_LAYOUT).value());
        addDocument(WeeklyResetInformationPopup::LAYOUT, ParseJson(TEST_WEEKLY_LAYOUT).value());
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->ActorId = 7;
    }
    void TearDown() override {
        // The popups are torn down while the player still exists, the reverse of the order in
        // SetUp.
        PopupsFixture::TearDown();
        GameModels::pUser = nullptr;
    }
    /// A promotion of the test's catalogue whose pages are pictures of its own ("a", "b", ...).
    Ref<ContentPromotionCatalogItemValueObject> promotion(const std::string& keys) {
        const Ref<ContentPromotionsCatalogItemCollection>& catalogue = CatalogsModel::pContentPromotionsCatalog;
        catalogue->MarkToRefresh();
        // keys is a piece of JSON without braces, put after the fixed fields. The comma is added
        // just when there is something to add: with "ContentId_1": "a" the object ends in ,
        // "ContentId_1": "a"}} and with an empty string it ends in }} alone, as a trailing comma
        // would not be valid JSON.
        catalogue->LoadFromObject(
            ParseJson(R"({"promo": {"Id": "promo", "Purchasable": true, "Platform": "All", "Visibility": "once",
                "ViewId": "promo", "Title": "KT_PROMO", "ShortcutText": "KT_PROMO_GO")" +
                      (keys.empty() ? "" : ", " + keys) + "}}")
                .value(),
            std::nullopt);
        return catalogue->GetValueObject("promo");
    }
    Ref<ContentPromotionPopup> open(const Ref<ContentPromotionCatalogItemValueObject>& shown) {
        popups->EnqueuePopup(ClassOf<BasePopup>::Of<ContentPromotionPopup>(), ClassOf<BasePopupTransition>(),
                             ContentPromotionPopup::ParamsFor(shown), PopupManager::TOP_LAYER);
        // Stops on the frame that enters it, so that its times count from there.
        for (int32_t turn = 0; turn < 60; ++turn) {
            step();
            // The popup counts as open when it is current and already has its promotion. After 60
            // frames without that the result is null, so callers assert it first.
            const auto popup = As<ContentPromotionPopup>(Ref<Object>(popups->GetCurrent()));
            if (popup && popup->promotion()) {
                return popup;
            }
        }
        return nullptr;
    }
    /// Frames for about that many milliseconds of the frame clock.
    void wait(double ms) { settle(static_cast<int32_t>(ms / FRAME_MS + 0.5)); }
    // A popup without the button gives "(none)", so a comparison fails with a readable text rather
    // than on a null pointer.
    std::string buttonText(const ContentPromotionPopup& popup) const {
        const Ref<BaseButton> button = popup.GetComponentByName<BaseButton>("action_button");
        return button ? button->text() : "(none)";
    }
    // A component that the popup does not have counts as not shown, just like a hidden one.
    bool shown(const ContentPromotionPopup& popup, const std::string& name) const {
        const Ref<DisplayObject> component = popup.GetComponentByName<DisplayObject>(name);
        return component && component->visible();
    }
};

TEST_F(LiveNoticesTest, TheCarouselTurnsByItselfAfterTheFirstPagesLongerStayAndStartsAgainAtTheEnd) {
    const Ref<ContentPromotionPopup> popup = open(promotion(R"("ChangePageDelay": 5000, "ContentId_1": "a",
        "ContentId_2": "b")"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->pageCount(), 3) << "its own page, then two pictures";
    EXPECT_EQ(popup->currentPage(), 0);
    EXPECT_TRUE(shown(*popup, "dots_list"));
    EXPECT_FALSE(shown(*popup, "left_arrow_button"));
    EXPECT_TRUE(shown(*popup, "right_arrow_button"));
    EXPECT_EQ(popup->GetComponentByName<DisplayObject>("set_dot_1")->color(), ContentPromotionPopup::ACTIVE_DOT_COLOR);

    // The stay on page 0 is 3000 + 5000 = 8000 ms. This wait stops at about 7900 with page 0 still
    // up, and the next 200 ms lead to 8100, just past the turn. Those 100 ms remain as the margin
    // for the later waits of 5000, which end near 13100 and 18100.
    wait(ContentPromotionPopup::ACTION_DELAY_TIME + 5000 - 100);
    EXPECT_EQ(popup->currentPage(), 0) << "a page shown on entering stays 3000 ms more than the period";
    wait(200);
    EXPECT_EQ(popup->currentPage(), 1);
    EXPECT_EQ(popup->GetComponentByName<DisplayObject>("set_dot_2")->color(), ContentPromotionPopup::ACTIVE_DOT_COLOR);
    wait(5000);
    EXPECT_EQ(popup->currentPage(), 2);
    EXPECT_FALSE(shown(*popup, "right_arrow_button"));
    wait(5000);
    EXPECT_EQ(popup->currentPage(), 0) << "after the last page it starts again";

    // A swipe to the right on the first page changes nothing; one to the left moves on and waits longer.
    popup->OnSwipe(80);
    EXPECT_EQ(popup->currentPage(), 0);
    popup->OnSwipe(-80);
    EXPECT_EQ(popup->currentPage(), 1);
    // 6000 ms would be enough for a turn after the plain period of 5000, so staying on page 1
    // shows that a swipe earns the page the longer stay.
    wait(5000 + 1000);
    EXPECT_EQ(popup->currentPage(), 1);
}

TEST_F(LiveNoticesTest, AStoryHasNoOwnPageAndItsButtonSaysNextUntilTheLastPage) {
    // A STORY skips the promotion's own page, so two content ids make two pages where the carousel
    // above had three. No ChangePageDelay is given, so the pages do not turn by themselves.
    const Ref<ContentPromotionPopup> popup =
        open(promotion(R"("PromotionType": "STORY", "ContentId_1": "a", "ContentId_2": "b")"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->pageCount(), 2);
    EXPECT_EQ(buttonText(*popup), ContentPromotionPopup::STORY_NEXT_TEXT);
    // On a page before the last the button turns the page; on the last it carries the promotion's
    // ShortcutText.
    popup->OnAction();
    EXPECT_EQ(popup->currentPage(), 1);
    EXPECT_EQ(buttonText(*popup), "KT_PROMO_GO");
    EXPECT_EQ(popup->nextChangeTime(), -1) << "no period, no page change of its own";
}

TEST_F(LiveNoticesTest, ASinglePageShowsNoDotsNorArrowsAndItsButtonWithoutALinkKeepsIt) {
    const Ref<ContentPromotionPopup> popup = open(promotion(""));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->pageCount(), 1);
    EXPECT_FALSE(shown(*popup, "dots_list"));
    EXPECT_FALSE(shown(*popup, "left_arrow_button"));
    EXPECT_FALSE(shown(*popup, "right_arrow_button"));
    // The data names no action for the button, so a press leaves both the page and the popup as
    // they are.
    popup->OnAction();
    EXPECT_EQ(popup->currentPage(), 0);
    EXPECT_EQ(popups->GetCurrent(), popup);
}

// A story whose ids are all empty has nothing to show: it is neither queued nor opened.
TEST_F(LiveNoticesTest, APromotionWithoutPagesIsNeitherQueuedNorOpened) {
    const Ref<ContentPromotionCatalogItemValueObject> empty = promotion(R"("PromotionType": "STORY")");
    ASSERT_TRUE(empty->Entries().empty());
    auto queue = New<PopupQueueHandler>();
    CatalogsModel::pContentPromotionsCatalog->TryToEnqueue(queue);
    // TryToEnqueue must have added nothing, so there is nothing to open here. The 60 frames are as
    // many as the other tests give a queued notice to appear, so an empty screen is not just a
    // late popup. OpenWithId below goes past the queue and has to refuse the promotion too.
    queue->ShowNext();
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
    ContentPromotionPopup::OpenWithId("promo");
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
    queue->Dispose();
}

// An event is forgotten when its notice shows: a queue dropped before that keeps it for the next.
TEST_F(LiveNoticesTest, AnEventToAnnounceIsForgottenOnlyWhenItsNoticeShows) {
    CatalogsModel::pEventsCatalog->MarkToRefresh();
    // The dates run from 2000 to 2999, so the event is active whenever the test runs. UniqueId 5
    // is the number that the reply below lists under "aets"; the two must match for the event to
    // be announced.
    CatalogsModel::pEventsCatalog->LoadFromObject(
        ParseJson(R"({"sale": {"Id": "sale", "UniqueId": 5, "Purchasable": true, "PopupTitle": "KT_SALE",
            "PopupText": "KT_SALE_TEXT", "ColorScheme": "purple", "ShortcutAction": "events",
            "StartDate": "2000-01-01 00:00:00", "EndDate": "2999-01-01 00:00:00"}})")
            .value(),
        std::nullopt);
    WireObject reply;
    reply.putArray("aets", WireValue::Array{WireValue::Int(5)});
    EventManager::GetInstance()->FillWith(reply);
    ASSERT_EQ(EventManager::GetInstance()->GetActiveEventsToShow().size(), 1U);

    auto dropped = New<PopupQueueHandler>();
    EventManager::GetInstance()->TryToEnqueueActiveEvents(dropped);
    dropped->Dispose();
    EXPECT_EQ(EventManager::GetInstance()->GetActiveEventsToShow().size(), 1U);

    auto queue = New<PopupQueueHandler>();
    EventManager::GetInstance()->TryToEnqueueActiveEvents(queue);
    queue->ShowNext();
    settle(60);
    const auto notice = As<EventCommunicationPopup>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(EventManager::GetInstance()->GetActiveEventsToShow().empty());
    EXPECT_EQ(notice->GetComponentByName<DisplayObject>("background_top_part")->color(),
              EventColors::GetByColor(std::string("purple"))->pFillColor);
    // A tap beside it closes it and runs no link.
    tapAt(1000, 740);
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
    queue->Dispose();
    // The events catalogue outlives the test; loading an empty map takes the sale out again for
    // the tests that follow.
    CatalogsModel::pEventsCatalog->MarkToRefresh();
    CatalogsModel::pEventsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

// The first tier gives coins and diamonds; the second only coins; the rest are missing from the rewards.
TEST_F(LiveNoticesTest, TheWeeklyResetListsEachTiersRewardsAndExplainsTheLeaderboardsOverItself) {
    CatalogsModel::pActiveRewardsCatalog->MarkToRefresh();
    // The Id names the tier that a reward belongs to. The top5 entry has no Diamonds, which is the
    // case that must hide its hard currency container. The amounts are strings and are expected in
    // the text fields exactly as written here.
    CatalogsModel::pActiveRewardsCatalog->LoadFromObject(
        ParseJson(R"({"a": {"Id": "weekly_highscore_winner_top1", "Coins": "2000", "Diamonds": "50"},
                     "b": {"Id": "weekly_highscore_winner_top5", "Coins": "1000"}})")
            .value(),
        std::nullopt);
    // The reply is built in a lambda called on the spot, so that FillWith gets a finished object
    // in one expression. Setting "hr" to true makes the reset wait to be announced.
    GameModels::pUser->WeeklyWinners->FillWith([] {
        WireObject reply;
        reply.putBool("hr", true);
        return reply;
    }());
    auto queue = New<PopupQueueHandler>();
    GameModels::pUser->WeeklyWinners->TryToEnqueueReset(queue);
    // Unlike an event, which waits until its notice shows, the reset is used up as soon as it is
    // queued.
    EXPECT_FALSE(GameModels::pUser->WeeklyWinners->showReset()) << "queued once";
    queue->ShowNext();
    settle(60);
    const auto notice = As<WeeklyResetInformationPopup>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(notice);
    const auto text = [&notice](const char* name) {
        return notice->GetComponentByName<TextField>(name)->text();
    };
    EXPECT_EQ(text("soft_currency_text_02"), "2000");
    EXPECT_EQ(text("hard_currency_text_02"), "50");
    EXPECT_TRUE(notice->GetComponentByName<DisplayObject>("hard_currency_container_02")->visible());
    EXPECT_EQ(text("soft_currency_text_03"), "1000");
    EXPECT_FALSE(notice->GetComponentByName<DisplayObject>("hard_currency_container_03")->visible());
    // How it works: the explanation comes over the notice, which stays open beneath it.
    tapOn("help_button");
    settle(60);
    const auto explanation = As<BrowserLeaderboardExplanationPopup>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(explanation);
    EXPECT_EQ(explanation->GetComponentByName<TextField>("title_text")->text(),
              BrowserLeaderboardExplanationPopup::TITLE);
    EXPECT_EQ(explanation->GetComponentByName<TextField>("message_text")->text(),
              BrowserLeaderboardExplanationPopup::TEXT);
    explanation->CloseMe();
    settle(60);
    // Equal references mean that the same notice came back, not a new one of its kind.
    EXPECT_EQ(Ref<Object>(popups->GetCurrent()), Ref<Object>(notice));
    queue->Dispose();
    CatalogsModel::pActiveRewardsCatalog->MarkToRefresh();
    CatalogsModel::pActiveRewardsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

// The season's notice with force-leave loads the running scene again as it closes; without, the scene stays.
TEST_F(LiveNoticesTest, TheSeasonsNoticeReloadsTheRunningSceneAsItClosesOnlyWhenItForcesTheLeave) {
    // The scene manager is a single shared instance, so the test starts from a new one with its
    // own application scene state and puts both away at the end.
    ApplicationStateHandler::scene = New<ApplicationStateHandler::SceneState>();
    SceneManager::ResetInstance();
    SceneManager::GetInstance()->Init();
    // Plays up to 600 frames until the scene is ready and tells whether it is. A scene that is
    // ready already costs no frame, so the call in the loop below works with or without a reload.
    const auto enterScene = [this] {
        for (int32_t frame = 0; frame < 600 && !SceneManager::GetInstance()->IsSceneReady(); ++frame) {
            step();
        }
        return SceneManager::GetInstance()->IsSceneReady();
    };
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    ASSERT_TRUE(enterScene());
    for (const bool forceLeave : {false, true}) {
        SCOPED_TRACE(forceLeave);
        // Holding a reference keeps the old scene object alive through a reload, so a new scene
        // cannot take its address and look like the same one.
        const Ref<BaseScene> before = BaseScene::current();
        SeasonChangedPopup::Show(forceLeave);
        settle(60);
        const auto notice = As<SeasonChangedPopup>(Ref<Object>(popups->GetCurrent()));
        ASSERT_TRUE(notice);
        tapOn("ok_button");
        // These frames let the notice close and a reload begin; without them enterScene could find
        // the old scene still ready and return at once.
        settle(60);
        ASSERT_TRUE(enterScene());
        // One check covers both cases: without force-leave the object must be the same, with it a
        // different one, while the scene id stays the same either way.
        EXPECT_EQ(BaseScene::current() != before, forceLeave);
        EXPECT_EQ(SceneManager::GetInstance()->currentScene(), SceneManager::SCENE_ID_TEST_EMPTY);
    }
    if (const Ref<BaseScene> scene = BaseScene::current()) {
        scene->Dispose();
    }
    SceneManager::ResetInstance();
    ApplicationStateHandler::scene = nullptr;
}

}  // namespace
}  // namespace tl::test
