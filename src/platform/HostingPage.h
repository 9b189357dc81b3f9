#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

/// The script interface of the web page that hosts the browser edition. The installed editions have no page, so
/// `Current()` is null there; a test stands one in to exercise the browser edition's logic.
class IHostingPage : public virtual Object {
public:
    using PageCallback = std::function<Value(const Value& arguments)>;

    /// Calls a page function and returns its result; throws when the page raises an error.
    virtual Value call(std::string_view name, const std::vector<Value>& arguments) = 0;
    /// Exposes a function to the page under `name`; an empty function withdraws it.
    virtual void addCallback(std::string_view name, PageCallback callback) = 0;

    /// The page, or null outside a web page.
    static const Ref<IHostingPage>& Current();
    static void SetCurrent(const Ref<IHostingPage>& page);
};

}  // namespace tl
