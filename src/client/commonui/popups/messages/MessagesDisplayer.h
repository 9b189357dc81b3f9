#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/messages/MessageBaseDisplayer.h"

namespace tl {

class HalvaneMsgServiceConversation;
class ItemList;
class PlovetteJSONSprite;
class ScrollBar;
class TextField;

/// A conversation of the list: the friend's face (or the news sender's picture), the name, the latest line, and a
/// dot while it is unread.
class MessagesMessageItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.messages.messages_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "MessagesMessageItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    Ref<HalvaneMsgServiceConversation> conversation() const;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
};

/// The list of conversations: the game's news, newest first, then the player's chats as the platform gives them, a
/// page of twenty. In safety mode only the news shows.
class MessagesDisplayer final : public MessageBaseDisplayer {
public:
    static constexpr int32_t PAGE_SIZE = 20;

    explicit MessagesDisplayer(PlovetteJSONSprite& popup);

    void SetSafetyMode(bool safetyMode) { mSafetyMode = safetyMode; }
    void Enter() override;
    void Dispose() override;
    const Ref<ItemList>& list() const { return mList; }

private:
    void fill(const Value& chats);
    void onChats(const Value& reply);

    Ref<ItemList> mList;
    Ref<ScrollBar> mScrollBar;
    Ref<TextField> mEmpty;
    bool mSafetyMode = false;
    uint32_t mGeneration = 0;
};

}  // namespace tl
