#pragma once

#include "base/Ref.h"

namespace tl {

class MessagesKTZNewsConversation;

/// The player's message centre: the list of conversations, a new message to a friend, and the chat with one
/// conversation, the game's news among them.
class MessagesMainPopup final {
public:
    /// Opens the chat pane on a news conversation, after removing an open messages popup.
    static void OpenKTZNews(const Ref<MessagesKTZNewsConversation>& conversation);
    /// Opens the popup on the list of conversations.
    static void Show();
};

}  // namespace tl
