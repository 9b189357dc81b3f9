#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "platform/HostingPage.h"

namespace tl {

/// The bridge to the page that hosts the browser edition. Every edition may call it: without a page every call
/// returns null and exposing a callback does nothing, so callers need no edition test.
class JavascriptHandler final : public virtual Object {
public:
    static constexpr size_t MAX_ARGUMENTS = 5;

    bool available = false;

    /// Probes the page with "jsTest"; any error leaves the bridge unavailable.
    void Init();
    /// Calls a page function with up to five arguments; null when unavailable, with more arguments, or on error.
    Value call(std::string_view name, const std::vector<Value>& arguments = {});
    /// Exposes `f` to the page; an empty function withdraws it.
    void addCallback(std::string_view name, IHostingPage::PageCallback f);
    /// "getFingerprint", or "unknown".
    std::string GetFingerprint();
    /// "getBrowser", else a name read from the user agent, else "Unknown".
    std::string GetBrowser();

private:
    Ref<IHostingPage> mPage;
};

}  // namespace tl
