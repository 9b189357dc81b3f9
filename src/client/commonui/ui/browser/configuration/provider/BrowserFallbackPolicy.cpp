#include "client/commonui/ui/browser/configuration/provider/BrowserFallbackPolicy.h"

#include <utility>

#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"

namespace tl {

void BrowserFallbackPolicy::AppendDataTo(const Ref<ExchangePageRequestResult>& page) {
    if (!page) {
        return;
    }
    // The page's list is a value that is always there: an empty one stands for a page that brought none.
    if (page->pList.empty()) {
        if (std::optional<Value::List> defaults = GenerateDefaultData()) {
            page->pList = std::move(*defaults);
        }
    }
    AppendData(page->pList);
}

}  // namespace tl
