#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class IFriend;
class MessagesKTZNewsConversation;

/// The player's message centre: the list of conversations, a new message to a friend, and the chat with one
/// conversation, the game's news among them.
class MessagesMainPopup final {
public:
    /// Opens the chat pane on a news conversation, after removing an open messages popup.
    static void OpenKTZNews(const Ref<MessagesKTZNewsConversation>& conversation);
    /// Opens the popup on the list of conversations.
    static void Show();
    /// Opens the popup on the chat with a profile.
    static void OpenChatWith(const Ref<IFriend>& profile);
    /// Whether an open messages popup shows the chat with that profile.
    static bool IsChatOpenWith(const std::string& profileId);
    /// Whether an open messages popup shows its list of conversations.
    static bool IsLookingAtOpenMessages();
};

}  // namespace tl
