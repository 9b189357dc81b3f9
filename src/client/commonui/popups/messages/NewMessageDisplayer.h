#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/messages/MessageBaseDisplayer.h"

namespace tl {

class BaseButton;
class Gesture;
class TapGesture;
class GameUserSnapshotDisplayer;
class IFriend;
class ItemList;
class PlovetteJSONSprite;
class ScrollBar;
class SmartInputText;
class TextField;

/// A friend found by the new message's search: face and name.
class MessageNewMessageSearchItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.messages.new_message_search_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "MessageNewMessageSearchItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    Ref<IFriend> pFriend;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;
    void OnInnerDispose() override;
};

/// The new-message pane: the player's friends by name, narrowed as the player types; a tap on one opens the chat.
class NewMessageDisplayer final : public MessageBaseDisplayer {
public:
    explicit NewMessageDisplayer(PlovetteJSONSprite& popup);

    void Enter() override;
    void Exit() override;
    void Update(double time, double deltaTime) override;
    void Dispose() override;
    /// Lists the friends whose names hold the search text; only while the pane is shown.
    void Search();
    const Ref<ItemList>& list() const { return mList; }

private:
    void fill(const std::vector<Ref<IFriend>>& friends);
    void onSearchAction(Ref<SmartInputText> input);
    void onSearchButton(const Ref<BaseButton>& button);
    /// A tap on the title brings a long list of results back to its first page.
    void onTitleTap(const Ref<Gesture>& gesture);

    Ref<SmartInputText> mInput;
    Ref<BaseButton> mSearchButton;
    Ref<ItemList> mList;
    Ref<ScrollBar> mScrollBar;
    Ref<TextField> mNoFriends;
    Ref<TextField> mNoResult;
    Ref<DisplayObject> mTitle;
    Ref<TapGesture> mTitleTap;
};

}  // namespace tl
