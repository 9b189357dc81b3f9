/*
 * Answers row fetches from a list built on the client. OnInternalFetch refreshes the whole list
 * when needed through the virtual ReadList, and DeliverPage then cuts the page and calls back
 * before the fetch returns. The search variant replaces only ReadList.
 */
#include "client/commonui/ui/browser/configuration/provider/BrowserClientDataProvider.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/commonui/ui/browser/configuration/provider/BrowserTitleAppender.h"

namespace tl {

BrowserClientDataProvider::BrowserClientDataProvider(ListFunction list, Ref<BrowserTitleAppender> titleAppender,
                                                     bool keepBetweenPages)
    : mList(std::move(list)), mTitleAppender(std::move(titleAppender)), mKeepBetweenPages(keepBetweenPages) {}

void BrowserClientDataProvider::ReadList(const Value& /*extraParams*/, Value::List& out) {
    if (mList) {
        mList(out);
    }
}

void BrowserClientDataProvider::OnInternalFetch(int32_t skip, int32_t itemsPerPage, const PageCallback& callback,
                                                const Value& extraParams) {
    // A kept copy is read again at skip 0, so a new search text must start from the first page.
    if (!mKeepBetweenPages || skip <= 0) {
        mWhole.clear();
        ReadList(extraParams, mWhole);
    }
    DeliverPage(skip, itemsPerPage, callback);
}

void BrowserClientDataProvider::DeliverPage(int32_t skip, int32_t itemsPerPage, const PageCallback& callback) {
    const auto count = static_cast<int32_t>(mWhole.size());
    const int32_t start = std::clamp(skip, 0, count);
    // A page size of 0 or less means all the rest. With 25 items, skip 20 and size 10, the page is
    // [20, 25) and no next page exists.
    const int32_t end = itemsPerPage > 0 ? std::min(count, start + itemsPerPage) : count;
    mPage.assign(mWhole.begin() + start, mWhole.begin() + end);
    // Set before the callback, because the row reads it once the page has come.
    mHasNextPage = end < count;
    if (callback) {
        callback(Ref<BrowserBaseProvider>(this), mPage);
    }
}

void BrowserClientDataProvider::Dispose() {
    mList = nullptr;
    mWhole.clear();
    mPage.clear();
}

BrowserClientSearchDataProvider::BrowserClientSearchDataProvider(std::string key, SearchFunction search)
    : BrowserClientDataProvider(nullptr), mKey(std::move(key)), mSearch(std::move(search)) {}

void BrowserClientSearchDataProvider::ReadList(const Value& extraParams, Value::List& out) {
    std::string text;
    if (extraParams.isList() && extraParams.size() > 0 && extraParams.at(0).isText()) {
        text = extraParams.at(0).asText();
    }
    // An empty text finds nothing and gives an empty row.
    if (mSearch && !text.empty()) {
        mSearch(text, out);
    }
}

}  // namespace tl
