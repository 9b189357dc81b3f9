// The comments of the game's news in the real program against the real backend: Ann opens the messages from the
// activity bar, taps the welcome news, opens its comments beside the popup, whose body moves aside for them on the
// narrow stage, and writes one; a tap on the body closes them. Bob, signed in later, sees the count on the news'
// comments button and Ann's comment in the panel, and answers: each comment shows its author's face. Both have
// accepted the terms, which lets them write. Pictures in build/screens/news-comments-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "client/commonui/browser/BrowserKTZNewsCommentsDisplayer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/messages/MessagesDisplayer.h"
#include "client/commonui/popups/messages/MessagesMainPopup.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserPermissionsService.h"
#include "client/social/IFriend.h"
#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* ANN = "Annelie";
constexpr const char* BOB = "Bobbin";
constexpr const char* PASSWORD = "news-and-notes-5";
constexpr const char* NEWS_ID = "news_welcome";
constexpr const char* COMMENT = "Hello everyone!";
constexpr const char* REPLY = "Hi Annelie!";
// The messages and the comments come with what the backend answers, on the machine's clock.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 40;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("news-comments-" + name, *world.context()->drawToBitmap());
}

/// The list's row of the news item, or null while it is not shown.
Ref<ItemRenderer> NewsRow(const Ref<MessagesMainPopup>& popup) {
    const Ref<ItemList> list = popup && popup->messagesDisplayer() ? popup->messagesDisplayer()->list() : nullptr;
    if (!list) {
        return nullptr;
    }
    for (const Ref<ItemRenderer>& row : list->visibleItems()) {
        const auto news = row->pData.asObjectOf<MessagesKTZNewsConversation>();
        if (news && !news->pNewsMessages.empty() && news->pNewsMessages[0]->Id == NEWS_ID) {
            return row;
        }
    }
    return nullptr;
}

bool TapInMessages(ProgramWorld& world, const char* name) {
    const Ref<MessagesMainPopup> popup = ShownPopup<MessagesMainPopup>();
    const Ref<DisplayObject> part = popup ? popup->GetComponentByName<DisplayObject>(name) : nullptr;
    if (!part || !part->visible()) {
        return false;
    }
    world.TapOn(part);
    return true;
}

/// From the lobby: the bar's messages button, then the welcome news' row; the chat pane shows the news.
void OpenTheWelcomeNews(ProgramWorld& world) {
    ASSERT_TRUE(world.TapOn("messages_button"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(NewsRow(ShownPopup<MessagesMainPopup>())); }, OPEN_WAIT))
        << "the welcome news in the list";
    world.Turns(SETTLE_TURNS);
    world.TapOn(NewsRow(ShownPopup<MessagesMainPopup>()));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<MessagesMainPopup> popup = ShownPopup<MessagesMainPopup>();
            return popup && popup->state() == MessagesMainPopup::STATE_CHAT && !popup->sliding();
        },
        OPEN_WAIT))
        << "the news in the chat pane";
    world.Turns(SETTLE_TURNS);
}

std::string CountShown() {
    const Ref<MessagesMainPopup> popup = ShownPopup<MessagesMainPopup>();
    const Ref<TextField> count = popup ? popup->GetComponentByName<TextField>("comments_button_text") : nullptr;
    return count ? count->text() : std::string();
}

/// The comments open beside the popup; on the narrow stage its body moves left so that they fit.
Ref<BrowserKTZNewsCommentsDisplayer> OpenTheComments(ProgramWorld& world) {
    const Ref<MessagesMainPopup> popup = ShownPopup<MessagesMainPopup>();
    const Ref<DisplayObject> body = popup ? popup->GetComponentByName<DisplayObject>("main_popup") : nullptr;
    EXPECT_TRUE(body);
    const double restX = body ? body->x() : 0;
    EXPECT_TRUE(TapInMessages(world, "comments_button"));
    const Ref<BrowserKTZNewsCommentsDisplayer> comments = popup ? popup->newsComments() : nullptr;
    EXPECT_TRUE(world.TurnUntil([&] { return comments && comments->IsOpen() && comments->receivedComments() >= 0; },
                                OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    if (body) {
        EXPECT_LT(body->x(), restX) << "the body moves aside for the panel";
        EXPECT_GE(body->getBounds(nullptr).x, 0) << "and keeps its left edge on the stage";
    }
    const Ref<DisplayObject> panel =
        popup ? popup->GetComponentByName<DisplayObject>("comments_panel_background") : nullptr;
    if (panel) {
        const Rectangle bounds = panel->getBounds(nullptr);
        EXPECT_LE(bounds.x + bounds.width, ProgramWorld::STAGE_WIDTH) << "the whole panel is on the stage";
        const Ref<DisplayObject> close = popup->GetComponentByName<DisplayObject>("close_button");
        EXPECT_TRUE(close) << "the popup's close button";
        if (close) {
            const Rectangle closeBounds = close->getBounds(nullptr);
            EXPECT_GE(bounds.y, closeBounds.y + closeBounds.height) << "the panel leaves the close button in view";
        }
    }
    return comments;
}

/// A grown-up has accepted the terms for the signed-in player, which lets them write comments.
void AcceptTheTerms(ProgramWorld& world) {
    bool accepted = false;
    ServiceManager::pUserPermissionsService->AcceptTermsAndConditions(Callback<void()>([&] { accepted = true; }),
                                                                      nullptr);
    ASSERT_TRUE(world.TurnUntil([&] { return accepted; }, OPEN_WAIT));
}

/// How many shown comments carry their own author's picture (not the placeholder of a missing one).
int32_t AuthorsPictured(const Ref<BrowserKTZNewsCommentsDisplayer>& comments) {
    int32_t pictured = 0;
    const Ref<ItemList>& list = comments->list();
    for (const Ref<ItemRenderer>& row : list ? list->visibleItems() : std::vector<Ref<ItemRenderer>>{}) {
        const auto comment = row->pData.asObjectOf<CommentBaseValueObject>();
        const auto picture = row->GetComponentByName<GameUserSnapshotDisplayer>("comment_avatar_container");
        if (comment && picture && picture->hasLoaded() && !picture->failed() && picture->profile() &&
            picture->profile()->profileId() == comment->senderProfileId.value_or("")) {
            ++pictured;
        }
    }
    return pictured;
}

void AnnCommentsOnTheNews(ProgramWorld& world) {
    OpenTheWelcomeNews(world);
    Save(world, "news");
    const Ref<BrowserKTZNewsCommentsDisplayer> comments = OpenTheComments(world);
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->newsId(), NEWS_ID);
    EXPECT_TRUE(comments->currentComments().empty());
    Save(world, "open_empty");
    ASSERT_TRUE(world.FillIn("comments_text_input", COMMENT));
    ASSERT_TRUE(TapInMessages(world, "comments_send_button"));
    ASSERT_TRUE(world.TurnUntil([&] { return comments->currentComments().size() == 1; }, OPEN_WAIT))
        << "the comment comes back from the server";
    world.Turns(SETTLE_TURNS);
    EXPECT_EQ(CountShown(), "1");
    Save(world, "ann_commented");
    // A tap on the body closes the comments and brings the body back.
    ASSERT_TRUE(TapInMessages(world, "right_side_panel_close_area"));
    EXPECT_TRUE(world.TurnUntil([&] { return !comments->IsOpen(); }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapInMessages(world, "close_button"));
    ASSERT_TRUE(world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT));
}

void BobReadsAnnsComment(ProgramWorld& world) {
    OpenTheWelcomeNews(world);
    EXPECT_TRUE(world.TurnUntil([] { return CountShown() == "1"; }, OPEN_WAIT)) << "the count of the news' comments";
    const Ref<BrowserKTZNewsCommentsDisplayer> comments = OpenTheComments(world);
    ASSERT_TRUE(comments);
    ASSERT_TRUE(world.TurnUntil([&] { return comments->currentComments().size() == 1; }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    const auto comment = comments->currentComments()[0].asObjectOf<CommentBaseValueObject>();
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->message.value_or(""), COMMENT);
    EXPECT_EQ(comment->senderName.value_or(""), ANN);
    EXPECT_FALSE(comment->CanDelete()) << "Ann's comment is not Bob's to remove";
    Save(world, "bob_reads");
    // Bob answers below Ann's comment; each of the two shows its own author's face.
    ASSERT_TRUE(world.FillIn("comments_text_input", REPLY));
    ASSERT_TRUE(TapInMessages(world, "comments_send_button"));
    ASSERT_TRUE(world.TurnUntil([&] { return comments->currentComments().size() == 2; }, OPEN_WAIT));
    EXPECT_TRUE(world.TurnUntil([&] { return AuthorsPictured(comments) == 2; }, OPEN_WAIT))
        << "each comment shows its author's picture";
    world.Turns(SETTLE_TURNS);
    Save(world, "two_authors");
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(NewsCommentsScenario, APlayersCommentOnTheNewsIsReadByAnother) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(ANN, PASSWORD);
    world.backend().SignUp(BOB, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, ANN, PASSWORD));
    ScenarioSteps::CloseGreetings(world);
    AcceptTheTerms(world);
    AnnCommentsOnTheNews(world);
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, BOB, PASSWORD));
    ScenarioSteps::CloseGreetings(world);
    AcceptTheTerms(world);
    BobReadsAnnsComment(world);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
