#pragma once

#include <cstdint>
#include <string>

#include "client/commonui/ui/browser/configuration/provider/BrowserBaseProvider.h"
#include "client/utils/process/specific/ProcessRunBrowserServiceCall.h"

namespace tl {

class BrowserContentChangeListener;
class BrowserDataProviderParameters;
class BrowserFallbackPolicy;
class BrowserResultCachePolicy;
class IProcess;
class UserContentValueObject;

/// A row paged by the server: one request a page, a page cache in front of it kept in step with the player's
/// changes to creations, and a fallback that adds client entries after the last page. A refused page ends the
/// wait: the row gets an empty last page and the next fetch asks again.
class BrowserServerContentDataProvider : public BrowserBaseProvider {
public:
    using ServiceCall = ProcessRunBrowserServiceCall::ServiceCall;

    BrowserServerContentDataProvider(ServiceCall call, std::string key, Ref<BrowserDataProviderParameters> params = {},
                                     Ref<BrowserResultCachePolicy> cachePolicy = {},
                                     Ref<BrowserFallbackPolicy> fallbackPolicy = {});
    void OnConstructed() override;

    const std::string& key() const { return mKey; }
    const Ref<BrowserDataProviderParameters>& params() const { return mParams; }
    const Ref<BrowserResultCachePolicy>& cachePolicy() const { return mCachePolicy; }
    /// Whether a page request is on its way.
    bool waiting() const { return static_cast<bool>(mProcess); }

    void clean() override;
    void Dispose() override;

    void OnContentChanged(const Ref<UserContentValueObject>& content);
    void OnContentDeleted(const Ref<UserContentValueObject>& content);
    void OnContentRenamed(const Ref<UserContentValueObject>& content);

protected:
    void OnInternalFetch(int32_t skip, int32_t itemsPerPage, const PageCallback& callback,
                         const Value& extraParams) override;
    /// The page request of one fetch; the search provider adds its text.
    virtual ServiceCall callFor(const Value& extraParams) const;

private:
    void onArrival(Ref<IProcess> process, bool success);

    ServiceCall mCall;
    std::string mKey;
    Ref<BrowserDataProviderParameters> mParams;
    PageCallback mResultCallback;
    int32_t mSkip = 0;
    int32_t mItemsPerPage = 0;
    Value mExtraParams;
    Ref<ProcessRunBrowserServiceCall> mProcess;
    Ref<BrowserResultCachePolicy> mCachePolicy;
    Ref<BrowserFallbackPolicy> mFallbackPolicy;
    Ref<BrowserContentChangeListener> mListener;
};

}  // namespace tl
