#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class BrowserTitleAppender;

/// The paging contract of every browser row: the row asks for one page at a time and reads `hasNextPage` once the
/// page has come. A page may come before `fetch` returns (a cached page, a client list) or later (a reply).
class BrowserBaseProvider : public virtual Object {
public:
    /// (provider, the page's items); the list may be the provider's own: rows read it and never change it.
    using PageCallback = Callback<void(const Ref<BrowserBaseProvider>&, const Value::List&)>;

    /// Final: the subclass's body is `OnInternalFetch`.
    void fetch(int32_t skip, int32_t itemsPerPage, const PageCallback& callback, const Value& extraParams = Value());

    /// Whether a page after the last delivered one exists.
    bool hasNextPage() const { return mHasNextPage; }
    /// The row lets go of the provider.
    virtual void clean() {}
    /// Whether a forced refresh of the browser fetches this row again.
    virtual bool fetchAtRefresh() const { return true; }
    virtual Ref<BrowserTitleAppender> titleAppender() const { return nullptr; }
    /// Gives back subscriptions and pending requests; later fetches do nothing.
    virtual void Dispose() {}

protected:
    virtual void OnInternalFetch(int32_t /*skip*/, int32_t /*itemsPerPage*/, const PageCallback& /*callback*/,
                                 const Value& /*extraParams*/) {}

    bool mHasNextPage = false;
};

}  // namespace tl
