#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ChatLogDisplayer::LogUserMessage(const Ref<GameModeUserData>&, const std::string&) {
    NotBuiltYet("the chat log");
}

void ChatLogDisplayer::LogSystemMessage(const std::string&) {
    NotBuiltYet("the chat log");
}

void ChatLogDisplayer::LogUserSystemMessage(const std::string&, const Ref<GameModeUserData>&, bool) {
    NotBuiltYet("the chat log");
}

}  // namespace tl
