#include "client/commonui/ui/browser/configuration/provider/BrowserFallbackPolicy.h"

#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"

namespace tl {

void BrowserFallbackPolicy::AppendDataTo(const Ref<ExchangePageRequestResult>& page) {
    if (page) {
        AppendData(page->pList);
    }
}

}  // namespace tl
