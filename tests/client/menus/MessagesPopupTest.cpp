// The messages popup through its layout: the list, the new message's search of friends, the chat it leads to and
// the way back, a chat opened directly, and the questions that the bar and the social model ask of it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "MenusFixture.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/popups/SafetyNotNicePopup.h"
#include "client/commonui/popups/messages/ChatDisplayer.h"
#include "client/commonui/popups/messages/GameInformationPopup.h"
#include "client/commonui/popups/messages/MessagesDisplayer.h"
#include "client/commonui/popups/messages/MessagesMainPopup.h"
#include "client/commonui/popups/messages/NewMessageDisplayer.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/session/Session.h"
#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/PlatformIo.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Three panes lie over each other in main_content_container, one for each state of the popup: the
// list, the new message and the chat. Names such as back_from_chat_button and messages_new_button
// are what the tests tap and look up. chat_read_only_legend starts hidden, so a test that finds it
// visible knows that the popup has shown it.
constexpr const char* TEST_MESSAGES_LAYOUT = R"({"name": "messages", "forceWidth": 700, "forceHeight": 500,
    "children": [
    {"type": "container", "name": "main_content_container", "children": [
        {"type": "container", "name": "messages_content_container", "forceWidth": 680, "forceHeight": 480,
         "children": [
            {"type": "button", "name": "messages_new_button", "x": 400, "width": 200, "height": 50},
            {"type": "item-list", "name": "messages_list", "y": 60, "width": 600, "height": 400,
             "itemRenderer": "MessagesMessageItemRenderer", "padding": 4}]},
        {"type": "container", "name": "new_message_content_container", "forceWidth": 680, "forceHeight": 480,
         "children": [
            {"type": "button", "name": "back_from_new_message_button", "width": 50, "height": 50},
            {"type": "container", "name": "new_message_title_container", "x": 60, "children": [
                {"type": "input-text", "name": "new_message_search_input_text_input",
                 "inputText": {"width": 300, "height": 40, "numberOfLines": 1, "fontSize": 20, "maxChars": 30}},
                {"type": "textfield", "name": "new_message_title_text", "y": 44, "width": 300, "height": 20,
                 "text": "To"}]},
            {"type": "item-list", "name": "new_message_search_item_list", "y": 60, "width": 620, "height": 400,
             "itemRenderer": "MessageNewMessageSearchItemRenderer", "horizontal": false, "padding": 4},
            {"type": "textfield", "name": "no_friends_legend", "y": 200, "width": 600, "height": 30},
            {"type": "textfield", "name": "no_search_result_legend", "y": 200, "width": 600, "height": 30}]},
        {"type": "container", "name": "chat_content_container", "forceWidth": 680, "forceHeight": 480,
         "children": [
            {"type": "button", "name": "back_from_chat_button", "width": 50, "height": 50},
            {"type": "textfield", "name": "chat_title_text", "x": 60, "width": 400, "height": 40},
            {"type": "item-list", "name": "chat_list", "y": 60, "width": 600, "height": 340,
             "itemRenderer": "ChatItemRenderer", "padding": 4},
            {"type": "textfield", "name": "chat_read_only_legend", "y": 420, "width": 600, "height": 30,
             "visible": false},
            {"type": "container", "name": "chat_content_bottom_bar", "y": 410, "children": []},
            {"type": "button", "name": "comments_button", "x": 500, "width": 100, "height": 50},
            {"type": "container", "name": "no_comment_background", "y": 410, "children": []}]}]},
    {"type": "button", "name": "close_button", "x": 640, "width": 50, "height": 50}]})";

// Serves all three kinds of row. Its height of 60 also decides how many recipients fit a page,
// which the paging test counts on.
constexpr const char* TEST_ROW_LAYOUT = R"({"name": "row", "forceWidth": 600, "forceHeight": 60, "children": [
    {"type": "textfield", "name": "user_name", "width": 300, "height": 30}]})";

constexpr const char* TEST_NEWS_LAYOUT_ID = "jsonsprite.news.test_news_json_sprite";
// The layout that a news names in its ViewId. The news tests read the title, the text and the
// button by these names.
constexpr const char* TEST_NEWS_LAYOUT = R"({"name": "news", "forceWidth": 500, "forceHeight": 400, "children": [
    {"type": "textfield", "name": "title_text", "width": 400, "height": 40},
    {"type": "textfield", "name": "message_text", "y": 60, "width": 400, "height": 80},
    {"type": "button", "name": "action_button", "x": 150, "y": 300, "width": 200, "height": 60}]})";

// Builds a news the way a catalogue row describes it. The popup shows Title in title_text and Name
// in message_text, so the body of the news is the value under "Name". Without a viewId the news
// has no layout of its own, and without an action it has neither a link nor a label for its
// button.
Ref<MessagesKTZNewsSystemMessage> News(std::optional<std::string> viewId, std::optional<std::string> action) {
    Value record = Value::MakeMap({{"Id", "news_test"},
                                   {"UniqueId", 9},
                                   {"Name", "KT_NEWS_TEST_TEXT"},
                                   {"Title", "KT_NEWS_TEST_TITLE"},
                                   {"Purchasable", true},
                                   {"Platform", "All"},
                                   {"ReleaseDate", "2026-03-02 00:00"},
                                   {"CommentsAllowed", true}});
    if (viewId) {
        record.set("ViewId", Value(*viewId));
    }
    // The link and its label are set together, so a test with no action can expect an empty text
    // on the button.
    if (action) {
        record.set("ShortcutAction", Value(*action));
        record.set("ShortcutText", Value("KT_NEWS_TEST_BUTTON"));
    }
    return MessagesKTZNewsSystemMessage::CreateFromObject(record);
}

class MessagesPopupTest : public MenusFixture {
protected:
    // The rows' documents and the arrow's texture come before the popup that depends on them. The
    // models and the service come last but before any test body, because Friend() reaches for both
    // the service's handler and the social model.
    void SetUp() override {
        MenusFixture::SetUp();
        for (const char* row : {MessagesMessageItemRenderer::LAYOUT, ChatItemRenderer::LAYOUT,
                                MessageNewMessageSearchItemRenderer::LAYOUT}) {
            addDocument(row, ParseJson(TEST_ROW_LAYOUT).value());
        }
        addTexture(ChatItemRenderer::ARROW_HEAD_TEXTURE, 18, 26);
        // As the manifest has it: the popup's layout depends on its rows' and the chat line's tail.
        const Value layout = ParseJson(TEST_MESSAGES_LAYOUT).value();
        Ref<Resource> popup = addDocument(MessagesMainPopup::LAYOUT, layout);
        // The popup made here is asked for its dependencies and dropped. It is not the one that
        // the tests open.
        popup->AppendDependencies(New<MessagesMainPopup>()->dynamicDependencies());
        popup->setContent(layout);
        addDocument(TEST_NEWS_LAYOUT_ID, ParseJson(TEST_NEWS_LAYOUT).value());
        GameModels::pUser = New<UserModel>();
        GameModels::pSocialModel = New<SocialModel>();
        ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
    }
    // The base goes first, while the popups it takes down can still reach the service and the
    // models. The statics are then cleared so that the next test can't see this one's friends.
    void TearDown() override {
        MenusFixture::TearDown();
        ServiceManager::pSocialService = nullptr;
        GameModels::pSocialModel = nullptr;
        GameModels::pUser = nullptr;
    }
    // Does two things: it marks the cached profile as a friend and appends it to the social
    // model's list. Nothing checks for duplicates, so a second call with the same id would put a
    // second entry in the list. A partner who should stay unknown must not be made with this.
    static Ref<IFriend> Friend(const std::string& id, const std::string& name) {
        const Ref<IFriend> profile = ServiceManager::pSocialService->handler()->GetUserFromCache(id);
        profile->setName(name);
        profile->relationship().setAsFriend();
        GameModels::pSocialModel->pFriends.push_back(profile);
        return profile;
    }
    // Waits for the popup to open and gives null if the current popup is of another type, which
    // the tests assert against.
    Ref<MessagesMainPopup> shown() {
        settle(60);
        return As<MessagesMainPopup>(Ref<Object>(popups->GetCurrent()));
    }
    // Holds the partner's id and nothing else. No profile is looked up here, so the partner may be
    // someone whose profile has not arrived.
    static Ref<HalvaneMsgServiceConversation> ConversationWith(const std::string& profileId) {
        auto conversation = New<HalvaneMsgServiceConversation>();
        conversation->members = {profileId};
        return conversation;
    }
    // A missing field gives a text of its own, so it can't pass for an empty one. It also ends a
    // wait for a non-empty text at once, and the comparison after the wait then names the problem.
    static std::string ShownText(const MessagesMainPopup& popup, const char* component) {
        const Ref<TextField> field = popup.GetComponentByName<TextField>(component);
        return field ? field->text() : std::string("(no such field)");
    }
    // Reads the list's data and not its cells, so recipients beyond the visible page are included,
    // in the order the list holds them.
    static std::vector<std::string> Recipients(const MessagesMainPopup& popup) {
        std::vector<std::string> names;
        for (const auto& record : popup.newMessageDisplayer()->list()->data()) {
            names.push_back(record->pData.asObjectOf<IFriend>()->nameOrFallbackString());
        }
        return names;
    }
};

TEST_F(MessagesPopupTest, TheSearchOfANewMessageLeadsToTheChatAndBackGoesToTheList) {
    // The names are picked for both checks below. "amber", "Bart", "XABY" is an order that ignores
    // case, as plain byte order would put "amber" last. The search for "aB" has to find "AB" in
    // the middle of "XABY", while "Bart" and "amber" have no such pair of letters.
    Friend("p1", "Bart");
    Friend("p2", "XABY");
    Friend("p3", "amber");
    MessagesMainPopup::Show();
    const Ref<MessagesMainPopup> popup = shown();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->state(), MessagesMainPopup::STATE_MESSAGES);
    EXPECT_TRUE(MessagesMainPopup::IsLookingAtOpenMessages());
    tapOn("messages_new_button");
    settle(30);
    EXPECT_EQ(popup->state(), MessagesMainPopup::STATE_NEW_MESSAGE);
    // The popup is still open, but the question is about the list pane, so it turns false as soon
    // as another pane is shown.
    EXPECT_FALSE(MessagesMainPopup::IsLookingAtOpenMessages());
    EXPECT_EQ(Recipients(*popup), (std::vector<std::string>{"amber", "Bart", "XABY"})) << "every friend by name";
    // Sets the text from code and then calls Search() itself, so the result doesn't depend on how
    // typing would start the search.
    popup->GetComponentByName<SmartInputText>("new_message_search_input_text_input")->setText(std::string("aB"));
    popup->newMessageDisplayer()->Search();
    EXPECT_EQ(Recipients(*popup), (std::vector<std::string>{"XABY"}));
    // The search left one recipient, so the cell at index 0 is the one of "p2". It can be null if
    // the list has no cell there, hence the assertion before its bounds are read.
    const Ref<ItemRenderer> cell = popup->newMessageDisplayer()->list()->GetItemRendererByIndex(0);
    ASSERT_TRUE(cell);
    const Rectangle bounds = cell->getBounds(cell->stage());
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    settle(30);
    EXPECT_EQ(popup->state(), MessagesMainPopup::STATE_CHAT);
    EXPECT_TRUE(MessagesMainPopup::IsChatOpenWith("p2"));
    EXPECT_FALSE(popup->chatDisplayer()->canWrite()) << "nothing to write into before the chat has loaded";
    tapOn("back_from_chat_button");
    settle(30);
    // The chat was reached through the new-message pane, yet back skips that pane.
    EXPECT_EQ(popup->state(), MessagesMainPopup::STATE_MESSAGES) << "back from a searched chat is the list";
}

// A tap on the new-message pane's title brings a list of three pages or more back to its first page; from a list
// of two pages the first is a flick away and the tap leaves it where it is.
TEST_F(MessagesPopupTest, ATapOnTheTitleBringsALongListOfRecipientsBackToItsFirstPage) {
    // Follows from the layouts: rows of 60 with gaps of 4 take 6 x 60 + 5 x 4 = 380 of the list's
    // height of 400, and a seventh would need 444. Change the row's height, the padding or the
    // list's height and this number has to change too.
    constexpr int32_t FRIENDS_ON_A_PAGE = 6;
    MessagesMainPopup::Show();
    const Ref<MessagesMainPopup> popup = shown();
    ASSERT_TRUE(popup);
    tapOn("messages_new_button");
    settle(30);
    const Ref<ItemList>& list = popup->newMessageDisplayer()->list();
    struct Row {
        int32_t friends;
        bool backToTheFirstPage;
    };
    // 18 friends fill pages 0 to 2 and 12 friends fill pages 0 and 1, so the two rows stand on
    // either side of the limit of three pages.
    for (const Row& row : {Row{3 * FRIENDS_ON_A_PAGE, true}, Row{2 * FRIENDS_ON_A_PAGE, false}}) {
        SCOPED_TRACE(row.friends);
        GameModels::pSocialModel->pFriends.clear();
        for (int32_t index = 0; index < row.friends; ++index) {
            Friend("p" + std::to_string(index), "Friend " + std::to_string(100 + index));
        }
        // The pane was opened while there were no friends. Searching again makes the list take up
        // the ones just added, and the size check confirms it before any paging.
        popup->newMessageDisplayer()->Search();
        ASSERT_EQ(list->data().size(), static_cast<size_t>(row.friends));
        // Pages count from 0, so this goes to the second one.
        list->GoToPage(1, true);
        settle(10);
        const int32_t scrolledTo = list->currentPage();
        // Without this, a list that had not moved would pass the case where the tap is expected to
        // change nothing.
        ASSERT_GT(scrolledTo, 0);
        // The title's line under the search field.
        tapOn("new_message_title_text");
        settle(30);
        // The long list returns to page 0. The short one is compared with the page it was on
        // before the tap.
        EXPECT_EQ(list->currentPage(), row.backToTheFirstPage ? 0 : scrolledTo);
    }
}

TEST_F(MessagesPopupTest, AChatOpenedDirectlyHasNoWayBackAndClosesForItsProfileOnly) {
    const Ref<IFriend> ada = Friend("p1", "Ada");
    // No pane comes before this chat, so there is nothing for a back button to return to and it is
    // hidden.
    MessagesMainPopup::OpenChatWith(ada);
    const Ref<MessagesMainPopup> popup = shown();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->state(), MessagesMainPopup::STATE_CHAT);
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("back_from_chat_button")->visible());
    // The answer says whether the popup was closed. Another profile's id has to leave the chat
    // open, or the next call would find nothing to close.
    EXPECT_FALSE(MessagesMainPopup::CloseRelatedToProfileId("someone-else"));
    EXPECT_TRUE(MessagesMainPopup::CloseRelatedToProfileId("p1"));
    settle(40);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

TEST_F(MessagesPopupTest, ASecondShowReplacesTheOpenPopupAndAListIsNeverClosedForAProfile) {
    MessagesMainPopup::Show();
    // The first popup is kept referenced to the end of the test, so the second can't be given the
    // same address and the comparison below means what it says.
    const Ref<MessagesMainPopup> first = shown();
    ASSERT_TRUE(first);
    MessagesMainPopup::Show();
    const Ref<MessagesMainPopup> second = shown();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // Replaced and not stacked: one popup is active after two calls.
    EXPECT_EQ(popups->activePopups().size(), 1U);
    // The list pane belongs to no single profile, so even a friend's id doesn't close it.
    EXPECT_FALSE(MessagesMainPopup::CloseRelatedToProfileId("p1"));
}

TEST_F(MessagesPopupTest, ASafetyModeListOffersNoNewMessageAndATapOutsideRemindsToBeKind) {
    // The argument turns safety mode on. It takes the new-message button away and makes a tap
    // outside lead to the reminder.
    MessagesMainPopup::Show(true);
    const Ref<MessagesMainPopup> popup = shown();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("messages_new_button")->visible());
    // A point by the stage's corner, outside the popup's 700 x 500.
    tapAt(5, 5);
    settle(60);
    // The reminder is recognised by its name, as the current popup is now a different class from
    // the messages popup.
    const Ref<BasePopup> reminder = popups->GetCurrent();
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->popupName(), "SafetyNotNicePopup");
}

TEST_F(MessagesPopupTest, ClosingAListOutsideSafetyModeRemindsOfNothing) {
    // The same tap as in the safety mode test, with the flag off. The pair shows that the reminder
    // comes from the flag and not from the tap.
    MessagesMainPopup::Show(false);
    ASSERT_TRUE(shown());
    tapAt(5, 5);
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

TEST_F(MessagesPopupTest, TheCloseButtonClosesTheListAndAChatAndRemindsOfNothingInSafetyMode) {
    // Safety mode again, but closed by the button: here no reminder may follow, unlike after a tap
    // outside.
    MessagesMainPopup::Show(true);
    ASSERT_TRUE(shown());
    tapOn("close_button");
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr) << "the list, in safety mode";

    // The list is gone by now, so this opens a fresh popup and tries the same button from the chat
    // pane.
    MessagesMainPopup::OpenChatWith(Friend("p1", "Ada"));
    const Ref<MessagesMainPopup> chat = shown();
    ASSERT_TRUE(chat);
    ASSERT_EQ(chat->state(), MessagesMainPopup::STATE_CHAT);
    tapOn("close_button");
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr) << "a chat";
}

TEST_F(MessagesPopupTest, ANewsPopupShowsItsOwnLayoutAndItsButtonWithoutALinkOnlyCloses) {
    // A layout but no link: the popup opens, and its button has nothing to follow.
    const Ref<MessagesKTZNewsSystemMessage> plain = News(TEST_NEWS_LAYOUT_ID, std::nullopt);
    ASSERT_TRUE(plain);
    GameInformationPopup::OpenWith(plain);
    settle(60);
    const auto popup = As<GameInformationPopup>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(popup);
    // The popup takes its layout from the news, so its resource id is the ViewId that was put into
    // the record.
    EXPECT_EQ(popup->resourceId(), std::optional<std::string>(TEST_NEWS_LAYOUT_ID));
    EXPECT_EQ(popup->GetComponentByName<TextField>("title_text")->text(), "KT_NEWS_TEST_TITLE");
    EXPECT_EQ(popup->GetComponentByName<TextField>("message_text")->text(), "KT_NEWS_TEST_TEXT");
    EXPECT_EQ(popup->GetComponentByName<BaseButton>("action_button")->text(), "") << "no link, no label";
    tapOn("action_button");
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

TEST_F(MessagesPopupTest, ANewsPopupsButtonFollowsItsLink) {
    // The link "messages" leads to a popup that this fixture has registered, so following it can
    // be seen from outside.
    GameInformationPopup::OpenWith(News(TEST_NEWS_LAYOUT_ID, std::string("messages")));
    settle(60);
    ASSERT_TRUE(As<GameInformationPopup>(Ref<Object>(popups->GetCurrent())));
    EXPECT_EQ(popups->GetCurrent()->GetComponentByName<BaseButton>("action_button")->text(), "KT_NEWS_TEST_BUTTON");
    tapOn("action_button");
    settle(60);
    EXPECT_TRUE(MessagesMainPopup::IsLookingAtOpenMessages()) << "the link opened the messages";
    // One active popup is the messages popup. Two would mean that the news stayed open beneath it.
    EXPECT_EQ(popups->activePopups().size(), 1U) << "and the news popup is gone";
}

TEST_F(MessagesPopupTest, ANewsWithoutALayoutOfItsOwnOpensNoPopup) {
    // The link alone isn't enough to open a popup, since there is no layout to show it in. A null
    // news must be ignored in the same way, and a single settle gives both calls their chance to
    // open something.
    GameInformationPopup::OpenWith(News(std::nullopt, std::string("quests")));
    GameInformationPopup::OpenWith(nullptr);
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

/// The platform's profile service, which knows one profile, on a loopback port; every other request is not found.
class ProfileServer final {
public:
    ProfileServer(std::string profileId, std::string name) {
        // Each connection is closed after one request, so stopping the server doesn't have to wait
        // for a client that keeps an idle connection open.
        mServer.set_keep_alive_max_count(1);
        // The pattern takes in every POST path, and the handler tells them apart. The id and the
        // name are captured by value because the handler outlives the constructor's arguments.
        // Both are pasted into the JSON as they are, so they must hold no quotes or backslashes.
        mServer.Post(".*", [profileId, name](const httplib::Request& request, httplib::Response& response) {
            // Compares the end of the path, so whatever prefix the client puts before it makes no
            // difference.
            if (request.path.ends_with("v1/profiles/details")) {
                response.set_content(R"([{"profileId": ")" + profileId + R"(", "name": ")" + name + R"("}])",
                                     "application/json");
            } else {
                response.status = 404;
            }
        });
        // The port is bound here and not on the thread, so mPort is known before base() can be
        // called. The system picks a free one, which lets test runs go on side by side.
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        // Waits until the thread really listens. A request sent right after construction then
        // finds the server, and so does the destructor's stop().
        while (!mServer.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The thread sits in the listening call until stop() ends it, so joining first would wait
    // forever.
    ~ProfileServer() {
        mServer.stop();
        mThread.join();
    }
    // The thread holds a pointer to this object, so a copy could not take over its work.
    ProfileServer(const ProfileServer&) = delete;
    ProfileServer& operator=(const ProfileServer&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/"; }

private:
    httplib::Server mServer;
    std::thread mThread;
    int mPort = 0;
};

// The partner of an old conversation whose profile has not arrived gets a chat of their own, read only, never the
// chat shown before; the platform's answer fills it in.
TEST_F(MessagesPopupTest, AConversationWhosePartnerIsNotKnownYetShowsTheirChatReadOnlyUntilTheProfileArrives) {
    const ProfileServer platform("p9", "Cleo");
    const Ref<MingleronHandler> client = ServiceManager::pSocialService->handler();
    client->Initialize(nullptr, nullptr);
    // The session is given the loopback address before any conversation is opened, so that the
    // request for the profile goes to the server above.
    client->GetSession()->setHalvaneURLS(platform.base(), "");
    Friend("p1", "Ada");
    MessagesMainPopup::Show();
    const Ref<MessagesMainPopup> popup = shown();
    ASSERT_TRUE(popup);
    // Ada's chat is shown first on purpose. It leaves a title behind that would give the popup
    // away if it kept the old chat for an unknown partner.
    popup->OpenConversation(ConversationWith("p1"));
    settle(30);
    EXPECT_EQ(ShownText(*popup, "chat_title_text"), "Ada");
    tapOn("back_from_chat_button");
    settle(30);
    ASSERT_EQ(popup->state(), MessagesMainPopup::STATE_MESSAGES);

    // The cache answers for an id it has no details of with a profile that isn't fully loaded.
    // That is the state the test needs, so it is asserted before the chat is opened.
    const Ref<IFriend> cleo = client->GetUserFromCache("p9");
    ASSERT_FALSE(cleo->isFullyLoaded());
    // No settle follows, unlike for Ada: the expectations below are about the moment before the
    // platform's answer has been taken in.
    popup->OpenConversation(ConversationWith("p9"));
    EXPECT_TRUE(MessagesMainPopup::IsChatOpenWith("p9"));
    EXPECT_FALSE(MessagesMainPopup::IsChatOpenWith("p1")) << "Ada's chat is not the one shown";
    EXPECT_FALSE(popup->chatDisplayer()->canWrite()) << "no line can go anywhere yet";
    EXPECT_EQ(ShownText(*popup, "chat_title_text"), "");
    EXPECT_TRUE(popup->GetComponentByName<TextField>("chat_read_only_legend")->visible());

    // The answer comes over a real socket at a time no frame count can promise, so the wait is
    // bounded by a clock. Ten seconds is the limit for a failure; a normal run leaves the loop as
    // soon as the title is filled.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ShownText(*popup, "chat_title_text").empty() && std::chrono::steady_clock::now() < deadline) {
        // Each round takes in finished requests and then runs a step of the client, so the popup
        // can react to the profile. If the time runs out, the title is still empty and the check
        // below fails.
        PollPlatformIo();
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(ShownText(*popup, "chat_title_text"), "Cleo") << "filled in once the platform has answered";
    EXPECT_TRUE(cleo->isFullyLoaded());
    EXPECT_TRUE(MessagesMainPopup::IsChatOpenWith("p9"));
}

/// A news that allows comments, unread, as its row in the list has it.
Ref<MessagesKTZNewsConversation> UnreadNews() {
    // Made anew on each call, so a news marked as read by one opening doesn't affect the next. It
    // has no layout and no link, as the chat pane needs neither.
    const Ref<MessagesKTZNewsConversation> news = News(std::nullopt, std::nullopt)->toConversation();
    news->hasUnread = true;
    return news;
}

TEST_F(MessagesPopupTest, ANewsOpenedByALinkOffersNeitherItsCommentsNorAWayBack) {
    // Opened straight from a link, the news takes the chat pane with no list behind it, which is
    // why the way back is hidden too.
    MessagesMainPopup::OpenKTZNews(UnreadNews());
    const Ref<MessagesMainPopup> popup = shown();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->state(), MessagesMainPopup::STATE_CHAT);
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("comments_button")->visible());
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("back_from_chat_button")->visible());

    MessagesMainPopup::Show();
    const Ref<MessagesMainPopup> list = shown();
    ASSERT_TRUE(list);
    // The same kind of news, now opened from the list's popup. Only the way in differs, so that
    // must be what decides about the comments button.
    list->OpenConversation(UnreadNews());
    EXPECT_TRUE(list->GetComponentByName<DisplayObject>("comments_button")->visible())
        << "the same news from the list offers its comments";
}

// Read marks go with the platform's messages handler, which the client has from its first login on.
TEST_F(MessagesPopupTest, OpeningAnUnreadNewsMarksItReadOnlyWithThePlatformsMessagesHandler) {
    const ProfileServer platform("p9", "Cleo");
    const Ref<MingleronHandler> client = ServiceManager::pSocialService->handler();
    client->Initialize(nullptr, nullptr);
    client->GetSession()->setHalvaneURLS(platform.base(), "");
    MessagesMainPopup::Show();
    const Ref<MessagesMainPopup> popup = shown();
    ASSERT_TRUE(popup);
    // Initialising the client isn't enough to give it a messages handler. The first half of the
    // test depends on that, so it is checked and not assumed.
    ASSERT_FALSE(client->messagesHandler());
    const Ref<MessagesKTZNewsConversation> before = UnreadNews();
    popup->OpenConversation(before);
    settle(30);
    // With no handler to send the mark, the news must keep its unread state, or it would look read
    // here while the platform still counts it as unread.
    EXPECT_TRUE(before->hasUnread) << "left unread";
    tapOn("back_from_chat_button");
    settle(30);
    ASSERT_EQ(popup->state(), MessagesMainPopup::STATE_MESSAGES);

    // The login creates the handler, as the next line checks. The popup stays open throughout, so
    // it has to ask for the handler at each opening and can't keep an earlier answer.
    client->RemoteLogin("p1", "site", "token", nullptr, nullptr);
    ASSERT_TRUE(client->messagesHandler());
    const Ref<MessagesKTZNewsConversation> after = UnreadNews();
    popup->OpenConversation(after);
    // Checked without a settle: the mark is cleared within the call and doesn't wait for the
    // platform's answer.
    EXPECT_FALSE(after->hasUnread);
}

}  // namespace
}  // namespace tl::test
