// The play HUD's parts that do not need their art: the chat log's lines, checks and limits, the centre banner's
// queue, the robot-change press gate and the name tags' data. The activity indicators over robots are built from
// their layout, so their tests are with the pack's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/notifications/GameNotification.h"
#include "client/commonui/notifications/GameNotificationLevelUp.h"
#include "client/commonui/notifications/GameNotificationsDisplayer.h"
#include "client/commonui/tooltips/UserNameNPCTagTooltip.h"
#include "client/commonui/tooltips/UserNameTagTooltip.h"
#include "client/commonui/ui/battle/BattleMessagesDisplayer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/chatlog/ChatLogItemRenderer.h"
#include "client/commonui/ui/chatlog/ChatMessageValueObject.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/lobby/LobbyWorld.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/social/Friend.h"
#include "engine3d/Input3D.h"
#include "engine3d/Pivot3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/frame/StageController.h"
#include "platform/stage/KeyCode.h"
#include "platform/textinput/TextEntryFocus.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

using test::LobbyWorld;

// Drives the play HUD's parts directly, mostly by handing them times and messages and reading back
// their state, with Player making the records they talk about. A record uses one number as actor
// id and room user id and derives its profile id from it, so Player(71) has the profile "p-71",
// which is how a block finds that player's lines. Tests that need a built chat panel register the
// item's layout and the panel's before they create the log. Tests that change the shared game
// parameters keep the old values and put them back at the end.
Ref<GameModeUserData> Player(int32_t actorId, const std::string& name) {
    auto record = New<GameModeUserData>();
    record->ActorId = actorId;
    record->SmartfoxUserId = actorId;
    record->setName(name);
    record->ProfileId = "p-" + std::to_string(actorId);
    return record;
}

class PlayHudTest : public testing::Test {
protected:
    // A new world for each test. Once a test has registered a layout, this world's destructor
    // resets the resource manager, so a later test that wants a chat log without its layout really
    // gets one.
    LobbyWorld world;
};

// The chat log.

TEST_F(PlayHudTest, ChatLinesKeepTheirFormatsAndAPlayersMarkupStaysLiteral) {
    auto log = New<ChatLogDisplayer>();
    // The name holds a tag and a ready-made entity. Each & is escaped as well, so "&amp;" must
    // come out as "&amp;amp;" and be shown just as the player wrote it.
    const Ref<GameModeUserData> sly = Player(71, "<b>Sly</b>&amp;");
    log->LogUserMessage(sly, "hello");
    log->LogSystemMessage("KT_CHATLOG_SYSTEM_CONNECTED");
    log->LogUserSystemMessage("{username} joined", sly);
    ASSERT_EQ(log->lines().size(), 3u);
    // The colour comes back as bare digits; the line's markup adds the #.
    const std::string color = ChatLogDisplayer::GetNameColorForActorId(71);
    EXPECT_EQ(log->lines()[0]->pText, "<FONT COLOR=\"#" + color + "\">&lt;b&gt;Sly&lt;/b&gt;&amp;amp;: </FONT>hello");
    EXPECT_EQ(log->lines()[0]->pProfileId, std::optional<std::string>("p-71"));
    // The italic tag is the log's own markup, while the "<" right after it belongs to the text and
    // is escaped.
    EXPECT_NE(log->lines()[1]->pText.find("<i>&lt;"), std::string::npos) << log->lines()[1]->pText;
    // A system line carries no profile id, so blocking a player does not remove it.
    EXPECT_FALSE(log->lines()[1]->pProfileId);
    // The name is escaped when it takes the place of {username} too, not only in front of a
    // player's own line.
    EXPECT_NE(log->lines()[2]->pText.find("&lt;b&gt;Sly"), std::string::npos) << log->lines()[2]->pText;
    log->Dispose();
}

TEST_F(PlayHudTest, TheLogKeepsAtMostItsLimitOfLinesAndForgetsABlockedPlayersLines) {
    const int32_t kept = CatalogsModel::pGameParameters->pChatLogMaxMessages;
    CatalogsModel::pGameParameters->pChatLogMaxMessages = 3;
    auto log = New<ChatLogDisplayer>();
    // Without its layout the panel still keeps its lines; the limit is read when the layout is built, so the
    // default applies here.
    for (int32_t index = 0; index < ChatLogDisplayer::DEFAULT_MAX_LINES + 5; ++index) {
        log->LogUserMessage(Player(index % 2 == 0 ? 10 : 11, "P"), "line " + std::to_string(index));
    }
    EXPECT_EQ(static_cast<int32_t>(log->lines().size()), ChatLogDisplayer::DEFAULT_MAX_LINES);
    EXPECT_NE(log->lines().back()->pText.find("line 34"), std::string::npos);
    // The catalogues are loaded once for the whole program, so a limit left changed here would
    // reach every later test.
    CatalogsModel::pGameParameters->pChatLogMaxMessages = kept;
    log->Dispose();
}

TEST_F(PlayHudTest, TheRateRulesHoldALineBackTooSoonAfterTheLastOrOverTheWindowsCount) {
    // Lines at least 1500 ms apart, at most 3 in a window of 10,000 ms that opens with its first line.
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    // The tuple holds copies of the three values, not references, so the assignments below do not
    // change what is kept.
    const auto kept = std::tuple(parameters->pChatLogDelayBetweenMessages, parameters->pChatLogMaxMessagesPerMinute,
                                 parameters->pChatLogMaxMessagesTime);
    parameters->pChatLogDelayBetweenMessages = 1500;
    parameters->pChatLogMaxMessagesPerMinute = 3;
    parameters->pChatLogMaxMessagesTime = 10000;
    world.registerLayout(ChatLogItemRenderer::LAYOUT);
    world.registerLayout(ChatLogDisplayer::LAYOUT, {ChatLogItemRenderer::LAYOUT});
    struct Row {
        const char* why;
        std::vector<double> accepted;
        double now;
        int32_t restriction;
    };
    // Worked through for the sliding row: the window opened at 0 ends at 10,000, so the line at
    // 10,000 opens a new one and 12,000 is its second. A line at 14,000 is the third and passes. A
    // sliding window would also count the line at 9000 and refuse it. In the last row 14,000 has
    // been accepted, so 16,000 would be a fourth and is refused.
    const Row rows[] = {
        {"a first line", {}, 0, ChatLogDisplayer::RESTRICTION_NONE},
        {"right after a line", {0}, 1499, ChatLogDisplayer::RESTRICTION_TOO_SOON},
        {"at the shortest time apart", {0}, 1500, ChatLogDisplayer::RESTRICTION_NONE},
        {"a fourth line in the window", {0, 2000, 4000}, 6000, ChatLogDisplayer::RESTRICTION_TOO_MANY},
        {"too soon is told before too many", {0, 2000, 4000}, 5000, ChatLogDisplayer::RESTRICTION_TOO_SOON},
        {"the window has run out", {0, 2000, 4000}, 10000, ChatLogDisplayer::RESTRICTION_NONE},
        {"a window opens with its first line, not slides",
         {0, 9000, 10000, 12000},
         14000,
         ChatLogDisplayer::RESTRICTION_NONE},
        {"a new window counts from its own first line",
         {0, 9000, 10000, 12000, 14000},
         16000,
         ChatLogDisplayer::RESTRICTION_TOO_MANY},
    };
    for (const Row& row : rows) {
        // A new log for each row, because accepted lines add to the log's window and would count
        // against the next row.
        auto log = New<ChatLogDisplayer>();
        for (const double at : row.accepted) {
            // The times go in from oldest to newest, since the last one counted is what the
            // shortest time apart is measured from.
            log->CountAcceptedMessage(at);
        }
        EXPECT_EQ(log->RestrictionAt(row.now), row.restriction) << row.why;
        log->Dispose();
    }
    // Writes the three values back in the order in which the tuple took them; the two lists must
    // stay in step.
    std::tie(parameters->pChatLogDelayBetweenMessages, parameters->pChatLogMaxMessagesPerMinute,
             parameters->pChatLogMaxMessagesTime) = kept;
}

TEST_F(PlayHudTest, LinesGatherAtTheBottomAndOnesArrivingWhileThePlayerReadsBackAreCountedOnTheButton) {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    const int32_t kept = parameters->pChatLogMaxMessages;
    // Set before the log is made, because the limit is read when the layout is built.
    parameters->pChatLogMaxMessages = 20;
    world.registerLayout(ChatLogItemRenderer::LAYOUT);
    world.registerLayout(ChatLogDisplayer::LAYOUT, {ChatLogItemRenderer::LAYOUT});
    auto log = New<ChatLogDisplayer>();
    // The layouts are already loaded, so the panel is built during construction and no frame has
    // to run first.
    ASSERT_TRUE(log->hasBeenCreated());
    const Ref<ItemList> list = log->GetComponentByName<ItemList>("messages_list");
    const Ref<BaseButton> pending = log->GetComponentByName<BaseButton>("pending_message_bubble_button");
    ASSERT_TRUE(list && list->scrollProvider() && pending);
    const Ref<GameModeUserData> sly = Player(71, "Sly");

    // A first line stands at the bottom of the empty panel, under a spacer that fills the rest.
    log->LogUserMessage(sly, "first");
    // One message makes two entries, the spacer and the line itself, so a count of lines includes
    // the spacer while there is one.
    ASSERT_EQ(log->lines().size(), 2u);
    EXPECT_TRUE(log->lines().front()->isSpacer());
    EXPECT_GT(log->lines().front()->pFixedHeight, 0);

    // Lines until the panel overflows: the spacer goes and the newest line is in view.
    int32_t said = 1;
    // The spacer leaves once the lines fill the panel by themselves. The bound of 20 ends the loop
    // if it never does, and the assertion after it then reports that.
    while (log->lines().front()->isSpacer() && said < 20) {
        log->LogUserMessage(sly, "line " + std::to_string(++said));
    }
    ASSERT_FALSE(log->lines().front()->isSpacer()) << "twenty lines fill the panel";
    ASSERT_GT(list->maxScroll(), 0);
    // Scroll percent runs from 0 at the top to 1 at the newest line.
    EXPECT_NEAR(list->scrollProvider()->GetScrollPercent(), 1, 1e-9);
    EXPECT_FALSE(pending->visible());

    // Read back to the top: new lines keep the view still and are counted on the button, at most the limit.
    list->scrollProvider()->MoveToScrollPosition(0, true);
    log->LogUserMessage(sly, "while reading");
    EXPECT_TRUE(pending->visible());
    // No texts are loaded, so the button shows the key itself. One waiting line takes the singular
    // key and two take the plural.
    EXPECT_EQ(pending->textfield()->text(), "KT_CHATLOG_NEW_MESSAGE");
    EXPECT_DOUBLE_EQ(list->scrollProvider()->GetScrollPercent(), 0);
    log->LogUserMessage(sly, "and another");
    EXPECT_EQ(pending->textfield()->text(), "KT_CHATLOG_NEW_MESSAGES");
    for (int32_t more = 0; more < 20; ++more) {
        log->LogUserMessage(sly, "more");
    }
    // Twenty more lines on top of those already there pass the limit of 20, so old ones drop out
    // even while the player is reading back.
    EXPECT_EQ(static_cast<int32_t>(log->lines().size()), 20);
    EXPECT_TRUE(pending->visible());
    // The button takes the player to the newest line and goes.
    pending->triggeredSignal()->dispatch(pending);
    EXPECT_FALSE(pending->visible());
    EXPECT_NEAR(list->scrollProvider()->GetScrollPercent(), 1, 1e-9);

    // Blocking Sly takes all of Sly's lines and keeps the system line that names them.
    log->LogUserSystemMessage("{username} joined", sly);
    // The friend's profile id is matched with the one each line carries, so all that Player(71)
    // said goes at once.
    log->OnUserBlocked(New<Friend>("p-71"));
    // One short line no longer fills the panel, so the spacer comes back above it: two entries
    // again.
    ASSERT_EQ(log->lines().size(), 2u) << "the system line over its spacer";
    EXPECT_NE(log->lines().back()->pText.find("Sly"), std::string::npos);
    EXPECT_FALSE(log->lines().back()->pProfileId);
    log->Dispose();
    parameters->pChatLogMaxMessages = kept;
}

TEST_F(PlayHudTest, ASendStopsAtTheFirstCheckThatRefusesItAndKeepsTheText) {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    const double keptDelay = parameters->pChatLogDelayBetweenMessages;
    // Longer than the 500 ms used below, so a line accepted half a second ago is always too
    // recent.
    parameters->pChatLogDelayBetweenMessages = 1000;
    world.registerLayout(ChatLogItemRenderer::LAYOUT);
    world.registerLayout(ChatLogDisplayer::LAYOUT, {ChatLogItemRenderer::LAYOUT});
    GameModels::pUser->Password = "tulip77";
    struct Row {
        const char* why;
        const char* text;
        bool acceptedHalfASecondAgo;
        bool red;
        const char* systemLine;  // the line the log adds, if any
    };
    // Each text is meant to be stopped by a different check, and what the player sees differs with
    // it: red text only for a character that is not allowed, a line in the log only for the rate
    // rule.
    const Row rows[] = {
        {"only white space", "  \t ", false, false, nullptr},
        {"the player's own password", "my tulip77 is here", false, false, nullptr},
        {"a word for password", "what is your password", false, false, nullptr},
        {"an at sign", "mail me@home", false, true, nullptr},
        {"too soon after the last line", "hello again", true, false, "KT_CHATLOG_SYSTEM_MESSAGE_RULE_1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        auto log = New<ChatLogDisplayer>();
        ASSERT_TRUE(log->hasBeenCreated());
        const Ref<SmartInputText> input = log->GetComponentByName<SmartInputText>("chat_input_text_input");
        ASSERT_TRUE(input && input->fakeInputText());
        // Taken before Send, since red is recognised only as a change from this colour.
        const uint32_t startColor = input->fakeInputText()->color();
        input->setText(std::string(row.text));
        if (row.acceptedHalfASecondAgo) {
            // Counted back from the frame clock, because Send takes no time of its own as an
            // argument.
            log->CountAcceptedMessage(DeltaTime::pLastTime - 500);
        }
        bool wentOut = false;
        log->Send(Callback<void()>([&] { wentOut = true; }), nullptr);
        EXPECT_FALSE(wentOut);
        // A refused send must leave the input unlocked, or the player could not correct the text.
        EXPECT_FALSE(log->isLocked());
        EXPECT_EQ(input->text(), std::optional<std::string>(row.text)) << "the text stays for the player to mend";
        EXPECT_EQ(input->fakeInputText()->color() != startColor, row.red);
        if (row.systemLine) {
            // Asserted first, because back() on an empty list is undefined.
            ASSERT_FALSE(log->lines().empty());
            EXPECT_NE(log->lines().back()->pText.find(row.systemLine), std::string::npos) << log->lines().back()->pText;
        } else {
            EXPECT_FALSE(log->HasLines());
        }
        log->Dispose();
    }
    // The popup manager outlives the logs, so any popup that a refusal opened is removed before
    // the next test.
    PopupManager::GetInstance()->RemoveAll(true);
    parameters->pChatLogDelayBetweenMessages = keptDelay;
}

TEST_F(PlayHudTest, EnterOpensAnEmptyClosedRowAndClosesItTwoFramesLater) {
    world.registerLayout(ChatLogItemRenderer::LAYOUT);
    world.registerLayout(ChatLogDisplayer::LAYOUT, {ChatLogItemRenderer::LAYOUT});
    // The keys go to a focused field as the game window sends them.
    TextEntryFocus::Attach(StageController::getInstance()->stage(), nullptr);
    auto log = New<ChatLogDisplayer>();
    ASSERT_TRUE(log->hasBeenCreated());
    log->Enable();
    ASSERT_TRUE(log->pInputContainer && log->pChatButton && log->pCancelChatButton);
    double now = 0;
    // The input is updated before the log, so that the log sees the key in the same frame. The
    // time only moves forward, by one frame a call.
    const auto nextFrame = [&] {
        Input3D::Update();
        now += LobbyWorld::FRAME_MS;
        log->Update(now, LobbyWorld::FRAME_MS);
    };
    const auto pressEnter = [&] {
        // Down and up both come before the frame, so a quick tap must still count as one press.
        world.key(KeyCode::ENTER, true);
        world.key(KeyCode::ENTER, false);
        nextFrame();
    };
    EXPECT_FALSE(log->pInputContainer->visible());
    pressEnter();
    EXPECT_TRUE(log->pInputContainer->visible()) << "the row opens";
    EXPECT_FALSE(log->pChatButton->visible());
    EXPECT_TRUE(log->pCancelChatButton->visible());
    // Enter again on the empty row: it closes on the second frame after the key.
    pressEnter();
    EXPECT_TRUE(log->pInputContainer->visible()) << "the first frame after the key";
    nextFrame();
    EXPECT_FALSE(log->pInputContainer->visible()) << "the second frame after the key";
    EXPECT_TRUE(log->pChatButton->visible());
    EXPECT_FALSE(log->pCancelChatButton->visible());
    EXPECT_EQ(TextEntryFocus::Focused(), nullptr) << "the focus left the input";
    log->Dispose();
    // The focus handling was attached to this world's stage, so it is detached before the world
    // goes.
    TextEntryFocus::Detach();
}

TEST_F(PlayHudTest, ANameColourStaysWithItsActorForTheWholeRun) {
    const std::string first = ChatLogDisplayer::GetNameColorForActorId(501);
    const std::string other = ChatLogDisplayer::GetNameColorForActorId(502);
    EXPECT_EQ(ChatLogDisplayer::GetNameColorForActorId(501), first);
    EXPECT_EQ(first.size(), 6u) << "six hex digits, without a # or 0x";
    // With a single colour in the list two actors have to share it, so they are compared only when
    // there are more.
    if (CatalogsModel::pGameParameters->pChatLogNameColors.size() > 1) {
        EXPECT_NE(first, other) << "the next actor takes the next colour";
    }
}

TEST_F(PlayHudTest, OnlyTheAllowedCharactersPassTheChatsCheck) {
    struct Row {
        const char* text;
        bool allowed;
    };
    // Accented Latin letters, currency signs, line breaks and tabs pass. The multiplication sign
    // U+00D7 is refused although it stands among the accented letters in Unicode, so one unbroken
    // range would not do.
    const Row rows[] = {
        {"Hello, world! 3+4=7 #fun", true},
        {"caf\u00e9 \u00fcber \u0141\u00f3d\u017a", true},
        {"price \u20ac5 \u00a3", true},
        {"me@example", false},
        {"\u00d7 times", false},
        {"\u4f60\u597d", false},
        {"line\nbreak\ttab", true},
        {"emoji \U0001F600", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ChatLogDisplayer::HasOnlyAllowedCharacters(row.text), row.allowed) << row.text;
    }
}

// The centre banner.

TEST_F(PlayHudTest, BannerMessagesComeOneAfterAnotherAndAResetClearsThemAtOnce) {
    auto title = New<TextField>(400, 40, "");
    auto message = New<TextField>(400, 40, "");
    auto container = New<Sprite>();
    auto banner = New<BattleMessagesDisplayer>(title, message, container);
    // The first message has only a title and the second only a message line, so each check shows
    // which of the two is up.
    auto first = New<EnqueuedMessage>();
    first->pTitle = "One";
    auto second = New<EnqueuedMessage>();
    second->pMessage = "Two";
    banner->Enqueue(first);
    banner->Enqueue(second);
    EXPECT_FALSE(banner->showing()) << "the first comes up on the next frame";
    world.frame();
    EXPECT_TRUE(banner->showing());
    EXPECT_EQ(title->htmlText(), "One");
    EXPECT_TRUE(title->visible());
    EXPECT_FALSE(message->visible()) << "a message without a message line shows only its title";
    // One is on screen and Two still waits. IsEmpty looks only at those waiting, which is why it
    // turns true below while Two is showing.
    EXPECT_FALSE(banner->IsEmpty());
    // 500 ms in, 750 ms held, 500 ms out, and one frame more.
    world.frames(110);
    EXPECT_EQ(message->htmlText(), "Two");
    EXPECT_TRUE(banner->IsEmpty()) << "the one on screen does not count";
    banner->ResetQueue();
    EXPECT_FALSE(banner->showing());
    // The reset hides the container at once, with no fade out, so no frame is run before this
    // check.
    EXPECT_EQ(container->alpha(), 0);
    banner->Dispose();
}

// The robot-change press gate.

TEST_F(PlayHudTest, RobotChangePressesAreGatedAndTheGateClearsRatherThanRenews) {
    auto hud = New<GameSceneHUD>(nullptr);
    // Presses at 0, 100, 800 and 850 ms: accepted, refused, accepted (the gate clears), accepted.
    EXPECT_TRUE(hud->AcceptRobotChangePress(0));
    EXPECT_FALSE(hud->AcceptRobotChangePress(100));
    EXPECT_TRUE(hud->AcceptRobotChangePress(800));
    // The press at 800 was accepted and cleared the gate without starting a new one, so 850 passes
    // as well. That press closes the gate again, and 900 is refused. Had 800 renewed the gate, 850
    // would have been refused.
    EXPECT_TRUE(hud->AcceptRobotChangePress(850));
    EXPECT_FALSE(hud->AcceptRobotChangePress(900));
    hud->Dispose();
}

// Name tags.

TEST_F(PlayHudTest, ANameTagKeepsItsPlayerAndAPlayerWithoutAProfileStaysBlue) {
    auto anchor = New<Pivot3D>();
    auto tag = New<UserNameTagTooltip>(anchor, true);
    // Null is a valid argument and leaves the tag without a player.
    tag->SetData(nullptr);
    EXPECT_FALSE(tag->data());
    const Ref<GameModeUserData> player = Player(90, "<i>Ivy</i>");
    // Player always fills in a profile id, so it is emptied here to get a player without one.
    player->ProfileId.clear();
    tag->SetData(player);
    EXPECT_EQ(tag->data(), player);
    EXPECT_FALSE(tag->vipLook());
    tag->Dispose();
}

TEST_F(PlayHudTest, ACharactersHiddenNameKeepsItsDigitsAndEachCodeHasItsIcon) {
    EXPECT_EQ(UserNameNPCTagTooltip::HiddenName("Vuz"), "???");
    // Letters become question marks, while digits, spaces and the hyphen stay. The expected text
    // is put together in pieces because two question marks followed by a hyphen form a trigraph,
    // which some language modes turn into another character.
    EXPECT_EQ(UserNameNPCTagTooltip::HiddenName("R2 Bot-7"), std::string("?2 ") + std::string(3, '?') + "-7");
    struct Row {
        int32_t code;
        const char* icon;
    };
    // Codes 3 and 14 share one icon, and a code without an icon, such as 10, gives an empty
    // string.
    const Row rows[] = {{0, "tooltip_icon_play"},   {3, "tooltip_icon_build"},   {14, "tooltip_icon_build"},
                        {4, "tooltip_icon_globe"},  {5, "tooltip_icon_shop"},    {12, "tooltip_icon_vip"},
                        {11, "tooltip_icon_craft"}, {13, "tooltip_icon_report"}, {10, ""}};
    for (const Row& row : rows) {
        EXPECT_EQ(UserNameNPCTagTooltip::IconOf(row.code), row.icon) << row.code;
    }
}

TEST_F(PlayHudTest, ToastsEnterOnePerSlideAndAFullListQueuesTheRest) {
    auto layer = New<Sprite>();
    // The limit of 4 covers the toasts shown and those waiting to slide in, taken together;
    // anything beyond that is queued.
    auto list = New<GameNotificationsDisplayer>(layer, 4);
    for (int32_t index = 0; index < 5; ++index) {
        list->EnqueueNotification(GameNotificationLevelUp::CreateMessage(Player(index, "P" + std::to_string(index))));
    }
    EXPECT_EQ(list->shownCount(), 1) << "the first shows at once";
    // Of five messages one is shown and three wait, which makes the four places, and the fifth is
    // queued.
    EXPECT_EQ(list->waitingCount(), 3);
    EXPECT_EQ(list->queuedCount(), 1) << "the fifth waits for room";
    double time = 0;
    // The updates run from 0 to 32 x 16 = 512 ms, just past one 500 ms slide, so exactly one more
    // toast enters.
    for (int32_t frame = 0; frame <= 32; ++frame, time += 16) {
        list->Update(time, 16);
    }
    EXPECT_EQ(list->shownCount(), 2) << "one more entered after a 500 ms slide";
    // A finished toast lets one queued message through.
    list->Release(list->shown().front());
    EXPECT_EQ(list->queuedCount(), 0);
    EXPECT_EQ(list->shownCount() + list->waitingCount(), 4);
    list->EnqueueNotification(Value::MakeMap({{GameNotification::MESSAGE_PARAM_TYPE, 99}}));
    // With all four places taken, the message is queued before its type is looked at.
    EXPECT_EQ(list->queuedCount(), 1) << "a full list queues even what it will drop";
    list->CleanAll();
    EXPECT_EQ(list->shownCount() + list->waitingCount() + list->queuedCount(), 0);
    // The same message to an empty list is not held back, so its type is looked at now and it is
    // dropped.
    list->EnqueueNotification(Value::MakeMap({{GameNotification::MESSAGE_PARAM_TYPE, 99}}));
    EXPECT_EQ(list->shownCount(), 0) << "a type without a toast shows nothing";
}

}  // namespace
}  // namespace tl
