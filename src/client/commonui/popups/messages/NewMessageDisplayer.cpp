/*
 * Lets the player find a friend by name and feeds the matches to an item list. Enter() empties and
 * focuses the field and lists the friends sorted by name; a change of the text, the field's action
 * and the search button then all lead to Search(). Both write into one shared vector and hand it
 * to fill(), which builds the rows and sets the legend for a player without friends. The row keeps
 * its profile in pFriend, which the popup reads when the row is tapped.
 */
#include "client/commonui/popups/messages/NewMessageDisplayer.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

/// One list of results for every pane, refilled in place at each keystroke.
std::vector<Ref<IFriend>>& SharedResults() {
    static std::vector<Ref<IFriend>> results;
    return results;
}

}  // namespace

// A result.

void MessageNewMessageSearchItemRenderer::OnInnerComponentsCreated() {
    // OnSetData() passes over a name or picture that does not exist yet, so data that came early
    // is applied again here.
    RefreshData();
}

void MessageNewMessageSearchItemRenderer::OnSetData(const Value& data) {
    // Set before the components are looked for, so a tap has its profile even if the row shows
    // none of it. Data that is not a friend leaves null, and the popup ignores the tap.
    pFriend = data.asObjectOf<IFriend>();
    if (!pFriend) {
        return;
    }
    if (const Ref<TextField> name = GetComponentByName<TextField>("user_name")) {
        name->setText(pFriend->nameOrFallbackString());
    }
    if (const Ref<GameUserSnapshotDisplayer> picture =
            GetComponentByName<GameUserSnapshotDisplayer>("user_avatar_container")) {
        picture->ShowProfile(pFriend);
    }
}

void MessageNewMessageSearchItemRenderer::OnClean() {
    // Only the picture is released; the name and pFriend stay until new data comes.
    if (const Ref<GameUserSnapshotDisplayer> picture =
            GetComponentByName<GameUserSnapshotDisplayer>("user_avatar_container")) {
        picture->Clean();
    }
}

void MessageNewMessageSearchItemRenderer::OnInnerDispose() {
    pFriend = nullptr;
}

// The pane.

NewMessageDisplayer::NewMessageDisplayer(PlovetteJSONSprite& popup)
    : mInput(popup.GetComponentByName<SmartInputText>("new_message_search_input_text_input")),
      mList(popup.GetComponentByName<ItemList>("new_message_search_item_list")),
      mScrollBar(popup.GetComponentByName<ScrollBar>("new_messages_scroll_bar")),
      mNoFriends(popup.GetComponentByName<TextField>("no_friends_legend")),
      mNoResult(popup.GetComponentByName<TextField>("no_search_result_legend")),
      mTitle(popup.GetComponentByName<DisplayObject>("new_message_title_container")) {
    // The text change calls Search() directly, while the action and the button pass through small
    // handlers that drop the argument of their signal.
    if (mInput) {
        mInput->inputTextChangeSignal()->add(Bind(this, &NewMessageDisplayer::Search));
        mInput->inputActionSignal()->add(Bind(this, &NewMessageDisplayer::onSearchAction));
    }
    mSearchButton = popup.GetComponentByName<BaseButton>("new_message_execute_search_button");
    if (mSearchButton) {
        mSearchButton->triggeredSignal()->add(Bind(this, &NewMessageDisplayer::onSearchButton));
    }
    if (mTitle) {
        // The title is a plain display object with no trigger of its own, so a tap gesture makes
        // it react.
        mTitleTap = New<TapGesture>(Ref<Object>(mTitle));
        mTitleTap->gestureRecognizedSignal()->add(Bind(this, &NewMessageDisplayer::onTitleTap));
    }
}

void NewMessageDisplayer::onTitleTap(const Ref<Gesture>& /*gesture*/) {
    // Only a list of three pages or more goes back: from the second page the first is a flick away.
    if (mList && !mList->data().empty() && mList->pages() > 1) {
        mList->GoToPage(0);
    }
}

void NewMessageDisplayer::onSearchAction(Ref<SmartInputText> /*input*/) {
    Search();
}

void NewMessageDisplayer::onSearchButton(const Ref<BaseButton>& /*button*/) {
    Search();
}

void NewMessageDisplayer::Search() {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    // A signal that arrives while the pane is not active is dropped, as is one with no social
    // model to ask.
    if (!mActive || !mInput || !social) {
        return;
    }
    const std::optional<std::string> text = mInput->text();
    // No text is not the same as an empty one: without a text the list stays as it is, while an
    // empty text brings back all friends by name.
    if (!text) {
        return;
    }
    std::vector<Ref<IFriend>>& results = SharedResults();
    if (text->empty()) {
        social->GetFriendsSortedByName(results);
    } else {
        social->GetFriendsByName(text, results);
    }
    fill(results);
    // Has to follow fill(), which updates the other legend read here. A player without friends
    // sees only that one; a player with friends whose text matches nobody sees this one.
    if (mNoResult) {
        mNoResult->setVisible(results.empty() && !(mNoFriends && mNoFriends->visible()));
    }
}

void NewMessageDisplayer::fill(const std::vector<Ref<IFriend>>& friends) {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    if (mNoFriends) {
        // Depends on the player's whole friend list, not on the results, so a search without
        // matches does not show it. A missing social model counts as having no friends.
        mNoFriends->setVisible(!social || social->pFriends.empty());
    }
    // The rows get a list of their own, so refilling the shared vector later does not change what
    // the item list was given.
    Value items = Value::MakeList();
    for (const Ref<IFriend>& profile : friends) {
        items.push(Value(Ref<Object>(profile)));
    }
    if (mList) {
        mList->FillWithData(items);
    }
    // Attached after the fill, when the list already has its new rows.
    if (mScrollBar && mList) {
        mScrollBar->AttachToItemList(mList);
    }
}

void NewMessageDisplayer::Enter() {
    MessageBaseDisplayer::Enter();
    if (mTitle) {
        mTitle->setVisible(true);
    }
    if (mInput) {
        mInput->setText(std::string());
        mInput->setEditable(true);
        mInput->AssignFocus();
    }
    if (mSearchButton) {
        mSearchButton->setEnabled(true);
    }
    if (mNoResult) {
        // fill() does not touch this legend. Entering calls fill() and not Search(), so an empty
        // list on entry does not show it.
        mNoResult->setVisible(false);
    }
    std::vector<Ref<IFriend>>& results = SharedResults();
    if (GameModels::pSocialModel) {
        GameModels::pSocialModel->GetFriendsSortedByName(results);
    }
    fill(results);
}

void NewMessageDisplayer::Exit() {
    MessageBaseDisplayer::Exit();
    if (mTitle) {
        mTitle->setVisible(false);
    }
    if (mInput) {
        // The field must not keep the focus once its pane is left, or typing would still go to it.
        mInput->RemoveFocus();
    }
}

void NewMessageDisplayer::Update(double /*time*/, double /*deltaTime*/) {
    // The field has to follow its pane: the popup moves the strip first and then calls this, frame
    // by frame.
    if (mActive && mInput) {
        mInput->RefreshPosition();
    }
}

void NewMessageDisplayer::Dispose() {
    MessageBaseDisplayer::Dispose();
    // Emptying the member first makes a second call skip this. The handler is bound to this
    // object, so it is taken off before the gesture goes.
    if (Ref<TapGesture> tap = std::exchange(mTitleTap, nullptr)) {
        tap->gestureRecognizedSignal()->remove(Bind(this, &NewMessageDisplayer::onTitleTap));
        tap->dispose();
    }
    // With these null, the guards in Search(), Update() and onTitleTap() turn a late call into
    // nothing.
    mInput = nullptr;
    mSearchButton = nullptr;
    mList = nullptr;
}

}  // namespace tl
