/*
 * Slides a side panel out beside a popup's body and fills one such panel with a comment thread.
 * The base class finds the parts by name prefix, works out how far the body must move to make
 * room, and passes opening, updating and disposal on to the panel object. The comments class loads
 * its first page when the panel first opens, then Update asks for older pages while the list
 * stands on its top page. Answers come back through OnNewComments, OnCommentsRefused,
 * ShowSentComment and OnCommentFailed. mCurrentComments mirrors the displayed list, oldest first,
 * so loading, sending and deleting have to change both together.
 */
#include "client/commonui/ui/browser/ugc/BrowserUserContentPanelDisplayers.h"

#include <algorithm>
#include <cmath>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/browser/ugc/HideablePanelDisplayer.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/models/social/UserGamePermissionsModel.h"
#include "client/online/services/ModerationService.h"
#include "client/social/userbehavior/PasswordCheck.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/errors/ServerError.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Kept free beyond the opened panel, and multiplied by the screen's smaller scale where a screen
// state exists.
constexpr double SIDE_PANEL_MARGIN = 20;
constexpr const char* COMMENTS_PANEL_FEATURE = "comments";

// Only ASCII whitespace counts as blank: an empty string and " \n" are blank, " a " is not.
bool IsBlankComment(const std::string& text) {
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

}  // namespace

// The side panel.

BrowserUserContentPanelDisplayerBase::BrowserUserContentPanelDisplayerBase(const Ref<DynamicSprite>& popup,
                                                                           const std::string& prefix)
    : mPopup(popup) {
    if (!popup) {
        return;
    }
    mContainer = popup->GetComponentByName<Sprite>(prefix + "_container");
    mMainPopup = popup->GetComponentByName<DisplayObject>("main_popup");
    if (mMainPopup) {
        if (const Ref<DisplayObject> background =
                popup->GetComponentByName<DisplayObject>(prefix + "_panel_background")) {
            mTotalWidth = background->width();
        }
        // The body's closed position, read here before anything slides it. Every open position is
        // computed from this value, so reading it from a body that has already moved would shift
        // the result.
        mRestX = mMainPopup->x();
        mStageWidth = popup->stageWidth();
        // Assumes a parent at stage x 0. GetMainPopupOffset falls back on this value only when the
        // body or its parent is absent.
        mOpenX = OpenXFor(0);
    }
    mPanel = New<HideablePanelDisplayer>(popup->GetComponentByName<DisplayObject>(prefix + "_panel_content"));
    mPanel->Hide(true);
}

// The body's right edge is measured on the stage: the popup that holds it stands where its transition placed it.
double BrowserUserContentPanelDisplayerBase::OpenXFor(double parentStageX) const {
    // The body stays put when the panel fits to its right, and otherwise moves left by the missing
    // width plus the margin. With a stage of 1000, a parent at 0, a rest x of 300, a body 500 wide
    // and a panel of 300, the space is 200, so at scale 1 the body goes to 300 - 300 + 200 - 20 =
    // 180. Its right edge is then at 680, which leaves 320 for the panel and margin. Callers must
    // make sure mMainPopup is set.
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const double stageWidth = screen ? screen->stageWidth : mStageWidth;
    // A body of a forced size is that wide, whatever its panels beside it span.
    const double width = mMainPopup->forceWidth() != -1 ? mMainPopup->forceWidth() : mMainPopup->width();
    const double space = std::trunc(stageWidth - std::trunc(parentStageX + mRestX + width));
    if (space >= mTotalWidth) {
        return mRestX;
    }
    const double margin = SIDE_PANEL_MARGIN * (screen ? screen->scale.min : 1);
    return std::trunc(mRestX - mTotalWidth + space - margin);
}

// Computed afresh on each call, so the answer follows the parent wherever it stands at that
// moment. The result is in the parent's coordinates, like mRestX.
double BrowserUserContentPanelDisplayerBase::GetMainPopupOffset() const {
    DisplayObjectContainer* parent = mMainPopup ? mMainPopup->parent() : nullptr;
    if (!parent) {
        return mOpenX;
    }
    return OpenXFor(parent->localToGlobal(Point{0, 0}).x);
}

void BrowserUserContentPanelDisplayerBase::Toggle() {
    if (mPanel) {
        mPanel->Toggle();
    }
}

bool BrowserUserContentPanelDisplayerBase::IsOpen() const {
    return mPanel && mPanel->IsOpen();
}

double BrowserUserContentPanelDisplayerBase::PanelSize() const {
    return mPanel ? mPanel->PanelSize() : 0;
}

void BrowserUserContentPanelDisplayerBase::Show(const Ref<UserContentValueObject>& /*content*/) {}

void BrowserUserContentPanelDisplayerBase::ShowNews(const std::string& /*newsId*/) {}

void BrowserUserContentPanelDisplayerBase::Hide() {
    if (mPanel) {
        mPanel->Hide(true);
    }
}

// Acts on the container only: whether the panel is open or closed does not change.
void BrowserUserContentPanelDisplayerBase::setVisible(bool value) {
    if (mContainer) {
        mContainer->setVisible(value);
    }
}

void BrowserUserContentPanelDisplayerBase::Update(double time, double deltaTime) {
    if (mPanel) {
        mPanel->Update(time, deltaTime);
    }
}

// The flag is set before anything else, so a repeated or nested call returns at once. OnDispose
// runs while the panel and containers are still held, which lets a derived class use them for its
// own clean-up.
void BrowserUserContentPanelDisplayerBase::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    OnDispose();
    if (Ref<HideablePanelDisplayer> panel = std::move(mPanel)) {
        panel->Dispose();
    }
    mContainer = nullptr;
    mMainPopup = nullptr;
}

// The comments panel.

BrowserUserCommentsDisplayerBase::BrowserUserCommentsDisplayerBase(const Ref<DynamicSprite>& popup)
    : BrowserUserContentPanelDisplayerBase(popup, PREFIX) {
    if (!popup) {
        return;
    }
    mSendButton = popup->GetComponentByName<BaseButton>("comments_send_button");
    mInput = popup->GetComponentByName<SmartInputText>("comments_text_input");
    mList = popup->GetComponentByName<ItemList>("comments_panel_item_list");
    mScrollBar = popup->GetComponentByName<ScrollBar>("comments_scroll_bar");
    mLoading = popup->GetComponentByName<DisplayObject>("comments_loading_container");
    mCountText = popup->GetComponentByName<TextField>("comments_button_text");
    if (mSendButton) {
        mSendButton->triggeredSignal()->add(Bind(this, &BrowserUserCommentsDisplayerBase::onSendButton));
    }
    if (mInput) {
        mInput->inputActionSignal()->add(Bind(this, &BrowserUserCommentsDisplayerBase::onInputAction));
    }
    // The action is shared rather than owned by this panel, so the handler stays registered until
    // OnDispose takes it off.
    GameAction::DELETE_COMMENT->Register(Bind(this, &BrowserUserCommentsDisplayerBase::onDeleteComment));
}

// A list that is absent or reports no items per page counts as one item, so the size never falls
// below PAGES_PER_REQUEST.
int32_t BrowserUserCommentsDisplayerBase::requestSize() const {
    return PAGES_PER_REQUEST * (mList ? std::max(1, mList->itemsPerPage()) : 1);
}

// Only the first opening loads comments: closing the panel, or opening it again later, returns
// early. OnCommentsRefused clears mInitialised when the first page fails, so the next opening
// starts over from here.
void BrowserUserCommentsDisplayerBase::Toggle() {
    BrowserUserContentPanelDisplayerBase::Toggle();
    if (mInitialised || !IsOpen()) {
        return;
    }
    if (mList) {
        mList->Clean();
    }
    // The flags are set before FetchOldData, because OnNewComments reads mFirstTime to tell the
    // first page from the later ones.
    mFirstTime = true;
    mInitialised = true;
    mCheckNextPage = false;
    mRetryAfterLeavingTop = false;
    if (mLoading) {
        mLoading->setVisible(true);
    }
    mCurrentComments.clear();
    SetCommentsCount();
    FetchOldData();
}

// Comments of blocked players are taken off the total as their pages arrive: with 12 in total and
// 2 hidden so far, the text shows 10.
void BrowserUserCommentsDisplayerBase::showCount() {
    if (mCountText) {
        mCountText->setText(std::to_string(mTotalComments - mHiddenComments));
    }
}

void BrowserUserCommentsDisplayerBase::attachScrollBar() {
    if (mScrollBar && mList) {
        mScrollBar->AttachToItemList(mList);
    }
}

// Takes one page of comments, newest first, drops those by blocked players and puts the rest above
// what is already listed. An answer that arrives after disposal is ignored.
void BrowserUserCommentsDisplayerBase::OnNewComments(const Value& page) {
    const Ref<ExchangePageRequestResult> result = page.asObjectOf<ExchangePageRequestResult>();
    if (mDisposed || !mList || !result) {
        return;
    }
    Value::List received = result->pList;
    const bool hasNext = result->pHasNextPage;
    if (mLoading) {
        mLoading->setVisible(false);
    }
    mCheckNextPage = hasNext;
    // Counted before the blocked players' comments are removed, so this is the number the server
    // delivered, not the number shown.
    mReceivedComments += static_cast<int32_t>(received.size());
    const Ref<BlockingModel> blocking = GameModels::pSocialModel ? GameModels::pSocialModel->pBlocking : nullptr;
    int32_t removed = 0;
    // Walks backwards so that erasing an entry does not move those still to be checked. The test
    // comes before the decrement, so an empty page ends the loop without the unsigned index
    // wrapping round.
    for (size_t index = received.size(); index-- > 0;) {
        const Ref<CommentBaseValueObject> comment = received[index].asObjectOf<CommentBaseValueObject>();
        if (comment && blocking && comment->senderProfileId && blocking->IsBlockingUser(*comment->senderProfileId)) {
            received.erase(received.begin() + static_cast<std::ptrdiff_t>(index));
            ++removed;
        }
    }
    mHiddenComments += removed;
    if (removed > 0) {
        showCount();
    }
    if (mFirstTime) {
        mFirstTime = false;
        // The page is turned round to put the oldest comment at the top, then the list is scrolled
        // to its end, where the newest one is.
        std::reverse(received.begin(), received.end());
        mCurrentComments = received;
        mList->FillWithData(Value(Value::List(mCurrentComments)));
        attachScrollBar();
        mList->SetScrollPercent(1);
        return;
    }
    // Inserting one by one at the front reverses the page: received 5, 4, 3 before an existing 6,
    // 7 gives 3, 4, 5, 6, 7. This keeps the same oldest-first order as the first page.
    for (const Value& comment : received) {
        mCurrentComments.insert(mCurrentComments.begin(), comment);
    }
    mList->UnshiftItems(Value(Value::List(received)));
    attachScrollBar();
}

// A failed first page lets the next opening load again. A failed later page waits until the player
// has left the top page, since asking again at once would repeat the request on update after
// update while the list stays there.
void BrowserUserCommentsDisplayerBase::OnCommentsRefused(const Ref<ServerError>& /*error*/) {
    if (mDisposed) {
        return;
    }
    if (mLoading) {
        mLoading->setVisible(false);
    }
    if (mFirstTime) {
        mInitialised = false;
        return;
    }
    mRetryAfterLeavingTop = true;
}

void BrowserUserCommentsDisplayerBase::Update(double time, double deltaTime) {
    BrowserUserContentPanelDisplayerBase::Update(time, deltaTime);
    // Leaving the top page only arms the request again; the check below sends it once the player
    // comes back to page 0.
    if (mRetryAfterLeavingTop && mList && mList->currentPage() != 0) {
        mRetryAfterLeavingTop = false;
        mCheckNextPage = true;
    }
    if (mCheckNextPage && mList && mList->currentPage() == 0) {
        // Cleared before the request, so one visit to the top asks for one page. OnNewComments
        // sets it again if the server has more.
        mCheckNextPage = false;
        FetchOldData();
    }
    if (mInput) {
        mInput->RefreshPosition();
    }
}

void BrowserUserCommentsDisplayerBase::onSendButton(const Ref<BaseButton>& /*button*/) {
    Send();
}

void BrowserUserCommentsDisplayerBase::onInputAction(Ref<SmartInputText> /*input*/) {
    Send();
}

// Both the button and the input's own action end here. The checks run in order and the first that
// fails stops the sending, with the typed text left in the field. A check whose model is absent is
// skipped.
void BrowserUserCommentsDisplayerBase::Send() {
    if (mDisposed || !mInput) {
        return;
    }
    if (GameModels::pSocialModel && !GameModels::pSocialModel->CanReceiveOrSendMessages(true)) {
        return;
    }
    const std::string text = mInput->text().value_or("");
    if (IsBlankComment(text)) {
        return;
    }
    // Without the comments' permission the server refuses the comment: the player is asked for it instead.
    if (const Ref<UserGamePermissionsModel>& permissions = GameModels::pPermissions;
        permissions && !permissions->IsAllowed(COMMENTS_PANEL_FEATURE)) {
        permissions->ShowFeedbackIfNotAllowed(std::string(COMMENTS_PANEL_FEATURE));
        return;
    }
    if (ModerationService::USER_CONTENT_OR_MESSAGES_UNICODE_CHARACTERS_REG_EXP.matchesAny(text)) {
        mInput->redify();
        SimpleTextPopup::ShowError(ServerError::NamingInvalidCharacters);
        return;
    }
    // Without a user there is no own password to compare with, but the check on the text's wording
    // still runs.
    const std::optional<std::string> password = GameModels::pUser ? GameModels::pUser->Password : std::nullopt;
    if (PasswordCheck::containsUserPassword(text, password) || PasswordCheck::containsWordPassword(text)) {
        return;
    }
    SendComment();
}

// The button and the field are locked together, so the text cannot be changed or sent twice while
// a comment is under way.
void BrowserUserCommentsDisplayerBase::setSending(bool sending) {
    if (mSendButton) {
        mSendButton->setEnabled(!sending);
    }
    if (mInput) {
        mInput->setEditable(!sending);
    }
}

// Unlocks the controls and keeps the text, so the player can correct it or send it again.
void BrowserUserCommentsDisplayerBase::OnCommentFailed(const Ref<ServerError>& /*error*/) {
    if (mDisposed) {
        return;
    }
    setSending(false);
    if (mInput) {
        mInput->redify();
    }
}

// Stamps the comment with the player's details before the list is filled, so the new entry is
// drawn with its sender. The total goes up even when there is no list to show it in.
void BrowserUserCommentsDisplayerBase::ShowSentComment(const Value& comment) {
    setSending(false);
    stampWithOwnPlayer(comment);
    if (mInput) {
        mInput->setText(std::string());
    }
    if (mList) {
        const Ref<ItemListScrollProvider> scroller = mList->scrollProvider();
        // Read before the refill, which loses the position.
        const double reading = scroller ? scroller->pScroll : 0;
        mCurrentComments.push_back(comment);
        mList->FillWithData(Value(Value::List(mCurrentComments)));
        attachScrollBar();
        // With a single comment there is nowhere to scroll to.
        if (mCurrentComments.size() >= 2) {
            // Refilling shows the list's top: the player's place comes back, and the list glides on to the new comment.
            if (scroller) {
                scroller->MoveToScrollPosition(reading, true);
            }
            if (const Ref<ItemListItemInfo> last =
                    mList->GetItemInfoByIndex(static_cast<int32_t>(mCurrentComments.size()) - 1)) {
                mList->GoToItem(last);
            }
        }
    }
    ++mTotalComments;
    showCount();
}

// The server's answer to a sent comment carries its text and time; who wrote it is the player here.
void BrowserUserCommentsDisplayerBase::stampWithOwnPlayer(const Value& comment) {
    const Ref<CommentBaseValueObject> record = comment.asObjectOf<CommentBaseValueObject>();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!record || !user) {
        return;
    }
    record->senderCountry = user->Country;
    record->senderName = user->UserName;
    if (user->Halvane) {
        record->senderProfileId = user->Halvane->ProfileId;
    }
}

// Finds the comment by object identity, not by its content, so an equal copy does not match. A
// comment that is not in this list leaves the list and the count untouched.
void BrowserUserCommentsDisplayerBase::onDeleteComment(const Ref<GameAction>& /*action*/, const Value& params) {
    if (mDisposed || !mList) {
        return;
    }
    const Ref<Object> removed = params.asObject();
    auto found = std::find_if(mCurrentComments.begin(), mCurrentComments.end(),
                              [&](const Value& entry) { return removed && entry.asObject() == removed; });
    if (found == mCurrentComments.end()) {
        return;
    }
    // Taken before the erase, which invalidates the iterator. The list's item is removed first for
    // the same reason, as it is looked up through that iterator.
    const int32_t index = static_cast<int32_t>(found - mCurrentComments.begin());
    mList->RemoveItem(*found);
    mCurrentComments.erase(found);
    // After the erase, this index belongs to the comment that followed: deleting index 2 of 5 goes
    // to the page of the former index 3. Deleting the last comment leaves no follower, so the list
    // is not moved.
    if (index < static_cast<int32_t>(mCurrentComments.size())) {
        if (const Ref<ItemListItemInfo> next = mList->GetItemInfoByIndex(index)) {
            mList->GoToItemPage(next);
        }
    }
    --mTotalComments;
    showCount();
    attachScrollBar();
}

// Each handler is removed with the same object and method it was added with, and before the
// references are dropped, since the signals are reached through them. The null list and input also
// make later calls to Update and Send do nothing with them.
void BrowserUserCommentsDisplayerBase::OnDispose() {
    GameAction::DELETE_COMMENT->Unregister(Bind(this, &BrowserUserCommentsDisplayerBase::onDeleteComment));
    if (mSendButton) {
        mSendButton->triggeredSignal()->remove(Bind(this, &BrowserUserCommentsDisplayerBase::onSendButton));
    }
    if (mInput) {
        mInput->inputActionSignal()->remove(Bind(this, &BrowserUserCommentsDisplayerBase::onInputAction));
    }
    mList = nullptr;
    mScrollBar = nullptr;
    mInput = nullptr;
    mSendButton = nullptr;
}

}  // namespace tl
