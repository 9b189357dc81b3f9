#pragma once

#include <cstdint>
#include <string>

#include "client/commonui/ui/browser/configuration/provider/BrowserServerContentDataProvider.h"

namespace tl {

class ContentGroup;

/// A search row answered by the server: the search text comes as the fetch's only extra parameter and goes with
/// the page request. Pages are not cached, since every search is new.
class BrowserServerSearchContentDataProvider final : public BrowserServerContentDataProvider {
public:
    /// (skip, take, reply, key, browser parameters, search text, refusal).
    using SearchCall =
        Callback<void(int32_t, int32_t, const ProcessRunBrowserServiceCall::PageCallback&, const std::string&,
                      const Value&, const std::string&, const ProcessRunBrowserServiceCall::FailCallback&)>;

    BrowserServerSearchContentDataProvider(SearchCall search, std::string key, Ref<ContentGroup> contentGroup,
                                           Ref<BrowserDataProviderParameters> params);

    const Ref<ContentGroup>& contentGroup() const { return mContentGroup; }

protected:
    ServiceCall callFor(const Value& extraParams) const override;

private:
    SearchCall mSearch;
    Ref<ContentGroup> mContentGroup;
};

}  // namespace tl
