/*
 * Turns the signed-in player's news into conversations: Generate takes the messages from the news
 * catalogue, has each one wrap itself, sets the unread flag and sorts.
 */
#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"

#include <algorithm>

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"

namespace tl {

MessagesKTZNewsConversation::MessagesKTZNewsConversation(const Ref<MessagesKTZNewsSystemMessage>& message)
    : pNewsMessages{message} {
    halvaneConversationId = NEWS_CONVERSATION_ID;
    conversationStatus = STATUS_ACTIVE;
    members = {NEWS_MEMBER};
    latestMessage = message;
    // A message without a timestamp counts as time 0, so it sorts after those with a release date
    // past 1970.
    latestActivity = message->timestamp().value_or(0);
    hasUnread = false;
}

std::vector<Ref<MessagesKTZNewsConversation>> MessagesKTZNewsConversation::Generate() {
    std::vector<Ref<MessagesKTZNewsConversation>> conversations;
    const Ref<KTZNewsCatalogItemCollection>& news = CatalogsModel::pKtzNewsCatalogs;
    if (!news) {
        return conversations;
    }
    for (const Ref<MessagesKTZNewsSystemMessage>& message : news->GetMessagesForActiveUser()) {
        Ref<MessagesKTZNewsConversation> conversation = message->toConversation();
        // The constructor leaves the flag false, so it has to be set after the wrapping.
        conversation->hasUnread = news->IsUnread(*message);
        conversations.push_back(conversation);
    }
    // Release times are rounded to the day, so ties are common; a stable sort keeps them in
    // catalogue order.
    std::ranges::stable_sort(conversations,
                             [](const auto& a, const auto& b) { return a->latestActivity > b->latestActivity; });
    return conversations;
}

std::optional<std::string> MessagesKTZNewsConversation::getFriendProfileId(const std::string& /*myProfileId*/) const {
    return std::nullopt;
}

}  // namespace tl
