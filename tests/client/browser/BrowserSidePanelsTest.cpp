// The side panels of a detail popup: the body moves aside for a panel that does not fit beside it on the stage,
// back for the same panel again, and straight to the next panel's place when another opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/Json.h"
#include "client/commonui/browser/BrowserUserContentCommentsDisplayer.h"
#include "client/commonui/browser/BrowserUserContentGenericPopup.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentBestTimesDisplayer.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentCommentItemRenderer.h"
#include "client/layout/LayoutFixture.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// The body rests at x 500 on a stage 1024 wide: 124 are left on its right, too little for either panel.
constexpr const char* POPUP_LAYOUT = R"({"forceWidth": 1000, "forceHeight": 300, "children": [
    {"type": "container", "name": "main_popup", "x": 500, "y": 0, "forceWidth": 400, "forceHeight": 300,
     "children": [
        {"type": "quad", "name": "right_side_panel_close_area", "width": 400, "height": 300, "visible": false},
        {"type": "container", "name": "comments_container", "x": 408, "children": [
            {"type": "container", "name": "comments_panel_content", "children": [
                {"type": "quad", "name": "comments_panel_background", "width": 300, "height": 300}]}]},
        {"type": "container", "name": "best_times_container", "x": 408, "children": [
            {"type": "container", "name": "best_times_panel_content", "children": [
                {"type": "quad", "name": "best_times_panel_background", "width": 200, "height": 300}]}]}]}]})";

// Must equal the x of main_popup in the layout above, and the 400 in SPACE must equal its width.
constexpr double REST_X = 500;
// The gap that stays free at the stage's edge beside an opened panel. A panel fits when its width
// plus this gap is no more than the space right of the body.
constexpr double MARGIN = 20;
// 1024 - 900 = 124. The comments panel needs 300 + 20 and the best times need 200 + 20, so both
// make the body move.
constexpr double SPACE = 1024 - (REST_X + 400);

/// The popup built from a document in hand, as its layout's arrival builds it.
class PopupOfDocument final : public BrowserUserContentGenericPopup {
public:
    void Build(const Value& document) {
        // The components have to exist before OnComponentsCreated runs, since the popup looks up
        // its parts by name there.
        Generate(document);
        OnComponentsCreated();
    }
};

class BrowserSidePanelsTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        auto built = New<PopupOfDocument>();
        built->Build(ParseJson(POPUP_LAYOUT).value());
        popup = built;
        // The popup must stand on the stage, because the panels measure the body's place in stage
        // coordinates.
        root->addChild(popup);
        bestTimes = New<BrowserUserContentBestTimesDisplayer>(Ref<DynamicSprite>(popup));
        main = popup->GetComponentByName<DisplayObject>("main_popup");
        // A failed ASSERT in SetUp skips the test's body, so the tests may use both references
        // without checking them again.
        ASSERT_TRUE(main && popup->commentsPanel());
    }

    void TearDown() override {
        // The panel works on the popup's children, so it is disposed before the popup is.
        bestTimes->Dispose();
        popup->Dispose();
        LayoutFixture::TearDown();
    }

    /// Lets the body's move end.
    void settle() {
        // The popup's own Update drives the move, so no tween manager is run here. Thirty frames
        // are enough for the body to reach its final place.
        for (int frame = 0; frame < 30; ++frame) {
            popup->Update(0, FRAME_MS);
        }
    }

    bool closeAreaOn() { return popup->GetComponentByName<DisplayObject>("right_side_panel_close_area")->visible(); }

    Ref<BrowserUserContentGenericPopup> popup;
    Ref<BrowserUserContentBestTimesDisplayer> bestTimes;
    Ref<DisplayObject> main;
};

TEST_F(BrowserSidePanelsTest, ThePanelThatDoesNotFitMovesTheBodyLeftAndTheSamePanelBringsItBack) {
    const Ref<BrowserUserContentPanelDisplayerBase> comments = popup->commentsPanel();
    // 500 - 300 + 124 - 20 = 304. With the body at 304, its width of 400, the panel's 300 and the
    // gap of 20 add up to the stage's 1024.
    EXPECT_EQ(comments->GetMainPopupOffset(), REST_X - 300 + SPACE - MARGIN);

    popup->TogglePanel(comments);
    settle();
    EXPECT_TRUE(comments->IsOpen());
    // The popup remembers that its body is displaced. The flag falls again once the same panel has
    // closed and the body is back at rest.
    EXPECT_TRUE(popup->offsetInUse());
    EXPECT_EQ(main->x(), REST_X - 300 + SPACE - MARGIN);
    EXPECT_TRUE(closeAreaOn()) << "a tap on the body closes the panel";

    popup->TogglePanel(comments);
    settle();
    EXPECT_FALSE(comments->IsOpen());
    EXPECT_FALSE(popup->offsetInUse());
    // The body returns to exactly 500, so opening and closing does not let it drift.
    EXPECT_EQ(main->x(), REST_X);
    EXPECT_FALSE(closeAreaOn());
}

TEST_F(BrowserSidePanelsTest, AnotherPanelHidesTheOpenOneAtOnceAndTakesTheBodyToItsOwnPlace) {
    const Ref<BrowserUserContentPanelDisplayerBase> comments = popup->commentsPanel();
    popup->TogglePanel(comments);
    settle();
    popup->TogglePanel(bestTimes);
    // Checked before any frame has run: the first panel does not wait for the body's move to end.
    EXPECT_FALSE(comments->IsOpen()) << "hidden at once";
    settle();
    EXPECT_TRUE(bestTimes->IsOpen());
    EXPECT_TRUE(popup->offsetInUse());
    // 500 - 200 + 124 - 20 = 404. The place is worked out from the resting x of 500. Measured from
    // 304, where the body stood, the smaller panel would have fitted and the body would have
    // stayed there.
    EXPECT_EQ(main->x(), REST_X - 200 + SPACE - MARGIN);
}

TEST_F(BrowserSidePanelsTest, TheBodyIsMeasuredWhereThePopupStandsOnTheStage) {
    // Placed 100 to the left, the body has room enough for the smaller panel beside it.
    popup->setX(-100);
    // On the stage the body now ends at 800 and leaves 224. The best times need 220, so the body
    // keeps its place.
    EXPECT_EQ(bestTimes->GetMainPopupOffset(), REST_X);
    // 500 - 300 + 224 - 20 = 404 in the popup's own coordinates. With the popup at -100 this is
    // 304 on the stage, the same spot as for a popup standing at 0.
    EXPECT_EQ(popup->commentsPanel()->GetMainPopupOffset(), REST_X - 300 + (SPACE + 100) - MARGIN);
}

// A refused page of comments: the spinner goes, a refused first page is asked again at the panel's next opening
// and a refused later page once the list has left its top and come back, never frame after frame at the top.
constexpr const char* COMMENTS_LAYOUT = R"({"forceWidth": 1000, "forceHeight": 300, "children": [
    {"type": "container", "name": "main_popup", "forceWidth": 400, "forceHeight": 300, "children": [
        {"type": "container", "name": "comments_container", "x": 408, "children": [
            {"type": "container", "name": "comments_panel_content", "children": [
                {"type": "quad", "name": "comments_panel_background", "width": 300, "height": 300},
                {"type": "item-list", "name": "comments_panel_item_list", "width": 280, "height": 120,
                 "itemRenderer": "BrowserUserContentCommentItemRenderer"},
                {"type": "container", "name": "comments_loading_container", "children": [
                    {"type": "quad", "name": "comments_loading_icon", "width": 48, "height": 48}]}]}]}]}]})";

// A plain sprite in place of the detail popup, so the comments panel is tested without the popup's
// own panels and body moves.
class SpriteOfDocument final : public DynamicSprite {
public:
    void Build(const Value& document) {
        Generate(document);
        OnComponentsCreated();
    }
};

/// The panel with its requests counted in place of sent.
class CountedCommentsDisplayer final : public BrowserUserCommentsDisplayerBase {
public:
    using BrowserUserCommentsDisplayerBase::BrowserUserCommentsDisplayerBase;
    // Counts the requests for a page of comments. A test gives the answer itself, through
    // OnNewComments or OnCommentsRefused.
    int32_t fetches = 0;

    /// The server's answer to a sent comment: its words, bare of its writer.
    void AnswerSentComment() {
        // The sender's fields stay unset, so what the shown comment says about its writer must
        // have been filled in by the panel.
        auto comment = New<CommentBaseValueObject>();
        comment->message = "Mine";
        ShowSentComment(Value(Ref<Object>(comment)));
    }

protected:
    void FetchOldData() override { ++fetches; }
    void SendComment() override {}
    void SetCommentsCount() override {}
};

class BrowserRefusedCommentsTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // A cell is 40 high and the list 120, so three comments fill one page of the list. The
        // page numbers and scroll checks below rest on this.
        addDocument(BrowserUserContentCommentItemRenderer::LAYOUT, ParseJson(R"({"forceHeight": 40, "children": [
            {"type": "textfield", "name": "comment_name", "width": 200, "height": 20},
            {"type": "textfield", "name": "comment_message", "y": 20, "width": 260, "height": 20}]})")
                                                                       .value());
        // The detail popup registers its comments' cell; this panel stands on a plain sprite.
        PlovetteJSONSprite::RegisterAliasClass(BrowserUserContentCommentItemRenderer::ALIAS,
                                               ClassOf<Object>::Of<BrowserUserContentCommentItemRenderer>());
        popup = New<SpriteOfDocument>();
        // The layout names its cell class by alias, so the alias has to be registered before the
        // document is built.
        popup->Build(ParseJson(COMMENTS_LAYOUT).value());
        root->addChild(popup);
        comments = New<CountedCommentsDisplayer>(Ref<DynamicSprite>(popup));
        loading = popup->GetComponentByName<DisplayObject>("comments_loading_container");
        ASSERT_TRUE(loading && comments->list());
    }

    void TearDown() override {
        comments->Dispose();
        popup->Dispose();
        LayoutFixture::TearDown();
    }

    /// Runs frames of the stage, of the tweens and of the panel, as the game's frame and its popup's update do.
    void play(int32_t count = 30) {
        for (int32_t index = 0; index < count; ++index) {
            // The stage goes first, then the tweens that scroll the list, then the panel, which
            // looks at where the list stands now to decide whether older comments are needed.
            frame();
            TweenManager::GetInstance()->Update(sClock, FRAME_MS);
            comments->Update(0, FRAME_MS);
        }
    }

    /// A page of as many comments, with more to come.
    static Value PageOf(int32_t count) {
        auto page = New<ExchangePageRequestResult>();
        for (int32_t index = 0; index < count; ++index) {
            auto comment = New<CommentBaseValueObject>();
            comment->senderName = "Ann";
            // The numbered words keep the comments of one page apart.
            comment->message = "Nice " + std::to_string(index);
            page->pList.emplace_back(Ref<Object>(comment));
        }
        return Value(Ref<Object>(page));
    }

    Ref<SpriteOfDocument> popup;
    Ref<CountedCommentsDisplayer> comments;
    Ref<DisplayObject> loading;
};

TEST_F(BrowserRefusedCommentsTest, ARefusedFirstPageHidesTheSpinnerAndTheNextOpeningAsksAgain) {
    comments->Toggle();
    // The first opening asks for the first page at once, before any frame has run.
    ASSERT_EQ(comments->fetches, 1);
    EXPECT_TRUE(loading->visible());

    // The refusal hides the spinner and leaves the panel open without comments. It must also
    // forget the pending request, or the later opening would not ask again.
    comments->OnCommentsRefused(ServerError::Unknown);
    EXPECT_FALSE(loading->visible());
    play();
    comments->Toggle();
    EXPECT_EQ(comments->fetches, 1) << "closing the panel asks for nothing";

    comments->Toggle();
    // The panel still has no comments, so this opening asks a second time and shows the spinner
    // again.
    EXPECT_EQ(comments->fetches, 2);
    EXPECT_TRUE(loading->visible());
    comments->OnNewComments(PageOf(3));
    EXPECT_FALSE(loading->visible());
    // Closes and reopens the panel. The three comments are already held, so the count stays at 2.
    comments->Toggle();
    comments->Toggle();
    EXPECT_EQ(comments->fetches, 2) << "a panel that has its comments keeps them";
}

TEST_F(BrowserRefusedCommentsTest, ARefusedLaterPageIsAskedAgainOnlyAfterTheListLeftItsTopAndCameBack) {
    comments->Toggle();
    // Twenty comments at three to a page give seven list pages, so the list has a bottom that lies
    // well away from its top.
    comments->OnNewComments(PageOf(20));
    const Ref<ItemList>& list = comments->list();
    play();
    // If the list opened at its top, it would ask for older comments straight away and the counts
    // below would be off by one.
    ASSERT_GT(list->currentPage(), 0) << "the first page shows the newest, at the bottom";
    EXPECT_EQ(comments->fetches, 1);

    // Reaching the top is what triggers the request for older comments; no button or call asks for
    // them.
    list->GoToPage(0, true);
    play();
    ASSERT_EQ(comments->fetches, 2) << "the top asks for older comments";
    comments->OnCommentsRefused(ServerError::Unknown);
    // The panel looks at the list in each of these 120 frames. Without a guard after the refusal,
    // every one of them could send a new request.
    play(120);
    EXPECT_EQ(comments->fetches, 2) << "staying at the top asks no more";

    // Leaving the top makes the next request possible but does not send one, so the count is still
    // 2.
    list->GoToPage(1, true);
    play();
    EXPECT_EQ(comments->fetches, 2);
    list->GoToPage(0, true);
    play();
    EXPECT_EQ(comments->fetches, 3) << "back at the top, the refused page is asked again";
}

TEST_F(BrowserRefusedCommentsTest, ASentCommentShowsAsTheOwnPlayersWithTheirCountryAndProfile) {
    auto player = New<UserModel>();
    player->UserName = "Tansy";
    player->Country = "SE";
    player->Halvane = New<HalvaneModel>();
    player->Halvane->ProfileId = "profile-7";
    // The panel takes the writer's name, country and profile id from the current player when the
    // sent comment is shown.
    GameModels::pUser = player;
    comments->Toggle();
    comments->OnNewComments(PageOf(2));

    comments->AnswerSentComment();
    // Reset before the first ASSERT, which could leave the test early and hand this player on to
    // other tests. The comment has its values by now.
    GameModels::pUser = nullptr;
    ASSERT_EQ(comments->currentComments().size(), 3U);
    // A sent comment is the newest one and stands at the end of the list, after the two of the
    // page.
    const Ref<CommentBaseValueObject> sent = comments->currentComments().back().asObjectOf<CommentBaseValueObject>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->senderName.value_or(""), "Tansy");
    EXPECT_EQ(sent->senderCountry.value_or(""), "SE");
    EXPECT_EQ(sent->senderProfileId.value_or(""), "profile-7");
    // The total does not follow the list's length: three comments are held, but the page brought
    // no total and the sent comment counts for one.
    EXPECT_EQ(comments->totalComments(), 1);
}

TEST_F(BrowserRefusedCommentsTest, ASentCommentGlidesIntoViewFromWhereThePlayerWasReading) {
    comments->Toggle();
    // Three comments fill a page of the list: the sent one begins a page of its own.
    comments->OnNewComments(PageOf(21));
    play();
    const Ref<ItemListScrollProvider>& scroller = comments->list()->scrollProvider();
    ASSERT_TRUE(scroller);
    // The scroll position at the bottom, before the comment is sent, is the mark against which the
    // next frame is compared.
    const double reading = scroller->pScroll;
    ASSERT_GT(reading, 0) << "the first page shows the newest comments, at the bottom";

    comments->AnswerSentComment();
    play(1);
    // Adding a comment refreshes the list. If that put it back to the top, the scroll would be
    // near 0 in this first frame, even if it glided down afterwards.
    EXPECT_GE(scroller->pScroll, reading) << "the list does not jump back to the oldest comments";
    // Twenty-one comments fill seven pages, so the sent one opens an eighth. These frames let the
    // glide to it finish.
    play(60);
    const Value sent = comments->currentComments().back();
    const std::vector<Ref<ItemRenderer>>& shown = comments->list()->visibleItems();
    // The visible cells are searched for the very same value, not for equal words, so another
    // comment cannot stand in for the sent one.
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const Ref<ItemRenderer>& cell) { return cell->pData == sent; }))
        << "the sent comment shows at the bottom";
}

// A comment's cell shows its writer's name and words as they were written: text that looks like markup is not read.
class BrowserCommentCellTest : public LayoutFixture {};

TEST_F(BrowserCommentCellTest, APlayersNameAndWordsShowAsPlainTextNeverAsMarkup) {
    addDocument(BrowserUserContentCommentItemRenderer::LAYOUT, ParseJson(R"({"children": [
        {"type": "textfield", "name": "comment_name", "width": 200, "height": 20},
        {"type": "textfield", "name": "comment_message", "y": 20, "width": 300, "height": 40}]})")
                                                                   .value());
    auto cell = New<BrowserUserContentCommentItemRenderer>();
    // No list creates this cell, so it is initialised by hand before its data is set.
    cell->InitManually();
    auto comment = New<CommentBaseValueObject>();
    // Tags, an entity and an event link are all typed by the writer. Read as markup, the name
    // would show as "Ann" and the entity as a single "&".
    comment->senderName = "<b>Ann</b>";
    comment->message = "<font color='#FF0000'>hi</font> &amp; <a href='event:x'>you</a>";
    // A cell takes its data wrapped in the list's record, as the item list would pass it.
    auto record = New<ItemListItemInfo>();
    record->pData = Value(Ref<Object>(comment));
    cell->SetData(record);
    const Ref<TextField> name = cell->GetComponentByName<TextField>("comment_name");
    const Ref<TextField> message = cell->GetComponentByName<TextField>("comment_message");
    ASSERT_TRUE(name && message);
    // The shown text equals the written one character for character, with its tags still in it.
    EXPECT_EQ(name->text(), *comment->senderName);
    EXPECT_EQ(message->text(), *comment->message);
    EXPECT_TRUE(name->htmlText().empty() && message->htmlText().empty()) << "nothing was read as markup";
    cell->Dispose();
}

TEST(BrowserBestTimesTest, FriendsAreListedOneALineAndAtMostSix) {
    // No records give an empty text, not an empty line.
    EXPECT_EQ(BrowserUserContentBestTimesDisplayer::FriendLines(Value::MakeList()), "");
    Value::List rows;
    // Eight records are more than the limit, so the cut is tested as well as the order.
    for (int index = 0; index < 8; ++index) {
        auto record = New<GameUserRecordData>();
        record->UserName = "Friend" + std::to_string(index);
        rows.push_back(Value(Ref<Object>(record)));
    }
    const std::string lines = BrowserUserContentBestTimesDisplayer::FriendLines(Value(rows));
    // The breaks stand between the lines and none follows the last, so six friends give five of
    // them.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), BrowserUserContentBestTimesDisplayer::FRIENDS_SHOWN - 1);
    // Searching backwards from position 0 can match at the start alone, so this checks that the
    // text begins with the first friend.
    EXPECT_EQ(lines.rfind("Friend0", 0), 0u);
    // Friend0 to Friend5 fill the six lines, so Friend6 is the first one cut off.
    EXPECT_EQ(lines.find("Friend6"), std::string::npos);
}

}  // namespace
}  // namespace tl::test
