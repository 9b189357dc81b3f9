/*
 * Keeps one choice object per friend, shared by the popup's vector and the list's row data, so
 * that the tick lives there and not in the row. A tap goes from the row to Toggle on the popup,
 * which applies the limit, and the row then redraws its mark from the choice. Choices point back
 * at the popup weakly, because the popup owns them. ShowFriends needs the components to exist
 * already, or the list is not filled.
 */
#include "client/commonui/popups/FriendTickListPopup.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/social/IFriend.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

// A friend of the list.

void FriendTickItemRenderer::OnInnerComponentsCreated() {
    RefreshData();
}

void FriendTickItemRenderer::OnSetData(const Value& data) {
    mChoice = data.asObjectOf<FriendTickChoice>();
    if (!mChoice || !mChoice->pFriend) {
        return;
    }
    if (const Ref<TextField> name = GetComponentByName<TextField>("user_name")) {
        name->setText(mChoice->pFriend->nameOrFallbackString());
    }
    if (const Ref<GameUserSnapshotDisplayer> picture =
            GetComponentByName<GameUserSnapshotDisplayer>("user_avatar_container")) {
        picture->ShowProfile(mChoice->pFriend);
    }
    ShowTick();
}

void FriendTickItemRenderer::ShowTick() {
    if (const Ref<DisplayObject> tick = GetComponentByName<DisplayObject>("tick_mark")) {
        tick->setVisible(mChoice && mChoice->pTicked);
    }
}

void FriendTickItemRenderer::OnInnerTap() {
    // A choice can outlive its popup; lock then gives null and the tap does nothing.
    const Ref<FriendTickListPopup> popup = mChoice ? mChoice->pPopup.lock() : nullptr;
    if (popup) {
        // Toggle may refuse the tap, so the mark is read back from the choice afterwards instead
        // of being flipped here.
        popup->Toggle(mChoice);
        ShowTick();
    }
}

void FriendTickItemRenderer::OnClean() {
    if (const Ref<GameUserSnapshotDisplayer> picture =
            GetComponentByName<GameUserSnapshotDisplayer>("user_avatar_container")) {
        picture->Clean();
    }
}

void FriendTickItemRenderer::OnInnerDispose() {
    mChoice = nullptr;
}

// The list.

FriendTickListPopup::FriendTickListPopup() {
    RegisterAliasClass(FriendTickItemRenderer::ALIAS, ClassOf<Object>::Of<FriendTickItemRenderer>());
}

void FriendTickListPopup::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>(LIST);
    mScrollBar = GetComponentByName<ScrollBar>(SCROLL_BAR);
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &FriendTickListPopup::onClose));
    }
}

void FriendTickListPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void FriendTickListPopup::ShowFriends(const std::vector<Ref<IFriend>>& friends) {
    // Earlier choices go together with their ticks, and the closing OnTicksChanged lets the
    // subclass show the new count of zero.
    mChoices.clear();
    Value items = Value::MakeList();
    const Weak<FriendTickListPopup> self(Ref<FriendTickListPopup>(this));
    for (const Ref<IFriend>& profile : friends) {
        mChoices.push_back(New<FriendTickChoice>(profile, self));
        items.push(Value(Ref<Object>(mChoices.back())));
    }
    if (mList) {
        mList->FillWithData(items);
    }
    // The bar measures the list as it is filled now: hidden while every friend shows.
    if (mScrollBar && mList) {
        mScrollBar->AttachToItemList(mList);
    }
    OnTicksChanged();
}

void FriendTickListPopup::Toggle(const Ref<FriendTickChoice>& choice) {
    if (!choice || !acceptsTicks()) {
        return;
    }
    // Only setting a tick meets the limit. With maxTicked() at 2 and two friends ticked, a third
    // is refused because 2 >= 2, while a tap on a ticked friend still clears it.
    if (!choice->pTicked && ticked().size() >= maxTicked()) {
        return;
    }
    choice->pTicked = !choice->pTicked;
    OnTicksChanged();
}

// Walks mChoices anew at each call, so the result follows the list and not the order of the taps.
std::vector<Ref<IFriend>> FriendTickListPopup::ticked() const {
    std::vector<Ref<IFriend>> friends;
    for (const Ref<FriendTickChoice>& choice : mChoices) {
        if (choice->pTicked) {
            friends.push_back(choice->pFriend);
        }
    }
    return friends;
}

void FriendTickListPopup::OnInnerDispose() {
    // Drops the popup's own references; a row may hold its choice until it is disposed itself.
    mChoices.clear();
    mList = nullptr;
    mScrollBar = nullptr;
}

}  // namespace tl
