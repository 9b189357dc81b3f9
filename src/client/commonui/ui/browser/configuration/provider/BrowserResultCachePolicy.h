#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Value.h"

namespace tl {

class ExchangePageRequestResult;
class UserContentValueObject;

/// A server row's page cache: it answers a page asked for again, and keeps the pages in step with changes to the
/// creations they hold. The base keeps nothing.
class BrowserResultCachePolicy : public virtual Object {
public:
    virtual void Load() {}
    /// The page appended earlier for these extra parameters, skip and size, or null.
    virtual Ref<ExchangePageRequestResult> GetData(const Value& /*extraParams*/, int32_t /*skip*/,
                                                   int32_t /*itemsPerPage*/) {
        return nullptr;
    }
    virtual void Append(const Value& /*extraParams*/, int32_t /*skip*/, int32_t /*itemsPerPage*/,
                        const Ref<ExchangePageRequestResult>& /*result*/) {}
    virtual void UpdateContent(const Ref<UserContentValueObject>& /*content*/) {}
    virtual void DeleteContent(const Ref<UserContentValueObject>& /*content*/) {}
    virtual void UpdateContentName(const Ref<UserContentValueObject>& /*content*/) {}
    virtual void Dispose() {}
};

/// Pages by (extra parameters, skip, size), each kept for five minutes of frame time. A changed creation replaces
/// the record of that content id in every page, a deleted one leaves them, a renamed one takes its new name.
class BrowserResultCachePolicyPage final : public BrowserResultCachePolicy {
public:
    static constexpr double PAGE_LIFETIME_MS = 300000;

    Ref<ExchangePageRequestResult> GetData(const Value& extraParams, int32_t skip, int32_t itemsPerPage) override;
    void Append(const Value& extraParams, int32_t skip, int32_t itemsPerPage,
                const Ref<ExchangePageRequestResult>& result) override;
    void UpdateContent(const Ref<UserContentValueObject>& content) override;
    void DeleteContent(const Ref<UserContentValueObject>& content) override;
    void UpdateContentName(const Ref<UserContentValueObject>& content) override;
    void Dispose() override { mPages.clear(); }

    size_t pageCount() const { return mPages.size(); }

private:
    struct Page {
        std::string extraKey;
        int32_t skip = 0;
        int32_t itemsPerPage = 0;
        double storedAt = 0;
        Ref<ExchangePageRequestResult> result;
    };

    /// The extra parameters as one comparable text: a search text, or nothing.
    static std::string KeyOf(const Value& extraParams);
    Page* find(const std::string& extraKey, int32_t skip, int32_t itemsPerPage);
    void dropExpired(double now);

    std::vector<Page> mPages;
};

}  // namespace tl
