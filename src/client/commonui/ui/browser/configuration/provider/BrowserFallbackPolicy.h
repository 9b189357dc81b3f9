#pragma once

#include <optional>

#include "base/Value.h"

namespace tl {

class ExchangePageRequestResult;

/// Entries that the client adds after the last page of a server row.
class BrowserFallbackPolicy : public virtual Object {
public:
    /// Appends the policy's entries to the page's list; a page without a list gets the policy's default list first.
    void AppendDataTo(const Ref<ExchangePageRequestResult>& page);

protected:
    /// The list of a page that came without one; none in the base policy.
    virtual std::optional<Value::List> GenerateDefaultData() { return std::nullopt; }
    virtual void AppendData(Value::List& /*list*/) {}
};

}  // namespace tl
