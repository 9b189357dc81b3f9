// The quests popup and the events popup through their layouts: which quests of the paths are listed and what each
// row offers, the locked daily quest that only the full list promises, rows that follow the quests' progress where
// the player scrolled them; and the events that run before those to come, each with its time, the ended ones left
// out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/ui/quests/EventsPopup.h"
#include "client/commonui/ui/quests/QuestsPopup.h"
#include "client/managers/currencyspawn/CurrencySpawnGroup.h"
#include "client/managers/currencyspawn/CurrencySpawnManager.h"
#include "client/managers/currencyspawn/CurrencySpawnRenderer.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/quest/UserQuestValueObject.h"
#include "client/online/catalogs/liveops/EventsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"
#include "protocol/WireValue.h"

namespace tl::test {
namespace {

// The component names are what the popup and the tests look up, so renaming one here breaks both.
// The list is 480 high and its rows are 100 high with 4 between them, so four rows fit whole and a
// fifth is cut, which the scrolling test relies on.
constexpr const char* TEST_QUESTS_LAYOUT = R"({"name": "quests", "forceWidth": 800, "forceHeight": 560, "children": [
    {"type": "textfield", "name": "quests_title", "width": 400, "height": 40},
    {"type": "container", "name": "guide_bubble", "y": 300, "children": [
        {"type": "textfield", "name": "guide_message", "width": 200, "height": 80}]},
    {"type": "item-list", "name": "quests_list", "x": 220, "y": 60, "width": 560, "height": 480,
     "itemRenderer": "QuestItemRenderer", "padding": 4},
    {"type": "textfield", "name": "no_quests_legend", "x": 220, "y": 200, "width": 560, "height": 30},
    {"type": "button", "name": "close_button", "x": 740, "width": 50, "height": 50}]})";

// The claim and go buttons share one place on the row, so at most one of them may show at a time;
// the tests check both for that reason.
constexpr const char* TEST_QUEST_ROW_LAYOUT = R"({"name": "row", "forceWidth": 560, "forceHeight": 100, "children": [
    {"type": "textfield", "name": "quest_name", "width": 300, "height": 30},
    {"type": "textfield", "name": "quest_description", "y": 30, "width": 300, "height": 30},
    {"type": "textfield", "name": "progress_text", "y": 60, "width": 100, "height": 30},
    {"type": "textfield", "name": "reward_coins_text", "x": 120, "y": 60, "width": 80, "height": 30},
    {"type": "button", "name": "claim_button", "x": 400, "width": 140, "height": 50},
    {"type": "button", "name": "go_button", "x": 400, "width": 140, "height": 50}]})";

// The legend lies over the area of the list, so it must be hidden as soon as there is an event to
// show.
constexpr const char* TEST_EVENTS_LAYOUT = R"({"name": "events", "forceWidth": 700, "forceHeight": 560, "children": [
    {"type": "item-list", "name": "events_list", "y": 60, "width": 660, "height": 480,
     "itemRenderer": "EventItemRenderer", "padding": 4},
    {"type": "textfield", "name": "no_events_legend", "y": 200, "width": 660, "height": 30}]})";

constexpr const char* TEST_EVENT_ROW_LAYOUT = R"({"name": "row", "forceWidth": 660, "forceHeight": 120, "children": [
    {"type": "quad", "name": "event_band", "width": 660, "height": 110},
    {"type": "textfield", "name": "event_title", "width": 400, "height": 30},
    {"type": "textfield", "name": "event_time", "y": 60, "width": 400, "height": 30},
    {"type": "button", "name": "action_button", "x": 500, "width": 140, "height": 50}]})";

// Tests add to OTHER_PATH to give each quest a path of its own. Counting up from 4, these never
// meet the daily path 3.
constexpr int32_t DAILY_PATH = 3;
constexpr int32_t OTHER_PATH = 4;

// One quest as the catalogue receives it. The target is the right-hand number of a row's progress
// text, so a target of 4 with a progress of 1 reads "1 / 4", and the 50 coins show as "+50". The
// id's key is spelled "Uniqueid" here but "UniqueId" in Event; each is passed on as it stands.
Value Quest(int32_t uniqueId, int32_t path, int32_t target, int32_t type = 0) {
    return Value::MakeMap({{"Uniqueid", uniqueId},
                           {"Path", path},
                           {"Type", type},
                           {"Name", "KT_QUEST_DAILY_BATTLE_TITLE"},
                           {"Description", "KT_QUEST_DAILY_BATTLE_DESCRIPTION"},
                           {"ConditionValue", target},
                           {"RewardCoins", 50},
                           {"ShortcutAction", "game_modes"}});
}

// The player's side of the quests, shaped like a server reply: {{1, 2}, {2, 1}} becomes an array
// "que" of two objects, the first with "uni" 1 and "pro" 2, the second with "uni" 2 and "pro" 1. A
// catalogue quest without a pair here is one the player does not hold.
WireObject Holdings(const std::vector<std::pair<int32_t, int32_t>>& quests) {
    std::vector<WireValue> entries;
    for (const auto& [uniqueId, progress] : quests) {
        WireObject entry;
        entry.putInt("uni", uniqueId);
        entry.putInt("pro", progress);
        entries.push_back(WireValue::FromObject(std::move(entry)));
    }
    WireObject reply;
    reply.putArray("que", std::move(entries));
    return reply;
}

// One event as the catalogue receives it. Only the id and the time span vary, since these decide
// what is listed and in which order. The callers give the start with seconds and the end without
// them.
Value Event(const std::string& id, int32_t uniqueId, const std::string& start, const std::string& end) {
    return Value::MakeMap({{"Id", id},
                           {"UniqueId", uniqueId},
                           {"Name", "KT_" + id},
                           {"Purchasable", true},
                           {"StartDate", start},
                           {"EndDate", end},
                           {"ColorScheme", "purple"},
                           {"ShortcutAction", "game_modes"},
                           {"VipFilter", "NONE"}});
}

// Quests, events and the signed-in user live in statics that outlast a test, so SetUp fills them
// afresh and TearDown empties the events, the quest progress and the user again. Tests that need
// other quests replace both the catalogue and the holdings, as the two are tied by unique id.
class QuestsAndEventsPopupTest : public MenusFixture {
protected:
    // The base comes first, because the documents and the popup manager used below belong to it.
    // After this the catalogue holds three quests and the player holds two of them.
    void SetUp() override {
        MenusFixture::SetUp();
        addDocument(QuestItemRenderer::LAYOUT, ParseJson(TEST_QUEST_ROW_LAYOUT).value());
        addDocument(EventItemRenderer::LAYOUT, ParseJson(TEST_EVENT_ROW_LAYOUT).value());
        // A throwaway popup of each kind is made just to ask for its dependencies. They are
        // appended before the content is set again, so the resource already lists them when its
        // content arrives.
        for (const auto& [id, text, dependencies] :
             {std::tuple{QuestsPopup::LAYOUT, TEST_QUESTS_LAYOUT, New<QuestsPopup>()->dynamicDependencies()},
              std::tuple{EventsPopup::LAYOUT, TEST_EVENTS_LAYOUT, New<EventsPopup>()->dynamicDependencies()}}) {
            const Value layout = ParseJson(text).value();
            Ref<Resource> popup = addDocument(id, layout);
            popup->AppendDependencies(dependencies);
            popup->setContent(layout);
        }
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->UserName = "Ann";
        // Every catalogue load in these tests follows a MarkToRefresh, because the catalogue is
        // shared and may still hold an earlier test's items. Keep the two calls together.
        CatalogsModel::pQuestsCatalog->MarkToRefresh();
        CatalogsModel::pQuestsCatalog->LoadFromObject(
            Value::MakeMap({{"done", Quest(1, OTHER_PATH, 2)},
                            {"halfway", Quest(2, OTHER_PATH + 1, 4)},
                            {"daily", Quest(3, DAILY_PATH, 1, QuestsCatalogItemValueObject::TYPE_DAILY_QUEST)}}),
            std::nullopt);
        // Quest 1 is complete at 2 of 2 and quest 2 is under way at 1 of 4. The daily quest 3 gets
        // no entry, which is what leaves it locked for the full-list test.
        QuestManager::GetInstance()->Clean();
        QuestManager::GetInstance()->LoadFromSfsObject(Holdings({{1, 2}, {2, 1}}));
    }
    // The user is dropped last, so whatever the base tears down still runs with a user in place.
    void TearDown() override {
        QuestManager::GetInstance()->Clean();
        CatalogsModel::pEventsCatalog->MarkToRefresh();
        CatalogsModel::pEventsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
        MenusFixture::TearDown();
        GameModels::pUser = nullptr;
    }
    // Waits for the opening to finish before it looks. The result is null when no popup is open or
    // the open one is of another type, so callers assert it before use.
    template <class Popup>
    Ref<Popup> shown() {
        settle(60);
        return As<Popup>(Ref<Object>(popups->GetCurrent()));
    }
    // Finds a quest's row among the rows now in view; one that is scrolled out gives null, just
    // like a quest that is not listed. Fetch the row again after a quest change, since a refill
    // may hand the quest to another renderer.
    static Ref<QuestItemRenderer> RowOf(const QuestsPopup& popup, int32_t uniqueId) {
        for (const Ref<ItemRenderer>& row : popup.list()->visibleItems()) {
            const auto questRow = As<QuestItemRenderer>(row);
            if (questRow && questRow->quest() && questRow->quest()->pUniqueId == uniqueId) {
                return questRow;
            }
        }
        return nullptr;
    }
    // A missing component counts as hidden, so an expectation of false proves something only while
    // the row layout still has a component of that name.
    static bool Visible(const ItemRenderer& row, const std::string& name) {
        const Ref<DisplayObject> component = row.GetComponentByName<DisplayObject>(name);
        return component && component->visible();
    }
    // The "(none)" keeps a missing field apart from one whose text is empty.
    static std::string TextOf(const ItemRenderer& row, const std::string& name) {
        const Ref<TextField> field = row.GetComponentByName<TextField>(name);
        return field ? field->text() : "(none)";
    }
};

// The paths 4 and 5 pick quests 1 and 2 and leave the daily one out, giving one complete row and
// one unfinished row side by side.
TEST_F(QuestsAndEventsPopupTest, ADoneQuestOffersItsClaimAndAQuestUnderWayLeadsToItsPlace) {
    QuestsPopup::OpenWith({OTHER_PATH, OTHER_PATH + 1}, "", "KT_QUESTS_VUVE",
                          {"KT_QUESTS_VUZ_STARTER_00", "KT_QUESTS_VUZ_STARTER_01"}, false);
    const Ref<QuestsPopup> popup = shown<QuestsPopup>();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->shownQuests().size(), 2U);
    EXPECT_EQ(popup->guideMessage(), "KT_QUESTS_VUZ_STARTER_00") << "the keys are not in this test's locale";
    const Ref<QuestItemRenderer> done = RowOf(*popup, 1);
    const Ref<QuestItemRenderer> halfway = RowOf(*popup, 2);
    ASSERT_TRUE(done && halfway);
    EXPECT_TRUE(done->offersClaim());
    EXPECT_TRUE(Visible(*done, "claim_button"));
    EXPECT_FALSE(Visible(*done, "go_button"));
    EXPECT_EQ(TextOf(*done, "progress_text"), "2 / 2");
    EXPECT_EQ(TextOf(*done, "reward_coins_text"), "+50");
    EXPECT_FALSE(halfway->offersClaim());
    EXPECT_FALSE(Visible(*halfway, "claim_button"));
    EXPECT_TRUE(Visible(*halfway, "go_button"));
    EXPECT_EQ(TextOf(*halfway, "progress_text"), "1 / 4");

    // The claim flies the quest's rewards up from its button before the server answers.
    done->PressClaim();
    // The groups are read straight after the press with no settling in between, so the fly-up has
    // to start within the press itself.
    const std::vector<Ref<CurrencySpawnGroup>>& flyUps = CurrencySpawnManager::GetInstance()->activeGroups();
    ASSERT_EQ(flyUps.size(), 1U);
    // Raw pointers are compared, as the target must be this row's very button and not another of
    // the same name.
    EXPECT_EQ(flyUps.front()->pTarget.get(), done->GetComponentByName<DisplayObject>("claim_button").get());
    ASSERT_EQ(flyUps.front()->rows().size(), 1U);
    EXPECT_EQ(flyUps.front()->rows().front()->label()->text(), "+50");
    // The manager is a singleton, so the group would otherwise stay active beyond this test.
    CurrencySpawnManager::GetInstance()->Clean();
}

TEST_F(QuestsAndEventsPopupTest, RowsFollowTheQuestsProgressAndAClaimedQuestOffersNothing) {
    QuestsPopup::OpenWith({OTHER_PATH + 1}, "", "KT_QUESTS", {}, false);
    const Ref<QuestsPopup> popup = shown<QuestsPopup>();
    ASSERT_TRUE(popup);
    // This is the manager's own object, so the changes below alter the player's holdings directly.
    // The popup learns of them through the signal, which the test therefore dispatches by hand
    // after each change.
    const Ref<UserQuestValueObject> halfway = QuestManager::GetInstance()->GetQuestByUniqueId(2);
    halfway->SetProgress(4);
    QuestManager::GetInstance()->pQuestChangedSignal->dispatch();
    settle(2);
    Ref<QuestItemRenderer> row = RowOf(*popup, 2);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->offersClaim()) << "complete now";
    EXPECT_EQ(TextOf(*row, "progress_text"), "4 / 4");
    // The quest stays complete at 4 of 4, so this shows that a claim outweighs completeness:
    // neither the claim nor the way to the quest is offered.
    halfway->pClaimed = true;
    QuestManager::GetInstance()->pQuestChangedSignal->dispatch();
    settle(2);
    row = RowOf(*popup, 2);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->offersClaim());
    EXPECT_FALSE(Visible(*row, "claim_button"));
    EXPECT_FALSE(Visible(*row, "go_button"));
}

// A quest done by a single action shows no count of its progress; a counted one shows it.
TEST_F(QuestsAndEventsPopupTest, OnlyACountedQuestShowsItsCount) {
    // Quest() leaves "HasProgress" out, so quest 21 below also shows that a quest without the key
    // is a counted one.
    Value single = Quest(20, OTHER_PATH, 1);
    single.set("HasProgress", false);
    CatalogsModel::pQuestsCatalog->MarkToRefresh();
    CatalogsModel::pQuestsCatalog->LoadFromObject(
        Value::MakeMap({{"single", single}, {"counted", Quest(21, OTHER_PATH + 1, 3)}}), std::nullopt);
    // The holdings from SetUp name quests that are no longer in the catalogue, so they are dropped
    // and loaded again for the ids 20 and 21.
    QuestManager::GetInstance()->Clean();
    QuestManager::GetInstance()->LoadFromSfsObject(Holdings({{20, 0}, {21, 1}}));
    QuestsPopup::OpenWith({OTHER_PATH, OTHER_PATH + 1}, "", "KT_QUESTS", {}, false);
    const Ref<QuestsPopup> popup = shown<QuestsPopup>();
    ASSERT_TRUE(popup);
    const Ref<QuestItemRenderer> singleRow = RowOf(*popup, 20);
    const Ref<QuestItemRenderer> countedRow = RowOf(*popup, 21);
    ASSERT_TRUE(singleRow);
    ASSERT_TRUE(countedRow);
    EXPECT_FALSE(Visible(*singleRow, "progress_text"));
    EXPECT_TRUE(Visible(*countedRow, "progress_text"));
    EXPECT_EQ(TextOf(*countedRow, "progress_text"), "1 / 3");
}

TEST_F(QuestsAndEventsPopupTest, AQuestsChangeKeepsTheListWhereThePlayerScrolledIt) {
    // Eight rows of 100 need at least 800 in a list 480 high, so there is something to scroll. The
    // loop gives them the ids 10 to 17 on the paths 4 to 11, each at 1 of 2.
    constexpr int32_t QUESTS = 8;
    Value::Map catalogue;
    std::vector<int32_t> paths;
    std::vector<std::pair<int32_t, int32_t>> holdings;
    for (int32_t index = 0; index < QUESTS; ++index) {
        catalogue.set("quest_" + std::to_string(index), Quest(10 + index, OTHER_PATH + index, 2));
        paths.push_back(OTHER_PATH + index);
        holdings.emplace_back(10 + index, 1);
    }
    CatalogsModel::pQuestsCatalog->MarkToRefresh();
    CatalogsModel::pQuestsCatalog->LoadFromObject(Value(std::move(catalogue)), std::nullopt);
    QuestManager::GetInstance()->Clean();
    QuestManager::GetInstance()->LoadFromSfsObject(Holdings(holdings));
    QuestsPopup::OpenWith(paths, "", "KT_QUESTS", {}, false);
    const Ref<QuestsPopup> popup = shown<QuestsPopup>();
    ASSERT_TRUE(popup);
    const Ref<ItemListScrollProvider>& scroll = popup->list()->scrollProvider();
    ASSERT_GT(scroll->maxScroll(), 0) << "the quests overflow the list";
    const double bottom = scroll->maxScroll();
    scroll->MoveToScrollPosition(bottom, true);

    // A claim's answer refills the rows; the player still looks at the quest claimed.
    QuestManager::GetInstance()->GetQuestByUniqueId(10 + QUESTS - 1)->pClaimed = true;
    // The quest just marked as claimed is 10 + 8 - 1 = 17, the last of the list and thus the one
    // in view at the bottom.
    QuestManager::GetInstance()->pQuestChangedSignal->dispatch();
    settle(2);
    // An exact comparison of doubles is fine here, because the refill must leave the position as
    // it was; a list that jumped back to its top would give 0.
    EXPECT_EQ(scroll->pScroll, bottom);
}

TEST_F(QuestsAndEventsPopupTest, OnlyTheFullListPromisesTheLockedDailyQuest) {
    // The full list is opened second on purpose: its popup stays open after the loop and the
    // checks below work on it. The short list holds quest 1 alone, the full one adds the locked
    // daily quest.
    for (const bool showAll : {false, true}) {
        QuestsPopup::OpenWith({DAILY_PATH, OTHER_PATH}, "", "KT_QUESTS", {}, showAll);
        const Ref<QuestsPopup> popup = shown<QuestsPopup>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->shownQuests().size(), showAll ? 2U : 1U) << showAll;
        EXPECT_EQ(popups->activePopups().size(), 1U) << "a second opening replaces the first";
    }
    const Ref<QuestsPopup> popup = As<QuestsPopup>(Ref<Object>(popups->GetCurrent()));
    // The locked quest stands last although its path is asked for first, so the promise comes
    // after what the player can do now.
    const Ref<UserQuestValueObject>& locked = popup->shownQuests().back();
    EXPECT_EQ(locked->catalogItem()->UniqueId, QuestsCatalogItemValueObject::LOCKED_DAILY_UNIQUE_ID);
    const Ref<QuestItemRenderer> row = RowOf(*popup, locked->pUniqueId);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->offersClaim());
    EXPECT_FALSE(Visible(*row, "go_button"));
    QuestsPopup::CloseAll();
    settle(40);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

TEST_F(QuestsAndEventsPopupTest, AGuideWithoutQuestsSaysSoAndTheLegendShows) {
    // Fifteen messages, so that the index FIRST_NO_QUESTS_MESSAGE exists. Only the message at that
    // index differs, so the guide's text proves which entry was chosen.
    const std::vector<std::string> messages(15, "KT_QUESTS_VUZ_STARTER_00");
    std::vector<std::string> withEnd = messages;
    withEnd[QuestsPopup::FIRST_NO_QUESTS_MESSAGE] = "KT_QUESTS_VUZ_NO_QUESTS_01";
    // Path 4 + 7 = 11 has no quest in the catalogue from SetUp. Even the full list stays empty,
    // because the daily path is not among those asked for.
    QuestsPopup::OpenWith({OTHER_PATH + 7}, "", "KT_QUESTS", withEnd, true);
    const Ref<QuestsPopup> popup = shown<QuestsPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->shownQuests().empty());
    EXPECT_EQ(popup->guideMessage(), "KT_QUESTS_VUZ_NO_QUESTS_01");
    EXPECT_TRUE(popup->GetComponentByName<DisplayObject>("no_quests_legend")->visible());
}

TEST_F(QuestsAndEventsPopupTest, RunningEventsComeBeforeThoseToComeAndEndedOnesAreLeftOut) {
    CatalogsModel::pEventsCatalog->MarkToRefresh();
    CatalogsModel::pEventsCatalog->LoadFromObject(
        Value::MakeMap({{"later", Event("later", 1, "2098-01-01 00:00:00", "2099-01-01 00:00")},
                        {"ended", Event("ended", 2, "2000-01-01 00:00:00", "2000-02-01 00:00")},
                        {"now", Event("now", 3, "2000-01-01 00:00:00", "2099-01-01 00:00")}}),
        std::nullopt);
    EventsPopup::Open();
    const Ref<EventsPopup> popup = shown<EventsPopup>();
    ASSERT_TRUE(popup);
    // Collecting the ids in order lets one comparison check both the sorting and the absence of
    // the ended event. The catalogue names the later event first, so the expected order is not the
    // order of entry.
    std::vector<std::string> ids;
    for (const Ref<EventsCatalogItemValueObject>& event : popup->shownEvents()) {
        ids.push_back(event->Id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"now", "later"}));
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("no_events_legend")->visible());
    const auto first = As<EventItemRenderer>(popup->list()->GetItemRendererByIndex(0));
    const auto second = As<EventItemRenderer>(popup->list()->GetItemRendererByIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(Visible(*first, "action_button")) << "a running event leads to itself";
    EXPECT_FALSE(Visible(*second, "action_button")) << "one to come leads nowhere yet";
    // The key is searched for within the text, so whatever the row writes around it is free to
    // change with the clock.
    EXPECT_NE(TextOf(*second, "event_time").find("KT_EVENTS_STARTS_IN"), std::string::npos);
    EXPECT_EQ(EventsPopup::ColourOf(std::string("purple")), 0x9B6BFFU);
    // A scheme name that is not known falls back to the same colour as an event that names no
    // scheme.
    EXPECT_EQ(EventsPopup::ColourOf(std::string("unknown")), EventsPopup::ColourOf(std::nullopt));
}

// The catalogue is loaded with no events, which must lead to an open popup with its legend and not
// to a missing one.
TEST_F(QuestsAndEventsPopupTest, WithoutEventsAFriendlyLineShows) {
    CatalogsModel::pEventsCatalog->MarkToRefresh();
    CatalogsModel::pEventsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
    EventsPopup::Open();
    const Ref<EventsPopup> popup = shown<EventsPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->shownEvents().empty());
    EXPECT_TRUE(popup->GetComponentByName<DisplayObject>("no_events_legend")->visible());
}

}  // namespace
}  // namespace tl::test
