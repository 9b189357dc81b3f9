/*
 * Keeps server pages in memory and edits them when a creation changes. A page is found by its
 * skip, its size and a text key made from the extra parameters, and all three must match. GetData
 * hands out the stored result itself, not a copy, so the three update methods also change the
 * lists of results that others still hold. Creations are matched by content id and class together.
 */
#include "client/commonui/ui/browser/configuration/provider/BrowserResultCachePolicy.h"

#include <algorithm>

#include "client/app/DeltaTime.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

Ref<UserContentValueObject> ContentOf(const Value& entry) {
    return entry.asObjectOf<UserContentValueObject>();
}

}  // namespace

// Only texts tell keys apart; any other list entry adds just its separator. Null and an empty list
// both give the empty key.
std::string BrowserResultCachePolicyPage::KeyOf(const Value& extraParams) {
    if (extraParams.isNull()) {
        return {};
    }
    if (extraParams.isList()) {
        std::string key;
        for (size_t index = 0; index < extraParams.size(); ++index) {
            const Value& entry = extraParams.at(index);
            key += entry.isText() ? entry.asText() : std::string();
            // The separator keeps the borders between entries: without it the lists (ab, c) and
            // (a, bc) would both give abc and share a page.
            key += '\x1f';
        }
        return key;
    }
    return extraParams.isText() ? extraParams.asText() : std::string();
}

BrowserResultCachePolicyPage::Page* BrowserResultCachePolicyPage::find(const std::string& extraKey, int32_t skip,
                                                                       int32_t itemsPerPage) {
    for (Page& page : mPages) {
        if (page.skip == skip && page.itemsPerPage == itemsPerPage && page.extraKey == extraKey) {
            return &page;
        }
    }
    return nullptr;
}

void BrowserResultCachePolicyPage::dropExpired(double now) {
    // A page stored at 1000 is still served at 300999 and is dropped at 301000.
    std::erase_if(mPages, [now](const Page& page) { return now - page.storedAt >= PAGE_LIFETIME_MS; });
}

Ref<ExchangePageRequestResult> BrowserResultCachePolicyPage::GetData(const Value& extraParams, int32_t skip,
                                                                     int32_t itemsPerPage) {
    // Expired pages leave only here, on a read, so the lookup below cannot return one.
    dropExpired(DeltaTime::pLastTime);
    const Page* page = find(KeyOf(extraParams), skip, itemsPerPage);
    return page ? page->result : nullptr;
}

void BrowserResultCachePolicyPage::Append(const Value& extraParams, int32_t skip, int32_t itemsPerPage,
                                          const Ref<ExchangePageRequestResult>& result) {
    if (!result) {
        return;
    }
    const std::string extraKey = KeyOf(extraParams);
    // Storing a page again replaces its result and restarts its lifetime, so one key never has two
    // pages.
    if (Page* page = find(extraKey, skip, itemsPerPage)) {
        page->result = result;
        page->storedAt = DeltaTime::pLastTime;
        return;
    }
    mPages.push_back({extraKey, skip, itemsPerPage, DeltaTime::pLastTime, result});
}

void BrowserResultCachePolicyPage::UpdateContent(const Ref<UserContentValueObject>& content) {
    if (!content) {
        return;
    }
    for (Page& page : mPages) {
        for (Value& entry : page.result->pList) {
            const Ref<UserContentValueObject> held = ContentOf(entry);
            // An entry that already is this very record needs no swap. The class test matters
            // because the same id in another class is another creation.
            if (held && held != content && held->ContentId == content->ContentId &&
                held->GetClass() == content->GetClass()) {
                entry = Value(content);
            }
        }
    }
}

void BrowserResultCachePolicyPage::DeleteContent(const Ref<UserContentValueObject>& content) {
    if (!content) {
        return;
    }
    for (Page& page : mPages) {
        // The page just gets shorter: a page of 10 then answers with 9 under the same skip and
        // size, and nothing moves up from the next page.
        std::erase_if(page.result->pList, [&content](const Value& entry) {
            const Ref<UserContentValueObject> held = ContentOf(entry);
            return held && held->ContentId == content->ContentId && held->GetClass() == content->GetClass();
        });
    }
}

void BrowserResultCachePolicyPage::UpdateContentName(const Ref<UserContentValueObject>& content) {
    if (!content) {
        return;
    }
    for (Page& page : mPages) {
        for (const Value& entry : page.result->pList) {
            const Ref<UserContentValueObject> held = ContentOf(entry);
            if (held && held->ContentId == content->ContentId && held->GetClass() == content->GetClass()) {
                // Writes into the held record instead of replacing it, so whoever shares that
                // record sees the new name too, and its other fields stay as they were.
                held->ContentName = content->ContentName;
            }
        }
    }
}

}  // namespace tl
