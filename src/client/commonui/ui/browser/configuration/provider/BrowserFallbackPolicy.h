#pragma once

#include "base/Value.h"

namespace tl {

class ExchangePageRequestResult;

/// Entries that the client adds after the last page of a server row.
class BrowserFallbackPolicy : public virtual Object {
public:
    /// Appends the policy's entries to the page's list.
    void AppendDataTo(const Ref<ExchangePageRequestResult>& page);

protected:
    virtual void AppendData(Value::List& /*list*/) {}
};

}  // namespace tl
