/*
 * Turns a search row's fetch into a server request that carries the typed text. The base class
 * asks callFor for the request of each fetch, and the override here wraps mSearch together with
 * the text read from the extra parameters.
 */
#include "client/commonui/ui/browser/configuration/provider/BrowserServerSearchContentDataProvider.h"

#include <utility>

#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"

namespace tl {
namespace {

// Takes the text from the first list element or from a bare text value: ["cat", 5] and "cat" both
// give "cat", while [5] gives an empty string.
std::string SearchTextOf(const Value& extraParams) {
    if (extraParams.isList() && extraParams.size() > 0 && extraParams.at(0).isText()) {
        return extraParams.at(0).asText();
    }
    return extraParams.isText() ? extraParams.asText() : std::string();
}

}  // namespace

BrowserServerSearchContentDataProvider::BrowserServerSearchContentDataProvider(
    SearchCall search, std::string key, Ref<ContentGroup> contentGroup, Ref<BrowserDataProviderParameters> params)
    : BrowserServerContentDataProvider(
          // The plain call is never used: every fetch of a search row carries its text.
          ServiceCall([](int32_t, int32_t, const ProcessRunBrowserServiceCall::PageCallback&, const std::string&,
                         const Value&, const ProcessRunBrowserServiceCall::FailCallback&) {}),
          std::move(key), std::move(params)),
      mSearch(std::move(search)), mContentGroup(std::move(contentGroup)) {}

BrowserServerSearchContentDataProvider::ServiceCall
BrowserServerSearchContentDataProvider::callFor(const Value& extraParams) const {
    // Search and text are captured by value, so the request depends on neither this provider nor
    // the fetch's parameters afterwards.
    return ServiceCall([search = mSearch, text = SearchTextOf(extraParams)](
                           int32_t skip, int32_t take, const ProcessRunBrowserServiceCall::PageCallback& reply,
                           const std::string& key, const Value& params,
                           const ProcessRunBrowserServiceCall::FailCallback& refused) {
        if (search) {
            // The text goes in just before the refusal callback.
            search(skip, take, reply, key, params, text, refused);
        }
    });
}

}  // namespace tl
