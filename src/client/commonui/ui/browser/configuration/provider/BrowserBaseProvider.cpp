/*
 * Holds a reference to the provider during a fetch, as a page callback may drop the last other
 * one.
 */
#include "client/commonui/ui/browser/configuration/provider/BrowserBaseProvider.h"

namespace tl {

void BrowserBaseProvider::fetch(int32_t skip, int32_t itemsPerPage, const PageCallback& callback,
                                const Value& extraParams) {
    Ref<BrowserBaseProvider> self(this);
    OnInternalFetch(skip, itemsPerPage, callback, extraParams);
}

}  // namespace tl
