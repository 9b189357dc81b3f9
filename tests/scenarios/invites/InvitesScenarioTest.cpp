// Two friends at two real clients against the real backend: Ann, the whole client in the test's process, and Bob, the
// real game program on a display of its own.
// - A room invitation: Ann goes home through the lobby's portal, opens Bob's profile from the activity bar and invites
//   him; Bob sees the invitation's bubble under Ann's face in his bar, presses its join button and lands in Ann's
//   home, where she sees his robot. Pictures in build/screens/menus-invite_*.png.
// - A chat: Ann opens Bob's profile and writes to him from it, and Bob's bar shows her bubble and the count under her
//   face; Bob taps her face, which opens their chat, and answers, and Ann's bar shows his bubble and count; Bob then
//   opens Ann's profile from her face. Pictures in build/screens/menus-chat_*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarFriendListDisplayer.h"
#include "client/commonui/hud/activitybar/ActivityBarItemRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarNotificationRenderer.h"
#include "client/commonui/hud/activitybar/NotificationVMR.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/popups/messages/ChatDisplayer.h"
#include "client/commonui/popups/messages/MessagesMainPopup.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/home/HomeScene.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/game/TryToJoinOthersGameProcess.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/notification/HalvaneNotification.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/InviteBubble.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* ANN = "Annvite";
constexpr const char* ANN_PASSWORD = "come-over-here-6";
constexpr const char* BOB = "Bobvite";
constexpr const char* BOB_PASSWORD = "on-my-way-now-8";
constexpr const char* BOB_IN_THE_HOME = "hub: in the room of game mode 10";
// What waits for the backend (a room entered, a friend in the bar, a profile), on the machine's clock.
constexpr std::chrono::milliseconds ENTER_WAIT{120000};
constexpr int32_t SETTLE_TURNS = 30;
constexpr std::chrono::milliseconds POPUP_WAIT{60000};
constexpr const char* ANN_CHATS = "Annchat";
constexpr const char* ANN_CHATS_PASSWORD = "say-hello-first-3";
constexpr const char* BOB_CHATS = "Bobchat";
constexpr const char* BOB_CHATS_PASSWORD = "and-hello-back-5";
constexpr const char* ANN_LINE = "Hello Bob";
constexpr const char* BOB_LINE = "Hi Ann";
constexpr const char* CHAT_NOTICE = "ChatMessage";
/// Where on a bubble's panel its colour is looked at: inside its left edge, clear of its text.
constexpr double BUBBLE_EDGE_INSET = 12;
/// The pictures of Ann's bubble on Bob's screen, and of her chat meanwhile.
constexpr const char* BUBBLE_AT_BOB = "menus-chat_bubble_at_bob";

bool InAReadyHome() {
    return HomeScene::current() && SceneManager::GetInstance()->IsSceneReady();
}

size_t RobotsInTheRoom() {
    return GameScene::current()->pRemoteRobotController->pAvatarMap.size();
}

/// The messages popup on screen, once its panes are built.
Ref<MessagesMainPopup> ShownMessages() {
    const auto messages = As<MessagesMainPopup>(Ref<Object>(PopupManager::GetInstance()->GetCurrent()));
    return messages && messages->chatDisplayer() ? messages : nullptr;
}

/// Where Ann's bar shows the panel of the bubble of a chat line from Bob, left of its text (`WhereABubbleShows`).
std::optional<BubbleSpot> WhereAChatBubbleShows(ProgramWorld& ann, const std::string& bobId) {
    auto line = New<ChatMessageHalvaneNotification>();
    line->messageType = CHAT_NOTICE;
    line->type = CHAT_NOTICE;
    line->profileId = bobId;
    return WhereABubbleShows(
        ann, bobId, line, [](const Ref<ActivityBarNotificationBubble>& bubble) -> Ref<DisplayObject> { return bubble; },
        BUBBLE_EDGE_INSET);
}

/// Whether Ann's bar shows the bubble of a chat line from that profile and its count on that profile's face.
bool BarShowsTheChatOf(const std::string& profileId) {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    const Ref<ActivityBarRenderer> bar = root ? root->pActivityBar : nullptr;
    const Ref<ActivityBarItemRenderer> cell = BarCellOf(profileId);
    if (!bar || !cell || !bar->pNotificationDisplayer()) {
        return false;
    }
    const Ref<ActivityBarNotificationBubble>& bubble = bar->pNotificationDisplayer()->shown();
    return bubble && bubble->profile() && bubble->profile()->profileId() == profileId && cell->showsChatIcon() &&
           GameModels::pSocialModel->GetChatNotificationsAmount(profileId) == 1;
}

TEST(InvitesScenario, AnnInvitesBobToHerHomeAndHeJoinsFromTheBubble) {
    ProgramWorld ann;
    ASSERT_TRUE(ann.opened()) << ann.openError();
    PlayerWindow bob(BOB, ann.root() / "bob", ann.backend().address(), ProgramWorld::STAGE_WIDTH,
                     ProgramWorld::STAGE_HEIGHT);
    const std::optional<Friends> friends = SignUpAsFriends(ann, ANN, ANN_PASSWORD, bob, BOB_PASSWORD);
    ASSERT_TRUE(friends);
    const ScenarioAccount& annAccount = friends->ann;
    const ScenarioAccount& bobAccount = friends->bob;

    ASSERT_TRUE(DriveAnnIntoTheHomePortal(ann)) << "the homes' portal leads home";
    ASSERT_TRUE(ann.TurnUntil(InAReadyHome, ENTER_WAIT));
    ASSERT_TRUE(ann.TurnUntil([&bobAccount] { return static_cast<bool>(BarCellOf(bobAccount.profileId)); }, ENTER_WAIT))
        << "Bob, online, shows in Ann's bar";
    ann.Turns(SETTLE_TURNS);
    const std::optional<BubbleSpot> join =
        WhereTheJoinButtonShows(ann, bobAccount.profileId, TryToJoinOthersGameProcess::HOME_GAME_MODE);
    ASSERT_TRUE(join) << "the join button of an invitation's bubble";

    // Ann taps Bob in her bar: his profile, with the invitation into her room.
    ann.TapOn(BarCellOf(bobAccount.profileId));
    ASSERT_TRUE(ann.TurnUntil(
        [&ann] {
            const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
            return shown && As<UserProfilePopup>(Ref<Object>(shown)) && ann.FindShown("invite_button");
        },
        POPUP_WAIT))
        << "Bob's profile offers the invitation";
    ann.Turns(SETTLE_TURNS);
    SaveShownScreen("menus-invite_profile", *ann.context()->drawToBitmap());
    ASSERT_TRUE(ann.TapOn("invite_button"));

    // Bob's bar shows the bubble under Ann's face; he joins.
    ASSERT_TRUE(WhileAnnTurns(ann, [&bob, &join] { return JoinFromTheBubble(bob, *join, "menus-invite_bubble-bob"); }))
        << "Bob's bubble with its join button";
    EXPECT_GT(bob.program().CountLines("activity bar: the bubble of a roomInvite from " + annAccount.profileId), 0);
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, BOB_IN_THE_HOME)) << bob.program().Tail(30);
    EXPECT_TRUE(ann.TurnUntil([] { return RobotsInTheRoom() == 2; }, ENTER_WAIT)) << "Ann sees Bob's robot";
    ann.Turns(SETTLE_TURNS * 4);
    SaveBoth(ann, bob, "menus-invite_joined");

    EXPECT_TRUE(bob.program().Errors().empty()) << bob.program().Tail(30);
    EXPECT_EQ(ann.ExceptionsCaught(), 0);
}

TEST(InvitesScenario, AnnAndBobChatAndEachBarShowsTheOthersBubbleAndCount) {
    ProgramWorld ann;
    ASSERT_TRUE(ann.opened()) << ann.openError();
    PlayerWindow bob(BOB_CHATS, ann.root() / "bob", ann.backend().address(), ProgramWorld::STAGE_WIDTH,
                     ProgramWorld::STAGE_HEIGHT);
    const std::optional<Friends> friends = SignUpAsFriends(ann, ANN_CHATS, ANN_CHATS_PASSWORD, bob, BOB_CHATS_PASSWORD);
    ASSERT_TRUE(friends);
    const std::string annId = friends->ann.profileId;
    const std::string bobId = friends->bob.profileId;
    ASSERT_TRUE(ann.TurnUntil([&bobId] { return static_cast<bool>(BarCellOf(bobId)); }, ENTER_WAIT))
        << "Bob, online, shows in Ann's bar";
    ann.Turns(SETTLE_TURNS);
    const std::optional<BubbleSpot> bubble = WhereAChatBubbleShows(ann, bobId);
    ASSERT_TRUE(bubble) << "the bubble of a chat line under Bob's face";

    // Ann opens Bob's profile, and from there their chat, and writes to him.
    const StageSpot face = MiddleOf(BarCellOf(bobId));
    ann.TapOn(BarCellOf(bobId));
    ASSERT_TRUE(ann.TurnUntil([&ann] { return static_cast<bool>(ann.FindShown("action_chat_button")); }, POPUP_WAIT))
        << "Bob's profile offers a chat";
    ann.Turns(SETTLE_TURNS);
    SaveShownScreen("menus-chat_profile_at_ann", *ann.context()->drawToBitmap());
    const Rectangle profile = PopupManager::GetInstance()->GetCurrent()->getBounds(nullptr);
    ASSERT_GT(profile.x, 0) << "room beside the profile for a tap outside it";
    const StageSpot besideTheProfile{static_cast<int>(profile.x / 2), static_cast<int>(profile.y + profile.height / 2)};
    ASSERT_TRUE(ann.TapOn("action_chat_button"));
    ASSERT_TRUE(ann.TurnUntil(
        [] {
            const Ref<MessagesMainPopup> messages = ShownMessages();
            return messages && messages->chatDisplayer()->canWrite();
        },
        POPUP_WAIT))
        << "the chat with Bob opens and can be written";
    ann.Turns(SETTLE_TURNS);
    const StageSpot field = MiddleOf(ann.FindShown("chat_input_text_input"));
    const StageSpot close = MiddleOf(ann.FindShown("close_button"));
    ASSERT_TRUE(ann.FillIn("chat_input_text_input", ANN_LINE));
    // Bob's bar shows her bubble under her face for a few seconds, which Ann's turns until her line shows in her own
    // chat can outlast on a loaded machine: he watches for it from the moment she sends it.
    std::future<bool> bubbleAtBob = std::async(std::launch::async, [&bob, &bubble] {
        if (!bob.WaitForColour(bubble->looked.x, bubble->looked.y, bubble->colour, JOIN_TOLERANCE)) {
            return false;
        }
        SaveScreen(std::string(BUBBLE_AT_BOB) + "-bob", *bob.Screen());
        return true;
    });
    ASSERT_TRUE(ann.TapOn("chat_send_button"));
    ASSERT_TRUE(ann.TurnUntil(
        [] {
            const Ref<MessagesMainPopup> messages = ShownMessages();
            return messages && !messages->chatDisplayer()->list()->data().empty();
        },
        POPUP_WAIT))
        << "Ann's line shows in her chat";
    ASSERT_TRUE(TurnUntilBobsStepEnds(ann, bubbleAtBob)) << "Ann's bubble on Bob's screen";
    SaveShownScreen(std::string(BUBBLE_AT_BOB) + "-ann", *ann.context()->drawToBitmap());
    // His game names whose line its bubble shows.
    ASSERT_TRUE(
        TurnUntilBobSays(ann, bob, std::string("activity bar: the bubble of a ") + CHAT_NOTICE + " from " + annId))
        << bob.program().Tail(30);

    // Ann closes the chat, and then Bob's profile that it opened over, at a tap beside it.
    ASSERT_TRUE(ann.TapOn("close_button"));
    ASSERT_TRUE(ann.TurnUntil(
        [] { return As<UserProfilePopup>(Ref<Object>(PopupManager::GetInstance()->GetCurrent())) != nullptr; },
        POPUP_WAIT));
    ann.Turns(SETTLE_TURNS);
    ann.Tap(besideTheProfile.x, besideTheProfile.y);
    ASSERT_TRUE(ann.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, POPUP_WAIT));

    // A tap on her face opens their chat, whose field takes the keys as it loads; Bob answers once the chat has slid
    // up, since its field takes no tap before.
    bob.program().SkipWrittenLines();
    const size_t beforeTheChat = bob.program().LinesWritten();
    bob.Click(face.x, face.y);
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, "messages: the chat with " + annId + " can be written"))
        << bob.program().Tail(30);
    ASSERT_TRUE(WhileAnnTurns(
        ann, [&bob, beforeTheChat] { return bob.WaitForPopupSince(MessagesMainPopup::LAYOUT, beforeTheChat); }));
    bob.Click(field.x, field.y);
    bob.Type(BOB_LINE);
    bob.Key("Return");

    // Ann's bar shows his bubble and the count under his face.
    ASSERT_TRUE(ann.TurnUntil([&bobId] { return BarShowsTheChatOf(bobId); }, ENTER_WAIT))
        << "Bob's line reaches Ann's bar";
    ann.Turns(SETTLE_TURNS);
    SaveBoth(ann, bob, "menus-chat_bubble_at_ann");

    // Bob closes the chat and opens Ann's profile from her face.
    bob.program().SkipWrittenLines();
    bob.Click(close.x, close.y);
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, "popups: a popup went: " + std::string(MessagesMainPopup::LAYOUT)))
        << bob.program().Tail(30);
    const size_t beforeTheProfile = bob.program().LinesWritten();
    bob.Click(face.x, face.y);
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, "profile: the robot")) << bob.program().Tail(30);
    ASSERT_TRUE(WhileAnnTurns(
        ann, [&bob, beforeTheProfile] { return bob.WaitForPopupSince(UserProfilePopup::LAYOUT, beforeTheProfile); }));
    SaveBoth(ann, bob, "menus-chat_profile_at_bob");

    EXPECT_TRUE(bob.program().Errors().empty()) << bob.program().Tail(30);
    EXPECT_EQ(ann.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
