#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class BaseButton;
class ChatLogDisplayer;
class SmartInputText;
class UserBehaviorResult;

/// The chat log's input row: the smart input text and the send button. It opens and closes the row, tells the
/// room that the player is typing while the input has the focus, and locks itself while a send is out.
class ChatLogInputHandler final : public virtual Object {
public:
    static constexpr int32_t ACTIVITY_TYPING = 1;
    static constexpr int32_t ACTIVITY_NONE = 0;
    /// Frames between a request to hide the row and its hiding.
    static constexpr int32_t HIDE_DELAY_FRAMES = 2;
    static constexpr int32_t NO_HIDE_PENDING = -1;

    explicit ChatLogInputHandler(const Ref<ChatLogDisplayer>& chatLog);

    void InitComponents();
    void Show();
    /// Hides the row two frames from now; asking again meanwhile does not restart the count.
    void Hide();
    /// Counts down a pending hide; the chat log calls it once a frame.
    void Update();
    void Dispose();

    bool rowOpen() const;
    bool hidePending() const { return mHideIn != NO_HIDE_PENDING; }

    Ref<BaseButton> pSendButton;
    Ref<SmartInputText> pInputText;

private:
    void hideNow();
    void onSendPressed(const Ref<BaseButton>& button);
    void onInputAction(const Ref<SmartInputText>& input);
    void send();
    void onCanSend();
    void onOutcome(const Ref<UserBehaviorResult>& outcome);
    void onTextChanged();
    void onFocusIn();
    void onFocusOut();
    void onChatPressed(const Ref<BaseButton>& button);
    void onCancelPressed(const Ref<BaseButton>& button);

    Weak<ChatLogDisplayer> mChatLog;
    int32_t mHideIn = NO_HIDE_PENDING;
};

}  // namespace tl
