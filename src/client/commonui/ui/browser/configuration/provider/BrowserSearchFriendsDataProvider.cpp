/*
 * Searches players by text on the platform and pages the result on the client. A first page or a
 * new text starts a search, whose reply comes to onFound, fills mFound and goes out through
 * deliver; later pages of the same text are cut from mFound. The callback, skip and size are kept
 * in members because the reply may come after the fetch has returned. Searches are numbered by
 * mGeneration, and a reply with another number is dropped.
 */
#include "client/commonui/ui/browser/configuration/provider/BrowserSearchFriendsDataProvider.h"

#include <algorithm>

#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"

namespace tl {

void BrowserSearchFriendsDataProvider::OnInternalFetch(int32_t skip, int32_t itemsPerPage, const PageCallback& callback,
                                                       const Value& extraParams) {
    mCallback = callback;
    mSkip = skip;
    mItemsPerPage = itemsPerPage;
    const std::string text =
        extraParams.isList() && extraParams.size() > 0 && extraParams.at(0).isText() ? extraParams.at(0).asText() : "";
    // Skip 0 searches again even for the same text, so a refresh gets new results.
    if (skip > 0 && text == mText && !mSearching) {
        deliver();
        return;
    }
    mText = text;
    mFound.clear();
    const Ref<SocialService> social = ServiceManager::pSocialService;
    const Ref<MingleronHandler> platform = social ? social->handler() : nullptr;
    // With no platform or no text, mFound is empty at this point, so the row gets an empty last
    // page at once.
    if (!platform || text.empty()) {
        deliver();
        return;
    }
    mSearching = true;
    const int32_t generation = ++mGeneration;
    // The pending search holds the provider weakly, so it does not keep a dropped row alive.
    Weak<BrowserSearchFriendsDataProvider> weak(Ref<BrowserSearchFriendsDataProvider>(this));
    platform->SearchFriends(text, Callback<void(const std::optional<MingleronHandler::FriendList>&)>(
                                      [weak, generation](const std::optional<MingleronHandler::FriendList>& found) {
                                          if (Ref<BrowserSearchFriendsDataProvider> provider = weak.lock()) {
                                              provider->onFound(generation, found);
                                          }
                                      }));
}

void BrowserSearchFriendsDataProvider::onFound(int32_t generation,
                                               const std::optional<std::vector<Ref<IFriend>>>& found) {
    if (generation != mGeneration) {
        return;
    }
    mSearching = false;
    mFound.clear();
    // A failed search has no list and is delivered as an empty page.
    if (found) {
        for (const Ref<IFriend>& profile : *found) {
            mFound.emplace_back(profile);
        }
    }
    deliver();
}

void BrowserSearchFriendsDataProvider::deliver() {
    const auto count = static_cast<int32_t>(mFound.size());
    const int32_t start = std::clamp(mSkip, 0, count);
    // With 23 found, skip 10 and size 10 give [10, 20) with a next page; skip 20 gives [20, 23)
    // without one.
    const int32_t end = mItemsPerPage > 0 ? std::min(count, start + mItemsPerPage) : count;
    mPage.assign(mFound.begin() + start, mFound.begin() + end);
    mHasNextPage = end < count;
    // A copy is called, since the callback may lead to clean, which resets mCallback.
    if (PageCallback callback = mCallback) {
        callback(Ref<BrowserBaseProvider>(this), mPage);
    }
}

void BrowserSearchFriendsDataProvider::clean() {
    mCallback = nullptr;
    // Makes the number of a search still under way out of date, so its reply is ignored.
    ++mGeneration;
    mSearching = false;
}

void BrowserSearchFriendsDataProvider::Dispose() {
    clean();
    mFound.clear();
    mPage.clear();
}

}  // namespace tl
