#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/browser/IToggeable.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BrowserKTZNewsCommentsDisplayer;
class ChatDisplayer;
class DisplayObject;
class Gesture;
class HalvaneMsgServiceConversation;
class IFriend;
class ItemRenderer;
class MessageBaseDisplayer;
class MessagesDisplayer;
class MessagesKTZNewsConversation;
class NewMessageDisplayer;
class TapGesture;

/// The player's message centre, sliding up from the bottom: the list of conversations (friends' chats and the game's
/// news), a new message to a friend found by name, and the chat with one conversation. The panes lie side by side
/// on a strip that slides a pane's width between them; opening a conversation marks it read. A news item that takes
/// comments opens their panel beside the popup.
class MessagesMainPopup final : public BasePopup, public IToggeable {
public:
    static constexpr const char* LAYOUT = "jsonsprite.messages.messages_main_popup_json_sprite";
    static constexpr int32_t STATE_MESSAGES = 0;
    static constexpr int32_t STATE_NEW_MESSAGE = 1;
    static constexpr int32_t STATE_CHAT = 2;
    static constexpr double SLIDE_MS = 250;
    /// How long the body takes to move aside for the comments panel, and back.
    static constexpr double PANEL_OFFSET_MS = 250;
    /// What the body and the comments panel keep between them and the stage's edges, in unscaled units.
    static constexpr double PANEL_MARGIN = 20;
    static constexpr const char* PARAM_START_STATE = "START_STATE";
    static constexpr const char* PARAM_SAFETY_MODE = "SAFETY_MODE";
    static constexpr const char* PARAM_FRIEND = "FRIEND";
    static constexpr const char* PARAM_KTZ_NEWS = "KTZ_NEWS";

    MessagesMainPopup();

    /// Opens the list of conversations, after removing an open messages popup.
    static void Show(bool safetyMode = false);
    /// Opens the chat with a profile.
    static void OpenChatWith(const Ref<IFriend>& profile);
    /// Opens the chat pane on a news conversation.
    static void OpenKTZNews(const Ref<MessagesKTZNewsConversation>& conversation);
    /// Closes every messages popup that shows the chat with that profile; true when one closed.
    static bool CloseRelatedToProfileId(const std::string& profileId);
    static bool IsChatOpenWith(const std::string& profileId);
    static bool IsLookingAtOpenMessages();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "MessagesMainPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;

    void Enter() override;
    bool IsChattingWith(const std::string& profileId) const;
    bool IsLookingAtMessages() const;
    int32_t state() const { return mState; }
    bool sliding() const { return mSlideMs >= 0; }
    const Ref<MessagesDisplayer>& messagesDisplayer() const { return mMessages; }
    const Ref<ChatDisplayer>& chatDisplayer() const { return mChat; }
    const Ref<NewMessageDisplayer>& newMessageDisplayer() const { return mNewMessage; }
    const Ref<BrowserKTZNewsCommentsDisplayer>& newsComments() const { return mNewsComments; }
    /// Opens the comments panel, or closes it when it is open, moving the body aside meanwhile.
    void TogglePanel(const Ref<BrowserUserContentPanelDisplayerBase>& panel) override;
    /// Opens a conversation of the list, as a tap on its row does.
    void OpenConversation(const Ref<HalvaneMsgServiceConversation>& conversation);

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnCloseFromBlocker() override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    static std::vector<Ref<BasePopup>>& OpenPopups();
    static void Replace(const Value& params);
    void ChangeActiveDisplayer(const Ref<MessageBaseDisplayer>& displayer);
    Ref<DisplayObject> paneOf(int32_t state) const;
    void MoveToContent(int32_t target);
    void MoveBack();
    void placePanes(int32_t first, int32_t second);
    void setNavigationEnabled(bool enabled);
    /// Shows what goes with a news in the chat pane; the comments button only when they are offered and allowed.
    void showNewsControls(const Ref<MessagesKTZNewsConversation>& news, bool offerComments);
    void markRead(const Ref<HalvaneMsgServiceConversation>& conversation);
    void onConversationRow(const Ref<ItemRenderer>& row);
    void onRecipientCell(const Ref<ItemRenderer>& cell);
    void onNewMessage(const Ref<BaseButton>& button);
    void onBack(const Ref<BaseButton>& button);
    void onClose(const Ref<BaseButton>& button);
    void onComments(const Ref<BaseButton>& button);
    void onCloseArea(const Ref<Gesture>& gesture);
    void closeComments();
    void setCloseAreaOn(bool on);
    void stepOffsetTween(double deltaTime);
    double keptOnStage(double bodyX);

    int32_t mState = -1;
    int32_t mPreviousState = -1;
    double mPaneWidth = 0;
    double mSlideMs = -1;
    double mSlideFrom = 0;
    double mSlideTo = 0;
    Ref<DisplayObject> mStrip;
    Ref<DisplayObject> mListPane;
    Ref<DisplayObject> mNewMessagePane;
    Ref<DisplayObject> mChatPane;
    Ref<BaseButton> mNewButton;
    Ref<BaseButton> mBackFromNew;
    Ref<BaseButton> mBackFromChat;
    Ref<BaseButton> mCommentsButton;
    Ref<DisplayObject> mNoComment;
    Ref<DisplayObject> mChatBottomBar;
    Ref<MessagesDisplayer> mMessages;
    Ref<NewMessageDisplayer> mNewMessage;
    Ref<ChatDisplayer> mChat;
    Ref<MessageBaseDisplayer> mActive;
    Ref<MessageBaseDisplayer> mPrevious;
    Ref<BrowserKTZNewsCommentsDisplayer> mNewsComments;
    Ref<DisplayObject> mMainPopup;
    Ref<DisplayObject> mCloseArea;
    Ref<DisplayObject> mCommentsContainer;
    Ref<DisplayObject> mCommentsBackground;
    double mCommentsRestX = 0;
    Ref<TapGesture> mCloseAreaGesture;
    double mRestX = 0;
    double mOffsetElapsed = -1;
    double mOffsetFrom = 0;
    double mOffsetTo = 0;
};

}  // namespace tl
