#pragma once

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

/// One page of a paged lobby reply: its items in reply order and whether a further page exists.
class ExchangePageRequestResult final : public virtual Object {
public:
    Value::List pList;
    bool pHasNextPage = true;
};

}  // namespace tl
