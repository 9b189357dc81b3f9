#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/messages/MessageBaseDisplayer.h"

namespace tl {

class BaseButton;
class ChatHandler;
class DisplayObject;
class HalvaneMsgServiceConversation;
class IFriend;
class INotification;
class ItemList;
class MingleronHandler;
class PlovetteJSONSprite;
class SmartInputText;
class TextField;
class UserBehaviorResult;

/// A line of the chat: who wrote it and what, on a bubble whose tail points at the writer's side.
class ChatItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.messages.chat_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "ChatItemRenderer";
    static constexpr const char* ARROW_HEAD_TEXTURE = "big_asset.flat_background_arrow_head_01";
    static constexpr uint32_t OWN_LINE_COLOUR = 0xFFF6E3;
    static constexpr uint32_t FRIEND_LINE_COLOUR = 0xBFE6FF;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    void pointArrowHead(bool own, uint32_t colour);

    std::optional<double> mArrowLeftX;  // where the layout puts the tail, on the friend's side
};

/// The chat pane: the latest twenty lines with a friend, read as they show, and the row to write a line, which the
/// platform moderates before it goes; or a conversation without partner (a news message) to read. The row to write
/// waits until the chat has loaded, so that a line never goes to the wrong friend.
class ChatDisplayer final : public MessageBaseDisplayer {
public:
    static constexpr int32_t PAGE_SIZE = 20;

    explicit ChatDisplayer(PlovetteJSONSprite& popup);

    /// Shows the chat with a friend; one whose profile has not arrived is asked for first, read only meanwhile.
    void SetUser(const Ref<IFriend>& profile);
    /// Shows a conversation without partner, to read only.
    void ShowSystemMessage(const Ref<HalvaneMsgServiceConversation>& conversation);
    const Ref<IFriend>& pFriend() const { return mFriend; }
    const Ref<ItemList>& list() const { return mList; }
    /// Whether the row to write shows: a friend's chat that has loaded.
    bool canWrite() const { return static_cast<bool>(mChat); }

    void Exit() override;
    void Update(double time, double deltaTime) override;
    void Dispose() override;

private:
    void reset();
    void showTitle();
    void askForProfile(const Ref<MingleronHandler>& platform);
    void openConversation();
    void setWriting(bool shown);
    void onConversation(const Ref<HalvaneMsgServiceConversation>& conversation);
    void onHistory(const Value& page);
    void appendLine(const std::string& author, const std::string& text, bool own);
    void onSend(const Ref<BaseButton>& button);
    void onSendAction(Ref<SmartInputText> input);
    void send();
    void onSent(const Ref<UserBehaviorResult>& verdict);
    void onNotification(const Ref<INotification>& notification);

    Ref<TextField> mTitle;
    Ref<ItemList> mList;
    Ref<TextField> mReadOnly;
    Ref<SmartInputText> mInput;
    Ref<IFriend> mFriend;
    Ref<ChatHandler> mChat;
    Value mLines;
    std::string mSending;
    uint32_t mGeneration = 0;
    Callback<void(const Ref<INotification>&)> mOnNotification;
};

}  // namespace tl
