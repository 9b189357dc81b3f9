#include "client/commonui/popups/messages/MessagesMainPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void MessagesMainPopup::OpenKTZNews(const Ref<MessagesKTZNewsConversation>& /*conversation*/) {
    NotBuiltYet("the messages popup");
}

void MessagesMainPopup::Show() {
    NotBuiltYet("the messages popup");
}

void MessagesMainPopup::OpenChatWith(const Ref<IFriend>& /*profile*/) {
    NotBuiltYet("the messages popup");
}

// A popup that is not built is never open.
bool MessagesMainPopup::IsChatOpenWith(const std::string& /*profileId*/) {
    NotBuiltYet("the messages popup");
    return false;
}

bool MessagesMainPopup::IsLookingAtOpenMessages() {
    NotBuiltYet("the messages popup");
    return false;
}

}  // namespace tl
