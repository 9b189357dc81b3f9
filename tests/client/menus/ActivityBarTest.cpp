// The activity bar through its layout and the social model's signals: friend events played one at a time in the
// order they came, the row with those who asked first, the counters, the bubble of a chat message, the friend
// request question from a tap on a face, and a steady frame with a full row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "MenusFixture.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarFriendListDisplayer.h"
#include "client/commonui/hud/activitybar/ActivityBarItemRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarNotificationRenderer.h"
#include "client/commonui/hud/activitybar/FriendAction.h"
#include "client/commonui/popups/FriendRequestPopup.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/notification/HalvaneNotification.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/PlatformIo.h"
#include "plovettecustom/text/TextField.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

/// The bar's components as the real layout names them, on a 1024 x 84 strip: the friend row starts at x 424.
constexpr const char* TEST_BAR_LAYOUT = R"({"name": "bar", "children": [
    {"type": "container", "name": "connected_to_dlv_state", "children": [
        {"type": "container", "name": "user_avatar_container", "x": 8, "y": 8, "forceWidth": 68, "forceHeight": 68,
         "children": [{"type": "quad", "name": "avatar_area", "width": 68, "height": 68}]},
        {"type": "textfield", "name": "user_avatar_name", "x": 84, "y": 16, "width": 160, "height": 30},
        {"type": "textfield", "name": "user_moderator_text", "x": 84, "y": 46, "width": 160, "height": 24},
        {"type": "button", "name": "friends_button", "x": 260, "y": 12, "width": 60, "height": 60},
        {"type": "container", "name": "friends_request_icon_container", "x": 300, "y": 4, "children": [
            {"type": "textfield", "name": "friends_requests_text", "width": 30, "height": 30}]},
        {"type": "button", "name": "messages_button", "x": 336, "y": 12, "width": 60, "height": 60},
        {"type": "container", "name": "new_messages_icon_container", "x": 376, "y": 4, "children": [
            {"type": "textfield", "name": "new_messages_requests_text", "width": 30, "height": 30}]}]},
    {"type": "container", "name": "friend_list_container", "x": 424, "children": []},
    {"type": "container", "name": "notification_container", "children": []}]})";

// The cell is fixed at 76 by 84 and its icons stay inside it: the container at x 50 plus an icon
// 26 wide ends at 76. The bounds are thus the same with or without an icon, and the middle that
// tapCellOf touches, (38, 42) in the cell, lies on cell_area and clear of the icons.
constexpr const char* TEST_CELL_LAYOUT = R"({"name": "cell", "forceWidth": 76, "forceHeight": 84, "children": [
    {"type": "quad", "name": "cell_area", "width": 76, "height": 84},
    {"type": "textfield", "name": "user_name", "y": 60, "width": 76, "height": 20},
    {"type": "container", "name": "icons_container", "x": 50, "children": [
        {"type": "container", "name": "chat_icon_container", "children": [
            {"type": "textfield", "name": "chat_icon_text", "width": 26, "height": 26}]},
        {"type": "container", "name": "friend_request_icon_container", "children": [
            {"type": "quad", "name": "request_mark", "width": 26, "height": 26}]}]}]})";

// The text runs from x -150 to 150, so the middle of the bubble's bounds is the bubble's own x.
// The chat test relies on this when it compares the middle of the bubble with the middle of the
// face.
constexpr const char* TEST_BUBBLE_LAYOUT = R"({"name": "bubble", "children": [
    {"type": "textfield", "name": "notification_text", "x": -150, "y": 20, "width": 300, "height": 60}]})";

// The button runs from x -70 to 70, which keeps the bounds centred, and starts at y 84, below the
// text that ends at 80. Of the two bubble documents only this one has a join_button, and that is
// how the tests tell an invitation's bubble from a chat's.
constexpr const char* TEST_INVITE_BUBBLE_LAYOUT = R"({"name": "bubble", "children": [
    {"type": "textfield", "name": "notification_text", "x": -150, "y": 20, "width": 300, "height": 60},
    {"type": "button", "name": "join_button", "x": -70, "y": 84, "width": 140, "height": 42}]})";

// The connection status that Profile gives someone online. Someone offline has no status at all,
// std::nullopt, rather than an empty string.
constexpr const char* GAME_APPLICATION = "VMR";

// Puts a real bar on the fixture's root and feeds it from a social model that the tests fill by
// hand. Events enter through the model's signals and are taken or dropped during the dispatch, but
// they play only as frames pass. A test can therefore read queuedActions() right after a dispatch,
// and has to run barFrames before it looks at the row or at a bubble.
class ActivityBarTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        addDocument(ActivityBarRenderer::LAYOUT, ParseJson(TEST_BAR_LAYOUT).value());
        addDocument(ActivityBarItemRenderer::LAYOUT, ParseJson(TEST_CELL_LAYOUT).value());
        addDocument(ActivityBarNotificationBubble::LAYOUT, ParseJson(TEST_BUBBLE_LAYOUT).value());
        addDocument(ActivityBarNotificationBubble::INVITE_LAYOUT, ParseJson(TEST_INVITE_BUBBLE_LAYOUT).value());
        // The user, the social model and the social service are static, and the bar works from
        // them, so they are filled before the bar is built and initialised below.
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->UserName = "Menuda";
        GameModels::pUser->IsInitialized = true;
        GameModels::pSocialModel = New<SocialModel>();
        // A platform client that is never signed in: its profile cache is all the bar needs of it.
        ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
        bar = New<ActivityBarRenderer>();
        bar->Init();
        root->addChild(bar);
        barFrames(2);
    }
    // The bar goes first, while the models and the service it was built on still exist. The
    // statics are then cleared, because they outlive the test and would otherwise be carried into
    // the next one; the base fixture is taken down last.
    void TearDown() override {
        bar->removeFromParent(true);
        bar = nullptr;
        ServiceManager::pSocialService = nullptr;
        GameModels::pSocialModel = nullptr;
        GameModels::pUser = nullptr;
        MenusFixture::TearDown();
    }

    /// Frames of the popups and of the bar, which the 2D root updates in the game.
    void barFrames(int32_t count) {
        // Each round moves the popups by one step and then hands the bar the same clock, so both
        // see the same time. Nothing else in these tests calls the bar's Update.
        for (int32_t index = 0; index < count; ++index) {
            step();
            bar->Update(sClock, FRAME_MS);
        }
    }
    // Takes the profile from the handler's cache by its id instead of making one, because a
    // notification carries only a profileId and the bar has to arrive at this same person from it.
    // Asking twice for one id within a test sets up the one cached profile again.
    static Ref<IFriend> Profile(const std::string& id, const std::string& name, bool online) {
        const Ref<IFriend> profile = ServiceManager::pSocialService->handler()->GetUserFromCache(id);
        profile->setName(name);
        profile->setSite(std::string("de"));
        profile->setConnectionStatus(online ? std::optional<std::string>(GAME_APPLICATION) : std::nullopt);
        return profile;
    }
    // Sets the relationship and the model's list together, since the two are separate records of
    // one friendship. No signal is dispatched, so the row does not change until
    // SetupDefaultFriendList is called or an event plays.
    static Ref<IFriend> Friend(const std::string& id, const std::string& name, bool online = true) {
        const Ref<IFriend> profile = Profile(id, name, online);
        profile->relationship().setAsFriend();
        GameModels::pSocialModel->pFriends.push_back(profile);
        return profile;
    }
    // The profile is offline on purpose: a person who asked belongs in the row whether online or
    // not, unlike a friend. As in Friend, the bar is not told of the change.
    static Ref<IFriend> Asking(const std::string& id, const std::string& name) {
        const Ref<IFriend> profile = Profile(id, name, false);
        profile->relationship().setAsPendingMyResponse();
        GameModels::pSocialModel->pOthersRequests.push_back(profile);
        return profile;
    }
    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (const Ref<ActivityBarItemRenderer>& cell : bar->friendRow()->cells()) {
            names.push_back(cell->pFriend()->nameOrFallbackString());
        }
        return names;
    }
    static void Act(int32_t action, const Ref<IFriend>& profile) {
        GameModels::pSocialModel->pFriendsActionSignal->dispatch(action, profile);
    }
    // The bounds are read once, in stage coordinates, and both touches use their middle, with a
    // frame between them so that the press is handled before the release. The ASSERT leaves only
    // this helper when the cell is missing; the calling test goes on and fails at its own checks.
    void tapCellOf(const Ref<IFriend>& profile) {
        const Ref<ActivityBarItemRenderer> cell = bar->GetFriendItemRenderer(profile);
        ASSERT_TRUE(cell);
        const Rectangle bounds = cell->getBounds(cell->stage());
        touch(StageEventType::TOUCH_BEGIN, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        barFrames(1);
        touch(StageEventType::TOUCH_END, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        barFrames(1);
    }

    /// A friend's invitation into a room, as the platform's presence socket brings it.
    static Ref<HalvaneNotificationVMR> Invitation(const std::string& from, const std::string& type,
                                                  const std::string& uuid) {
        // The outer type and event name are the same for each invitation. The caller's type and
        // the room's uuid go only into the inner note, the uuid under "uid", so what tells one
        // invitation from another has to be read from there.
        auto invitation = New<HalvaneNotificationVMR>();
        invitation->type = "vmrNotification";
        invitation->eventName = "vmrNotification";
        invitation->profileId = from;
        invitation->innerNote = Value::MakeMap({{"eventName", Value("vmrNotification")},
                                                {"type", Value(type)},
                                                {"profileId", Value(from)},
                                                {"uid", Value(uuid)},
                                                {"gm", Value(0)},
                                                {"lid", Value(12)},
                                                {"ln", Value("Castle")}});
        return invitation;
    }
    void playQueuedAction() {
        // The cast drops the fraction of a frame, and the three extra frames make up for it and
        // for the frame that starts the action. With an action of 1000 ms and frames of 16 ms,
        // say, 62.5 becomes 62, and 65 frames give 1040 ms.
        barFrames(static_cast<int32_t>(ActivityBarFriendListDisplayer::ACTION_MS / FRAME_MS) + 3);
    }

    Ref<ActivityBarRenderer> bar;
};

TEST_F(ActivityBarTest, TheRowListsThoseWhoAskedFirstThenTheFriendsOnline) {
    // The order of adding is the reverse of the order expected: Zora comes first here and Bea
    // last, yet Bea leads the row because she asked. Otto is a friend but offline, so he gets no
    // cell.
    Friend("p1", "Zora");
    Friend("p2", "Otto", false);
    Asking("p3", "Bea");
    bar->SetupDefaultFriendList();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Bea", "Zora"}));
    bar->ShowConnectedState();
    EXPECT_EQ(bar->shownRequestCount(), 1);
    // Emptying the list tells the bar nothing; the changed signal makes it count again. With
    // nobody asking, the count is std::nullopt and not 0, which means that no counter is shown.
    GameModels::pSocialModel->pOthersRequests.clear();
    GameModels::pSocialModel->pFriendsChangedSignal->dispatch();
    EXPECT_EQ(bar->shownRequestCount(), std::nullopt);
}

// Each event waits for the one before to have played; comings and goings that are out of date are dropped.
TEST_F(ActivityBarTest, FriendEventsPlayOneAtATimeInTheirOrder) {
    // The row is set up while there are no friends, so it starts empty. Whatever rowNames()
    // returns later was put there by an event and not by this call.
    bar->SetupDefaultFriendList();
    const Ref<IFriend> ada = Friend("p1", "Ada");
    const Ref<IFriend> ben = Friend("p2", "Ben", false);
    Act(FriendAction::FRIEND_CAME_ONLINE, ada);
    Act(FriendAction::FRIEND_CAME_ONLINE, ben);   // Ben is offline: dropped.
    Act(FriendAction::FRIEND_WENT_OFFLINE, ada);  // Ada is online: dropped.
    // Three events were sent and one is left. No frame has run yet, so the two outdated ones were
    // turned away when they were dispatched, not when their turn came.
    EXPECT_EQ(bar->queuedActions(), 1U);
    // One frame takes Ada's arrival off the queue, locks the queue for as long as it plays and
    // puts her cell in the row at once.
    barFrames(1);
    EXPECT_TRUE(bar->actionsLocked());
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Ada"}));
    // The status has to change before the event is sent: a departure of someone still online is
    // dropped, as it was above.
    ada->setConnectionStatus(std::nullopt);
    Act(FriendAction::FRIEND_WENT_OFFLINE, ada);
    EXPECT_EQ(bar->queuedActions(), 1U) << "waits while Ada's arrival plays";
    // These frames cover the rest of the arrival and the start of the departure. The cell leaves
    // as the departure starts, so the row is already empty although that action has not played
    // out.
    barFrames(static_cast<int32_t>(ActivityBarFriendListDisplayer::ACTION_MS / FRAME_MS) + 2);
    EXPECT_TRUE(rowNames().empty()) << "the departure played after the arrival";
    EXPECT_EQ(bar->queuedActions(), 0U);
}

TEST_F(ActivityBarTest, AFullQueueGivesUpComingsAndGoingsFirst) {
    // Ada is online, so her arrivals below are not dropped as out of date and really do fill the
    // queue.
    const Ref<IFriend> ada = Friend("p1", "Ada");
    // Locked, as after a login: nothing plays while the queue fills.
    GameModels::pSocialModel->pFriendsActionSignal->dispatch(FriendAction::FRIEND_CHAT_RECEIVED, ada);
    // This frame takes the chat event off the queue and starts it. The loop below runs no frames,
    // so the lock holds while the queue fills from empty.
    barFrames(1);
    // Fills the queue with one removal and otherwise arrivals. They all concern Ada, and the full
    // count shows that equal events are not merged into one.
    for (size_t index = 0; index < ActivityBarRenderer::MAX_QUEUED_ACTIONS; ++index) {
        Act(index == 0 ? FriendAction::REMOVED_FRIEND : FriendAction::FRIEND_CAME_ONLINE, ada);
    }
    ASSERT_EQ(bar->queuedActions(), ActivityBarRenderer::MAX_QUEUED_ACTIONS);
    // For a limit of N the queue held 1 removal and N - 1 arrivals. The chat takes the place of
    // one arrival, which leaves 1 removal, N - 2 arrivals and 1 chat, still N in all.
    Act(FriendAction::FRIEND_CHAT_RECEIVED, ada);
    EXPECT_EQ(bar->queuedActions(), ActivityBarRenderer::MAX_QUEUED_ACTIONS) << "an arrival made room";
    // N - 1 removals are more than enough to push out the N - 2 arrivals that are left. The
    // arrival sent after the loop then meets a full queue with nothing in it that may give way,
    // and the size must not pass the limit.
    for (size_t index = 1; index < ActivityBarRenderer::MAX_QUEUED_ACTIONS; ++index) {
        Act(FriendAction::REMOVED_FRIEND, ada);
    }
    Act(FriendAction::FRIEND_CAME_ONLINE, ada);
    EXPECT_EQ(bar->queuedActions(), ActivityBarRenderer::MAX_QUEUED_ACTIONS) << "nothing left to give up";
}

// A chat message plays its count and then its bubble under the sender's face; a second one within ten seconds
// gets no bubble of its own.
TEST_F(ActivityBarTest, AChatMessageShowsItsBubbleUnderTheSendersFaceOnceInTenSeconds) {
    const Ref<IFriend> ada = Friend("p1", "Ada");
    bar->SetupDefaultFriendList();
    auto chat = New<ChatMessageHalvaneNotification>();
    chat->messageType = "ChatMessageV2";
    chat->type = chat->messageType;
    chat->profileId = "p1";
    // The same message is sent twice with no frame between, so the second falls well within the
    // ten seconds. It is dropped on dispatch, which leaves one queued action and not two.
    GameModels::pSocialModel->pActivityNotificationSignal->dispatch(chat);
    GameModels::pSocialModel->pActivityNotificationSignal->dispatch(chat);
    EXPECT_EQ(bar->queuedActions(), 1U);
    barFrames(static_cast<int32_t>(ActivityBarFriendListDisplayer::ACTION_MS / FRAME_MS) + 3);
    const Ref<ActivityBarNotificationBubble>& bubble = bar->pNotificationDisplayer()->shown();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->text(), "KT_ACTIVITY_CHAT") << "the key, as no locale is loaded";
    const Ref<ActivityBarItemRenderer> cell = bar->GetFriendItemRenderer(ada);
    // The cell and the bubble have different parents, so both bounds are taken in the stage's
    // coordinates before their middles are compared.
    const Rectangle face = cell->getBounds(cell->stage());
    const Rectangle spot = bubble->getBounds(bubble->stage());
    EXPECT_NEAR(spot.x + spot.width / 2, face.x + face.width / 2, 1.0);
    EXPECT_TRUE(bar->actionsLocked()) << "the bubble holds the queue";
    tapCellOf(ada);
    EXPECT_FALSE(bar->pNotificationDisplayer()->shown()) << "a tap on the face closes it";
    EXPECT_FALSE(bar->actionsLocked());
}

TEST_F(ActivityBarTest, AFriendsRoomInvitationShowsItsBubbleWithAJoinButtonForTenSeconds) {
    const Ref<IFriend> ada = Friend("p1", "Ada");
    bar->SetupDefaultFriendList();
    GameModels::pSocialModel->pActivityNotificationSignal->dispatch(Invitation("p1", "roomInvite", "room-7"));
    playQueuedAction();
    // A copy and not a reference, so that the later comparison sets this very bubble against
    // whatever the displayer shows by then.
    const Ref<ActivityBarNotificationBubble> bubble = bar->pNotificationDisplayer()->shown();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->text(), "KT_ACTIVITY_ROOM_INVITE");
    ASSERT_TRUE(bubble->joinButton());
    EXPECT_TRUE(bubble->joinButton()->visible());
    // Runs two frames past the time at which a chat's bubble would have closed. The same object
    // must still be up, not a new one in its place.
    barFrames(static_cast<int32_t>(ActivityBarNotificationRenderer::SHOWN_MS / FRAME_MS) + 2);
    EXPECT_EQ(bar->pNotificationDisplayer()->shown(), bubble) << "longer up than a chat's";
    // Adds the difference between the two times. Each of the two casts drops less than one frame
    // and each leg adds two, so together they always pass the invitation's full time by more than
    // two frames.
    barFrames(
        static_cast<int32_t>(
            (ActivityBarNotificationRenderer::INVITE_SHOWN_MS - ActivityBarNotificationRenderer::SHOWN_MS) / FRAME_MS) +
        2);
    EXPECT_FALSE(bar->pNotificationDisplayer()->shown());
}

TEST_F(ActivityBarTest, AChatsBubbleHasNoJoinButton) {
    Friend("p1", "Ada");
    bar->SetupDefaultFriendList();
    auto chat = New<ChatMessageHalvaneNotification>();
    chat->messageType = "ChatMessageV2";
    chat->type = chat->messageType;
    chat->profileId = "p1";
    GameModels::pSocialModel->pActivityNotificationSignal->dispatch(chat);
    playQueuedAction();
    const Ref<ActivityBarNotificationBubble> bubble = bar->pNotificationDisplayer()->shown();
    ASSERT_TRUE(bubble);
    // The button is absent and not merely hidden: the layout of a chat's bubble has none, so
    // joinButton() gives null.
    EXPECT_FALSE(bubble->joinButton());
}

TEST_F(ActivityBarTest, AGameNoticeOfAnUnknownKindOrAnInvitationWithoutARoomOrIntoTheOwnRoomShowsNothing) {
    Friend("p1", "Ada");
    bar->SetupDefaultFriendList();
    // The player's own room carries the uuid "room-7", the one that the third invitation names.
    auto ownRoom = New<GameInstanceAggregate>();
    ownRoom->setUuid(std::string("room-7"));
    UserSessionHelper::pGame->pLevel->pAggregate = ownRoom;
    // Each invitation fails for one reason only. This one has a good room but an unknown type, the
    // next has a known type but an empty room, and the last is complete but leads to the room the
    // player is already in.
    GameModels::pSocialModel->pActivityNotificationSignal->dispatch(Invitation("p1", "somethingNew", "room-8"));
    GameModels::pSocialModel->pActivityNotificationSignal->dispatch(Invitation("p1", "roomInvite", ""));
    GameModels::pSocialModel->pActivityNotificationSignal->dispatch(Invitation("p1", "roomInvite", "room-7"));
    // The session is static and this fixture's TearDown does not reset it, so the room is taken
    // out here, before the checks. The invitations were already judged during their dispatch.
    UserSessionHelper::pGame->pLevel->pAggregate = nullptr;
    EXPECT_EQ(bar->queuedActions(), 0U);
    playQueuedAction();
    EXPECT_FALSE(bar->pNotificationDisplayer()->shown());
}

TEST_F(ActivityBarTest, TappingSomeoneWhoAskedOpensTheQuestionAndYesMakesThemAFriend) {
    const Ref<IFriend> bea = Asking("p3", "Bea");
    bar->SetupDefaultFriendList();
    tapCellOf(bea);
    settle(40);
    const auto question = As<FriendRequestPopup>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(question);
    // The popup has to hold the very profile that was tapped, since its answer changes that
    // object's relationship.
    EXPECT_EQ(question->profile(), bea);
    tapOn("confirm_button");
    settle(40);
    EXPECT_TRUE(bea->relationship().isFriend());
    // Yes moves Bea from one list to the other: from 1 request and 0 friends to 0 requests and 1
    // friend.
    EXPECT_TRUE(GameModels::pSocialModel->pOthersRequests.empty());
    EXPECT_EQ(GameModels::pSocialModel->pFriends.size(), 1U);
}

// A platform that cannot take the answer (here one that never signed in) refuses it: the request waits again, in the
// row and the counts, and the player is told.
TEST_F(ActivityBarTest, AnAnswerThePlatformRefusesPutsTheRequestBackAndSaysSo) {
    ServiceManager::pSocialService->handler()->Initialize(nullptr, nullptr);
    // Both answers, yes and no, have to be undone in the same way when they are refused. The trace
    // names the button in a failure message.
    for (const char* button : {"confirm_button", "cancel_button"}) {
        SCOPED_TRACE(button);
        const Ref<IFriend> bea = Asking("p3", "Bea");
        bar->SetupDefaultFriendList();
        tapCellOf(bea);
        settle(40);
        ASSERT_TRUE(As<FriendRequestPopup>(Ref<Object>(popups->GetCurrent())));
        tapOn(button);
        // The platform's refusal comes over its HTTP client.
        for (int32_t frame = 0; frame < 600 && !bea->relationship().isPendingMyResponse(); ++frame) {
            // The wait ends as soon as the request is pending again and gives up after 600 rounds,
            // so a refusal that never comes fails the checks below instead of hanging. The sleep
            // gives the network real time, which the simulated frames do not.
            PollPlatformIo();
            settle(1);
            usleep(1000);
        }
        settle(40);
        EXPECT_TRUE(bea->relationship().isPendingMyResponse());
        EXPECT_EQ(GameModels::pSocialModel->pOthersRequests.size(), 1U);
        EXPECT_TRUE(GameModels::pSocialModel->pFriends.empty());
        const Ref<BasePopup> shown = popups->GetCurrent();
        // There may be no popup at all by now. The null then carries over to the message, and the
        // ASSERT stops the test before shown is used.
        const Ref<TextField> message = shown ? shown->GetComponentByName<TextField>("message_text") : nullptr;
        ASSERT_TRUE(message);
        EXPECT_EQ(message->text(), "KT_GENERAL_ERROR");
        shown->CloseMe();
        settle(30);
        // The second round adds the same cached profile again. Without this the list would hold it
        // twice, and the check for exactly one request would fail.
        GameModels::pSocialModel->pOthersRequests.clear();
    }
}

TEST_F(ActivityBarTest, AHiddenBarTakesNoRoom) {
    bar->setVisible(true);
    EXPECT_GT(bar->barOffsetY(), 0);
    bar->setVisible(false);
    EXPECT_EQ(bar->barOffsetY(), 0);
}

// Thirty friends in the row and a menu open: the bar's and the overlay's frames make no heap allocation.
TEST_F(ActivityBarTest, ASteadyFrameWithThirtyFriendsAndAnOverlayOpenAllocatesNothing) {
    for (int32_t index = 0; index < 30; ++index) {
        Friend("p" + std::to_string(index), "Friend " + std::to_string(index));
    }
    bar->SetupDefaultFriendList();
    // All thirty get a cell, although 30 cells of 76 make 2280 and the strip has only 600 to the
    // right of x 424. The measured frames therefore carry the full row and not just the part in
    // view.
    ASSERT_EQ(bar->friendRow()->cells().size(), 30U);
    loadCategories(Tiles("test_menu", 9));
    ASSERT_TRUE(openOverlay(New<TestMenu>(nullptr, nullptr, 0)));
    // The first 200 frames let the overlay come in and leave behind whatever is allocated once at
    // the start. The counter keeps running, so only its difference over the next 120 frames is
    // checked.
    barFrames(200);
    const int64_t before = CountedAllocations();
    barFrames(120);
    EXPECT_EQ(CountedAllocations() - before, 0);
}

}  // namespace
}  // namespace tl::test
