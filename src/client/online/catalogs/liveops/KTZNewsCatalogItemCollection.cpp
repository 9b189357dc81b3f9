/*
 * Holds the loaded news, picks the messages a player sees and keeps the read marks in the local
 * store. Loading fills the id map, the news list and the notification list, sorts both lists by
 * release time and refreshes the unread badge. The queries read the marks from the store afresh,
 * filter by requirements and refill one shared result list. Marking a message writes the marks
 * back and refreshes the badge.
 */
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"

#include <algorithm>

#include "base/Value.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/storage/SmartSharedObject.h"

namespace tl {

namespace {

constexpr std::string_view NEWS_MARKS_SUFFIX = "_ktz_news_visibility_data";

/// The store key of the signed-in player's read marks: actor id, country and the suffix.
std::string NewsMarksKey() {
    // The key is built at each use, so another player or country switches to another set of marks.
    // Actor 42 with country "de" gives "42_de_ktz_news_visibility_data".
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        return "_" + std::string(NEWS_MARKS_SUFFIX);
    }
    return std::to_string(user->ActorId) + "_" + user->Country.value_or("") + std::string(NEWS_MARKS_SUFFIX);
}

/// The read marks, message id to the time of reading; empty when the store holds none.
Value ReadNewsMarks() {
    Value marks = SmartSharedObject::GetObject(NewsMarksKey());
    return marks.isMap() ? marks : Value::MakeMap();
}

double ServerTimeNow() {
    // Falls back to the device's clock while there is no lobby connection.
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    return lobby ? lobby->GetServerUtcTime() : SFSConnection::GetLocalUtcTime();
}

void RefreshUnreadBadge() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (root && root->pActivityBar) {
        root->pActivityBar->UpdateNewMessagesIcon();
    }
}

}  // namespace

Ref<MessagesKTZNewsSystemMessage> KTZNewsCatalogItemCollection::GetValueObject(std::string_view id) const {
    const auto found = mMessages.find(id);
    return found == mMessages.end() ? nullptr : found->second;
}

void KTZNewsCatalogItemCollection::OnLoadFromObject(const Value& object) {
    // This must run before the map is cleared, since it finds the messages to unregister by
    // walking that map.
    ForgetSeasonSenders();
    mMessages.clear();
    mNews.clear();
    mNotifications.clear();
    mForActiveUser.clear();
    catalog::ForEachEntry(object, [this](const std::string& key, const Value& member) {
        Ref<MessagesKTZNewsSystemMessage> message = MessagesKTZNewsSystemMessage::CreateFromObject(member);
        if (message) {
            mMessages[key] = message;
            mNews.push_back(message);
        }
        // A flagged entry whose message was created above goes into both lists as the same object.
        if (!catalog::ReadBool(member, "AsNotification")) {
            return;
        }
        // An announced message is read as active, so that it is announced before it shows in the news.
        if (!message) {
            Value active = member;
            active.set("Purchasable", Value(true));
            message = MessagesKTZNewsSystemMessage::CreateFromObject(active);
        }
        if (message) {
            // A message created only as active enters the map and the notifications but not the
            // news list. Being in the map, it keeps its read mark when GetMessagesForActiveUser
            // drops stale ones.
            mMessages[key] = message;
            mNotifications.push_back(message);
        }
    });
    SortList(mNews);
    SortList(mNotifications);
    // The badge is refreshed last, once the lists are filled and sorted.
    RefreshUnreadBadge();
}

void KTZNewsCatalogItemCollection::ForgetSeasonSenders() {
    for (const auto& [key, message] : mMessages) {
        if (message->HasSeasonSender()) {
            LocalizationManager::GetInstance()->Unregister(Ref<ILocaleListener>(message));
        }
    }
}

int KTZNewsCatalogItemCollection::SortByTimestamp(const MessagesKTZNewsSystemMessage& a,
                                                  const MessagesKTZNewsSystemMessage& b) const {
    // Comparing avoids a subtraction that could overflow and whose result need not fit an int.
    // Times 100 and 250 give -1.
    const int64_t first = a.timestamp().value_or(0);
    const int64_t second = b.timestamp().value_or(0);
    return first < second ? -1 : (first > second ? 1 : 0);
}

void KTZNewsCatalogItemCollection::SortList(MessageList& list) const {
    // The sort is stable, so messages with the same time keep the order in which they were read.
    // An override of SortByTimestamp changes the order of both lists and must still describe a
    // strict ordering.
    std::stable_sort(list.begin(), list.end(),
                     [this](const Ref<MessagesKTZNewsSystemMessage>& a, const Ref<MessagesKTZNewsSystemMessage>& b) {
                         return SortByTimestamp(*a, *b) < 0;
                     });
}

const KTZNewsCatalogItemCollection::MessageList& KTZNewsCatalogItemCollection::GetMessagesForActiveUser() {
    Value marks = ReadNewsMarks();
    Value kept = Value::MakeMap();
    for (const auto& [id, time] : marks.asMap()) {
        // The test is against the map, not the news list, so marks of announced messages survive
        // as well.
        if (mMessages.contains(id)) {
            kept.set(id, time);
        }
    }
    // The kept marks are a subset of the stored ones, so equal sizes mean that nothing was dropped
    // and the store need not be written.
    if (kept.size() != marks.size()) {
        SmartSharedObject::SetObject(NewsMarksKey(), kept);
    }
    mForActiveUser.clear();
    for (const Ref<MessagesKTZNewsSystemMessage>& message : mNews) {
        if (message->Requirements()->Validate()) {
            mForActiveUser.push_back(message);
        }
    }
    return mForActiveUser;
}

const KTZNewsCatalogItemCollection::MessageList& KTZNewsCatalogItemCollection::GetFutureNotificationsForActiveUser() {
    const Value marks = ReadNewsMarks();
    mForActiveUser.clear();
    for (const Ref<MessagesKTZNewsSystemMessage>& message : mNotifications) {
        // Any mark keeps a message out of this list, whatever its time, unlike in GetUnreadCount.
        if (message->Requirements()->Validate() && !marks.has(message->Id)) {
            mForActiveUser.push_back(message);
        }
    }
    return mForActiveUser;
}

int32_t KTZNewsCatalogItemCollection::GetUnreadCount() {
    // This refers to the shared list, so nothing may refill that list while the count runs. The
    // call also drops stale marks before they are read below.
    const MessageList& messages = GetMessagesForActiveUser();
    const Value marks = ReadNewsMarks();
    const double now = ServerTimeNow();
    return static_cast<int32_t>(
        std::count_if(messages.begin(), messages.end(), [&](const Ref<MessagesKTZNewsSystemMessage>& message) {
            // Marks carry the device's time, which can run ahead of the server's. A mark of 5000
            // counts as unread while the server says 4000 and as read once it says 5000.
            return !marks.has(message->Id) || marks.get(message->Id).asNumber() > now;
        }));
}

bool KTZNewsCatalogItemCollection::IsUnread(const MessagesKTZNewsSystemMessage& message) const {
    return !ReadNewsMarks().has(message.Id);
}

void KTZNewsCatalogItemCollection::MarkAsRead(const MessageList& conversationMessages) {
    if (!conversationMessages.empty()) {
        MarkAsReadMessage(*conversationMessages.front());
    }
}

void KTZNewsCatalogItemCollection::MarkAsReadMessage(const MessagesKTZNewsSystemMessage& message) {
    // The whole set is read, changed and written back, so the marks of other messages survive.
    // Marking a message again replaces its time.
    Value marks = ReadNewsMarks();
    marks.set(message.Id, Value(SFSConnection::GetLocalUtcTime()));
    SmartSharedObject::SetObject(NewsMarksKey(), marks);
    // The badge follows the write to the store, so that marks read from now on include the new
    // one.
    RefreshUnreadBadge();
}

}  // namespace tl
